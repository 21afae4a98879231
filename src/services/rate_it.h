#pragma once

#include <string>

namespace engine {
class Platform;
}

namespace services {

class CallLog;
struct Settings;

// The address of the app's rating page in the store, and opening it.
class RateIt {
 public:
  RateIt(engine::Platform& platform, CallLog& log, const Settings& settings,
         std::string platformName);

  void setiTunesURL(const std::string& storeId);
  void setAndroidURL(const std::string& package);
  // Opens the address of this platform ("iPhone OS" or "Android"); nothing elsewhere.
  void openURL();

  const std::string& iTunesURL() const { return ios_; }
  const std::string& androidURL() const { return android_; }

 private:
  engine::Platform& platform_;
  CallLog& log_;
  const Settings& settings_;
  std::string platformName_;
  std::string ios_, android_;
};

}  // namespace services
