#include "backend/sdl/audio.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <mutex>

namespace backend::sdl {

SdlAudio::SdlAudio(const engine::Resources& resources, bool silent, OpenMixer openMixer)
    : resources_(resources), openMixer_(openMixer) {
  std::fill(std::begin(volumes_), std::end(volumes_), 1.0);
  if (silent) return;
  // SDL's subsystems start on the loop's thread; the mixer on the sound's.
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem_) {
    std::cerr << "sound: no audio device (" << SDL_GetError() << "), playing silently\n";
    return;
  }
  device_ = Device::Opening;
  decoder_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

SdlAudio::~SdlAudio() {
  if (decoder_.joinable()) {
    decoder_.request_stop();  // the sound being decoded finishes; the rest are dropped
    decoder_.join();
  }
  if (device_ == Device::Open) {
    {
      std::lock_guard lock(pendingMutex_);
      std::fill(std::begin(pending_), std::end(pending_), Pending{});
    }
    mix_->haltChannel(-1);
    sounds_.clear();  // chunks are freed while the device is still open
    mix_->closeAudio();
  }
  if (mix_) mix_->quit();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

// Runs on the decoding thread: SDL_mixer decodes into the device's format.
// One at a time, across players too: SDL picks its format converters on
// first use without a lock.
std::mutex decoding;

std::shared_ptr<Mix_Chunk> decode(const MixerLibrary& mix, const std::string& file) {
  std::lock_guard lock(decoding);
  // We close the file ourselves: SDL_mixer 2.6 leaks it when a file is
  // too short to be a sound.
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  std::shared_ptr<Mix_Chunk> chunk(mix.loadWavRw(rw, 0), mix.freeChunk);
  SDL_RWclose(rw);
  if (!chunk) std::cerr << "sound: cannot load " << file << ": " << SDL_GetError() << "\n";
  return chunk;
}

}  // namespace

void SdlAudio::openDevice() {
  const char* why = nullptr;
  const MixerLibrary* mix = openMixer_(&why);
  bool open = false;
  if (!mix) {
    std::cerr << "sound: " << why << "\n";
  } else {
    mix->init(MIX_INIT_MP3 | MIX_INIT_OGG);
    mix_ = mix;
    open = mix->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!open) std::cerr << "sound: no audio device (" << SDL_GetError() << "), playing silently\n";
  }
  {
    std::lock_guard lock(pendingMutex_);
    if (open) {
      mix->allocateChannels(kChannels);
      // The volumes the loop set while the device was starting.
      for (int c = 0; c < kChannels; ++c) {
        mix->volume(c, static_cast<int>(std::lround(volumes_[c] * MIX_MAX_VOLUME)));
      }
      device_ = Device::Open;
    } else {
      // Nothing will be decoded; looping plays still waiting count as
      // playing until stopped, as silent mode's do.
      std::fill(ready_.begin(), ready_.end(), 1);
      device_ = Device::Silent;
    }
  }
  changed_.notify_all();
}

void SdlAudio::start() {
  {
    std::lock_guard lock(pendingMutex_);
    if (startAsked_) return;
    startAsked_ = true;
  }
  changed_.notify_all();
}

void SdlAudio::awaitDevice() {
  start();
  std::unique_lock lock(pendingMutex_);
  changed_.wait(lock, [this] { return device_ != Device::Opening; });
}

bool SdlAudio::silent() {
  awaitDevice();
  std::lock_guard lock(pendingMutex_);
  return device_ == Device::Silent;
}

int SdlAudio::load(const std::string& resourcePath) {
  if (auto it = handles_.find(resourcePath); it != handles_.end()) return it->second;
  const std::string file = resources_.resolve(resourcePath);
  if (file.empty()) return 0;
  const int handle = static_cast<int>(sounds_.size()) + 1;
  Sound sound{resourcePath, {}, nullptr, false};
  {
    // The job goes in under the same lock as the device's state, so a
    // device that fails to start finds it and hands it back undecoded.
    std::lock_guard lock(pendingMutex_);
    const bool never = device_ == Device::Silent;
    ready_.push_back(never);
    sound.decoded = never;
    if (!never) {
      Job job{handle, file, {}};
      sound.decoding = job.done.get_future().share();
      std::lock_guard jobsLock(jobsMutex_);
      jobs_.push_back(std::move(job));
    }
  }
  jobsReady_.notify_one();
  sounds_.push_back(std::move(sound));
  handles_.emplace(resourcePath, handle);
  return handle;
}

