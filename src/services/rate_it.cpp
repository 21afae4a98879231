/*
 * Forms a store address for each platform from a checked identifier and opens the one that fits
 * platformName_. A setter has to succeed before openURL has anything to open; with an empty
 * address it only logs the call. All three calls are logged first, rejected identifiers included.
 */
#include "services/rate_it.h"

#include <iostream>

#include "engine/platform.h"
#include "services/call_log.h"
#include "services/featured_record.h"
#include "services/settings.h"

namespace services {

RateIt::RateIt(engine::Platform& platform, CallLog& log, const Settings& settings,
               std::string platformName)
    : platform_(platform), log_(log), settings_(settings), platformName_(std::move(platformName)) {}

void RateIt::setiTunesURL(const std::string& storeId) {
  log_.record("rateit.setiTunesURL", nlohmann::json::array({storeId}));
  // A rejected identifier leaves any address set earlier in place, and openURL goes on using that
  // one.
  if (!isStoreId(storeId)) {
    std::cerr << "rateit: not a store identifier: " << storeId << "\n";
    return;
  }
  ios_ = settings_.iosReviewPrefix + storeId + settings_.iosReviewSuffix;
}

void RateIt::setAndroidURL(const std::string& package) {
  log_.record("rateit.setAndroidURL", nlohmann::json::array({package}));
  if (!isPackageName(package)) {
    std::cerr << "rateit: not a package name: " << package << "\n";
    return;
  }
  android_ = settings_.androidDetailsPage + package;
}

void RateIt::openURL() {
  log_.record("rateit.openURL");
  const std::string* url = platformName_ == "iPhone OS" ? &ios_
                           : platformName_ == "Android" ? &android_
                                                        : nullptr;
  if (url && !url->empty()) platform_.openUrl(*url);
}

}  // namespace services
