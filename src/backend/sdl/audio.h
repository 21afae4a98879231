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

#include "backend/sdl/mixer_library.h"
#include "backend/sdl/sdl_handles.h"
#include "engine/platform.h"
#include "engine/resources.h"

namespace backend::sdl {

// Sound through SDL_mixer. Without a sound device or the library (or when
// asked to be silent) it still keeps track of loads and plays, so the app
// runs the same: looping sounds count as playing until stopped, single plays
// end at once. The library is opened and the device started on the sound's
// own thread once start() is called (after the first frame: a thread that
// opens a library holds up every other thread's start); until then a looping
// play holds its channel as it does for its decoding, and a single play
// starts the device itself and waits for it.
class SdlAudio final : public engine::Audio {
 public:
  static constexpr int kChannels = 16;

  // Where the library comes from (a test may stand in for a missing one).
  using OpenMixer = const MixerLibrary* (*)(const char** error);
  explicit SdlAudio(const engine::Resources& resources, bool silent = false,
                    OpenMixer openMixer = mixerLibrary);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // 0 when the file is missing. The sound is decoded on the sound's own
  // thread, off the way to the first frame, in the order loaded. A single play waits for it (one
  // that cannot be decoded is reported then and plays nothing); a looping one, the music, holds its
  // channel and starts when the decoding is done.
  int load(const std::string& resourcePath) override;
  // Opens the library and starts the device on the sound's thread; at once.
  void start();
  int play(int sound, int loops = 0, int channel = -1) override;
  int freeChannel() override;
  // channel -1 sets every channel.
  void setVolume(int channel, double volume) override;
  // channel -1 stops every channel.
  void stop(int channel) override;
  void stopAll() override;
  bool playing(int channel) const override;
  std::string pathOf(int sound) const override;

  // Starts the device if need be and waits until it has started or failed to.
  bool silent();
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
  enum class Device { Opening, Open, Silent };
  Mix_Chunk* chunkOf(Sound& s);
  void run(const std::stop_token& stop);
  // On the sound's thread, before any decoding.
  void openDevice();
  void awaitDevice();
  // On the decoding thread, once sound's chunk is there.
  void decoded(int sound, Mix_Chunk* chunk);
  bool valid(int channel) const { return channel >= 0 && channel < kChannels; }

  const engine::Resources& resources_;
  OpenMixer openMixer_;
  bool subsystem_ = false;
  // The library once started, by the sound's thread; read by others once
  // device_ is Open, or after the thread is joined.
  const MixerLibrary* mix_ = nullptr;
  std::vector<Sound> sounds_;  // handle n is sounds_[n - 1]
  std::unordered_map<std::string, int> handles_;
  mutable std::mutex pendingMutex_;              // guards startAsked_ to volumes_
  mutable std::condition_variable_any changed_;  // start asked for, or the device known
  bool startAsked_ = false;
  Device device_ = Device::Silent;
  std::vector<char> ready_;     // per sound: its decoding has finished (or never will)
  Pending pending_[kChannels];  // looping plays waiting for their decoding or the device
  // Silent mode's idea of what each channel is doing (with pending_).
  bool looping_[kChannels] = {};
  double volumes_[kChannels];
  // One thread decodes them all: the program makes no thread per sound (a
  // thread's start waits while another thread opens a library).
  std::mutex jobsMutex_;
  std::condition_variable_any jobsReady_;
  std::deque<Job> jobs_;
  std::jthread decoder_;
};

}  // namespace backend::sdl
