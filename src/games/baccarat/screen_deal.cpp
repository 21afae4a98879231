/*
 * Plays out a round that the table has decided before the first card moves, so the slides and
 * timers only show the outcome and cannot alter it. dealTapped starts the slides and sets the
 * timer for showResult, which settles the round and brings up the next button; nextTapped then
 * clears everything for new bets. Deal, reset and home stay hidden from the deal until next is
 * pressed.
 */
#include <string>
#include <vector>

#include "games/baccarat/cards.h"
#include "games/baccarat/screen.h"

namespace games::baccarat {

void BaccaratScreen::dealTapped() {
  if (table_->phase() != Phase::Betting) return;
  dropDrag();
  app().sounds.clickfn();
  if (table_->roundStake() == 0) {
    // An empty balance has nothing to place; anything else is reminded.
    if (table_->balance() != 0) showNotice();
    return;
  }
  // If the table refuses the deal, the buttons and stacks have not been touched yet and betting
  // simply goes on.
  if (!table_->cardsonscreen()) return;
  deal_->visible = reset_->visible = home_->visible = false;
  freezeStacks();

  // Everything is timed from the press, so the slides never drift apart.
  const RoundCards& cards = table_->roundCards();
  const Decision& d = table_->decision();
  const Layout& L = layout_;
  dealCard(cards[0], L.playerCard(0), kSlideMs)->name = "playerCard1";
  dealCard(cards[1], L.playerCard(1), kSlideMs)->name = "playerCard2";
  dealCard(cards[2], L.bankerCard(0), kSlideMs)->name = "bankerCard1";
  dealCard(cards[3], L.bankerCard(1), kSlideMs)->name = "bankerCard2";
  playCue(cardSound_);
  if (!d.playerDrew) {
    scope().after(kStandResultMs, [this] { showResult(); });
    return;
  }
  // The card number is copied into the callback, because the local reference to the cards is gone
  // by the time it runs.
  scope().after(kPlayerThirdMs, [this, card = cards[4]] {
    dealCard(card, layout_.playerCard(2), kSlideMs)->name = "playerCard3";
    playCue(cardSound_);
  });
  if (d.bankerDrew) {
    // Starts 50 ms after the player's third card and plays no sound of its own.
    scope().after(kBankerThirdMs, [this, card = cards[5]] {
      dealCard(card, layout_.bankerCard(2), kBankerThirdSlideMs)->name = "bankerCard3";
    });
  }
  // Both waits leave 250 ms after the last card lands: 750 + 700 = 1450 against 1700, and 800 +
  // 750 = 1550 against 1800.
  scope().after(d.bankerDrew ? kBankerDrawsResultMs : kBankerStandsResultMs,
                [this] { showResult(); });
}

void BaccaratScreen::showNotice() {
  noticeBox_->visible = true;
  // With deal disabled, a second press cannot start another timer that would overlap this one.
  enable(*deal_, false);
  scope().after(kNoticeMs, [this] {
    noticeBox_->visible = false;
    enable(*deal_, true);
  });
}

std::shared_ptr<engine::Image> BaccaratScreen::dealCard(int number, engine::Point to, int slideMs) {
  const engine::Point from = layout_.cardSource();
  auto card = engine::newImage(*cards_, std::string(cardByNumber(number).image), Layout::kCardW,
                               Layout::kCardH, from.x, from.y);
  card->hitTestable = false;
  engine::TweenSpec s;
  s.time = slideMs, s.x = to.x, s.y = to.y, s.easing = engine::Easing::OutQuad;
  scope().tween(card, s);
  return card;
}

void BaccaratScreen::showResult() {
  // Settling comes first, so the balance and the payment read below already belong to this round.
  if (!table_->settle()) return;
  const Decision& d = table_->decision();
  playertext_->setText(std::to_string(d.playertotal));
  dealertext_->setText(std::to_string(d.bankertotal));
  const char* prefix = d.winner == Winner::Player   ? "Baccarat/image/p"
                       : d.winner == Winner::Banker ? "Baccarat/image/b"
                                                    : "Baccarat/image/it's";
  std::vector<std::string> frames;
  for (int i = 1; i <= 5; ++i) frames.push_back(prefix + std::to_string(i) + ".png");
  result_->frames = std::move(frames);
  // nextTapped may have paused the last result on any picture, so the new one starts from its
  // first.
  result_->setFrame(0);
  result_->play();
  result_->visible = true;
  next_->visible = true;
  updateTexts();
  // Any payment counts as a win, even one below the total staked: with 50 on player and 5 on tie,
  // a tie pays 9 * 5 = 45 against 55.
  if (table_->paid() > 0) {
    app().sounds.levelwinsoundfn();
  } else {
    app().sounds.levellosesoundfn();
  }
}

void BaccaratScreen::nextTapped() {
  if (table_->phase() != Phase::Settled) return;
  dropDrag();
  app().sounds.clickfn();
  // The table moves on before callingcoin runs, since that reads the phase to decide which chips
  // can be picked up.
  table_->nextRound();
  cards_->clear();
  clearStakedChips();
  result_->pause();
  result_->visible = false;
  playertext_->setText("");
  dealertext_->setText("");
  next_->visible = false;
  deal_->visible = reset_->visible = home_->visible = true;
  enable(*reset_, false);
  callingcoin();
  updateTexts();
}

}  // namespace games::baccarat
