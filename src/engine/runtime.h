#pragma once

#include <exception>
#include <memory>
#include <string>

#include "engine/alerts.h"
#include "engine/background.h"
#include "engine/clock.h"
#include "engine/keys.h"
#include "engine/loop.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/save_store.h"
#include "engine/scenes.h"
#include "engine/stage.h"

namespace engine {

// Everything a screen reaches: the loop, the display, scenes, alerts, keys,
// the store, randomness, the clock, sound and the platform. The backend
// provides sound and the platform; tests use the headless ones.
// Wall-clock seconds that advance with the loop's virtual time.
class LoopClock final : public WallClock {
 public:
  explicit LoopClock(const Loop& loop) : loop_(loop), start_(std::time(nullptr)) {}
  std::int64_t seconds() const override { return start_ + loop_.now() / 1000; }
  void set(std::int64_t s) { start_ = s - loop_.now() / 1000; }

 private:
  const Loop& loop_;
  std::int64_t start_;
};

class Runtime {
 public:
  Runtime(std::unique_ptr<SaveStore> store, Audio& audio, Platform& platform, double w, double h);
  ~Runtime();

  Loop loop;
  Stage stage;
  Keys keys;
  LoopClock clock{loop};
  SharedRandom sharedRandom;
  Resources resources;
  // Declared before the scenes so that it outlives them: a screen that goes
  // with an alert open closes it on the way out.
  Alerts alerts;
  SceneManager scenes;

  SaveStore& store() { return *store_; }
  void replaceStore(std::unique_ptr<SaveStore> s) { store_ = std::move(s); }
  // The generator every game draws from; tests may swap in a scripted one.
  Random& random() { return *random_; }
  void setRandom(Random* r) { random_ = r ? r : &sharedRandom; }
  // Background jobs (engine/background.h). Frame slices on virtual time
  // until the backend sets the platform's worker.
  Worker& worker() { return *worker_; }
  void setWorker(std::unique_ptr<Worker> w) { worker_ = std::move(w); }
  Audio& audio() { return *audio_; }
  Platform& platform() { return *platform_; }

  double w, h;  // content size
  // Sideways screens: the presenter shows the frame turned upright.
  bool sideways = false;

  Ms advance(Ms ms) { return loop.advance(ms); }
  // Hardware keys go to the screens' listeners; returns whether consumed.
  bool key(const std::string& name, KeyPhase phase);
  // Whether the platform has the phone's "back" and "menu" keys (Android);
  // elsewhere they reach no screen.
  bool backAndMenuKeys = true;
  bool exitRequested = false;

  // A failure that escaped a handler (a write the store could not make, say;
  // the stored value is then as it was): the console gets the reason, the
  // player one alert while it is open, and the app goes on.
  void reportFailure(const std::exception& e);
  static constexpr const char* kFailureTitle = "Casino";
  static constexpr const char* kFailureText =
      "Your last action could not be completed. Please try again.";

 private:
  void advanceSprites(DisplayObject& o, Ms now);

  std::unique_ptr<SaveStore> store_;
  Random* random_;
  Audio* audio_;
  Platform* platform_;
  std::unique_ptr<Worker> worker_;  // never null; goes first, while the loop stands
};

}  // namespace engine
