#pragma once

#include <string>
#include <vector>

#include "engine/platform.h"

namespace backend::headless {

// A platform that records what the app asked of it instead of doing it.
class RecordingPlatform final : public engine::Platform {
 public:
  explicit RecordingPlatform(engine::SystemInfo info = {}) : info_(std::move(info)) {}
  void openUrl(const std::string& url) override { opened.push_back(url); }
  void exitApp() override { exitRequested = true; }
  engine::SystemInfo info() const override { return info_; }

  std::vector<std::string> opened;
  bool exitRequested = false;

 private:
  engine::SystemInfo info_;
};

}  // namespace backend::headless
