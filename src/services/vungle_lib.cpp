/*
 * Joins a rewarded video network to the player's credits. The button only asks for a video; the
 * reward comes through the listener set in init, on an "adEnd" event.
 */
#include "services/vungle_lib.h"

#include <iostream>

#include "engine/runtime.h"
#include "services/call_log.h"

namespace services {

VungleLib::VungleLib(engine::Runtime& rt, CallLog& log, std::unique_ptr<RewardedNetwork> network)
    : rt_(rt), log_(log), network_(std::move(network)), reward_(rt) {}

void VungleLib::init(const std::string& appId) {
  // The listener captures this, so the object must outlive the network's calls to it.
  network_->start(appId, [this](const AdEvent& e) { functionAdListener(e); });
}

void VungleLib::callAddfromButton() {
  log_.record("vungleLib.callAddfromButton");
  if (network_->isAdAvailable()) network_->show(true);
}

void VungleLib::functionAdListener(const AdEvent& e) {
  if (e.type == "cachedAdAvailable") return;
  if (e.type == "adEnd") {
    reward_.credit(kReward, "Casino", "Congratulations?\nYou have received 100 extra credits");
    return;
  }
  std::cerr << "Unknown response.\n";
}

}  // namespace services
