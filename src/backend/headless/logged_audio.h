#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/headless/headless_audio.h"
#include "engine/platform.h"

namespace backend::headless {

// Real sound that also remembers what was played, for the automation mode
// of the window build.
class LoggedAudio final : public engine::Audio {
 public:
  explicit LoggedAudio(engine::Audio& sound) : sound_(sound) {}

  int load(const std::string& resourcePath) override { return sound_.load(resourcePath); }
  int play(int sound, int loops = 0, int channel = -1) override {
    const int played = sound_.play(sound, loops, channel);
    if (played >= 0) plays_.push_back({sound_.pathOf(sound), loops, played});
    return played;
  }
  int freeChannel() override { return sound_.freeChannel(); }
  void setVolume(int channel, double volume) override { sound_.setVolume(channel, volume); }
  void stop(int channel) override { sound_.stop(channel); }
  void stopAll() override { sound_.stopAll(); }
  bool playing(int channel) const override { return sound_.playing(channel); }
  std::string pathOf(int sound) const override { return sound_.pathOf(sound); }

  // Plays since the last take(), oldest first.
  std::vector<RecordingAudio::Played> take() { return std::exchange(plays_, {}); }

 private:
  engine::Audio& sound_;
  std::vector<RecordingAudio::Played> plays_;
};

}  // namespace backend::headless
