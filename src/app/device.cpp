/*
 * Maps a device's model and pixel size to a logical content area, and looks up the fixed presets
 * by exact name.
 */
#include "app/device.h"

#include <array>

namespace app {

ContentArea contentAreaFor(const std::string& model, int pixelWidth, int pixelHeight) {
  // Must come before the "iP" test, which an iPad would also match.
  if (model.rfind("iPad", 0) == 0) return {720, 960};
  if (model.rfind("iP", 0) == 0)
    return pixelHeight > 960 ? ContentArea{640, 1136} : ContentArea{640, 960};
  // The cast keeps the fraction: 1280 / 720 is about 1.78 and gives 1140, while 1024 / 768 is
  // about 1.33 and falls through.
  if (pixelWidth > 0 && static_cast<double>(pixelHeight) / pixelWidth > 1.72) return {640, 1140};
  return {640, 1024};
}

namespace {
constexpr std::array<DevicePreset, 5> kPresets{{
    {"ipad", "iPad", "iPhone OS", 1536, 2048},
    {"iphone", "iPhone", "iPhone OS", 640, 960},
    {"iphone-tall", "iPhone", "iPhone OS", 640, 1136},
    {"android-tall", "Android Phone", "Android", 720, 1280},
    {"android", "Android Tablet", "Android", 768, 1024},
}};
}  // namespace

std::optional<DevicePreset> devicePreset(const std::string& name) {
  for (const auto& p : kPresets) {
    if (name == p.name) return p;
  }
  return std::nullopt;
}

const DevicePreset& defaultDevice() {
  // Picked by position, "android-tall"; reordering kPresets changes the default.
  return kPresets[3];
}

}  // namespace app