Mix_Chunk* SdlAudio::chunkOf(Sound& s) {
  if (!s.decoded) {
    s.chunk = s.decoding.get();
    s.decoding = {};
    s.decoded = true;
  }
  return s.chunk.get();
}

void SdlAudio::run(const std::stop_token& stop) {
  // SDL keeps an error message per thread, freed here: it only frees its
  // own threads' by itself.
  struct Cleanup {
    ~Cleanup() { SDL_TLSCleanup(); }
  } cleanup;
  {
    std::unique_lock lock(pendingMutex_);
    if (!changed_.wait(lock, stop, [this] { return startAsked_; })) return;
  }
  openDevice();
  const bool open = device_ == Device::Open;  // only this thread changes it now
  for (;;) {
    Job job;
    {
      std::unique_lock lock(jobsMutex_);
      jobsReady_.wait(lock, stop, [this] { return !jobs_.empty(); });
      if (stop.stop_requested()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    auto chunk = open ? decode(*mix_, job.file) : nullptr;
    if (open) decoded(job.sound, chunk.get());
    job.done.set_value(std::move(chunk));
  }
}

void SdlAudio::decoded(int sound, Mix_Chunk* chunk) {
  std::lock_guard lock(pendingMutex_);
  ready_[static_cast<std::size_t>(sound - 1)] = 1;
  for (int c = 0; c < kChannels; ++c) {
    if (pending_[c].sound != sound) continue;
    if (chunk) mix_->playChannelTimed(c, chunk, pending_[c].loops, -1);
    pending_[c] = {};
  }
}

int SdlAudio::freeChannel() {
  for (int c = 0; c < kChannels; ++c) {
    if (!playing(c)) return c;
  }
  return -1;
}

int SdlAudio::play(int sound, int loops, int channel) {
  if (sound < 1 || sound > static_cast<int>(sounds_.size())) return -1;
  if (channel != -1 && !valid(channel)) return -1;
  if (channel == -1) channel = freeChannel();
  if (channel == -1) return -1;
  {
    std::lock_guard lock(pendingMutex_);
    pending_[channel] = {};
    if (device_ == Device::Silent) {
      looping_[channel] = loops != 0;
      return channel;
    }
    // The music need not hold up the frame that starts it, nor wait for
    // the device.
    if (loops != 0 && !ready_[static_cast<std::size_t>(sound - 1)]) {
      if (device_ == Device::Open) mix_->haltChannel(channel);
      pending_[channel] = {sound, loops};
      return channel;
    }
  }
  if (silent()) return channel;  // a single play waits for the device to start
  Mix_Chunk* chunk = chunkOf(sounds_[static_cast<std::size_t>(sound - 1)]);
  return chunk ? mix_->playChannelTimed(channel, chunk, loops, -1) : -1;
}

void SdlAudio::setVolume(int channel, double volume) {
  const double v = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 1.0;
  std::lock_guard lock(pendingMutex_);
  if (channel == -1) {
    std::fill(std::begin(volumes_), std::end(volumes_), v);
  } else if (valid(channel)) {
    volumes_[channel] = v;
  } else {
    return;
  }
  if (device_ == Device::Open) {
    mix_->volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
  }
}

double SdlAudio::volume(int channel) const {
  std::lock_guard lock(pendingMutex_);
  return valid(channel) ? volumes_[channel] : 0;
}

void SdlAudio::stop(int channel) {
  if (channel == -1) return stopAll();
  if (!valid(channel)) return;
  std::lock_guard lock(pendingMutex_);
  looping_[channel] = false;
  pending_[channel] = {};
  if (device_ == Device::Open) mix_->haltChannel(channel);
}

void SdlAudio::stopAll() {
  std::lock_guard lock(pendingMutex_);
  std::fill(std::begin(looping_), std::end(looping_), false);
  std::fill(std::begin(pending_), std::end(pending_), Pending{});
  if (device_ == Device::Open) mix_->haltChannel(-1);
}

bool SdlAudio::playing(int channel) const {
  if (!valid(channel)) return false;
  std::lock_guard lock(pendingMutex_);
  if (pending_[channel].sound != 0) return true;
  switch (device_) {
    case Device::Silent:
      return looping_[channel];
    case Device::Opening:
      return false;  // nothing sounds before the device starts
    case Device::Open:
      break;
  }
  return mix_->playing(channel) != 0;
}

std::string SdlAudio::pathOf(int sound) const {
  if (sound < 1 || sound > static_cast<int>(sounds_.size())) return {};
  return sounds_[static_cast<std::size_t>(sound - 1)].path;
}

}  // namespace backend::sdl
