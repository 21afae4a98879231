#include "games/videopoker/screens.h"

#include <memory>

#include "app/app.h"
#include "games/poker/deal_screen.h"
#include "games/poker/double_up_screen.h"
#include "games/videopoker/jacks_or_better.h"

namespace games::videopoker {

namespace {

constexpr const char* kButtons = "VideoPoker/buttons/";

poker::TableLook tableLook() {
  return {"VideoPoker/1.png",         "VideoPoker/gamebg.png",
          "VideoPoker/title.png",     "VideoPoker/meter_credits.png",
          "VideoPoker/meter_bet.png", "VideoPoker/meter_win.png"};
}

poker::OfferLook offerLook() {
  return {"VideoPoker/buttons/doubleyourwin.png", "VideoPoker/buttons/text", kButtons};
}

const poker::DealLook& dealLook() {
  static const poker::DealLook look = [] {
    poker::DealLook l;
    l.scene = kDealScene;
    l.doubleUpScene = kDoubleUpScene;
    l.rules = &kRules;
    l.table = tableLook();
    l.offer = offerLook();
    l.hold = "VideoPoker/hold.png";
    l.buttons = kButtons;
    l.payTableBackground = "VideoPoker/bg.png";
    l.payTablePicture = "VideoPoker/buttons/contents_final.png";
    l.closeIdle = "VideoPoker/close.png";
    l.closePressed = "VideoPoker/close_on.png";
    l.startMsg = "Place your bet and tap the deal button to begin a new hand..";
    l.holdMsg = "Select the cards to hold then tap draw.";
    l.winningCards = winningCards;
    return l;
  }();
  return look;
}

const poker::DoubleUpLook& doubleUpLook() {
  static const poker::DoubleUpLook look = [] {
    poker::DoubleUpLook l;
    l.scene = kDoubleUpScene;
    l.dealScene = kDealScene;
    l.quitTitle = "Videopoker";
    l.table = tableLook();
    l.offer = offerLook();
    l.hold = "VideoPoker/hold.png";
    l.drawIdle = "VideoPoker/buttons/drawbutton.png";
    l.drawPressed = "VideoPoker/buttons/drawbutton_on.png";
    l.inertPayTable = "VideoPoker/buttons/paytablebutton_on.png";
    l.inertBet = "VideoPoker/buttons/bet_on.png";
    l.inertBetMax = "VideoPoker/buttons/betmax_on.png";
    l.dealerLabel = "VideoPoker/dealer.png";
    l.startMsg = "Select one higher card then tap draw";
    l.wonText = "You could double ";
    l.pushText = "It's a push!!   You could double ";
    l.lostText = "OOPS! double fail..you lost your credits";
    return l;
  }();
  return look;
}

}  // namespace

void registerVideoPoker(app::App& a) {
  auto& scenes = a.rt.scenes;
  scenes.registerScene(kDealScene,
                       [&a] { return std::make_unique<poker::DealScreen>(a, dealLook()); });
  scenes.registerScene(kDoubleUpScene,
                       [&a] { return std::make_unique<poker::DoubleUpScreen>(a, doubleUpLook()); });
}

}  // namespace games::videopoker
