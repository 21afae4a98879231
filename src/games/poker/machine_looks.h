#pragma once

#include <memory>
#include <string>

#include "app/app.h"
#include "games/poker/deal_look.h"
#include "games/poker/deal_screen.h"
#include "games/poker/double_up_screen.h"

namespace games::poker {

// The pictures each machine keeps under its own folder by the same names:
// the title and meters, the hold mark, the buttons, the offer, the
// double-up's pressed-look buttons and its dealer label. The felt and table
// pictures are the machine's own.
TableLook tableLookIn(const std::string& folder, const std::string& background,
                      const std::string& table);
OfferLook offerLookIn(const std::string& folder, double drop = 0);
DealLook dealLookIn(const std::string& folder, const TableLook& table);
DoubleUpLook doubleUpLookIn(const std::string& folder, const TableLook& table);

// Registers a machine's two screens under the names in its looks.
template <class Deal = DealScreen>
void registerMachine(app::App& a, const DealLook& deal, const DoubleUpLook& doubleUp) {
  a.rt.scenes.registerScene(deal.scene, [&a] { return std::make_unique<Deal>(a); });
  a.rt.scenes.registerScene(
      doubleUp.scene, [&a, &doubleUp] { return std::make_unique<DoubleUpScreen>(a, doubleUp); });
}

}  // namespace games::poker
