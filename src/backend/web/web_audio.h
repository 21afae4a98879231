#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "backend/headless/headless_audio.h"
#include "engine/platform.h"
#include "engine/resources.h"

namespace backend::web {

// Sound through Web Audio. A sound is fetched and decoded when it is first
// played; sound starts with the player's first touch, as browsers require,
// and a loop asked for before that (the home music) begins then. Every play
// is also kept for the automation's "sounds".
class WebAudio final : public engine::Audio {
 public:
  static constexpr int kChannels = 16;

  explicit WebAudio(const engine::Resources& resources) : resources_(resources) {}

  // 0 when the generated files have no such sound.
  int load(const std::string& resourcePath) override;
  int play(int sound, int loops = 0, int channel = -1) override;
  int freeChannel() override;
  void setVolume(int channel, double volume) override;
  void stop(int channel) override;
  void stopAll() override;
  bool playing(int channel) const override;
  std::string pathOf(int sound) const override;

  std::vector<headless::RecordingAudio::Played> take();

 private:
  struct Sound {
    std::string path;
    int js = 0;  // the page's id for it
  };
  static bool valid(int channel) { return channel >= 0 && channel < kChannels; }

  const engine::Resources& resources_;
  std::vector<Sound> sounds_;  // handle n is sounds_[n - 1]
  std::unordered_map<std::string, int> handles_;
  std::vector<headless::RecordingAudio::Played> played_;
};

}  // namespace backend::web
