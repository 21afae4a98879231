#include "games/deuceswild/screens.h"

#include <array>
#include <memory>
#include <string>

#include "games/deuceswild/deuces_wild.h"
#include "games/poker/machine_looks.h"

namespace games::deuceswild {

namespace {

constexpr const char* kFolder = "DeucesWild/";
// The cards of the deal screen are smaller, to make room for the pay table.
constexpr double kCardScale = 0.7;
constexpr double kCardsY = 45;
constexpr double kPanelY = -114;

poker::TableLook table() {
  poker::TableLook t = poker::tableLookIn(kFolder, "DeucesWild/bg.png", "DeucesWild/table.png");
  t.backgroundH = 780;  // it lies 30 lower on the double-up and still covers
  return t;
}

const poker::DealLook& dealLook() {
  static const poker::DealLook look = [] {
    poker::DealLook l = poker::dealLookIn(kFolder, table());
    l.scene = kDealScene;
    l.doubleUpScene = kDoubleUpScene;
    l.rules = &kRules;
    l.offer = poker::offerLookIn(kFolder, 40);
    l.payTableBackground = "DeucesWild/bg.png";
    l.payTablePicture = "DeucesWild/buttons/bg1.png";
    l.closeIdle = "DeucesWild/buttons/close.png";
    l.closePressed = "DeucesWild/buttons/close.png";
    l.rowDirection = -1;
    l.cardScale = kCardScale;
    l.cardsY = kCardsY;
    l.resultsY = 142;
    // The offer fills the rows below the cards here: the coach's line goes
    // between the pay table and the card row.
    l.coachY = -42;
    l.coachSize = 17;
    l.startMsg = "Place your bet and tap the deal button to begin a new hand ";
    l.holdMsg = "Select the cards to hold then tap draw";
    l.betFirstAlways = true;
    l.raiseHighscoreOnBuild = false;
    l.raiseHighscoreOnYes = false;
    l.payTableOffAtTurn = false;
    l.payTableClicks = false;
    l.loseJingle = true;
    l.collectClearsBet = true;
    l.countAt = 1500;
    l.evaluateAt = 1700;
    return l;
  }();
  return look;
}

const poker::DoubleUpLook& doubleUpLook() {
  static const poker::DoubleUpLook look = [] {
    poker::DoubleUpLook l = poker::doubleUpLookIn(kFolder, table());
    l.scene = kDoubleUpScene;
    l.dealScene = kDealScene;
    l.quitTitle = "DeucesWild";
    // table() returns a fresh copy on each call, so this drop leaves the deal screen's background
    // where it is.
    l.table.backgroundDrop = 30;
    // The draw button wears the deal button's look.
    l.drawIdle = "DeucesWild/buttons/dealbutton.png";
    l.drawPressed = "DeucesWild/buttons/dealbutton_on.png";
    l.startMsg = "Select One Higher card then Tap Draw";
    l.wonText = "You could Double ";
    l.pushText = "It's a Push!!   You could Double ";
    l.lostText = "OOPS! Double Fail..You Lost Your Credits";
    l.wildDeuces = true;
    l.drawOnFromStart = true;
    l.resultsInMsg = true;
    l.clearsBet = true;
    return l;
  }();
  return look;
}

// The Deuces Wild deal screen: the pay table stands on the table, its
// amounts following the stake, and its buttons go on and off in two groups.
class DeucesDealScreen final : public poker::DealScreen {
 public:
  explicit DeucesDealScreen(app::App& a) : DealScreen(a, dealLook()) {}

 protected:
  void buildPayTablePanel() override {
    const poker::Layout& L = layout();
    const engine::Point panel = L.at(0, kPanelY);
    auto back =
        engine::newImage(view(), "DeucesWild/paytable_panel.png", 760, 118, panel.x, panel.y);
    back->name = "paytablepanel";
    // The panel is only a picture, so it takes no touches itself.
    back->hitTestable = false;
    poker::laySideways(*back);
    const engine::Color cream = engine::Color::hex(0xFFF6E0);
    const engine::Color gold = engine::Color::hex(0xF8DE8A);
    for (std::size_t i = 0; i < kPayRows.size(); ++i) {
      // Two columns of five rows, best hands first down the left.
      const double column = i < 5 ? -190 : 190;
      // The five rows sit 22 apart around the panel's middle: with kPanelY at -114 they run from
      // -158 to -70. Index 7 falls in the right column with i % 5 = 2, which gives -114.
      const double y = kPanelY - 44 + 22 * static_cast<double>(i % 5);
      const std::string row = std::to_string(i + 1);
      auto name = poker::tableText(view(), "payname" + row, L.at(column - 165, y), 17,
                                   i < 3 ? gold : cream, g().textfont);
      name->anchorX = 0;  // names run right from the column's left edge
      name->setText(kPayRows[i].name);
      amounts_[i] = poker::tableText(view(), "payamount" + row, L.at(column + 165, y), 17, gold,
                                     g().textfont);
      // Amounts end at the column's right edge, so a longer number grows to the left, towards the
      // name.
      amounts_[i]->anchorX = 1;
    }
    showAmounts(1);
  }
  // Relies on buildPayTablePanel having filled amounts_ first.
  void stakeChanged() override { showAmounts(machine().stakes().stake()); }
  // enabledfn and disabledfn.
  void buttonsOnAfterPayTable() override { enabledfn(); }
  void buttonsOffForPayTable() override { disabledfn(); }
  void buttonsOnAfterOffer() override { enabledfn(); }
  void buttonsOffForOffer() override { disabledfn(); }

 private:
  void showAmounts(int stake) {
    for (std::size_t i = 0; i < kPayRows.size(); ++i) {
      // At a stake of 5 the Royal Flush row reads 400 * 5 = 2000.
      amounts_[i]->setText(std::to_string(kPayRows[i].multiplier * stake));
    }
  }
  void enabledfn() {
    enable(deal_, true);
    enable(draw_, true);
    // The two bet buttons come on only in the betting stage; the other three come on at every
    // stage.
    const bool betting = machine().stage() == poker::Stage::Betting;
    enable(bet_, betting);
    enable(betMax_, betting);
    enable(payTable_, true);
    showTexts();
    // With less than one stake unit left, the message is not cleared.
    if (machine().stakes().balance() >= poker::kStakeUnit) msg_->setText("");
  }
  void disabledfn() {
    for (const auto& b : {deal_, draw_, bet_, betMax_, payTable_}) enable(b, false);
  }

  std::array<std::shared_ptr<engine::Text>, kPayRows.size()> amounts_{};
};

}  // namespace

// The deal scene gets this game's own screen class; the double-up is described by its look alone.
void registerDeucesWild(app::App& a) {
  poker::registerMachine<DeucesDealScreen>(a, dealLook(), doubleUpLook());
}

}  // namespace games::deuceswild
