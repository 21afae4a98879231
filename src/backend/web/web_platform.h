#pragma once

#include <string>
#include <vector>

#include "engine/platform.h"

namespace backend::web {

// The browser's platform: links open in a new tab (the same links the
// desktop opens), exitApp leaves the page, system information is what the
// page reported. Under automation links are only recorded.
class WebPlatform final : public engine::Platform {
 public:
  WebPlatform(engine::SystemInfo info, bool recordOnly)
      : info_(std::move(info)), record_(recordOnly) {}

  void openUrl(const std::string& url) override;
  void exitApp() override;
  engine::SystemInfo info() const override { return info_; }

  std::vector<std::string> opened;  // every link asked for, in order

 private:
  engine::SystemInfo info_;
  bool record_;
};

}  // namespace backend::web
