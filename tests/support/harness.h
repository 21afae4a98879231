#pragma once

// Drives a runtime the way the automation mode does, in-process and on
// virtual time.

#include <memory>
#include <string>

#include "backend/headless/automation.h"
#include "backend/headless/headless_audio.h"
#include "backend/headless/headless_platform.h"
#include "engine/runtime.h"

namespace testing_support {

class Harness {
 public:
  explicit Harness(
      double w = 640, double h = 1140,
      std::unique_ptr<engine::SaveStore> store = std::make_unique<engine::MemoryStore>())
      : rt(std::move(store), audio, platform, w, h),
        automation(rt,
                   backend::headless::AutomationHooks{
                       {}, {}, [this] { return backend::headless::toJson(audio.take()); }, {}}) {}

  // Runs one automation command; answers its JSON.
  nlohmann::json cmd(const std::string& line) { return automation.handle(line); }
  bool ok(const std::string& line) { return cmd(line).value("ok", false); }
  void advance(engine::Ms ms) { rt.advance(ms); }
  engine::Group& root() { return rt.stage.root(); }

  backend::headless::RecordingAudio audio;
  backend::headless::RecordingPlatform platform;
  engine::Runtime rt;
  backend::headless::Automation automation;
};

}  // namespace testing_support
