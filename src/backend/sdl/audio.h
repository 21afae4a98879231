#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "backend/sdl/sdl_handles.h"
#include "engine/platform.h"
#include "engine/resources.h"

namespace backend::sdl {

// Sound through SDL_mixer. Without a sound device (or when asked to be
// silent) it still keeps track of loads and plays, so the app runs the same:
// looping sounds count as playing until stopped, single plays end at once.
class SdlAudio final : public engine::Audio {
 public:
  static constexpr int kChannels = 16;

  explicit SdlAudio(const engine::Resources& resources, bool silent = false);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // 0 when the file is missing. The sound is decoded on the sound's own
  // thread, off the way to the first frame, in the order loaded. A single play waits for it (one
  // that cannot be decoded is reported then and plays nothing); a looping one, the music, holds its
  // channel and starts when the decoding is done.
  int load(const std::string& resourcePath) override;
  int play(int sound, int loops = 0, int channel = -1) override;
  int freeChannel() override;
  // channel -1 sets every channel.
  void setVolume(int channel, double volume) override;
  // channel -1 stops every channel.
  void stop(int channel) override;
  void stopAll() override;
  bool playing(int channel) const override;
  std::string pathOf(int sound) const override;

  bool silent() const { return !open_; }
  double volume(int channel) const;

 private:
  struct Sound {
    std::string path;
    std::shared_future<std::shared_ptr<Mix_Chunk>> decoding;  // not valid when silent
    std::shared_ptr<Mix_Chunk> chunk;                         // once decoded; null if it failed
    bool decoded = false;
  };
  struct Pending {
    int sound = 0;  // 0: none
    int loops = 0;
  };
  struct Job {
    int sound = 0;
    std::string file;
    std::promise<std::shared_ptr<Mix_Chunk>> done;
  };
  Mix_Chunk* chunkOf(Sound& s);
  void decodeAll(const std::stop_token& stop);
  // On the decoding thread, once sound's chunk is there.
  void decoded(int sound, Mix_Chunk* chunk);
  bool valid(int channel) const { return channel >= 0 && channel < kChannels; }

  const engine::Resources& resources_;
  bool open_ = false;
  bool subsystem_ = false;
  std::vector<Sound> sounds_;  // handle n is sounds_[n - 1]
  std::unordered_map<std::string, int> handles_;
  mutable std::mutex pendingMutex_;  // guards the two below
  std::vector<char> ready_;          // per sound: its decoding has finished
  Pending pending_[kChannels];       // looping plays waiting for their decoding
  // One thread decodes them all: the program makes no thread per sound (a
  // thread's start waits while another thread opens a library).
  std::mutex jobsMutex_;
  std::condition_variable_any jobsReady_;
  std::deque<Job> jobs_;
  std::jthread decoder_;
  // Silent mode's idea of what each channel is doing.
  bool looping_[kChannels] = {};
  double volumes_[kChannels];
};

}  // namespace backend::sdl
