/*
 * Describes the game's deal and double-up screens as data and registers both with the shared poker
 * machine. Each look starts from the poker defaults for the game's folder and table, then sets its
 * own scene names and texts. The two looks name each other's scene, which links the screens in
 * both directions.
 */
#include "games/videopoker/screens.h"

#include "games/poker/machine_looks.h"
#include "games/videopoker/jacks_or_better.h"

namespace games::videopoker {

namespace {

constexpr const char* kFolder = "VideoPoker/";

poker::TableLook table() {
  return poker::tableLookIn(kFolder, "VideoPoker/1.png", "VideoPoker/gamebg.png");
}

const poker::DealLook& dealLook() {
  // Built on the first call and kept until exit, so the reference handed to the screens stays
  // valid.
  static const poker::DealLook look = [] {
    poker::DealLook l = poker::dealLookIn(kFolder, table());
    l.scene = kDealScene;
    l.doubleUpScene = kDoubleUpScene;
    l.rules = &kRules;
    l.payTableBackground = "VideoPoker/bg.png";
    l.payTablePicture = "VideoPoker/buttons/contents_final.png";
    l.closeIdle = "VideoPoker/close.png";
    l.closePressed = "VideoPoker/close_on.png";
    l.startMsg = "Place your bet and tap the deal button to begin a new hand..";
    l.holdMsg = "Select the cards to hold then tap draw.";
    // Reads the same hand codes that kRules yields, so the evaluator and this function have to
    // change together.
    l.winningCards = winningCards;
    return l;
  }();
  return look;
}

const poker::DoubleUpLook& doubleUpLook() {
  static const poker::DoubleUpLook look = [] {
    poker::DoubleUpLook l = poker::doubleUpLookIn(kFolder, table());
    l.scene = kDoubleUpScene;
    l.dealScene = kDealScene;
    l.quitTitle = "Videopoker";
    l.startMsg = "Select one higher card then tap draw";
    l.wonText = "You could double ";
    l.pushText = "It's a push!!   You could double ";
    l.lostText = "OOPS! double fail..you lost your credits";
    return l;
  }();
  return look;
}

// Jacks or Better plays on the poker machine's own deal screen.
class JacksOrBetterDeal final : public poker::DealScreen {
 public:
  // Supplies the look itself, so an App is all it takes to construct the screen.
  explicit JacksOrBetterDeal(app::App& a) : DealScreen(a, dealLook()) {}
};

}  // namespace

void registerVideoPoker(app::App& a) {
  poker::registerMachine<JacksOrBetterDeal>(a, dealLook(), doubleUpLook());
}

}  // namespace games::videopoker
