/*
 * Maps resource paths to small integer handles and passes plays, stops and volumes on to the page
 * by channel number. A handle comes from load and is range-checked wherever it is used. Whether a
 * channel is busy is asked of the page each time, not tracked here.
 */
#include "backend/web/web_audio.h"

#include <algorithm>
#include <cmath>

#include "backend/web/js_api.h"

namespace backend::web {

int WebAudio::load(const std::string& resourcePath) {
  if (const auto it = handles_.find(resourcePath); it != handles_.end()) return it->second;
  const std::string file = resources_.resolve(resourcePath);
  if (file.empty()) return 0;
  const int js = casino_audio_load(file.c_str());
  if (js == 0) return 0;
  // Handles are the size after the push, so the first sound gets 1 and 0 stays free to mean
  // failure. A path that failed is not remembered and is tried again on the next load.
  sounds_.push_back({resourcePath, js});
  const int handle = static_cast<int>(sounds_.size());
  handles_.emplace(resourcePath, handle);
  return handle;
}

int WebAudio::freeChannel() {
  for (int c = 0; c < kChannels; ++c) {
    if (!playing(c)) return c;
  }
  return -1;
}

int WebAudio::play(int sound, int loops, int channel) {
  if (sound < 1 || sound > static_cast<int>(sounds_.size())) return -1;
  if (channel != -1 && !valid(channel)) return -1;
  if (channel == -1) channel = freeChannel();
  // With all 16 channels busy the play is dropped and not recorded.
  if (channel == -1) return -1;
  const Sound& s = sounds_[static_cast<std::size_t>(sound - 1)];
  casino_audio_play(s.js, loops, channel);
  played_.push_back({s.path, loops, channel});
  return channel;
}

void WebAudio::setVolume(int channel, double volume) {
  // std::clamp would let NaN through, so a volume that is not finite becomes full; 1.5 becomes 1.
  const double v = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 1.0;
  if (channel == -1) {
    for (int c = 0; c < kChannels; ++c) casino_audio_volume(c, v);
  } else if (valid(channel)) {
    casino_audio_volume(channel, v);
  }
}

void WebAudio::stop(int channel) {
  if (channel == -1) return stopAll();
  if (valid(channel)) casino_audio_stop(channel);
}

void WebAudio::stopAll() {
  for (int c = 0; c < kChannels; ++c) casino_audio_stop(c);
}

bool WebAudio::playing(int channel) const {
  return valid(channel) && casino_audio_playing(channel) != 0;
}

std::string WebAudio::pathOf(int sound) const {
  if (sound < 1 || sound > static_cast<int>(sounds_.size())) return {};
  return sounds_[static_cast<std::size_t>(sound - 1)].path;
}

std::vector<headless::RecordingAudio::Played> WebAudio::take() {
  return std::exchange(played_, {});
}

}  // namespace backend::web
