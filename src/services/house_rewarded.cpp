/*
 * Imitates a rewarded advert network: start fetches the first advert, show uses it up, and the end
 * of the card fetches another.
 */
#include "services/house_networks.h"

#include "engine/runtime.h"

namespace services {

HouseRewarded::HouseRewarded(engine::Runtime& rt, const Settings& settings)
    : rt_(rt), settings_(settings), scope_(rt.loop) {}

void HouseRewarded::start(const std::string&, AdListener listener) {
  listener_ = std::move(listener);
  fetch();
}

void HouseRewarded::fetch() {
  // The listener is required here because the timer and the card call it without testing it.
  if (fetching_ || available_ || !listener_) return;
  fetching_ = true;
  scope_.after(settings_.adLoadMs, [this] {
    fetching_ = false;
    available_ = true;
    listener_(AdEvent{"", "cachedAdAvailable"});
  });
}

void HouseRewarded::show(bool backKeyDisabled) {
  if (!available_ || (card_ && card_->playing())) return;
  available_ = false;
  card_ = std::make_unique<VideoCard>(rt_, "rewardedAd", settings_.rewardedMs, backKeyDisabled,
                                      [this](bool done) {
                                        // The outcome is reported before the next fetch begins, so
                                        // the listener still finds no advert available. An
                                        // abandoned card also leads to a new fetch.
                                        listener_(AdEvent{"", done ? "adEnd" : "adAbandoned"});
                                        fetch();
                                      });
}

}  // namespace services
