#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/content/read.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class AudioTest : public EngineTest {
 protected:
  void wait(float seconds) { frames(ceil_to_int(seconds / kFrame)); }

  AudioSource& source = world.scene().add_child("source").add<AudioSource>();
  AudioClipRef bell = find_audio_clip("sfx_fx_bell");
};

TEST_F(AudioTest, AClipPlaysForItsLengthInRealTimeAndALoopUntilItsSourceIsDisabled) {
  world.time.scale = 4;
  source.clip = bell;
  source.play();
  wait(bell->length() - 0.1F);
  EXPECT_TRUE(source.playing());
  wait(0.2F);
  EXPECT_FALSE(source.playing());

  source.loop = true;
  source.play();
  source.play();
  wait(bell->length() * 3);
  EXPECT_EQ(audio().playing(bell->name), 1);
  source.node().set_active(false);
  source.play();
  EXPECT_FALSE(source.playing());
}

TEST_F(AudioTest, OneShotsOverlapUpToALimitAndEndWithTheirSource) {
  for (int i = 0; i < 50; ++i) source.play_one_shot(bell);
  EXPECT_EQ(audio().playing(bell->name), AudioMixer::kMostVoicesOfOneClip);
  source.node().destroy();
  frames(2);
  EXPECT_THAT(audio().voices(), testing::IsEmpty());
}

TEST_F(AudioTest, AMissingOrBrokenClipIsAContentError) {
  write_content("Res/sound/text.wav", std::string(100, 'x'));
  write_content("Res/sound/cut.wav", content().read("Res/sound/sfx_fx_bell.wav")->substr(0, 500));
  for (const char* name : {"text", "cut", "absent"}) EXPECT_THROW(read_as<AudioClipRef>(name), ContentError) << name;
}

// Music and ambience are read from their files as they play. The device must hear them whole, and a loop must run on
// from its start: compared with the clip, what is heard just after the seam differs by less than a thousandth.
TEST_F(AudioTest, ALongLoopIsHeardWholeAcrossItsSeam) {
  auto loopback = open_loopback();
  ASSERT_TRUE(loopback);
  LoopbackOutput& speaker = *loopback;
  audio().set_output(std::move(loopback));
  const AudioClipRef ambience = find_audio_clip("ambient_fish_fight");
  ASSERT_GT(ambience->length(), 5);
  ASSERT_EQ(ambience->sample_rate, LoopbackOutput::kSampleRate);
  source.clip = ambience;
  source.loop = true;
  source.play();

  std::vector<float> heard;
  while (heard.size() < (size_t(ambience->frames) + LoopbackOutput::kSampleRate) * 2) {
    frames();
    std::ranges::copy(speaker.render(kFrame), std::back_inserter(heard));
  }
  const std::vector<int16_t> clip = ambience->read_samples();
  const auto energy_after_seam = [&](size_t delay, bool minus_clip) {
    double sum = 0;
    for (size_t i = 0; i < size_t(LoopbackOutput::kSampleRate); ++i) {
      const double sample = heard[clip.size() + delay + i] - (minus_clip ? clip[i] / double(INT16_MAX) : 0.0);
      sum += sample * sample;
    }
    return sum;
  };
  // The limiter looks ahead, which delays the sound by a few samples.
  double closest = energy_after_seam(0, false);
  for (size_t delay = 0; delay < 256; delay += 2) closest = std::min(closest, energy_after_seam(delay, true));
  EXPECT_LT(closest, energy_after_seam(0, false) / 1000);
}

// A click is a step across the seam (from or to silence, for an effect) that is unlike any step near it.
TEST_F(AudioTest, EveryClipIsAudibleLeavesHeadroomAndJoinsUpWithoutAClick) {
  constexpr int kNearSeam = 2000, kFaintStep = 100;
  const std::vector<AudioClipRef> clips = all_audio_clips();
  ASSERT_FALSE(clips.empty());
  for (const AudioClipRef& clip : clips) {
    const std::vector<int16_t> samples = clip->read_samples();
    const int peak = std::abs(std::ranges::max(samples, {}, [](int sample) { return std::abs(sample); }));
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(INT16_MAX / 30), testing::Lt(INT16_MAX * 2 / 3))) << clip->name;

    const auto left = [&](int frame) {
      return samples[size_t((frame + clip->frames) % clip->frames) * clip->channels];
    };
    int usual_step = kFaintStep;
    for (int i = -kNearSeam; i < 0; ++i) usual_step = std::max(usual_step, std::abs(left(i) - left(i - 1)));
    EXPECT_LE(std::abs(left(0) - left(-1)), usual_step) << clip->name;
  }
}

}  // namespace
}  // namespace engine
