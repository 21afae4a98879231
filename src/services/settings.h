#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace services {

// Limits on every request and download of the featured-app service.
struct HttpLimits {
  long connectTimeoutMs = 4000;
  long totalTimeoutMs = 15000;
  long maxRedirects = 3;
  std::size_t maxRecordBytes = 64 * 1024;         // the JSON answer
  std::size_t maxPictureBytes = 8 * 1024 * 1024;  // icon and banner
};

// The advert identifiers of one platform.
struct AdIds {
  std::string admobUnitId;     // publisher-and-unit form
  std::string applovinSdkKey;  // 86 characters
  std::string vungleAppId;     // iOS: the store identifier; Android: the package
};

// The identifiers and addresses fixed in the build. They are public
// identifiers, not secrets; they live here so nothing else spells them.
struct Settings {
  std::string storeId = "583016294";  // nine digits
  std::string androidPackage = "com.casino.collection";
  std::string leaderboardId = "CgkIu8bQ2pkREAIQAQ";  // 18 characters
  AdIds androidAds{
      "ca-app-pub-7351940266813054/4186072931",
      "Qx7mK2vR9tLp4WnB8cHs3ZdY6fJa1GeU5oTi0NqXkMbVw-Er_yPl2SuCh9DgAz4Fj7Ko3Rt8Hn6Lm1Wx5Bv0Ys",
      "com.casino.collection"};
  AdIds iosAds{
      "ca-app-pub-7351940266813054/9502618374",
      "Qx7mK2vR9tLp4WnB8cHs3ZdY6fJa1GeU5oTi0NqXkMbVw-Er_yPl2SuCh9DgAz4Fj7Ko3Rt8Hn6Lm1Wx5Bv0Ys",
      "583016294"};
  // The featured-app server; "--featured-server URL" overrides it.
  std::string featuredServer = "http://127.0.0.1:8765/";
  // Tried before the featured app's store page on platforms other than Android.
  std::string fixedAppLink = "app583016294";
  std::string makerStoreAndroid = "https://play.google.com/store/search?q=Lucky%20Lounge%20Games";
  std::string makerStoreIos = "https://apps.apple.com/developer/id1472093658";
  // Store pages, formed from a package name or a store identifier.
  std::string androidDetailsPage = "https://play.google.com/store/apps/details?id=";
  std::string iosAppPage = "https://apps.apple.com/app/id";
  std::string iosReviewPrefix = "https://apps.apple.com/app/id";
  std::string iosReviewSuffix = "?action=write-review";

  HttpLimits http;

  // The desktop stand-ins for the advert networks, on virtual time.
  std::int64_t adLoadMs = 1500;    // time an advert takes to "arrive"
  std::int64_t videoMs = 5000;     // length of the full-screen video card
  std::int64_t rewardedMs = 5000;  // length of the rewarded video card

  const AdIds& adsFor(const std::string& platformKey) const {
    return platformKey == "Android" ? androidAds : iosAds;
  }
};

}  // namespace services
