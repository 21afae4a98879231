#include "backend/sdl/audio.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <mutex>

namespace backend::sdl {

SdlAudio::SdlAudio(const engine::Resources& resources, bool silent) : resources_(resources) {
  std::fill(std::begin(volumes_), std::end(volumes_), 1.0);
  if (silent) return;
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (subsystem_) {
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    open_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  }
  if (!open_) {
    std::cerr << "sound: no audio device (" << SDL_GetError() << "), playing silently\n";
    return;
  }
  Mix_AllocateChannels(kChannels);
  Mix_Volume(-1, MIX_MAX_VOLUME);
  decoder_ = std::jthread([this](std::stop_token stop) { decodeAll(stop); });
}

SdlAudio::~SdlAudio() {
  if (decoder_.joinable()) {
    decoder_.request_stop();  // the sound being decoded finishes; the rest are dropped
    decoder_.join();
  }
  if (open_) {
    {
      std::lock_guard lock(pendingMutex_);
      std::fill(std::begin(pending_), std::end(pending_), Pending{});
    }
    Mix_HaltChannel(-1);
    sounds_.clear();  // chunks are freed while the device is still open
    Mix_CloseAudio();
  }
  if (subsystem_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

namespace {

// Runs on the decoding thread: SDL_mixer decodes into the device's format.
// One at a time, across players too: SDL picks its format converters on
// first use without a lock.
std::mutex decoding;

std::shared_ptr<Mix_Chunk> decode(const std::string& file) {
  std::lock_guard lock(decoding);
  // We close the file ourselves: SDL_mixer 2.6 leaks it when a file is
  // too short to be a sound.
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  std::shared_ptr<Mix_Chunk> chunk(Mix_LoadWAV_RW(rw, 0), Mix_FreeChunk);
  SDL_RWclose(rw);
  if (!chunk) std::cerr << "sound: cannot load " << file << ": " << Mix_GetError() << "\n";
  return chunk;
}

}  // namespace

int SdlAudio::load(const std::string& resourcePath) {
  if (auto it = handles_.find(resourcePath); it != handles_.end()) return it->second;
  const std::string file = resources_.resolve(resourcePath);
  if (file.empty()) return 0;
  const int handle = static_cast<int>(sounds_.size()) + 1;
  {
    std::lock_guard lock(pendingMutex_);
    ready_.push_back(!open_);
  }
  Sound sound{resourcePath, {}, nullptr, !open_};
  if (open_) {
    Job job{handle, file, {}};
    sound.decoding = job.done.get_future().share();
    {
      std::lock_guard lock(jobsMutex_);
      jobs_.push_back(std::move(job));
    }
    jobsReady_.notify_one();
  }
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

void SdlAudio::decodeAll(const std::stop_token& stop) {
  // SDL keeps an error message per thread, freed here: it only frees its
  // own threads' by itself.
  struct Cleanup {
    ~Cleanup() { SDL_TLSCleanup(); }
  } cleanup;
  for (;;) {
    Job job;
    {
      std::unique_lock lock(jobsMutex_);
      jobsReady_.wait(lock, stop, [this] { return !jobs_.empty(); });
      if (stop.stop_requested()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    auto chunk = decode(job.file);
    decoded(job.sound, chunk.get());
    job.done.set_value(std::move(chunk));
  }
}

void SdlAudio::decoded(int sound, Mix_Chunk* chunk) {
  std::lock_guard lock(pendingMutex_);
  ready_[static_cast<std::size_t>(sound - 1)] = 1;
  for (int c = 0; c < kChannels; ++c) {
    if (pending_[c].sound != sound) continue;
    if (chunk) Mix_PlayChannel(c, chunk, pending_[c].loops);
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
  if (!open_) {
    looping_[channel] = loops != 0;
    return channel;
  }
  {
    std::lock_guard lock(pendingMutex_);
    pending_[channel] = {};
    // The music need not hold up the frame that starts it.
    if (loops != 0 && !ready_[static_cast<std::size_t>(sound - 1)]) {
      Mix_HaltChannel(channel);
      pending_[channel] = {sound, loops};
      return channel;
    }
  }
  Mix_Chunk* chunk = chunkOf(sounds_[static_cast<std::size_t>(sound - 1)]);
  return chunk ? Mix_PlayChannel(channel, chunk, loops) : -1;
}

void SdlAudio::setVolume(int channel, double volume) {
  const double v = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 1.0;
  if (channel == -1) {
    std::fill(std::begin(volumes_), std::end(volumes_), v);
  } else if (valid(channel)) {
    volumes_[channel] = v;
  } else {
    return;
  }
  if (open_) Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

double SdlAudio::volume(int channel) const {
  return valid(channel) ? volumes_[channel] : 0;
}

void SdlAudio::stop(int channel) {
  if (channel == -1) return stopAll();
  if (!valid(channel)) return;
  looping_[channel] = false;
  if (!open_) return;
  {
    std::lock_guard lock(pendingMutex_);
    pending_[channel] = {};
  }
  Mix_HaltChannel(channel);
}

void SdlAudio::stopAll() {
  std::fill(std::begin(looping_), std::end(looping_), false);
  if (!open_) return;
  {
    std::lock_guard lock(pendingMutex_);
    std::fill(std::begin(pending_), std::end(pending_), Pending{});
  }
  Mix_HaltChannel(-1);
}

bool SdlAudio::playing(int channel) const {
  if (!valid(channel)) return false;
  if (!open_) return looping_[channel];
  {
    std::lock_guard lock(pendingMutex_);
    if (pending_[channel].sound != 0) return true;
  }
  return Mix_Playing(channel) != 0;
}

std::string SdlAudio::pathOf(int sound) const {
  if (sound < 1 || sound > static_cast<int>(sounds_.size())) return {};
  return sounds_[static_cast<std::size_t>(sound - 1)].path;
}

}  // namespace backend::sdl
