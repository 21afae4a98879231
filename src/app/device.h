#pragma once

#include <optional>
#include <string>

namespace app {

struct ContentArea {
  int w, h;
};

// The logical content area for a device, by the first matching class.
ContentArea contentAreaFor(const std::string& model, int pixelWidth, int pixelHeight);

// The device classes the desktop can emulate with --device.
struct DevicePreset {
  const char* name;  // ipad, iphone, iphone-tall, android-tall, android
  const char* model;
  const char* platformName;
  int pixelWidth, pixelHeight;
};
std::optional<DevicePreset> devicePreset(const std::string& name);
const DevicePreset& defaultDevice();

}  // namespace app
