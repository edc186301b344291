/*
 * Listens to the game through a loopback device that hands back the samples it would have played,
 * and checks loudness, clipping and which clips are playing. Each fixture starts the game, gives
 * the loopback to audio() and keeps a plain pointer to it. Game frames and rendering have to
 * advance together, which listen() and hear_until() see to; wait() and frames() alone step the
 * game without collecting samples. Where only the state of a channel matters, the tests ask
 * audio() or the sound's volume instead.
 */
#include "presentation/sound.h"

#include <cmath>
#include <numeric>

#include "core/addon_setting.h"
#include "data/data.h"
#include "data/data_place.h"
#include "engine/audio/audio_output.h"
#include "online/addon.h"
#include "player/player.h"
#include "player/player_ship.h"
#include "support/fishing_test.h"

namespace reeflark {
namespace {

using Samples = std::vector<float>;
using engine::audio;

// Mean power on a scale where a constant 1 gives 0 and a constant 0.5 about -6. Pure silence gives
// minus infinity, which still compares as below kSilence. The samples must not be empty.
double decibels(const Samples& samples) {
  return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

class SoundTest : public GameTest {
 protected:
  SoundTest() {
    start();
    auto loopback = engine::open_loopback();
    // Taken before the move, since audio() owns the device from then on and speaker only borrows
    // it.
    speaker = loopback.get();
    audio().set_output(std::move(loopback));
  }

  Samples listen(float seconds) {
    Samples heard;
    // Time is rounded to whole frames, so 0.5 seconds is 15 steps, each followed by rendering the
    // same span.
    for (int i = 0; i < engine::round_to_int(seconds / kFrame); ++i) {
      frames();
      std::ranges::copy(speaker->render(kFrame), std::back_inserter(heard));
    }
    return heard;
  }

  // The first second of the fight music, once whatever went before has died away.
  Samples music() {
    sound::ins->Stop_Channel_All();
    // What is heard here is thrown away; it only lets the stopped channels fade out of the next
    // recording.
    listen(0.5F);
    sound::ins->Play_Channel("music", kTune, true, sound_group::bgm);
    return listen(1);
  }

  static addon_setting& setting() { return *addon::ins->setting; }

  static constexpr std::string_view kTune = "bgm_fish_fight_nor";
  static constexpr double kSilence = -90;
  engine::LoopbackOutput* speaker = nullptr;
};

TEST_F(SoundTest, TheDevicePlaysTheClipThatWasAskedFor) {
  setting().Set_volume(sound_group::ambient, 0);
  Samples difference = music();
  const std::vector<int16_t> clip = sound::ins->Get_Clip(kTune)->read_samples();
  const double level = decibels(difference);
  // The limiter looks ahead, which delays the sound by a few samples.
  double closest = level;
  for (size_t delay = 0; delay < 256; delay += 2) {
    Samples rest(difference.begin() + delay, difference.end());
    // Where the delay matches, taking the clip away leaves almost nothing. Dividing by INT16_MAX
    // brings its 16-bit samples to the scale of the device's floats.
    for (size_t i = 0; i < rest.size(); ++i) rest[i] -= float(clip[i]) / INT16_MAX;
    closest = std::min(closest, decibels(rest));
  }
  // 30 decibels less means that under a thousandth of the power is left unexplained by the clip.
  EXPECT_LT(closest, level - 30);
}

TEST_F(SoundTest, VolumesAndMuteAreHeard) {
  setting().Set_volume(sound_group::ambient, 0);
  const double full = decibels(music());
  // The drop is 20 * (1 - rate) decibels: 10 at 0.5 and 19 at 0.05. A rate of 0 does not follow
  // this line, which would give only 20, but must be silent.
  for (const auto& [rate, drop] : {std::pair{0.5F, 10.0}, {0.05F, 19.0}}) {
    setting().Set_volume(sound_group::bgm, rate);
    EXPECT_NEAR(decibels(music()), full - drop, 0.2) << rate;
  }
  setting().Set_volume(sound_group::bgm, 0);
  EXPECT_LT(decibels(music()), kSilence);

  setting().Set_volume(sound_group::bgm, 1);
  setting().Set_volume(sound_group::sfx, 0);
  // The music belongs to the bgm group, so turning sfx down must leave its level alone.
  EXPECT_NEAR(decibels(music()), full, 0.2);
  setting().set_mute(true);
  EXPECT_LT(decibels(music()), kSilence);
}

TEST_F(SoundTest, EverySoundAtOnceDoesNotClip) {
  for (const engine::AudioClipRef& clip : sound::ins->list) sound::ins->Play_Sfx(clip);
  const auto [lowest, highest] = std::ranges::minmax(listen(2));
  // Proves that something loud was really heard, as silence would pass the check for clipping.
  EXPECT_GT(highest, 0.5F);
  EXPECT_LE(std::max(highest, -lowest), 1.001F);
}

TEST_F(SoundTest, AnUnknownClipSilencesItsChannelAndALoadSilencesThemAll) {
  sound::ins->Play_Channel("fishing", kTune, true, sound_group::sfx);
  // The unknown clip goes to the channel that plays the tune, and the tune must stop even though
  // nothing replaces it.
  sound::ins->Play_Channel("fishing", "no_such_clip", false, sound_group::sfx);
  sound::ins->Play_Sfx("no_such_clip");
  EXPECT_EQ(audio().playing(kTune), 0);

  music();
  player::ins->Load();
  EXPECT_EQ(audio().playing(kTune), 0);
  EXPECT_EQ(sound::ins->ambient->volume, 0);
  // After the load the ambient volume climbs from 0 back to 1, which must be complete within 1.1
  // seconds.
  wait(1.1F);
  EXPECT_EQ(sound::ins->ambient->volume, 1);
  EXPECT_EQ(audio().playing("ambient_sea"), 1);
}

// The fishing loop heard through the device while it plays a round.
class FishingSoundTest : public FishingTest {
 protected:
  FishingSoundTest() {
    auto loopback = engine::open_loopback();
    speaker = loopback.get();
    audio().set_output(std::move(loopback));
  }

  // Tests the condition before each frame, so nothing is stepped if it already holds, and once
  // more at the limit. The peak in loudest is kept across calls and covers the whole round.
  bool hear_until(const std::function<bool()>& condition, float limit = 10) {
    for (float heard = 0; heard < limit; heard += kFrame) {
      if (condition()) return true;
      frames();
      for (const float sample : speaker->render(kFrame)) loudest = std::max(loudest, std::abs(sample));
    }
    return condition();
  }

  // The count must match exactly; 0 waits for a clip to end. Only a view of the name is captured,
  // so it must outlive the returned function, as a literal does.
  static std::function<bool()> sounding(std::string_view clip, int times = 1) {
    return [clip, times] { return audio().playing(clip) == times; };
  }

  engine::LoopbackOutput* speaker = nullptr;
  float loudest = 0;
};

TEST_F(FishingSoundTest, ARoundSoundsItsChargeFightAndCatchWithoutClipping) {
  loop().PointerDown();
  EXPECT_TRUE(hear_until(sounding("sfx_fish_charge"), 0.5F));
  loop().PointerUp();
  EXPECT_TRUE(hear_until(sounding("sfx_fish_charge", 0), 0.5F));

  hook(data_fish::Type::nor);
  loop().PointerDown();
  ASSERT_TRUE(hear_until([] { return loop().state_now() == state::fight; }));
  // A condition that never holds makes this listen for a full second of the fight.
  hear_until([] { return false; }, 1);
  EXPECT_EQ(audio().playing("bgm_fish_fight_nor"), 1);
  EXPECT_EQ(audio().playing("ambient_fish_fight"), 1);

  loop().Fight_Attack(loop().life_left(), false);
  EXPECT_TRUE(hear_until(sounding("sfx_fx_success")));
  EXPECT_EQ(audio().playing("bgm_fish_fight_nor"), 0);
  EXPECT_EQ(audio().playing("ambient_fish_fight"), 0);
  EXPECT_GT(loudest, 0.05F);
  EXPECT_LE(loudest, 1.001F);
}

TEST_F(SoundTest, TheBowWaveFadesInAndOutWithTheShip) {
  player::ins->ship->Set_Place(data::ins->place->dic.at("place_field_000"), false);
  wait(0.5F);
  // Half a second after setting out the volume is about half. After the ship stops, the sound
  // still plays at 0.5 seconds and must be gone by 1.1.
  EXPECT_NEAR(sound::ins->ambient_move->volume, 0.5F, 0.1F);
  ASSERT_TRUE(wait_until([] { return !player::ins->ship->moving(); }));
  wait(0.5F);
  EXPECT_TRUE(sound::ins->ambient_move->playing());
  wait(0.6F);
  EXPECT_FALSE(sound::ins->ambient_move->playing());
}

}  // namespace
}  // namespace reeflark
