/*
 * Builds the table of a poker machine and runs the time before a hand: staking, repeating a stake
 * and leaving. build creates the machine and the elements, clears the stored stake and win, then
 * sets the buttons by the balance. The bet taps work only in the betting stage with no offer or
 * pay table open; they change the stakes through saved, which turns an exception into an alert and
 * false, and show the new figures only when the stake was taken.
 */
#include "games/poker/deal_screen.h"

#include <cstdint>
#include <exception>
#include <iostream>

#include "app/amount.h"
#include "app/button.h"
#include "games/poker/store_writes.h"

namespace games::poker {

namespace {

const engine::Color kCream = engine::Color::hex(0xFFF6E0);
const engine::Color kGold = engine::Color::hex(0xE3B341);
const engine::Color kRed = engine::Color::hex(0xFF6B5E);

constexpr const char* kQuitText =
    "If you put bet amount then you will lose that amount.Are you sure that you want to go back.";
constexpr const char* kLowCredits =
    "You dont have enough credits.Get some credits to play this game.";

app::FrameRules dealRules() {
  app::FrameRules r;
  // The deal screens count their hands in `adds` instead of visits.
  r.countTurnOnCreate = false;
  r.askAdvertOnCreate = false;
  r.quitTitle = "Casino";
  r.quitText = kQuitText;
  r.quitButtons = {"Yes", "No"};
  r.confirmIndex = 1;
  r.keyDelayMs = DealScreen::kKeyDelayMs;
  r.sideways = true;
  r.leaveTransition = {engine::Effect::SlideLeft, 300};
  return r;
}

}  // namespace

DealScreen::DealScreen(app::App& a, const DealLook& look)
    : GameScreen(a, dealRules()), look_(look), layout_(a.g.w, a.g.h) {}

void DealScreen::build() {
  // Every visit seeds the generator from the clock once; the ten cards of
  // the first hand are drawn from it.
  rt().random().seed(static_cast<std::uint64_t>(rt().clock.seconds()));
  // Made after the seeding, so that the first cards come from the new seed, and before showTexts,
  // which reads the stakes from it. Until the first build machine_ is null, which creditsArrived
  // allows for.
  machine_ = std::make_unique<PokerMachine>(store(), rt().random(), *look_.rules);
  machine_->drawNextCards();
  buildTexts();
  buildCards();
  buildCoach();
  buildButtons();
  buildPayTablePanel();
  // A stake or a win left on an earlier visit (the player left, or the app
  // was closed, before the hand was settled) is forfeited.
  if (!saved([this] { writeTogether(store(), {{"bet", 0.0}, {"win", 0.0}}); })) {
    std::cerr << "poker: the table starts with the stored stake and win\n";
  }
  if (look_.raiseHighscoreOnBuild) app().sounds.updateScorefn();
  const double cs = machine_->stakes().balance();
  // Below one unit the player gets the alert and all three buttons stay on; from there up, bet max
  // also needs a balance of kMaxStake.
  if (cs < kStakeUnit) {
    lowCreditsAlert();
    for (const auto& b : {deal_, bet_, betMax_}) enable(b, true);
  } else {
    enable(deal_, true);
    enable(bet_, true);
    enable(betMax_, cs >= kMaxStake);
  }
  offerRepeat();
  showTexts();
  msg_->setText(look_.startMsg);
}

void DealScreen::buildCards() {
  const double w = Layout::kCardW * look_.cardScale, h = Layout::kCardH * look_.cardScale;
  const double step = Layout::kCardStep * look_.cardScale;
  for (int p = 0; p < kHandSize; ++p) {
    const engine::Point at = layout_.card(p, look_.rowDirection, step, look_.cardsY);
    cards_[p] = engine::newImage(view(), kFirstBackImage, w, h, at.x, at.y);
    laySideways(*cards_[p]);
    cards_[p]->name = "card" + std::to_string(p + 1);
    cards_[p]->onTap = [this, p](engine::TapEvent&) {
      tapCard(p);
      return true;
    };
  }
  for (int p = 0; p < kHandSize; ++p) {
    const engine::Point at = layout_.hold(p, look_.rowDirection, step, look_.cardsY, h);
    marks_[p] = engine::newImage(view(), look_.hold, Layout::kHoldW * look_.cardScale,
                                 Layout::kHoldH * look_.cardScale, at.x, at.y);
    marks_[p]->name = "hold" + std::to_string(p + 1);
    marks_[p]->hitTestable = false;
    marks_[p]->visible = false;
    laySideways(*marks_[p]);
  }
}

void DealScreen::buildButtons() {
  const Layout& L = layout_;
  const std::string& B = look_.buttons;
  home_ = button("homebtn", B + "home_off.png", B + "home_on.png", 80, 80, L.home(),
                 [this] { tapHome(); });
  payTable_ = button("paytable", B + "paytablebutton.png", B + "paytablebutton_on.png", 180, 62,
                     L.payTableButton(), [this] { openPayTable(); });
  bet_ = button("betbtn", B + "bet_off.png", B + "bet_on.png", 140, 64, L.betButton(),
                [this] { tapBet(); });
  betMax_ = button("betmaxbtn", B + "betmax_off.png", B + "betmax_on.png", 140, 64,
                   L.betMaxButton(), [this] { tapBetMax(); });
  deal_ = button("dealbtn", B + "dealbutton.png", B + "dealbutton_on.png", 200, 72, L.dealButton(),
                 [this] { tapDealOrDraw(); });
  draw_ = button("drawbtn", B + "drawbutton.png", B + "drawbutton_on.png", 200, 72, L.dealButton(),
                 [this] { tapDealOrDraw(); });
  draw_->visible = false;
  // Without this rule repeat_ stays null, so the code that other taps share tests it first.
  if (look_.rules->repeat) {
    repeat_ = button("repeatbtn", B + "repeatbutton.png", B + "repeatbutton_on.png", 200, 72,
                     L.dealButton(), [this] { tapRepeat(); });
    repeat_->visible = false;
  }
}

void DealScreen::buildTexts() {
  const Layout& L = layout_;
  const std::string& font = g().textfont;
  texts_ = buildTable(view(), L, look_.table, font);
  msg_ = texts_.msg;
  texts_.showWinPaid("0");
  wintext_ = tableText(view(), "wintext", L.result1(look_.resultsY), 34, kGold, font);
  wintext1_ = tableText(view(), "wintext1", L.result2(look_.resultsY), 24, kCream, font);
  credits_ = tableText(view(), "creditsText", L.credits(), 30, kRed, font);
}

void DealScreen::showTexts() {
  texts_.showBalance(app::formatAmount(machine_->stakes().balance()));
  texts_.showBet(std::to_string(machine_->stakes().stake()));
}

// The amount is not used: the balance is read afresh from the stakes.
void DealScreen::creditsArrived(double) {
  if (machine_) showTexts();
}

// Repeat and deal lie in the same place, so only one of them is shown. If asking the stakes
// throws, offered stays false and deal is the one shown.
void DealScreen::offerRepeat() {
  if (!repeat_) return;
  bool offered = false;
  saved([&] { offered = machine_->stakes().repeatOffered(); });
  repeat_->visible = offered;
  deal_->visible = !offered;
  enable(repeat_, true);
}

// The click sounds for each tap the guard lets through, even if the stake is then refused. A
// refusal and an exception both leave the buttons and figures as they were.
void DealScreen::tapBet() {
  if (machine_->stage() != Stage::Betting || offerOpen_ || payTableOpen_) return;
  app().sounds.clickfn();
  bool allowed = false;
  if (!saved([&] { allowed = machine_->stakes().bet(); }) || !allowed) return;
  if (repeat_) repeat_->visible = false;
  deal_->visible = true;
  enable(deal_, true);
  enable(bet_, true);
  msg_->setText("");
  showTexts();
  stakeChanged();
}

void DealScreen::tapBetMax() {
  if (machine_->stage() != Stage::Betting || offerOpen_ || payTableOpen_) return;
  app().sounds.clickfn();
  BetMaxAnswer answer = BetMaxAnswer::NoCredits;
  if (!saved([&] { answer = machine_->stakes().betMax(); })) return;
  // A refusal turns the button off, NoCredits changes nothing on the screen, and Accepted turns
  // the button on again and shows the new stake.
  if (answer == BetMaxAnswer::Refused) {
    enable(betMax_, false);
    return;
  }
  if (answer != BetMaxAnswer::Accepted) return;
  enable(betMax_, true);
  if (repeat_) repeat_->visible = false;
  deal_->visible = true;
  enable(deal_, true);
  msg_->setText(" ");
  showTexts();
  stakeChanged();
}

void DealScreen::tapRepeat() {
  if (machine_->stage() != Stage::Betting || offerOpen_ || payTableOpen_) return;
  app().sounds.clickfn();
  bool placed = false;
  if (!saved([&] { placed = machine_->stakes().repeat(); })) return;
  // Whether or not the stake was placed, repeat now gives way to deal; only an exception leaves it
  // up.
  repeat_->visible = false;
  deal_->visible = true;
  if (placed) showTexts();
}

void DealScreen::tapHome() {
  app().sounds.clickfn();
  app().sounds.updateScorefn();
  askToLeave(false);
}

void DealScreen::onBackKey() {
  askToLeave(true);
}

// leaving_ keeps a second tap or key press from asking again while the question is open. It is
// cleared by any answer, so a player who stays can ask again later.
void DealScreen::askToLeave(bool byKey) {
  if (leaving_) return;
  leaving_ = true;
  alert(rules().quitTitle, rules().quitText, rules().quitButtons, [this, byKey](int answer) {
    leaving_ = false;
    if (answer != rules().confirmIndex) return;
    if (!byKey) {
      leave();  // bet = 0, then the slide home
      return;
    }
    // The back key takes its own steps instead of leave, and goes to the scene without naming a
    // transition.
    onLeave();
    app().sounds.updateScorefn();
    rt().scenes.gotoScene(rules().leaveTo);
  });
}

// An exception stops here, so a failed write cannot keep the player at the table: on the back
// key's path the score update and gotoScene still follow.
void DealScreen::onLeave() {
  // The stake on the table is lost with it, as the question said.
  try {
    machine_->stakes().clear();
  } catch (const std::exception& e) {
    // The next visit sets it to 0 again before anything reads it.
    std::cerr << "poker: could not clear the stake: " << e.what() << '\n';
  }
}

void DealScreen::lowCreditsAlert() {
  alert("Casino", kLowCredits, {"ok"});
}

// Runs a step that may throw, and returns whether it went through at the first try. With retry the
// step runs again after each answered alert until it succeeds. It is copied into the alert's
// handler and runs after the caller has returned, so a retried step must not hold references to
// the caller's locals.
bool DealScreen::saved(const std::function<void()>& step, bool retry) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    std::cerr << "poker: " << e.what() << '\n';
    // One open alert is enough for plain failures, but a step to be retried needs its own, as the
    // retry hangs on its answer.
    if (notSavedOpen_ && !retry) return false;
    notSavedOpen_ = true;
    alert("Casino", kNotSaved, {"ok"}, [this, step, retry](int) {
      notSavedOpen_ = false;
      if (retry) saved(step, true);
    });
    return false;
  }
}

}  // namespace games::poker
