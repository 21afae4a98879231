#include "games/keno/rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <iostream>

#include "engine/stored_numbers.h"
#include "games/keno/paytable.h"

namespace games::keno {

namespace {

constexpr const char* kBalanceKey = "cs";
constexpr const char* kHighscoreKey = "highscore";
constexpr const char* kWinStreakKey = "consecutivewin";
constexpr const char* kLossStreakKey = "consecutiveloss";
constexpr long long kMaxStreak = 1000000000;

bool contains(const std::vector<int>& v, int n) {
  return std::find(v.begin(), v.end(), n) != v.end();
}

}  // namespace

KenoGame::KenoGame(engine::SaveStore& store, engine::Random& random, const engine::WallClock& clock)
    : store_(store), random_(random) {
  random_.seed(static_cast<std::uint64_t>(clock.seconds()));
  for (const char* key : {kWinStreakKey, kLossStreakKey}) {
    if (store_.get(key)) continue;
    try {
      store_.set(key, 0.0, true);
    } catch (const std::exception& e) {
      // Both read as 0 when absent; the game plays the same.
      std::cerr << "keno: could not store the first " << key << ": " << e.what() << '\n';
    }
  }
  // A visit adds at most one a draw, so a streak read up to kMaxStreak can
  // never overflow while the screen lives.
  winStreak_ = static_cast<int>(engine::getWhole(store_, kWinStreakKey, 0, kMaxStreak, 0));
  lossStreak_ = static_cast<int>(engine::getWhole(store_, kLossStreakKey, 0, kMaxStreak, 0));
  // Bets are whole credits: a balance below one credit (half a credit left by
  // a Blackjack natural) sets nothing aside, so the credits never go negative.
  const double stored = balance();
  kenoBet_ = stored >= 1 ? 1 : 0;
  credits_ = stored - kenoBet_;
}

double KenoGame::balance() const {
  return engine::getCredits(store_, kBalanceKey) + (unsaved_ ? owed_ : 0);
}

bool KenoGame::isSpot(int n) const {
  return contains(spots_, n);
}

bool KenoGame::isDrawn(int n) const {
  return contains(drawn_, n);
}

bool KenoGame::clearFinished() {
  if (state_ != KenoState::Finished) return false;
  drawn_.clear();
  state_ = KenoState::Ready;
  return true;
}

Toggle KenoGame::toggleSpot(int n) {
  clearIfFinished();
  if (!ready() || n < 1 || n > kBoardNumbers) return Toggle::Ignored;
  if (auto it = std::find(spots_.begin(), spots_.end(), n); it != spots_.end()) {
    spots_.erase(it);
    return Toggle::Unmarked;
  }
  // Tested after the unmarking, so a full board still lets a spot be taken off.
  if (spots_.size() >= static_cast<std::size_t>(kMaxSpots)) return Toggle::Refused;
  spots_.push_back(n);
  return Toggle::Marked;
}

bool KenoGame::raiseBet() {
  clearIfFinished();
  if (!ready() || credits_ < 1) return false;
  credits_ -= 1;
  kenoBet_ += 1;
  // Past the maximum the bet wraps and the rest goes back to the credits: bet 10 with 3 credits
  // becomes 11 and 2, then 1 and 12, still 13 in all.
  if (kenoBet_ > kMaxBet) {
    kenoBet_ -= kMaxBet;
    credits_ += kMaxBet;
  }
  return true;
}

bool KenoGame::eraseSpots() {
  clearIfFinished();
  if (!ready()) return false;
  spots_.clear();
  return true;
}

bool KenoGame::quickPick() {
  clearIfFinished();
  if (!ready()) return false;
  if (spots_.size() >= static_cast<std::size_t>(kMaxSpots)) return true;
  state_ = KenoState::Busy;
  picking_ = true;
  return true;
}

PickStep KenoGame::quickPickStep() {
  PickStep step;
  // Reports done when no pick is running, so a loop that waits for done ends.
  if (!picking_) return {0, true};
  const int n = random_.range(1, kBoardNumbers);
  // A number already marked costs a step and adds nothing, so filling the board can take more
  // steps than there are free places.
  if (!isSpot(n)) {
    spots_.push_back(n);
    step.added = n;
  }
  if (spots_.size() >= static_cast<std::size_t>(kMaxSpots)) {
    picking_ = false;
    state_ = KenoState::Ready;
    step.done = true;
  }
  return step;
}

Start KenoGame::playfn() {
  clearIfFinished();
  if (!ready()) return Start::Ignored;
  if (spots_.size() < static_cast<std::size_t>(kMinSpots)) return Start::TooFewSpots;
  if (kenoBet_ == 0) {
    // The board counts as finished: the next action clears it.
    state_ = KenoState::Finished;
    return Start::NoBet;
  }
  // The last result must be in the store before the next draw rides on it.
  if (!saveOwed()) return Start::NotSaved;
  drawn_.clear();
  state_ = KenoState::Busy;
  drawing_ = true;
  return Start::Started;
}

StepResult KenoGame::drawStep() {
  if (!drawing_) return StepResult::Finished;
  const StepResult r = keno::drawStep(drawn_, help_, spots_, random_);
  // The state stays Busy here; settleDraw ends the round.
  if (r == StepResult::Finished) drawing_ = false;
  return r;
}

Settlement KenoGame::settleDraw() {
  Settlement s;
  // A second call finds the state Finished and returns an empty settlement, so a draw is paid
  // once.
  if (state_ != KenoState::Busy || picking_) return s;
  drawing_ = false;
  help_.donateMode = false;
  s.catches = catches();
  const int spots = static_cast<int>(spots_.size());
  s.multiple = payMultiple(spots, s.catches);
  if (s.won()) {
    s.paid = kenoBet_ * s.multiple;
    // The bet was never taken from the balance, so it comes off here: bet 2 on 5 spots with 4
    // catches pays 2 * 10 = 20, net 18. A multiple of 1 nets 0 but still counts as a win and ends
    // the loss streak.
    s.net = s.paid - kenoBet_;
    ++winStreak_;
    lossStreak_ = 0;
  } else {
    s.net = -kenoBet_;
    ++lossStreak_;
    winStreak_ = 0;
  }
  // Booked as owed before balance() is read, so the new balance already includes this result.
  owed_ += s.net;
  unsaved_ = true;
  s.balance = balance();
  setCredits(s.balance);
  help_ = helpAfterSettling(lossStreak_, random_);
  state_ = KenoState::Finished;
  s.saved = saveOwed();
  return s;
}

// The bet can shrink here but not grow: once at 0 it stays there until raiseBet, even when the
// balance rises.
void KenoGame::setCredits(double balance) {
  credits_ = balance - kenoBet_;
  if (credits_ < 0) {
    // A bet of 5 on a balance of 7 that loses: balance 2, bet 2, credits 0.
    kenoBet_ = static_cast<int>(std::floor(std::max(0.0, balance)));
    credits_ = balance - kenoBet_;
  }
}

void KenoGame::refreshCredits() {
  setCredits(balance());
}

bool KenoGame::saveOwed() {
  if (!unsaved_) return true;
  const double newBalance = balance();
  try {
    store_.set(kBalanceKey, newBalance, true);
  } catch (const std::exception& e) {
    std::cerr << "keno: could not store the balance " << newBalance << ": " << e.what() << '\n';
    return false;
  }
  unsaved_ = false;
  owed_ = 0;
  try {
    const auto highscore = store_.get(kHighscoreKey);
    if (!highscore || engine::saneCredits(engine::toNumber(highscore)) < newBalance) {
      store_.set(kHighscoreKey, newBalance, true);
    }
  } catch (const std::exception& e) {
    // The home screen raises it again on arrival; the credits are safe.
    std::cerr << "keno: could not raise the high score: " << e.what() << '\n';
  }
  return true;
}

}  // namespace games::keno
