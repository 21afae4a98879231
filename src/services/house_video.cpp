/*
 * Imitates a video advert network. The first load is left to the caller, while later ones follow
 * the end of each card.
 */
#include "services/house_networks.h"

#include "engine/runtime.h"

namespace services {

HouseVideo::HouseVideo(engine::Runtime& rt, const Settings& settings)
    : rt_(rt), settings_(settings), scope_(rt.loop) {}

void HouseVideo::tell(AdEvent e) {
  if (listener_) listener_(e);
}

void HouseVideo::start(const std::string&, bool, AdListener listener) {
  listener_ = std::move(listener);
  // A network reports its start asynchronously.
  scope_.after(0, [this] { tell(AdEvent{"init"}); });
}

void HouseVideo::load() {
  if (loading_ || loaded_) return;
  loading_ = true;
  scope_.after(settings_.adLoadMs, [this] {
    loading_ = false;
    loaded_ = true;
    tell(AdEvent{"loaded"});
  });
}

void HouseVideo::show() {
  // A loaded advert waits while the previous card is still playing.
  if (!loaded_ || (card_ && card_->playing())) return;
  loaded_ = false;
  card_ = std::make_unique<VideoCard>(rt_, "videoAd", settings_.videoMs, false, [this](bool done) {
    // A card that ends early sends no event, yet the next load starts either way.
    if (done) tell(AdEvent{"playbackEnded"});
    load();
  });
}

}  // namespace services
