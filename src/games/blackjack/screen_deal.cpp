/*
 * Plays a round's opening and ending on the table: the four-card deal as timed slides, the
 * dealer's draws one by one, and the result picture. startDeal chains timers that end in
 * finishDeal, which asks table_ for the deal and then calls sync. From there sync starts
 * startDealerView and showResult when the table's state calls for them, and showResult sets the
 * timer for the next game. The flags dealt, dealerShown and resultShown in r_ mark how far the
 * round has come and keep the later steps from starting twice.
 */
#include "app/amount.h"
#include "app/fit_text.h"
#include "games/blackjack/screen.h"

namespace games::blackjack {

namespace {
const char* const kCardBack = "images/card_front.png";
}  // namespace

// The offset grows by 2 units up and left per step, so depth 3 lies 6 units from depth 0. The card
// stays tilted by -4 until slide turns it straight.
std::shared_ptr<engine::Image> BlackjackScreen::shoeCard(int depth) {
  // A small offset per card lets the stack in the shoe read as a stack.
  const engine::Point shoe = layout_.shoe();
  auto card = engine::newImage(*r_.cards, kCardBack, Layout::kCardW, Layout::kCardH,
                               shoe.x - 2.0 * depth, shoe.y - 2.0 * depth);
  card->rotation = -4;
  return card;
}

void BlackjackScreen::slide(const std::shared_ptr<engine::Image>& card, engine::Point to) {
  card->toFront();
  engine::TweenSpec s;
  s.time = kSlideMs, s.x = to.x, s.y = to.y, s.rotation = 0.0, s.easing = engine::Easing::OutQuad;
  scope().tween(card, s);
}

void BlackjackScreen::startDeal() {
  const Layout& L = layout_;
  const std::string& font = g().textfont;
  // The deck is fixed before anything moves, because the timers below read their faces from it:
  // entry 0 is the player's first card, 1 the dealer's up card, 2 the player's second.
  nextDeck_ = shuffle(rt().random());
  coachDeal();
  r_.dealer.emplace(*r_.cards, *r_.marks, "dealer", L.dealerCards(), L.dealerTotal(), font);
  r_.player.emplace(*r_.cards, *r_.marks, "player", L.playerCards(), L.playerTotal(), font);
  // Built bottom to top: the player's first card lies on top of the shoe.
  auto hole = shoeCard(0), second = shoeCard(1), up = shoeCard(2), first = shoeCard(3);
  // The order of adoption sets each card's index: place and turnUp rely on the up card being the
  // dealer's card 0 and the hole card being card 1.
  r_.player->adopt(first);
  r_.player->adopt(second);
  r_.dealer->adopt(up);
  r_.dealer->adopt(hole);

  // Every step is timed from the tap, so the slides never drift apart.
  slide(first, r_.player->place(0));
  // Each timer fires as the previous slide ends, so a card gets its face on landing while the next
  // one leaves the shoe. The captured pointers keep the pictures alive until then.
  scope().after(kSlideMs, [this, first, up] {
    first->path = std::string(cardImage(nextDeck_[0]));
    slide(up, r_.dealer->place(0));
  });
  scope().after(2 * kSlideMs, [this, up, second] {
    up->path = std::string(cardImage(nextDeck_[1]));
    slide(second, r_.player->place(1));
  });
  scope().after(3 * kSlideMs, [this, second] {
    second->path = std::string(cardImage(nextDeck_[2]));
    finishDeal();
  });
}

void BlackjackScreen::finishDeal() {
  // The rules take the hole card now and judge the naturals.
  if (!table_->deal()) return;
  // Must be set before sync, which returns at once while it is false.
  r_.dealt = true;
  // Turned before the slide starts, so a hole card that is already open travels face up.
  if (table_->holeCardShown()) r_.dealer->turnUp(1, table_->dealerCards());
  slide(r_.dealer->card(1), r_.dealer->place(1));
  sync();
}

void BlackjackScreen::startDealerView() {
  // From here on syncHands also keeps the dealer's cards and total up to date.
  r_.dealerShown = true;
  r_.dealer->turnUp(1, table_->dealerCards());
  r_.dealer->showTotal(table_->dealerTotal());
  if (table_->dealerShouldDraw()) scope().after(kDealerCardMs, [this] { dealerStep(); });
}

// Draws one card per call and sets a timer for the next, so each card is seen on its own. The
// chain ends when the table refuses a draw or the dealer needs no more; the sync in between may
// already bring up the result.
void BlackjackScreen::dealerStep() {
  if (!table_->dealerDraw()) return;
  sync();
  if (table_->dealerShouldDraw()) scope().after(kDealerCardMs, [this] { dealerStep(); });
}

void BlackjackScreen::showResult() {
  r_.resultShown = true;
  // Stays in use for DealerWins and None, which set no picture of their own below.
  const char* image = "Blackjack/bjbuttons/dealerwin_popup.png";
  Result shown = table_->result();
  // A split round that paid one hand and lost the other is shown by what it
  // did to the balance: a doubled hand lost can outweigh the hand won.
  if (table_->isSplit() && shown == Result::PlayerWins &&
      table_->handResult(1) != table_->handResult(2)) {
    // With stakes of 10 and 20 and a payment of 20, net is -10, so the round is shown as the
    // dealer's although one hand won.
    const double net = table_->payment() - table_->stake(1) - table_->stake(2);
    shown = net > 0 ? Result::PlayerWins : net < 0 ? Result::DealerWins : Result::Push;
  }
  switch (shown) {
    case Result::Push:
      image = "Blackjack/bjbuttons/tie_popup.png";
      break;
    case Result::PlayerWins:
      image = "Blackjack/bjbuttons/youwin_popup.png";
      break;
    case Result::PlayerNatural:
      image = "Blackjack/bjbuttons/youwinblackjack_popup.png";
      break;
    case Result::DealerNatural:
      image = "Blackjack/bjbuttons/dealerwinblackjack_popup.png";
      break;
    case Result::DealerWins:
    case Result::None:
      break;
  }
  showPopup("result", image, layout_.result(), 1.0, 0);
  // Read afresh because shown may have been changed for a split round. The bet figure follows the
  // table's own result, while the picture and the sound follow shown.
  const Result res = table_->result();
  if (res == Result::DealerWins || res == Result::DealerNatural)
    app::setFitted(*r_.bet, "$0", Layout::kRailFigureRoom);
  // A push plays neither sound.
  if (shown == Result::DealerWins || shown == Result::DealerNatural) {
    app().sounds.levellosesoundfn();
  } else if (shown == Result::PlayerWins || shown == Result::PlayerNatural) {
    app().sounds.levelwinsoundfn();
  }
  updateTexts();
  scope().after(table_->nextRoundDelayMs(), [this] { newGame(); });
}

// The picture grows from 0.7 of its final scale, so a scale of 0.46 starts at 0.322. A
// removeAfterMs of 0 sets no timer and leaves the picture up.
void BlackjackScreen::showPopup(const std::string& name, const std::string& image, engine::Point at,
                                double scale, int removeAfterMs) {
  auto popup = engine::newImage(*r_.popups, image, Layout::kResultW, Layout::kResultH, at.x, at.y);
  popup->name = name;
  popup->hitTestable = false;
  popup->xScale = popup->yScale = 0.7 * scale;
  engine::TweenSpec s;
  s.time = 220, s.xScale = scale, s.yScale = scale, s.easing = engine::Easing::OutBack;
  scope().tween(popup, s);
  if (removeAfterMs > 0) {
    // A weak pointer keeps the timer from holding on to the picture, and the check skips one that
    // has already been removed.
    std::weak_ptr<engine::Image> weak = popup;
    scope().after(removeAfterMs, [weak] {
      if (auto p = weak.lock(); p && !p->removed()) p->removeSelf();
    });
  }
}

}  // namespace games::blackjack
