#include "services/house_networks.h"

#include "engine/runtime.h"
#include "services/house_card.h"

namespace services {

HouseInterstitial::HouseInterstitial(engine::Runtime& rt, const Settings& settings)
    : rt_(rt), settings_(settings), scope_(rt.loop) {}

HouseInterstitial::~HouseInterstitial() {
  if (auto v = view_.lock()) v->removeSelf();
}

void HouseInterstitial::start(const std::string&, std::function<void(bool)> listener) {
  listener_ = std::move(listener);
  started_ = true;
}

void HouseInterstitial::load(bool) {
  if (!started_ || loading_ || loaded_) return;
  loading_ = true;
  scope_.after(settings_.adLoadMs, [this] {
    loading_ = false;
    loaded_ = true;
    // As a network fetches its advert's pictures: they are at hand when it shows.
    rt_.resources.await(houseCardPictures(rt_, upcomingHouseGame()));
    if (listener_) listener_(true);
  });
}

void HouseInterstitial::show(double, double) {
  if (!loaded_ || showing()) return;
  loaded_ = false;
  // A full-screen advert covers the frame as the player sees it, whatever
  // corner the network is told.
  auto card = buildHouseCard(rt_.stage.system(), rt_, nextHouseGame(), "houseAd", [this] {
    if (auto v = view_.lock()) v->removeSelf();
    load(false);  // the next one, as a real network would
  });
  view_ = card.root;
}

}  // namespace services
