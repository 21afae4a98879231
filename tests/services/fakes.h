#pragma once

#include <stdexcept>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "support/failable_store.h"

namespace services::testing {

using testing_support::FailableStore;

class FakeAudio final : public engine::Audio {
 public:
  int load(const std::string&) override { return 1; }
  int play(int, int, int) override { return 1; }
  int freeChannel() override { return 1; }
  void setVolume(int, double) override {}
  void stop(int) override {}
  void stopAll() override {}
  bool playing(int) const override { return false; }
  std::string pathOf(int) const override { return {}; }
};

class FakePlatform final : public engine::Platform {
 public:
  void openUrl(const std::string& url) override { opened.push_back(url); }
  void exitApp() override {}
  engine::SystemInfo info() const override { return {}; }
  std::vector<std::string> opened;
};

// A runtime on a memory store with the wall clock at a fixed time.
struct TestRuntime {
  static constexpr std::int64_t kStart = 1'800'000'000;
  FakeAudio audio;
  FakePlatform platform;
  engine::Runtime rt{std::make_unique<engine::MemoryStore>(), audio, platform, 640, 1136};
  TestRuntime() { rt.clock.set(kStart); }
  engine::SaveStore& store() { return rt.store(); }
  // Names of the objects in a layer, front-most last.
  static std::vector<std::string> names(const engine::Group& g) {
    std::vector<std::string> out;
    for (const auto& c : g.children()) out.push_back(c->name);
    return out;
  }
};

// The first object of that name anywhere under root, or nullptr.
engine::DisplayObject* find(const engine::DisplayObject& root, const std::string& name);
// Taps the centre of a named object.
void tapNamed(engine::Runtime& rt, const std::string& name);

}  // namespace services::testing
