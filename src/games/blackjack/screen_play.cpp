/*
 * Turns the player's taps into moves on table_ and brings the pictures in line with the table
 * afterwards. Each handler asks the table first and leaves the cards and buttons alone if it
 * refuses; otherwise it ends in sync, which compares the table with what r_ already shows and adds
 * what is lacking. A split replaces the single player view with two hand views and adds a second,
 * smaller set of buttons that moves from hand 1 to hand 2.
 */
#include <vector>

#include "app/amount.h"
#include "app/fit_text.h"
#include "games/blackjack/screen.h"

namespace games::blackjack {

namespace {
constexpr double kActionW = 140, kActionH = 64;
// Measured from centre to centre: 140-wide buttons 150 apart leave 10 between them.
constexpr double kActionGap = 150;
// The small buttons are 140 * 0.6 = 84 wide, so a step of 92 leaves 8 between them.
constexpr double kSmallGap = 92;
constexpr int kButtonsMoveMs = 250;
constexpr int kSplitMoveMs = 200;
// The blackjack picture laid over one split hand.
constexpr double kHandPopupScale = 0.46;
}  // namespace

// The four buttons stand at -225, -75, 75 and 225 from the middle. They start hidden; syncButtons
// shows those on offer and centres them once.
void BlackjackScreen::drawActions() {
  const double y = layout_.actionsY(), x = layout_.w1;
  engine::Group& c = *r_.controls;
  r_.hit = button(c, "Blackjack/bjbuttons/hit_button_off.png",
                  "Blackjack/bjbuttons/hit_button_on.png", kActionW, kActionH,
                  {x - 1.5 * kActionGap, y}, "hit", [this] { act(&Table::hit, true); });
  r_.stand = button(c, "Blackjack/bjbuttons/stand_button_off.png",
                    "Blackjack/bjbuttons/stand_button_on.png", kActionW, kActionH,
                    {x - 0.5 * kActionGap, y}, "stand", [this] { act(&Table::stand, true); });
  r_.doubleDown =
      button(c, "Blackjack/bjbuttons/double_button_off.png",
             "Blackjack/bjbuttons/double_button_on.png", kActionW, kActionH,
             {x + 0.5 * kActionGap, y}, "double", [this] { act(&Table::doubleDown, true); });
  r_.split = button(c, "Blackjack/bjbuttons/split_button_off.png",
                    "Blackjack/bjbuttons/split_button_on.png", kActionW, kActionH,
                    {x + 1.5 * kActionGap, y}, "split", [this] { splitTapped(); });
  for (const auto& b : {r_.hit, r_.stand, r_.doubleDown, r_.split}) b->visible = false;
}

// One path for the moves of both button sets, with the move passed as a member of Table. A move
// returns false when the table refuses it, and then nothing is redrawn.
void BlackjackScreen::act(bool (Table::*action)(), bool click) {
  // While the round is locked the buttons stay on show but do nothing.
  if (!table_->actionsEnabled()) return;
  // Sounds before the move is tried, so a refused move still clicks.
  if (click) app().sounds.clickfn();
  if (!((*table_).*action)()) return;
  if (action == &Table::doubleDown)
    app::setFitted(*r_.bet, "$" + app::formatAmount(table_->currentBet()), Layout::kRailFigureRoom);
  sync();
}

void BlackjackScreen::splitTapped() {
  if (!table_->actionsEnabled() || !table_->offers().split) return;
  if (!table_->splitfn()) return;
  const Layout& L = layout_;
  const std::string& font = g().textfont;
  // Done while the single hand's view still exists; after the split each hand shows a total of its
  // own.
  r_.player->hideTotal();
  // The opening pair moves apart: the first card leads hand 1, the second hand 2.
  r_.hand1.emplace(*r_.cards, *r_.marks, "hand1", r_.player->place(0), L.splitTotal(1), font);
  // Starts where the second card already lies, so that moveTo slides the hand from there without a
  // jump.
  r_.hand2.emplace(*r_.cards, *r_.marks, "hand2", r_.player->place(1), L.splitTotal(2), font);
  r_.hand1->adopt(r_.player->card(0));
  r_.hand2->adopt(r_.player->card(1));
  // The new views now share the two pictures. With player empty, syncHands turns to hand1 and
  // hand2 instead.
  r_.player.reset();
  r_.hand2->card(0)->toFront();
  r_.hand1->moveTo(L.splitCards(1), L.splitTotal(1), scope(), kSplitMoveMs);
  r_.hand2->moveTo(L.splitCards(2), L.splitTotal(2), scope(), kSplitMoveMs);
  // Needed before sync, because syncButtons sets the small buttons only once they exist.
  drawSmallButtons();
  sync();
  if (table_->phase() == Phase::SplitPause) {
    // Hand 1's two-card 21 stands by itself; it is shown, then hand 2 plays.
    const engine::Point at{L.smallButtonsX(1), L.splitCards(1).y};
    showPopup("splitTwentyOne", "Blackjack/bjbuttons/youwinblackjack_popup.png", at,
              kHandPopupScale, kSplitTwentyOneMs);
    scope().after(kSplitTwentyOneMs, [this] { finishSplitPause(); });
  }
}

// Does nothing if the table does not go on to hand 2.
void BlackjackScreen::finishSplitPause() {
  if (table_->startPlayer2Round()) sync();
}

// Centres the row under hand 1 with stand in the middle, and hit and double 92 to either side.
void BlackjackScreen::drawSmallButtons() {
  const double s = Layout::kSmallButton, w = kActionW * s, h = kActionH * s;
  const double x = layout_.smallButtonsX(1), y = layout_.smallButtonsY();
  engine::Group& c = *r_.controls;
  r_.splitHit =
      button(c, "Blackjack/bjbuttons/hit_button_off.png", "Blackjack/bjbuttons/hit_button_on.png",
             w, h, {x - kSmallGap, y}, "splitHit", [this] { act(&Table::hitfn, false); });
  r_.splitStand = button(c, "Blackjack/bjbuttons/stand_button_off.png",
                         "Blackjack/bjbuttons/stand_button_on.png", w, h, {x, y}, "splitStand",
                         [this] { act(&Table::standfn, false); });
  r_.splitDouble = button(c, "Blackjack/bjbuttons/double_button_off.png",
                          "Blackjack/bjbuttons/double_button_on.png", w, h, {x + kSmallGap, y},
                          "splitDouble", [this] { act(&Table::doublefn, false); });
  // moveSmallButtons works out its shift from this, so it must name the hand the row really stands
  // under.
  r_.smallButtonsHand = 1;
}

void BlackjackScreen::moveSmallButtons(int hand) {
  // Taken before the hand is updated below. From hand 1 to hand 2 this is 280, and the same shift
  // for all three buttons keeps their spacing.
  const double dx = layout_.smallButtonsX(hand) - layout_.smallButtonsX(r_.smallButtonsHand);
  // Recorded at once, not when the tween ends, so a sync during the move does not start a second
  // one.
  r_.smallButtonsHand = hand;
  for (const auto& b : {r_.splitHit, r_.splitStand, r_.splitDouble}) {
    engine::TweenSpec s;
    s.time = kButtonsMoveMs, s.x = b->x + dx, s.easing = engine::Easing::InOutQuad;
    scope().tween(b, s);
  }
}

// Sync calls this only while insuranceOffer is empty, so the pointer also tells that the offer is
// on show. The buttons join the same group after the panel and so lie over it.
void BlackjackScreen::drawInsuranceOffer() {
  const engine::Point at = layout_.insuranceOffer();
  engine::Group& p = *r_.popups;
  r_.insuranceOffer =
      engine::newImage(p, "Blackjack/bjbuttons/insurance_popup.png", 500, 330, at.x, at.y);
  r_.insuranceOffer->name = "insuranceOffer";
  // The offer takes the touches that land on it, not the table beneath.
  r_.insuranceOffer->onTouch = [](engine::TouchEvent&) { return true; };
  const double by = at.y + 95;
  r_.yes =
      button(p, "Blackjack/bjbuttons/yes_button_off.png", "Blackjack/bjbuttons/yes_button_on.png",
             150, 62, {at.x - 110, by}, "yes", [this] { answerInsurance(true); });
  r_.no = button(p, "Blackjack/bjbuttons/no_button_off.png", "Blackjack/bjbuttons/no_button_on.png",
                 150, 62, {at.x + 110, by}, "no", [this] { answerInsurance(false); });
}

void BlackjackScreen::answerInsurance(bool accept) {
  if (!table_->answerInsurance(accept)) return;
  app().sounds.clickfn();
  // The picture and the buttons have different types; the casts to their common base let one loop
  // take all three off the table.
  for (const auto& o : {std::static_pointer_cast<engine::DisplayObject>(r_.insuranceOffer),
                        std::static_pointer_cast<engine::DisplayObject>(r_.yes),
                        std::static_pointer_cast<engine::DisplayObject>(r_.no)}) {
    if (o) o->removeSelf();
  }
  // Removing an object does not empty the pointer, and sync tests insuranceOffer to learn whether
  // an offer is up.
  r_.insuranceOffer.reset(), r_.yes.reset(), r_.no.reset();
  sync();
}

// Can be called after any change, since the flags and pointers in r_ stop a step from being done
// twice. The order matters: the dealer's view opens before syncHands so that its cards are filled
// in the same pass, and the result comes last, over hands that are already complete.
void BlackjackScreen::sync() {
  if (!r_.dealt) return;
  updateTexts();
  if (table_->insuranceOffered() && !r_.insuranceOffer) drawInsuranceOffer();
  if (table_->dealerbool() && !r_.dealerShown) startDealerView();
  syncHands();
  syncButtons();
  syncCoach();
  if (table_->isRoundOver() && !r_.resultShown) showResult();
}

// Repeated calls do no harm: catchUp adds only cards not yet shown, and the bust mark appears
// once. Either the single player view or the pair of split views exists, never both after a split.
void BlackjackScreen::syncHands() {
  const Table& t = *table_;
  if (r_.player) {
    r_.player->catchUp(t.playerCards());
    r_.player->showTotal(t.total(0));
    if (isBust(t.playerCards())) r_.player->markBust();
  }
  if (r_.hand1 && r_.hand2) {
    r_.hand1->catchUp(t.playercards1());
    r_.hand1->showTotal(t.total(1));
    if (isBust(t.playercards1())) r_.hand1->markBust();
    r_.hand2->catchUp(t.playercards2());
    // Hand 2 shows its cards early, but its total and marks wait until its turn has come.
    if (t.handTurn() >= 2) {
      r_.hand2->showTotal(t.total(2));
      if (isBust(t.playercards2())) r_.hand2->markBust();
      if (!r_.hand2TwentyOneShown && isTwoCardTwentyOne(t.playercards2())) {
        // Only shown: hand 2 still stands or draws.
        r_.hand2TwentyOneShown = true;
        const engine::Point at{layout_.smallButtonsX(2), layout_.splitCards(2).y};
        showPopup("splitTwentyOne", "Blackjack/bjbuttons/youwinblackjack_popup.png", at,
                  kHandPopupScale, kSplitTwentyOneMs);
      }
    }
  }
  if (r_.dealerShown) {
    r_.dealer->catchUp(t.dealerCards());
    r_.dealer->showTotal(t.dealerTotal());
  }
}

// Before a split only the large buttons can show; after it they are all hidden and the small ones
// take over the table's offers.
void BlackjackScreen::syncButtons() {
  const Offers& o = table_->offers();
  const bool split = table_->isSplit();
  r_.hit->visible = !split && o.hit;
  r_.stand->visible = !split && o.stand;
  r_.doubleDown->visible = !split && o.doubleDown;
  r_.split->visible = !split && o.split;
  // The opening buttons share the row, centred; they keep their places after
  // that, so a quick second tap never lands on a neighbour moved in.
  if (!r_.actionsPlaced) {
    r_.actionsPlaced = true;
    std::vector<engine::ImageButton*> shown;
    for (const auto& b : {r_.hit, r_.stand, r_.doubleDown, r_.split}) {
      if (b->visible) shown.push_back(b.get());
    }
    // The index that falls on the middle of the row. Three buttons give 1 and offsets of -150, 0
    // and 150; two give 0.5 and offsets of -75 and 75.
    const double mid = (static_cast<double>(shown.size()) - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      shown[i]->x = layout_.w1 + (static_cast<double>(i) - mid) * kActionGap;
    }
  }
  // Empty until the hand is split, so an ordinary round ends here.
  if (!r_.splitHit) return;
  if (table_->handTurn() == 2 && r_.smallButtonsHand != 2) moveSmallButtons(2);
  r_.splitHit->visible = o.hit;
  r_.splitStand->visible = o.stand;
  r_.splitDouble->visible = o.doubleDown;
}

}  // namespace games::blackjack
