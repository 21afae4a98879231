/*
 * Stands in for a mixer by keeping only state. Loading turns a path into a handle, and playing
 * assigns a channel and logs the play to both a pending list and a full history. Draining hands
 * out the pending list, which toJson can turn into an array. Nothing here follows time, so a
 * one-shot stays busy until a later successful play or a stop clears it.
 */
#include "backend/headless/headless_audio.h"

#include <algorithm>

namespace backend::headless {

int RecordingAudio::load(const std::string& resourcePath) {
  auto it = std::find(sounds_.begin(), sounds_.end(), resourcePath);
  // Handles start at 1, so a path found at index 2 gives 3, and 0 never names a sound.
  if (it != sounds_.end()) return static_cast<int>(it - sounds_.begin()) + 1;
  sounds_.push_back(resourcePath);
  return static_cast<int>(sounds_.size());
}

int RecordingAudio::freeChannel() {
  for (int c = 1; c <= kChannels; ++c) {
    // A channel holding a one-shot can be taken even while playing() reports it busy; -1 means
    // that all 16 are looping.
    if (!channels_[c].busy || !channels_[c].loop) return c;
  }
  return -1;
}

int RecordingAudio::play(int sound, int loops, int channel) {
  if (sound <= 0 || sound > static_cast<int>(sounds_.size())) return -1;
  if (channel < 1 || channel > kChannels) channel = freeChannel();
  if (channel < 0) return -1;
  // One-shot sounds leave their channel free for the next play.
  for (auto& c : channels_) {
    // This clears one-shots on every channel, not just the chosen one, and must run before the new
    // play is marked busy.
    if (c.busy && !c.loop) c.busy = false;
  }
  channels_[channel].sound = sound;
  channels_[channel].loop = loops != 0;
  channels_[channel].busy = true;
  Played p{sounds_[static_cast<std::size_t>(sound - 1)], loops, channel};
  pending_.push_back(p);
  history_.push_back(p);
  return channel;
}

void RecordingAudio::setVolume(int channel, double volume) {
  if (channel >= 1 && channel <= kChannels)
    channels_[channel].volume = std::clamp(volume, 0.0, 1.0);
}

void RecordingAudio::stop(int channel) {
  if (channel >= 1 && channel <= kChannels) channels_[channel].busy = false;
}

void RecordingAudio::stopAll() {
  ++stopAllCount;
  for (auto& c : channels_) c.busy = false;
}

bool RecordingAudio::playing(int channel) const {
  return channel >= 1 && channel <= kChannels && channels_[channel].busy;
}

std::string RecordingAudio::pathOf(int sound) const {
  if (sound <= 0 || sound > static_cast<int>(sounds_.size())) return {};
  return sounds_[static_cast<std::size_t>(sound - 1)];
}

std::vector<RecordingAudio::Played> RecordingAudio::take() {
  std::vector<Played> out;
  // The swap empties pending_, so each play is handed out once, while history_ keeps it.
  out.swap(pending_);
  return out;
}

double RecordingAudio::volume(int channel) const {
  return channel >= 1 && channel <= kChannels ? channels_[channel].volume : 0;
}

std::vector<std::string> RecordingAudio::looping() const {
  std::vector<std::string> out;
  for (const auto& c : channels_) {
    if (c.busy && c.loop) out.push_back(pathOf(c.sound));
  }
  return out;
}

nlohmann::json toJson(const std::vector<RecordingAudio::Played>& plays) {
  auto arr = nlohmann::json::array();
  for (const auto& p : plays) {
    arr.push_back({{"sound", p.sound}, {"loops", p.loops}, {"channel", p.channel}});
  }
  return arr;
}

}  // namespace backend::headless
