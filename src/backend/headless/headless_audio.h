#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform.h"

namespace backend::headless {

// Sound without a sound card: remembers what was loaded and played so that
// tests and the automation mode can see it. A looping sound plays until it
// is stopped; a one-shot sound counts as playing until its channel is reused.
class RecordingAudio final : public engine::Audio {
 public:
  static constexpr int kChannels = 16;

  int load(const std::string& resourcePath) override;
  int play(int sound, int loops = 0, int channel = -1) override;
  int freeChannel() override;
  void setVolume(int channel, double volume) override;
  void stop(int channel) override;
  void stopAll() override;
  bool playing(int channel) const override;
  std::string pathOf(int sound) const override;

  struct Played {
    std::string sound;
    int loops;
    int channel;
  };
  // Plays since the last take(), oldest first.
  std::vector<Played> take();
  const std::vector<Played>& history() const { return history_; }
  double volume(int channel) const;
  // The looping sounds that are still playing.
  std::vector<std::string> looping() const;
  int stopAllCount = 0;

 private:
  struct Channel {
    int sound = 0;
    bool loop = false;
    bool busy = false;
    double volume = 1;
  };
  std::vector<std::string> sounds_;  // handle - 1 -> path
  Channel channels_[kChannels + 1];
  std::vector<Played> pending_, history_;
};

nlohmann::json toJson(const std::vector<RecordingAudio::Played>& plays);

}  // namespace backend::headless
