#include <cmath>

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
