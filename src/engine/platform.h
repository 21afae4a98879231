#pragma once

#include <string>
#include <vector>

namespace engine {

struct SystemInfo {
  std::string platformName = "Android";
  std::string model = "Desktop";
  std::string packageName = "com.casino.collection";
  int pixelWidth = 720, pixelHeight = 1280;
};

// Sound output. Handles are small positive numbers; 0 means none.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual int load(const std::string& resourcePath) = 0;
  // loops: 0 plays once, -1 for ever. channel -1 picks a free channel.
  // Returns the channel playing it, or -1.
  virtual int play(int sound, int loops = 0, int channel = -1) = 0;
  virtual int freeChannel() = 0;
  virtual void setVolume(int channel, double volume) = 0;  // 0..1
  virtual void stop(int channel) = 0;
  virtual void stopAll() = 0;
  virtual bool playing(int channel) const = 0;
  // The resource path of a loaded sound ("" when unknown).
  virtual std::string pathOf(int sound) const = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual void openUrl(const std::string& url) = 0;
  virtual void exitApp() = 0;
  virtual SystemInfo info() const = 0;
};

}  // namespace engine
