/*
 * Puts the craps table on the screen and turns taps into calls on CrapsGame, which holds the
 * balance, the bets and the last roll. build() makes the game first, then drawTable() creates the
 * hit areas, chips, meters and buttons. A tap that places or removes a chip asks the game first,
 * and syncTexts() and syncChips() copy its state back once it answers Done. The alerts share
 * alertOpen_, so that a second one does not open over the first. registerCraps() enters the table
 * and its help page as scenes.
 */
#include "games/craps/screen.h"

#include <algorithm>

#include "app/amount.h"
#include "app/button.h"
#include "app/fit_text.h"
#include "games/craps/help.h"
#include "games/craps/layout.h"

namespace games::craps {

namespace {

namespace L = layout;

const engine::Color kCream = engine::Color::hex(0xFFF6E0);
const engine::Color kGold = engine::Color::hex(0xE3B341);
const engine::Color kInk = engine::Color::hex(0x16181C);
constexpr const char* kBoldFont = "system-bold";
constexpr const char* kNotSaved = "Your credits could not be saved. Please try again.";

// confirmIndex counts from 1, so 2 means "OK", the second of quitButtons; quit() compares the
// alert's answer with it. Reordering the buttons means changing it too.
app::FrameRules crapsRules() {
  app::FrameRules r;
  r.quitTitle = "Casino";
  r.quitText =
      "Are you sure you want to quit the table. Any of your money on the table will be lost "
      "straight away.";
  r.quitButtons = {"Cancel", "OK"};
  r.confirmIndex = 2;
  r.backDelayMs = 100;
  r.sideways = true;
  r.leaveTransition = {engine::Effect::Fade, 400};
  return r;
}

std::string key(Bet b) {
  return std::string(L::betKey(b));
}

// An invisible area that takes taps.
std::shared_ptr<engine::Rect> hitArea(engine::Group& parent, const L::Area& a,
                                      const std::string& name, std::function<void()> onTap) {
  // An Area starts at its top left corner, while the rectangle is placed by its centre, hence cx()
  // and cy().
  auto r = engine::newRect(parent, a.cx(), a.cy(), a.w, a.h, engine::Color{0, 0, 0, 0});
  r->name = name;
  r->onTap = [fn = std::move(onTap)](engine::TapEvent&) {
    fn();
    return true;
  };
  return r;
}

}  // namespace

CrapsScreen::CrapsScreen(app::App& a) : GameScreen(a, crapsRules()) {}

// The order counts: drawTable() ends in syncChips(), which reads game_, and syncTexts() needs the
// meters that drawTable() makes. The failure callback holds a pointer to this screen; the game
// drops it in its destructor before the last write, so that write raises no alert.
void CrapsScreen::build() {
  game_ = std::make_unique<CrapsGame>(store(), rt().random());
  game_->onStoreFailure = [this] { notSavedAlert(); };
  drawTable();
  syncTexts();
}

// Writes nothing when no payment is owed. If the store refuses again, the game stays marked
// unsaved and its destructor makes the last try.
void CrapsScreen::onLeave() {
  // A payment the store refused is still owed: one more try before the home
  // screen reads the balance.
  game_->saveBalance();
}

// Without a game there is nothing to update, since the one build() makes reads the stored balance
// itself. Otherwise the amount is added to the working balance without a write, because the store
// holds it already.
void CrapsScreen::creditsArrived(double amount) {
  if (!game_) return;
  game_->addStoredCredits(amount);
  syncTexts();
}

void CrapsScreen::drawTable() {
  // One group holds the whole landscape table: the frame turns it a quarter
  // counter-clockwise about the centre, and it is scaled so that the play
  // area fits the shorter phones.
  table_ = engine::newGroup(view());
  table_->name = "table";
  table_->x = g().w1, table_->y = g().h1;
  // In the turned group x runs along the screen's height, so h is set against the play width of
  // 1140 and w against 640. The smaller ratio wins and 1 caps it: h = 1140 with w = 576 gives 0.9.
  const double k = std::min({1.0, g().h / L::kPlayW, g().w / L::kPlayH});
  table_->xScale = table_->yScale = k;
  engine::Group& t = *table_;

  // The felt reaches the screen's edges (stretched only on screens taller
  // than the art); the print keeps its size.
  auto felt = engine::newImage(t, "Craps/bg_1140by720.png", std::max(L::kArtW, g().h / k),
                               std::max(L::kArtH, g().w / k), 0, 0);
  felt->name = "felt";
  felt->hitTestable = false;
  auto print = engine::newImage(t, "Craps/layer0.png", L::kArtW, L::kArtH, 0, 0);
  print->name = "print";
  print->hitTestable = false;
  drawAreas();

  // chips_[i] belongs to betAt(i), and syncChips() fills it from bets[i], so both must keep the
  // same order.
  for (int i = 0; i < kBetCount; ++i) {
    const Bet b = betAt(i);
    const L::Spot s = L::chipSpot(b);
    chips_[static_cast<std::size_t>(i)] = newChip(t, s.x, s.y, s.size, "chip_" + key(b));
    // newChip() adds the coin image before the label, which makes it the first child. The label
    // takes no taps, so the handler has to sit on the coin. It returns true even if nothing came
    // off, so the tap counts as handled and does not also place a chip on the area below.
    auto& image = chips_[static_cast<std::size_t>(i)].group->children().front();
    image->onTap = [this, b](engine::TapEvent&) {
      tapChip(b);
      return true;
    };
  }
  // The index here must equal boxIndex(n), by which syncPointChip() finds the same view: 6 is at 2
  // (6 - 4) and 8 at 3 (8 - 5), as there is no box for 7.
  for (std::size_t i = 0; i < kPointNumbers.size(); ++i) {
    const int n = kPointNumbers[i];
    for (bool come : {true, false}) {
      const L::Spot s = come ? L::comePointSpot(n) : L::dontComePointSpot(n);
      auto& view = (come ? comePoints_ : dontComePoints_)[i];
      view.chip =
          newChip(t, s.x, s.y, s.size, (come ? "comepoint" : "dontcomepoint") + std::to_string(n));
      // They take no taps: a point can only come down by the dice.
      view.chip.group->hitTestable = false;
    }
  }
  puck_ = engine::newImage(t, "Craps/img/on.png", 45, 45, 0, 0);
  puck_->name = "on";
  puck_->hitTestable = false;
  puck_->visible = false;
  travelling_ = engine::newGroup(t);
  travelling_->name = "travellers";

  drawDice();
  drawChipButtons();

  const std::string& font = g().textfont;
  balance_ = engine::newText(t, "", L::kMeters.x1() - 10, L::kMeters.y0 + 24,
                             engine::TextStyle{font, 32, kCream, engine::Align::Right});
  // The right edge stays at -562 + 212 - 10 = -360 while the figure grows to the left. syncTexts()
  // fits it into kMeterRoom, 212 - 92 = 120, so it reaches -480 at most.
  balance_->anchorX = 1;
  balance_->name = "balance";
  total_ = engine::newText(t, "", L::kMeters.x1() - 10, L::kMeters.y0 + 60,
                           engine::TextStyle{font, 24, kGold, engine::Align::Right});
  total_->anchorX = 1;
  total_->name = "tabletotal";
  for (auto* text : {&balance_, &total_}) (*text)->hitTestable = false;

  // Midway between the two dice: (-222 - 144) / 2 = -183.
  const double wonX = (L::kDie1X + L::kDie2X) / 2;
  wonLabel_ = engine::newText(t, "You won:", wonX, L::kWonY, engine::TextStyle{font, 26, kGold});
  wonLabel_->name = "wonlabel";
  wonAmount_ = engine::newText(t, "", wonX, L::kWonY + 32, engine::TextStyle{font, 30, kCream});
  wonAmount_->name = "wonamount";
  for (auto* text : {&wonLabel_, &wonAmount_}) {
    (*text)->visible = false;
    (*text)->hitTestable = false;
  }

  auto back = app::createbutton2(t, "Craps/img/back_off.png", "Craps/img/back_on.png", 114, 103,
                                 L::kBackX, L::kBackY, "", [this](engine::TouchEvent&) {
                                   app().sounds.clickfn();
                                   quit(rules().quitTitle.c_str(), rules().quitText.c_str());
                                 });
  back->name = "back";
  auto info =
      app::createbutton2(t, "Craps/img/info_off.png", "Craps/img/info_on.png", L::kInfoSize,
                         L::kInfoSize, L::kInfoX, L::kInfoY, "", [this](engine::TouchEvent&) {
                           app().sounds.clickfn();
                           openHelp(kHelpName);
                         });
  info->name = "info";
  syncChips();
}

// drawTable() calls this before it makes the chips, so that they lie above their areas: a tap on a
// chip takes off, a tap beside it puts on.
void CrapsScreen::drawAreas() {
  engine::Group& t = *table_;
  for (int i = 0; i < kBetCount; ++i) {
    const Bet b = betAt(i);
    hitArea(t, L::areaOf(b), "bet_" + key(b), [this, b] { tapArea(b); });
  }
  // A chip placed from a side strip appears on the long strip, since chipSpot() gives each bet a
  // single spot.
  hitArea(t, L::kPassSide, "bet_pass_side", [this] { tapArea(Bet::Pass); });
  hitArea(t, L::kDontPassSide, "bet_dontpass_side", [this] { tapArea(Bet::DontPass); });
  for (int n : kPointNumbers) {
    hitArea(t, L::numberBox(L::boxIndex(n)), "numberbox" + std::to_string(n),
            [this] { tapNumberBox(); });
  }
}

// The coin and its label sit at the group's own origin, so moving the group moves both. The size
// is kept because showAmount() fits the label to it: a 50 unit chip leaves 39 for the digits. The
// chip stays hidden until a sync finds an amount for it.
CrapsScreen::ChipView CrapsScreen::newChip(engine::Group& parent, double x, double y, double size,
                                           const std::string& name) {
  ChipView v;
  v.group = engine::newGroup(parent);
  v.group->name = name;
  v.group->x = x, v.group->y = y;
  engine::newImage(*v.group, "Craps/img/bgcoin.png", size, size, 0, 0);
  v.label = engine::newText(*v.group, "", 0, 0, engine::TextStyle{kBoldFont, size * 0.36, kInk});
  v.label->name = name + ".amount";
  v.label->hitTestable = false;
  v.size = size;
  v.group->visible = false;
  return v;
}

// Button i selects kChips[i], though its image counts from 1. The ring starts on the first button
// because a new game starts with kChips[0] selected.
void CrapsScreen::drawChipButtons() {
  for (std::size_t i = 0; i < kChips.size(); ++i) {
    const double x = L::kChipButtonX0 + static_cast<double>(i) * L::kChipButtonPitch;
    const std::string image = "Craps/img/coin" + std::to_string(i + 1) + ".png";
    chipButtons_[i] =
        app::createbutton2(*table_, image, image, 53, 53, x, L::kChipButtonY, "",
                           [this, i](engine::TouchEvent&) { selectChip(static_cast<int>(i)); });
    chipButtons_[i]->name = "coin" + std::to_string(kChips[i]);
  }
  ring_ = engine::newImage(*table_, "Craps/img/sel_coin.png", 63, 63, L::kChipButtonX0,
                           L::kChipButtonY);
  ring_->name = "selection";
  ring_->hitTestable = false;
}

// Each die is a stack of six face images with one visible. Face 6 shows first, matching the
// default of Dice. Every face gets the handler, so the die can be tapped whichever one is up.
void CrapsScreen::drawDice() {
  for (std::size_t i = 0; i < dice_.size(); ++i) {
    auto die = engine::newGroup(*table_);
    die->name = "die" + std::to_string(i + 1);
    die->x = i == 0 ? L::kDie1X : L::kDie2X;
    die->y = L::kDiceY;
    for (int face = 1; face <= 6; ++face) {
      auto image =
          engine::newImage(*die, "Craps/img/dice" + std::to_string(face) + ".png", 60, 60, 0, 0);
      image->visible = face == 6;
      image->onTap = [this](engine::TapEvent&) {
        tapDice();
        return true;
      };
    }
    dice_[i] = die;
  }
}

// Only x changes, as the buttons stand in one row.
void CrapsScreen::selectChip(int i) {
  game_->selectChip(kChips[static_cast<std::size_t>(i)]);
  ring_->x = chipButtons_[static_cast<std::size_t>(i)]->x;
}

// Places one chip of the selected value. With 100 credits and the 25 chip, Done leaves 75 in the
// balance and 25 more on the bet, so both the meters and the chips need a refresh. In the other
// cases the game changed nothing.
void CrapsScreen::tapArea(Bet b) {
  switch (game_->placeBet(b)) {
    case CrapsGame::Placed::Done:
      syncTexts();
      syncChips();
      break;
    case CrapsGame::Placed::Short:
      shortAlert();
      break;
    // Closed passes silently. For NotSaved, placeBet() has already called onStoreFailure, and
    // through it notSavedAlert(), before it returned.
    case CrapsGame::Placed::Closed:
    case CrapsGame::Placed::NotSaved:
      break;  // the store's alert is already up
  }
}

void CrapsScreen::tapNumberBox() {
  // It takes no bet; in the point phase it tells a player short of the
  // selected chip, as the strips around it would.
  if (game_->table().phase == Phase::Point && game_->balance() < game_->chip()) shortAlert();
}

// Takes off the selected chip's value, not the whole bet: 25 on the table with the 5 chip selected
// leaves 20. With the 25 chip selected those 20 stay, as removeBet() answers Nothing when the bet
// is smaller than the chip.
void CrapsScreen::tapChip(Bet b) {
  if (game_->removeBet(b) != CrapsGame::Removed::Done) return;
  syncTexts();
  syncChips();
}

// The flag is cleared only by the alert's answer, so repeated taps while it is open do not stack
// further alerts.
void CrapsScreen::shortAlert() {
  if (alertOpen_) return;
  alertOpen_ = true;
  alert(kShortTitle, kShortText, {"OK"}, [this](int) { alertOpen_ = false; });
}

// Runs inside the game's write, before placeBet(), removeBet() or runStep() has returned. It
// should therefore only report and not call back into the game.
void CrapsScreen::notSavedAlert() {
  if (alertOpen_) return;
  alertOpen_ = true;
  alert(kShortTitle, kNotSaved, {"OK"}, [this](int) { alertOpen_ = false; });
}

// The score update runs even when an open alert stops the rest. Leaving needs no step to forfeit
// the bets: each stake left the balance when it was placed, and nothing here pays it back.
void CrapsScreen::quit(const char* title, const char* text) {
  app().sounds.updateScorefn();
  if (alertOpen_) return;
  alertOpen_ = true;
  alert(title, text, rules().quitButtons, [this](int i) {
    alertOpen_ = false;
    if (i == rules().confirmIndex) leave();
  });
}

void CrapsScreen::onBackKey() {
  // The frame calls this 100 ms after the release, without a click.
  quit(kShortTitle,
       "Are you sure you want to quit the current table. Any of your money on the table will be "
       "lost straight away.");
}

// The total includes come and don't-come bets that travelled onto a number, so it can exceed the
// sum of the chips on the fixed positions.
void CrapsScreen::syncTexts() {
  app::setFitted(*balance_, app::formatAmount(game_->balance()), L::kMeterRoom);
  app::setFitted(*total_, std::to_string(game_->tableTotal()), L::kMeterRoom);
}

void CrapsScreen::showAmount(ChipView& chip, int amount) {
  app::setFitted(*chip.label, std::to_string(amount), chip.size * 0.78);
}

// Redraws every chip from the game's table, so it can be called after any change and needs no
// record of what moved. An emptied position is only hidden; its old label is rewritten before it
// shows again.
void CrapsScreen::syncChips() {
  for (int i = 0; i < kBetCount; ++i) {
    const int amount = game_->table().bets[static_cast<std::size_t>(i)];
    ChipView& chip = chips_[static_cast<std::size_t>(i)];
    chip.group->visible = amount > 0;
    if (amount > 0) showAmount(chip, amount);
  }
  // Both kinds are synced for each number, because a come and a don't-come bet have separate chips
  // in the same box.
  for (int n : kPointNumbers) {
    syncPointChip(true, n);
    syncPointChip(false, n);
  }
}

// While view.held is set the chip shows heldAmount, whatever the game's table says, so the picture
// can lag behind a step already resolved. Once it is cleared, the next sync shows the real amount.
void CrapsScreen::syncPointChip(bool come, int number) {
  PointView& view =
      (come ? comePoints_ : dontComePoints_)[static_cast<std::size_t>(layout::boxIndex(number))];
  int amount = 0;
  if (view.held) {
    amount = view.heldAmount;
  } else {
    const auto& points = come ? game_->table().comePoints : game_->table().dontComePoints;
    // The list is in order of arrival, not by number, so it has to be searched. No match leaves
    // the amount at 0, which hides the chip.
    for (const auto& p : points) {
      if (p.number == number) amount = p.amount;
    }
  }
  view.chip.group->visible = amount > 0;
  if (amount > 0) showAmount(view.chip, amount);
}

// The factories keep a reference to the app, which must outlive their registration. Each call
// makes a new screen, so a new visit starts with an empty table and the stored balance.
void registerCraps(app::App& a) {
  auto& scenes = a.rt.scenes;
  scenes.registerScene(CrapsScreen::kSceneName, [&a] { return std::make_unique<CrapsScreen>(a); });
  scenes.registerScene(CrapsScreen::kHelpName, [&a] { return std::make_unique<HelpScreen>(a); });
}

}  // namespace games::craps
