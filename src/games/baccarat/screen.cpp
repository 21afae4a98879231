/*
 * Builds the Baccarat table scene, wires its buttons to their handlers and keeps the displayed
 * figures in step with a Table object. The draw methods create the groups, pictures and texts; the
 * chip and deal handlers then work on those same members. Money and phase are read from the Table
 * whenever they are needed, so the screen holds no balance of its own. Both ways out send a
 * dragged chip back to its stack before they look at the stake and decide whether to ask.
 */
#include "games/baccarat/screen.h"

#include "app/amount.h"
#include "app/button.h"
#include "app/fit_text.h"
#include "games/baccarat/help.h"

namespace games::baccarat {

namespace {

const engine::Color kCream = engine::Color::hex(0xFFF6E0);
const engine::Color kGold = engine::Color::hex(0xE3B341);
constexpr const char* kQuitText = "You will lost your bet amount money";
constexpr const char* kNotSaved = "Your credits could not be saved. Please try again.";

app::FrameRules baccaratRules() {
  app::FrameRules r;
  r.quitTitle = "Baccarat";
  r.quitText = kQuitText;
  r.quitButtons = {"Ok", "Cancel"};
  // askToLeave compares the alert's answer with this index and leaves only when they match.
  r.confirmIndex = 1;
  return r;
}

std::string dollars(double amount) {
  return "$" + app::formatAmount(amount);
}

}  // namespace

void enable(engine::ImageButton& b, bool on) {
  b.setEnabled(on);
  // A button that cannot be pressed now says so.
  b.alpha = on ? 1 : 0.5;
}

BaccaratScreen::BaccaratScreen(app::App& a)
    : GameScreen(a, baccaratRules()), layout_(a.g.w1, a.g.h1, a.g.h) {}

void BaccaratScreen::build() {
  cardSound_ = rt().audio().load("Baccarat/sounds/card.mp3");
  chipSound_ = rt().audio().load("Baccarat/sounds/chip.mp3");
  // The Table must exist before callingcoin and updateTexts, which read the balance, phase and
  // stakes from it. Both also need the groups and texts that drawTable creates, so this order has
  // to stay.
  table_ = std::make_unique<Table>(store(), rt().random(), rt().clock);
  table_->onStoreFailure = [this] { notSavedAlert(); };
  drawTable();
  callingcoin();
  updateTexts();
  // A chip that lost its finger to another touch goes back to its stack.
  scope().onFrame([this](engine::Ms) {
    // chipTouched gives the chip's image the stage focus when a drag begins, so a different focus
    // while dragging_ is still set means the drag was interrupted.
    if (dragging_ && rt().stage.focus() != dragging_->image.get()) dropDrag();
  });
}

void BaccaratScreen::onLeave() {
  dropDrag();
  // What lies on the table is forfeited; a payment the store refused gets
  // one more try before the home screen reads the balance.
  table_->forfeit();
  table_->saveOwed();
}

void BaccaratScreen::drawTable() {
  const Layout& L = layout_;
  root_ = engine::newGroup(view());
  root_->name = "table";
  for (const char* image : {"Baccarat/gameImages/bg_720.png", "Baccarat/gameImages/backbg.png"}) {
    auto felt = engine::newImage(*root_, image, 720, 1140, L.w1, L.h1);
    felt->name = "felt";
    felt->hitTestable = false;
  }
  drawRail(*root_);
  // The groups are added from back to front. The drag layer comes last, so that a chip in the hand
  // passes over the cards, the buttons and the popups.
  spots_ = engine::newGroup(*root_);
  drawSpots(*spots_);
  // Staked chips need a group of their own: callingcoin spares a chip whose parent is this group,
  // and clearStakedChips empties it as a whole.
  staked_ = engine::newGroup(*root_);
  staked_->name = "staked";
  cards_ = engine::newGroup(*root_);
  cards_->name = "cards";
  // Leave this group empty here: callingcoin draws the fixed chips that show a stack's depth only
  // while it has no children.
  stacks_ = engine::newGroup(*root_);
  stacks_->name = "stacks";
  controls_ = engine::newGroup(*root_);
  drawButtons(*controls_);
  popups_ = engine::newGroup(*root_);

  std::vector<std::string> frames;
  for (int i = 1; i <= 5; ++i) frames.push_back("Baccarat/image/p" + std::to_string(i) + ".png");
  // A speed of 0.2 on a 30-frame clock: each picture shows for 1/6 s.
  result_ = popups_->insert(std::make_shared<engine::Sprite>(
      std::move(frames), Layout::kResultSize, Layout::kResultSize, 1000.0 / 30 / 0.2, true));
  result_->x = L.result().x, result_->y = L.result().y;
  result_->name = "result";
  result_->hitTestable = false;
  result_->visible = false;

  // The notice reads on a dark band, clear of the print on the felt.
  noticeBox_ = engine::newGroup(*popups_);
  // The band and its text share this group, so one flag shows or hides both.
  noticeBox_->visible = false;
  auto band = engine::newRect(*noticeBox_, L.notice().x, L.notice().y, 520, 84,
                              engine::Color{0.01, 0.1, 0.06, 0.9});
  // Half the band's height of 84, which makes its ends half circles.
  band->cornerRadius = 42;
  band->stroke = kGold;
  band->strokeWidth = 1.5;
  band->hitTestable = false;
  notice_ = engine::newText(*noticeBox_, "PLACE THE BET ", L.notice().x, L.notice().y,
                            engine::TextStyle{g().textfont, 50, kGold});
  notice_->name = "notice";
  notice_->hitTestable = false;
  dragLayer_ = engine::newGroup(*root_);
}

void BaccaratScreen::drawRail(engine::Group& parent) {
  const Layout& L = layout_;
  const std::string& font = g().textfont;
  home_ = app::createbutton2(parent, "Baccarat/home_button_off.png", "Baccarat/home_button_on.png",
                             Layout::kRailButton, Layout::kRailButton, L.home().x, L.home().y, "",
                             [this](engine::TouchEvent&) { homeTapped(); });
  home_->name = "homebtn";
  help_ = app::createbutton2(parent, "Baccarat/info_off.png", "Baccarat/info_on.png",
                             Layout::kRailButton, Layout::kRailButton, L.help().x, L.help().y, "",
                             [this](engine::TouchEvent&) {
                               // A chip still in the hand goes back before the help page covers
                               // the table.
                               dropDrag();
                               app().sounds.clickfn();
                               openHelp(kHelpName);
                             });
  help_->name = "helpBtn";
  // Puts the caption 24 units above the given point and the box 14 below it, with the figure on
  // the box. The figure is returned because updateTexts rewrites it later.
  auto meter = [&](const char* caption, engine::Point at, const char* name) {
    auto c =
        engine::newImage(parent, caption, Layout::kCaptionW, Layout::kCaptionH, at.x, at.y - 24);
    c->hitTestable = false;
    auto box = engine::newImage(parent, "Baccarat/gameImages/$.png", Layout::kBoxW, Layout::kBoxH,
                                at.x, at.y + 14);
    box->name = std::string(name) + "Box";
    box->hitTestable = false;
    auto t = engine::newText(parent, "", at.x, at.y + 14, engine::TextStyle{font, 26, kCream});
    t->name = name;
    t->hitTestable = false;
    return t;
  };
  balance_ = meter("Baccarat/gameImages/credit.png", L.balance(), "balance");
  bet_ = meter("Baccarat/gameImages/bet.png", L.bet(), "bet");
  bet_->setText("$0");

  // The totals start out empty, and updateTexts leaves them alone.
  auto label = [&](const char* image, engine::Point at, engine::Point totalAt, const char* name) {
    auto l = engine::newImage(parent, image, Layout::kLabelW, Layout::kLabelH, at.x, at.y);
    l->hitTestable = false;
    auto t = engine::newText(parent, "", totalAt.x, totalAt.y, engine::TextStyle{font, 26, kGold});
    t->name = name;
    t->hitTestable = false;
    return t;
  };
  playertext_ =
      label("Baccarat/gameImages/player.png", L.playerLabel(), L.playerTotal(), "playertext");
  dealertext_ =
      label("Baccarat/gameImages/BANKER.png", L.bankerLabel(), L.bankerTotal(), "dealertext");
}

void BaccaratScreen::drawSpots(engine::Group& parent) {
  const Layout& L = layout_;
  struct SpotArt {
    Spot spot;
    const char* image;
    const char* text;
  };
  const SpotArt art[] = {{Spot::Player, "Baccarat/gameImages/player2.png", "playerBet"},
                         {Spot::Banker, "Baccarat/gameImages/banker2.png", "bankerBet"},
                         {Spot::Tie, "Baccarat/gameImages/tie.png", "tieBet"}};
  for (const SpotArt& a : art) {
    // The drop test uses this same centre, but its square is 160 wide against the picture's 140,
    // so a chip released up to 10 units beside the picture still counts.
    const engine::Point at = L.square(a.spot);
    auto spot = engine::newImage(parent, a.image, Layout::kSpotW, Layout::kSpotH, at.x, at.y);
    spot->name = std::string(a.text) + "Spot";
    // A tap on a spot does nothing; chips are dragged there.
    spot->hitTestable = false;
    const engine::Point t = L.stakeText(a.spot);
    auto text = engine::newText(parent, "", t.x, t.y, engine::TextStyle{g().textfont, 30, kCream});
    text->name = a.text;
    text->hitTestable = false;
    // The index is the enum value of the Spot, as in updateTexts. The array has three places, so a
    // further Spot would need a larger one.
    stakeTexts_[static_cast<std::size_t>(a.spot)] = text;
  }
}

void BaccaratScreen::drawButtons(engine::Group& parent) {
  const Layout& L = layout_;
  auto button = [&](const char* idle, const char* pressed, double w, engine::Point at,
                    const char* name, void (BaccaratScreen::*fn)()) {
    auto b = app::createbutton2(parent, idle, pressed, w, Layout::kButtonH, at.x, at.y, "",
                                [this, fn](engine::TouchEvent&) { (this->*fn)(); });
    b->name = name;
    return b;
  };
  deal_ = button("Baccarat/gameImages/deal_off.png", "Baccarat/gameImages/deal_on.png",
                 Layout::kDealW, L.deal(), "deal", &BaccaratScreen::dealTapped);
  reset_ = button("Baccarat/gameImages/reset_off.png", "Baccarat/gameImages/reset_on.png",
                  Layout::kResetW, L.reset(), "resetbtn", &BaccaratScreen::resetTapped);
  // Nothing is staked yet; dropChip enables the button with the first staked chip.
  enable(*reset_, false);
  next_ = button("Baccarat/gameImages/clear_off.png", "Baccarat/gameImages/clear_on.png",
                 Layout::kNextW, L.next(), "next1", &BaccaratScreen::nextTapped);
  // At 200 wide, centred on w1 + 170, it overlaps both deal and reset, so it must not be shown
  // together with them.
  next_->visible = false;
}

// Rewrites the figures from the Table and so has to be called after a change to the balance or the
// stakes. A spot without a stake gets an empty text instead of a zero amount.
void BaccaratScreen::updateTexts() {
  app::setFitted(*balance_, dollars(table_->balance()), Layout::kBoxRoom);
  app::setFitted(*bet_, dollars(table_->roundStake()), Layout::kBoxRoom);
  for (Spot s : {Spot::Player, Spot::Banker, Spot::Tie}) {
    const int stake = table_->stakes().on(s);
    app::setFitted(*stakeTexts_[static_cast<std::size_t>(s)], stake > 0 ? dollars(stake) : "",
                   Layout::kStakeRoom);
  }
}

void BaccaratScreen::creditsArrived(double) {
  // The table reads the stored balance, which already holds them; chips
  // that were out of reach may now be picked up.
  if (!table_) return;
  // callingcoin lays a new chip on all three stacks. During a drag that would put a second one
  // where the held chip belongs, so the stacks wait; staking the held chip lays them afresh.
  if (table_->phase() == Phase::Betting && !dragging_) callingcoin();
  updateTexts();
}

void BaccaratScreen::homeTapped() {
  dropDrag();
  app().sounds.clickfn();
  app().sounds.updateScorefn();
  // The table's own stake, which `bet` mirrors: a `bet` another table left
  // behind, or one the store refused to clear, does not ask about nothing.
  if (table_->roundStake() > 0) {
    askToLeave("Baccarat");
  } else {
    leave();
  }
}

// Two chips of 5 make 10 and leave at once, while 15 or a single 25 brings up the question. The
// home button asks from the first chip on.
void BaccaratScreen::onBackKey() {
  dropDrag();
  // Small stakes of 5 or 10 are left behind without a question.
  if (table_->roundStake() > 10) {
    askToLeave("Bacarrat");
  } else {
    leave();
  }
}

void BaccaratScreen::askToLeave(const std::string& title) {
  // The home button and the back key both come here, so the flag keeps a second question from
  // opening over the first.
  if (quitOpen_) return;
  quitOpen_ = true;
  const auto& r = rules();
  alert(title, r.quitText, r.quitButtons, [this](int i) {
    // Cleared whatever the answer, so that a player who stays can be asked again.
    quitOpen_ = false;
    if (i == rules().confirmIndex) leave();
  });
}

void BaccaratScreen::notSavedAlert() {
  // The Table may report several failures while the alert is open; they share the one alert.
  if (notSavedOpen_) return;
  notSavedOpen_ = true;
  alert("Baccarat", kNotSaved, {"OK"}, [this](int) { notSavedOpen_ = false; });
}

void BaccaratScreen::playCue(int sound) {
  // The sound members start at 0, so a cue without a positive handle is skipped silently.
  if (sound > 0 && app().sounds.on()) rt().audio().play(sound, 0, -1);
}

// The factories hold the App by reference, so it must outlive them. Entering through the factory
// makes a new BaccaratScreen, with no chips or flags left from an earlier one.
void registerBaccarat(app::App& a) {
  auto& scenes = a.rt.scenes;
  scenes.registerScene(BaccaratScreen::kSceneName,
                       [&a] { return std::make_unique<BaccaratScreen>(a); });
  scenes.registerScene(BaccaratScreen::kHelpName, [&a] { return std::make_unique<HelpScreen>(a); });
}

}  // namespace games::baccarat
