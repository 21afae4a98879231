/*
 * Runs the double-up rounds on a win that is already in the store. Each round deals a fresh deck,
 * takes a pick that may change until the draw, turns the four cards and compares the chosen one
 * with the dealer's. A win doubles the stored amount and a push keeps it, and both lead to an
 * offer to go again or collect; a loss clears it and returns to the deal scene after a pause. The
 * steps are chained by timers on the screen's scope, while `choosing_` and `offer_` decide which
 * taps count. Steps that write the store do so before they change the table, so a refused write
 * can be tried again.
 */
#include "games/poker/double_up_screen.h"

#include <exception>
#include <iostream>

#include "app/amount.h"
#include "engine/stored_numbers.h"
#include "games/poker/cards.h"
#include "games/poker/pending_win.h"

namespace games::poker {

namespace {

const engine::Color kGold = engine::Color::hex(0xE3B341);
const std::vector<double> kTurnWidths = {0.7, 0.4, 0.1, 0.2, 0.4, 0.7, 1.0};
// Counted from 0: entry 3 of the widths, the 0.2 just after the narrowest 0.1.
constexpr int kFaceStep = 3;
constexpr const char* kNotSaved = "Your credits could not be saved. Please try again.";

app::FrameRules doubleUpRules(const DoubleUpLook& look) {
  app::FrameRules r;
  r.quitTitle = look.quitTitle;
  r.quitText = "If you won any amount then you will lose that amount.";
  r.quitButtons = {"Ok", "Cancel"};
  r.confirmIndex = 1;
  r.sideways = true;
  r.leaveTo = look.dealScene;
  return r;
}

}  // namespace

// The look is kept by reference and has to outlive the screen.
DoubleUpScreen::DoubleUpScreen(app::App& a, const DoubleUpLook& look)
    : GameScreen(a, doubleUpRules(look)), look_(look), layout_(a.g.w, a.g.h) {}

void DoubleUpScreen::build() {
  const Layout& L = layout_;
  const std::string& font = g().textfont;
  texts_ = buildTable(view(), L, look_.table, font);
  // The result reads where the instruction was: the draw has emptied it, and
  // the offer takes the felt below the cards.
  wintext1_ = tableText(view(), "wintext1", L.msg(), 26, kGold, font);
  // The dealer's card is the first of the row, two steps from the centre; a negative rowDirection
  // puts the label at the opposite end. It sits 22 beyond the card's edge.
  const engine::Point label =
      L.at(look_.rowDirection * -2 * Layout::kCardStep, Layout::kCardsY - Layout::kCardH / 2 - 22);
  auto dealerLabel = engine::newImage(view(), look_.dealerLabel, 130, 30, label.x, label.y);
  dealerLabel->name = "dealerlabel";
  dealerLabel->hitTestable = false;
  laySideways(*dealerLabel);
  draw_ = tableButton(view(), "drawbtn", look_.drawIdle, look_.drawPressed, 200, 72, L.dealButton(),
                      [this] { tapDraw(); });
  enableButton(draw_, look_.drawOnFromStart);
  // The deal screen's other buttons do nothing here; they look disabled so
  // that no player taps them expecting a bet or the pay table.
  enableButton(tableButton(view(), "paytable", look_.inertPayTable, look_.inertPayTable, 180, 62,
                           L.payTableButton(), nullptr),
               false);
  enableButton(tableButton(view(), "betbtn", look_.inertBet, look_.inertBet, 140, 64, L.betButton(),
                           nullptr),
               false);
  enableButton(tableButton(view(), "betmaxbtn", look_.inertBetMax, look_.inertBetMax, 140, 64,
                           L.betMaxButton(), nullptr),
               false);
  // Only a missing value is filled in, so a win brought from the deal screen is left alone. A
  // refused write is logged and the screen still opens.
  if (!store().get("win")) {
    try {
      store().set("win", 0.0, true);
    } catch (const std::exception& e) {
      std::cerr << "poker: could not store the first win: " << e.what() << '\n';
    }
  }
  showTexts();
  texts_.msg->setText(look_.startMsg);
  // Comes last because newRound sets the draw button, which must exist by then.
  newRound();
}

void DoubleUpScreen::showTexts() {
  texts_.showBalance(app::formatAmount(engine::getCredits(store(), "cs")));
  texts_.showBet(app::formatAmount(engine::getCredits(store(), "bet")));
  texts_.showWinPaid(app::formatAmount(pendingWin(store())));
}

void DoubleUpScreen::creditsArrived(double) {
  // Credits can arrive before build has made the texts; there is nothing to refresh then.
  if (texts_.balance) showTexts();
}

// Called from build and again after each Yes. It replaces the images of the round before, which do
// not exist the first time. Picks count at once, even while the cards are still sliding in.
void DoubleUpScreen::newRound() {
  deck_ = doubleUpDeck(rt().random(), rt().clock);
  chosen_ = 1;
  choosing_ = true;
  const double w = Layout::kCardW, h = Layout::kCardH;
  auto place = [&](int p) { return layout_.card(p, look_.rowDirection); };
  if (dealer_) dealer_->removeSelf();
  dealer_ = engine::newImage(view(), faceImage(deck_[0]), w, h, place(0).x, place(0).y);
  dealer_->name = "dealercard";
  dealer_->hitTestable = false;
  laySideways(*dealer_);
  // The four come in from beyond the end of the row, face down.
  const engine::Point from = layout_.card(kHandSize + 1, look_.rowDirection);
  // Three numberings meet here: card i of the arrays is place i + 2 on the table and shows deck_[i
  // + 1]. The first pick card is cards_[0], place 2, deck_[1].
  for (int i = 0; i < kDoubleUpPicks; ++i) {
    if (cards_[i]) cards_[i]->removeSelf();
    if (marks_[i]) marks_[i]->removeSelf();
    const engine::Point to = place(i + 1);
    cards_[i] = engine::newImage(view(), kBackImage, w, h, from.x, from.y);
    cards_[i]->name = "card" + std::to_string(i + 2);
    cards_[i]->onTap = [this, i](engine::TapEvent&) {
      pick(i + 2);
      return true;
    };
    laySideways(*cards_[i]);
    scope().tween(cards_[i], {.time = kSlideMs, .x = to.x, .y = to.y});
    const engine::Point mark = layout_.hold(i + 1, look_.rowDirection);
    marks_[i] =
        engine::newImage(view(), look_.hold, Layout::kHoldW, Layout::kHoldH, mark.x, mark.y);
    marks_[i]->name = "hold" + std::to_string(i + 2);
    marks_[i]->hitTestable = false;
    marks_[i]->visible = false;
    laySideways(*marks_[i]);
  }
  enableButton(draw_, look_.drawOnFromStart);
}

void DoubleUpScreen::pick(int place) {
  if (!choosing_) return;
  app().sounds.clickfn();
  chosen_ = place;
  // Exactly one mark shows: place 4 lights marks_[2] and hides the others, so a new pick replaces
  // the old one.
  for (int i = 0; i < kDoubleUpPicks; ++i) marks_[i]->visible = i + 2 == place;
  enableButton(draw_, true);
}

void DoubleUpScreen::tapDraw() {
  // The button may be lit before a pick, so a tap with chosen_ still 1 has to be dropped here.
  // Clearing choosing_ next also shuts out later picks and a second draw.
  if (!choosing_ || chosen_ < 2) return;
  choosing_ = false;
  app().sounds.clickfn();
  enableButton(draw_, false);
  texts_.msg->setText("");
  // Place 2 first, then the others one after another.
  for (int i = 0; i < kDoubleUpPicks; ++i) {
    scope().after(i * kCardTurnMs, [this, i] {
      turnCard(scope(), cards_[i], Layout::kCardW, kTurnWidths, kFaceStep, faceImage(deck_[i + 1]));
    });
  }
  scope().after(kCompareAt, [this] { compare(); });
}

void DoubleUpScreen::compare() {
  for (const auto& m : marks_) m->visible = false;
  // Place 4, for example, is cards_[2] and deck_[3]; the dealer's card is deck_[0]. A place below
  // 2 would index before the array, which tapDraw rules out.
  const auto& chosenCard = cards_[chosen_ - 2];
  switch (compareCards(deck_[chosen_ - 1], deck_[0], look_.wildDeuces)) {
    case Outcome::Won:
      startPulse(scope(), chosenCard, pulse_);
      scope().after(kWonWaitMs, [this] { won(); });
      break;
    case Outcome::Push:
      startPulse(scope(), chosenCard, pulse_);
      scope().after(kPushWaitMs, [this] { push(); });
      break;
    case Outcome::Lost:
      scope().after(kLostWaitMs, [this] { lost(); });
      break;
  }
}

std::string DoubleUpScreen::doubling(const char* prefix) const {
  // The cast is there because this method is const; the store is only read.
  const double win = pendingWin(const_cast<DoubleUpScreen*>(this)->store());
  return prefix + app::formatAmount(win) + " to " + app::formatAmount(2 * win) + " !";
}

void DoubleUpScreen::result(const std::string& words) {
  (look_.resultsInMsg ? texts_.msg : wintext1_)->setText(words);
}

void DoubleUpScreen::won() {
  mustSave([this] {
    // The win is doubled before the texts are made, so the line speaks of the new amount: 10
    // becomes 20 and the offer reads 20 to 40.
    doubleWin(store());
    showTexts();
    result(doubling(look_.wonText));
    openOffer();
  });
}

// A tie writes nothing to the store, so it needs no mustSave; the same win is offered again.
void DoubleUpScreen::push() {
  showTexts();
  result(doubling(look_.pushText));
  openOffer();
}

void DoubleUpScreen::lost() {
  mustSave([this] {
    // Once this write succeeds the loss is settled; the 6 seconds that follow only leave the
    // result on show.
    loseWin(store(), look_.clearsBet);
    texts_.showWinPaid("0");
    texts_.showBet("0");
    result(look_.lostText);
    scope().after(kBackAfterLossMs, [this] { rt().scenes.gotoScene(look_.dealScene); });
  });
}

void DoubleUpScreen::openOffer() {
  offer_ = std::make_unique<Offer>(
      view(), layout_, look_.offer, [this] { answer(true); }, [this] { answer(false); });
}

void DoubleUpScreen::answer(bool again) {
  // The offer is dropped once an answer goes through, so a further answer finds nothing to act on.
  if (!offer_) return;
  app().sounds.clickfn();
  if (!again) {
    try {
      // Collecting comes before the offer is taken down, so after a refusal the player can answer
      // again.
      collectWin(store(), look_.clearsBet);
    } catch (const std::exception& e) {
      std::cerr << "poker: " << e.what() << '\n';
      alert("Casino", kNotSaved, {"ok"});  // the offer stays: nothing was paid
      return;
    }
  }
  offer_.reset();
  // Has to run before newRound sets chosen_ back to 1, which would make this index -1.
  stopPulse(pulse_, *cards_[chosen_ - 2]);
  if (!again) {
    texts_.showWinPaid(look_.clearsBet ? "0" : "");
    texts_.showBet("0");
    texts_.showBalance(app::formatAmount(engine::getCredits(store(), "cs")));
    // The deal screen is built and this one discarded now: nothing after this.
    rt().scenes.gotoScene(look_.dealScene);
    return;
  }
  showTexts();
  if (!look_.resultsInMsg) wintext1_->setText("");
  newRound();
}

void DoubleUpScreen::onLeave() {
  // Leaving by the back key gives up the win at stake.
  try {
    loseWin(store());
  } catch (const std::exception& e) {
    // The deal screen clears it again as it is built.
    std::cerr << "poker: could not clear the win: " << e.what() << '\n';
  }
}

// Takes a step that may run several times: whatever comes before the write in it would be repeated
// on each retry, so the write belongs first. The callback holds its own copy of the step, which
// outlasts the caller's, and a further refusal brings the message up again.
void DoubleUpScreen::mustSave(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    std::cerr << "poker: " << e.what() << '\n';
    alert("Casino", kNotSaved, {"ok"}, [this, step](int) { mustSave(step); });
  }
}

}  // namespace games::poker
