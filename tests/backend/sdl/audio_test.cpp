#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backend/sdl/audio.h"
#include "backend/sdl/mixer_library.h"

namespace {

namespace fs = std::filesystem;
using backend::sdl::SdlAudio;

// A mono 16-bit WAV of a quiet tone, long enough to still play while tested.
void writeWav(const fs::path& file, double seconds) {
  const std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(rate * seconds);
  std::vector<std::int16_t> data(samples);
  for (std::uint32_t i = 0; i < samples; ++i) data[i] = static_cast<std::int16_t>((i % 50) * 40);
  std::ofstream out(file, std::ios::binary);
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out.write("data", 4);
  u32(samples * 2);
  out.write(reinterpret_cast<const char*>(data.data()), samples * 2);
}

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("sdl_audio_" + std::to_string(getpid()));
    fs::create_directories(dir_ / "sounds");
    writeWav(dir_ / "sounds/tone.wav", 2);
    writeWav(dir_ / "sounds/click.wav", 2);
    std::ofstream(dir_ / "sounds/broken.wav") << "not a sound";
    res_.setRoot(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The contract both modes keep.
  void checkTracking(SdlAudio& audio) {
    const int tone = audio.load("sounds/tone.wav");
    EXPECT_GT(tone, 0);
    EXPECT_EQ(audio.load("sounds/tone.wav"), tone);
    const int click = audio.load("sounds/click.wav");
    EXPECT_NE(click, tone);
    EXPECT_EQ(audio.pathOf(click), "sounds/click.wav");
    EXPECT_EQ(audio.pathOf(0), "");
    EXPECT_EQ(audio.pathOf(99), "");
    EXPECT_EQ(audio.load("sounds/none.mp3"), 0);

    const int music = audio.play(tone, -1);
    ASSERT_GE(music, 0);
    EXPECT_TRUE(audio.playing(music));
    EXPECT_NE(audio.freeChannel(), music);
    EXPECT_EQ(audio.play(click, 0, 5), 5);
    EXPECT_EQ(audio.play(click, 0, SdlAudio::kChannels), -1);
    EXPECT_EQ(audio.play(0), -1);
    EXPECT_EQ(audio.play(42), -1);

    audio.setVolume(music, 0.25);
    EXPECT_DOUBLE_EQ(audio.volume(music), 0.25);
    audio.setVolume(music, 7);
    EXPECT_DOUBLE_EQ(audio.volume(music), 1);
    audio.setVolume(-1, -3);
    EXPECT_DOUBLE_EQ(audio.volume(3), 0);

    audio.stop(music);
    EXPECT_FALSE(audio.playing(music));
    audio.play(tone, -1, 2);
    audio.stopAll();
    for (int c = 0; c < SdlAudio::kChannels; ++c) EXPECT_FALSE(audio.playing(c)) << c;
    EXPECT_FALSE(audio.playing(-5));
  }

  fs::path dir_;
  engine::Resources res_;
};

TEST_F(SdlAudioTest, SilentModeTracksLoadsAndPlays) {
  SdlAudio audio(res_, true);
  EXPECT_TRUE(audio.silent());
  checkTracking(audio);
  // Single plays end at once without a device; every channel can be taken.
  const int click = audio.load("sounds/click.wav");
  EXPECT_FALSE(audio.playing(audio.play(click)));
}

TEST_F(SdlAudioTest, DeviceModePlaysThroughTheMixer) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio audio(res_);
  unsetenv("SDL_AUDIODRIVER");
  if (audio.silent()) GTEST_SKIP() << "no audio driver here";
  checkTracking(audio);
  // A file that cannot be decoded is found out when played. A looping play
  // of it holds its channel until that is known (checkTracking's music
  // shows the hold), then lets it go; a single play waits for the decoding.
  const int broken = audio.load("sounds/broken.wav");
  const int loop = audio.play(broken, -1);
  EXPECT_EQ(audio.play(broken), -1);
  if (loop >= 0) {
    EXPECT_FALSE(audio.playing(loop));
  }
  // A single play holds its channel while it sounds.
  const int ch = audio.play(audio.load("sounds/tone.wav"));
  EXPECT_TRUE(audio.playing(ch));
}

// The device starts after the first frame: the music asked for before that
// holds its channel and keeps its volume, and a single play does not wait
// for a start that nobody asks for.
TEST_F(SdlAudioTest, PlaysAskedForBeforeTheDeviceStartsAreKept) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio audio(res_);
  const int tone = audio.load("sounds/tone.wav");
  const int music = audio.play(tone, -1);
  ASSERT_GE(music, 0);
  EXPECT_TRUE(audio.playing(music));
  EXPECT_NE(audio.freeChannel(), music);
  audio.setVolume(music, 0.5);
  audio.start();
  const bool silent = audio.silent();
  unsetenv("SDL_AUDIODRIVER");
  if (silent) GTEST_SKIP() << "no audio driver here";
  EXPECT_TRUE(audio.playing(music));
  EXPECT_EQ(backend::sdl::mixerLibrary(nullptr)->volume(music, -1), MIX_MAX_VOLUME / 2);

  SdlAudio other(res_);
  const int ch = other.play(other.load("sounds/click.wav"));
  EXPECT_TRUE(other.playing(ch));
}

// Without SDL_mixer the player is told why, once, and the game plays on
// silently.
TEST_F(SdlAudioTest, WithoutTheSoundLibraryItPlaysSilently) {
  testing::internal::CaptureStderr();
  {
    SdlAudio audio(res_, false, [](const char** error) -> const backend::sdl::MixerLibrary* {
      if (error)
        *error = "libSDL2_mixer-2.0.so.0 cannot be opened (gone), so the game plays without sound";
      return nullptr;
    });
    const int music = audio.play(audio.load("sounds/tone.wav"), -1);
    audio.start();
    EXPECT_TRUE(audio.silent());
    EXPECT_TRUE(audio.playing(music));  // as silent mode's music
    audio.stop(music);
    checkTracking(audio);
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("sound: libSDL2_mixer-2.0.so.0 cannot be opened (gone), so the game plays "
                      "without sound\n"),
            std::string::npos)
      << said;
}

}  // namespace
