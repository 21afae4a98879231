// One hand on the deal screen: the deal, holding, the draw and its timed
// steps, the result, the double-up offer, the reset and the pay table.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/amount.h"
#include "app/coach.h"
#include "engine/stored_numbers.h"
#include "games/poker/deal_screen.h"
#include "games/poker/pending_win.h"

namespace games::poker {

namespace {

constexpr const char* kBetFirst = "Place your bet first";
constexpr const char* kGetCredits = "Get some credits and place your bet to begin a new hand..";
constexpr const char* kCreditsOver = "Your credits are over";
// The widths of a card turning over, one step every 50 ms; the face changes
// before the fourth.
const std::vector<double> kTurnWidths = {0.7, 0.4, 0.2, 0.2, 0.4, 0.7, 1.0};
// Counted from 0 in kTurnWidths, so the picture is swapped at the second 0.2, while the card is at
// its narrowest.
constexpr int kFaceStep = 3;

}  // namespace

// The machine's stage decides what a tap means, not the button that was tapped: Betting deals, and
// any other stage that gets past the first check tries to draw. Dealing and drawing both need at
// least kStakeUnit staked.
void DealScreen::tapDealOrDraw() {
  const Stage stage = machine_->stage();
  // While the stage is Drawing, the timed steps of startDraw are still to run, so a tap then must
  // not begin anything new.
  if (offerOpen_ || payTableOpen_ || stage == Stage::Drawing) return;
  app().sounds.clickfn();
  if (machine_->stakes().stake() < kStakeUnit) {
    // Only the wording depends on the balance: a player who can afford a unit is told to bet, one
    // who cannot is told to get credits, unless the look asks for the first message in both cases.
    const bool credits = machine_->stakes().balance() >= kStakeUnit;
    msg_->setText(look_.betFirstAlways || credits ? kBetFirst : kGetCredits);
    return;
  }
  if (stage == Stage::Betting) {
    // An answer other than Dealt leaves the screen exactly as it was.
    if (machine_->deal() == DealAnswer::Dealt) showDeal();
  } else {
    startDraw();
  }
}

// Locks the stake for the hand and puts the draw button in the deal button's place. The coach
// comes last because startCoach reads the new hand and gives up unless the stage is Holding.
void DealScreen::showDeal() {
  enable(bet_, false);
  enable(betMax_, false);
  deal_->visible = false;
  if (repeat_) repeat_->visible = false;
  draw_->visible = true;
  enable(draw_, true);
  for (int p = 0; p < kHandSize; ++p) {
    setFace(p, faceImage(machine_->hand()[p]));
    marks_[p]->visible = false;
  }
  msg_->setText(look_.holdMsg);
  startCoach();
}

void DealScreen::setFace(int p, const std::string& image) {
  cards_[p]->path = image;
}

void DealScreen::tapCard(int p) {
  if (machine_->stage() != Stage::Holding || offerOpen_ || payTableOpen_) return;
  app().sounds.clickfn();
  machine_->toggleHold(p);
  // The mark is read back from the machine rather than flipped here, so the picture cannot drift
  // from what will be held at the draw.
  marks_[p]->visible = machine_->held()[p];
  // A short press: the card dips to 0.9 and comes back.
  auto card = cards_[p], mark = marks_[p];
  // The callbacks capture the shared pointers by value, so the images outlive the timers. The card
  // shrinks 50 ms after the tap and is back to full size at 100 ms; the mark is narrowed along x
  // only.
  scope().after(kPressMs, [card, mark] {
    card->xScale = card->yScale = kShrunk;
    mark->xScale = kShrunk;
  });
  scope().after(2 * kPressMs, [card, mark] {
    card->xScale = card->yScale = 1;
    mark->xScale = 1;
  });
}

// Once the machine accepts the draw, three timers are set, each measured from the tap and not from
// the one before: the turn-over at 500 ms, then the count and the evaluation at the times the look
// gives. Changing one delay therefore does not move the others.
void DealScreen::startDraw() {
  if (!machine_->draw()) return;
  coachAtDraw();
  draw_->visible = false;
  deal_->visible = true;
  // The deal button is back in view but stays dim until resetTable turns it on for the next hand.
  enable(deal_, false);
  for (int p = 0; p < kHandSize; ++p) {
    if (!machine_->held()[p]) marks_[p]->visible = false;
  }
  scope().after(kTurnAt, [this] {
    for (int p = 0; p < kHandSize; ++p) {
      if (!machine_->held()[p]) turnOver(p);
      marks_[p]->visible = false;
    }
    msg_->setText("");
    if (look_.payTableOffAtTurn) {
      // The flag is needed besides the dimmed button: closing a sheet that was already open turns
      // the button on again through buttonsOnAfterPayTable, and openPayTable must still refuse
      // until resetTable.
      payTableUsable_ = false;
      enable(payTable_, false);
    }
  });
  scope().after(look_.countAt, [this] { machine_->count(); });
  scope().after(look_.evaluateAt, [this] {
    advertStep();
    evaluateHand();
  });
}

void DealScreen::turnOver(int p) {
  turnCard(scope(), cards_[p], Layout::kCardW * look_.cardScale, kTurnWidths, kFaceStep,
           faceImage(machine_->hand()[p]));
}

namespace {
// Far beyond any number of hands played; a count stays exact below it.
constexpr long long kMaxCount = 1000000000000;
}  // namespace

void DealScreen::advertStep() {
  // Drawn hands are counted across both poker machines; the count paces the
  // adverts, so a count that cannot be stored only costs an advert.
  // Read as a whole count, so that an odd stored value still paces by fives.
  const double adds = static_cast<double>(engine::getWhole(store(), "adds", 0, kMaxCount, 0) + 1);
  try {
    store().set("adds", adds, true);
  } catch (const std::exception& e) {
    std::cerr << "poker: could not count the hand: " << e.what() << '\n';
  }
  // The banner comes with every fifth count: a stored 4 becomes 5 and shows it, a stored 5 becomes
  // 6 and does not. The full-screen call is made for each drawn hand and is handed the count.
  if (static_cast<long long>(adds) % 5 == 0) app().svc().dailyAppLib.showBanner();
  app().svc().adsLib.showFullscreenAd(adds);
}

// The hand splits here. A win goes on to payHand, which leads to the offer; a loss shows the two
// no-win lines and returns to betting through resetTable after 4 seconds.
void DealScreen::evaluateHand() {
  const int code = machine_->evaluate();
  if (code != kNoWin) {
    scope().after(look_.payDelay, [this] { payHand(); });
    return;
  }
  wintext_->setText(look_.rules->payTable->noWinLine1);
  wintext1_->setText(look_.rules->payTable->noWinLine2);
  enable(deal_, false);
  if (look_.payTableOffAtTurn) enable(payTable_, false);
  if (look_.loseJingle) app().sounds.levellosesoundfn();
  scope().after(kLostWaitMs, [this] { resetTable(); });
}

void DealScreen::payHand() {
  saved(
      [this] {
        // Paying comes first in the step: if the write is refused, no text, sound, pulse or offer
        // timer has started yet, and the retry starts them once. The win shown below is read from
        // the store, so it also has to follow this call.
        machine_->pay();
        const PayRow* row = look_.rules->payTable->find(machine_->code());
        texts_.showWinPaid(app::formatAmount(pendingWin(store())));
        wintext_->setText(row ? row->line1 : "");
        wintext1_->setText(row ? row->line2 : "");
        enable(deal_, false);
        app().sounds.levelwinsoundfn();
        // The look may come without this function; then no card pulses.
        if (look_.winningCards) {
          const auto mask = look_.winningCards(machine_->hand(), machine_->code());
          for (int p = 0; p < kHandSize; ++p) {
            if (mask[p]) startPulse(scope(), cards_[p], pulses_[p]);
          }
        }
        scope().after(kOfferAfterMs, [this] {
          wintext_->setText("");
          wintext1_->setText("");
          openOffer();
        });
      },
      true);
}

void DealScreen::stopPulses() {
  for (int p = 0; p < kHandSize; ++p) stopPulse(pulses_[p], *cards_[p]);
}

void DealScreen::buttonsOffForOffer() {
  enable(payTable_, false);
}

void DealScreen::openOffer() {
  if (offerOpen_) return;
  // A sheet opened during the draw gives way to the offer.
  if (payTableOpen_) closePayTable(false);
  // From here until the answer, the flag keeps taps on deal, draw, the cards and the pay table
  // without effect.
  offerOpen_ = true;
  // This has to follow closePayTable, which turns the pay table button back on.
  buttonsOffForOffer();
  offer_ = std::make_unique<Offer>(
      view(), layout_, look_.offer, [this] { answerOffer(true); }, [this] { answerOffer(false); });
  // The line reads the stored win: with 10 pending it offers to double 10 to 20.
  const double win = pendingWin(store());
  msg_->setText("You could double " + app::formatAmount(win) + " to " + app::formatAmount(2 * win) +
                " !");
}

// Yes leaves for the double-up scene with nothing written to the win here. No collects first and
// clears the table only once that write has succeeded.
void DealScreen::answerOffer(bool gamble) {
  if (!offerOpen_) return;
  app().sounds.clickfn();
  buttonsOnAfterOffer();
  if (gamble) {
    offer_.reset();
    offerOpen_ = false;
    stopPulses();
    if (look_.raiseHighscoreOnYes) app().sounds.updateScorefn();
    // The stake and the win stay stored for the double-up.
    rt().scenes.gotoScene(look_.doubleUpScene);
    return;
  }
  // Called without retry, since the offer is still open after a refusal and the player can simply
  // answer again.
  if (!saved([this] { collectWin(store(), look_.collectClearsBet); })) {
    buttonsOffForOffer();  // the offer stays until the win is safely in
    return;
  }
  offer_.reset();
  offerOpen_ = false;
  stopPulses();
  texts_.showWinPaid("0");
  texts_.showBalance(app::formatAmount(machine_->stakes().balance()));
  texts_.showBet("0");
  msg_->setText("");
  app().sounds.updateScorefn();
  resetTable();
}

// Reached 4 seconds after a lost hand, or straight after a win is collected. The machine is reset
// before anything on the table changes, so a refused write leaves the old hand on show until the
// retry.
void DealScreen::resetTable() {
  saved(
      [this] {
        machine_->reset();
        stopPulses();
        clearCoach();
        wintext_->setText("");
        wintext1_->setText("");
        credits_->setText("");
        const double full = Layout::kCardW * look_.cardScale;
        for (int p = 0; p < kHandSize; ++p) {
          setFace(p, kBackImage);
          // The turn-over works through the card's width, so the full width is set outright along
          // with the back.
          cards_[p]->setWidth(full);
          marks_[p]->visible = false;
        }
        draw_->visible = false;
        deal_->visible = true;
        const double cs = machine_->stakes().balance();
        enable(bet_, cs >= kStakeUnit);
        // A balance below one unit cannot pay for a hand: the deal and both bet buttons go dim and
        // the credits line says so. Otherwise betting opens, with the maximum bet only when the
        // balance covers kMaxStake.
        if (cs < kStakeUnit) {
          for (const auto& b : {deal_, bet_, betMax_}) enable(b, false);
          credits_->setText(kCreditsOver);
        } else {
          offerRepeat();
          enable(deal_, true);
          enable(bet_, true);
          enable(betMax_, cs >= kMaxStake);
        }
        msg_->setText(look_.startMsg);
        payTableUsable_ = true;
        enable(payTable_, true);
        app().sounds.updateScorefn();
        showTexts();
      },
      true);
}

void DealScreen::buttonsOffForPayTable() {
  for (const auto& b : {deal_, draw_, repeat_, payTable_}) enable(b, false);
  // In Holding the stake is fixed and both bet buttons are dimmed with the rest.
  if (machine_->stage() == Stage::Holding) {
    enable(bet_, false);
    enable(betMax_, false);
  }
}

void DealScreen::buttonsOnAfterPayTable() {
  for (const auto& b : {deal_, draw_, repeat_, payTable_}) enable(b, true);
  // The bet buttons come back only in Betting, so closing the sheet in the middle of a hand cannot
  // reopen the stake.
  const bool betting = machine_->stage() == Stage::Betting;
  enable(bet_, betting);
  enable(betMax_, betting);
}

void DealScreen::openPayTable() {
  // Once a hand is paid its offer is on the way: the sheet waits for the reset.
  if (!payTableUsable_ || payTableOpen_ || offerOpen_ || machine_->paid()) return;
  if (look_.payTableClicks) app().sounds.clickfn();
  payTableOpen_ = true;
  buttonsOffForPayTable();
  const Layout& L = layout_;
  const engine::Point c = L.centre();
  payTableBg_ = engine::newImage(view(), look_.payTableBackground, 1140, 720, c.x, c.y);
  payTableBg_->name = "paytablebg";
  // The sheet covers the table; touches on it go no further.
  payTableBg_->onTouch = [](engine::TouchEvent&) { return true; };
  payTableBg_->onTap = [](engine::TapEvent&) { return true; };
  payTablePicture_ = engine::newImage(view(), look_.payTablePicture, 860, 560, c.x, c.y);
  payTablePicture_->name = "paytablepicture";
  // Touches pass through the picture to the background, whose handlers swallow them.
  payTablePicture_->hitTestable = false;
  const engine::Point corner = L.at(400, -250);
  // Created after the background, so that it lies above it and receives its own taps.
  close_ = tableButton(view(), "close", look_.closeIdle, look_.closePressed, 76, 76, corner,
                       [this] { closePayTable(true); });
  laySideways(*payTableBg_);
  laySideways(*payTablePicture_);
  coachSwitch_ = app::coachSwitch(app(), view(), {}, [this](bool on) { coachSwitched(on); });
  const engine::Point at = L.at(0, look_.coachSwitchY);
  coachSwitch_->x = at.x, coachSwitch_->y = at.y;
  laySideways(*coachSwitch_);
}

// With `tapped` false, as when openOffer clears the sheet away, no click is played.
void DealScreen::closePayTable(bool tapped) {
  if (!payTableOpen_) return;
  if (tapped && look_.payTableClicks) app().sounds.clickfn();
  payTableBg_->removeSelf();
  payTablePicture_->removeSelf();
  close_->removeSelf();
  coachSwitch_->removeSelf();
  coachSwitch_.reset();
  payTableBg_.reset();
  payTablePicture_.reset();
  close_.reset();
  payTableOpen_ = false;
  buttonsOnAfterPayTable();
}

}  // namespace games::poker
