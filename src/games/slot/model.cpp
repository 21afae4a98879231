#include "games/slot/model.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <iostream>
#include <numeric>

#include "app/shuffle.h"
#include "engine/stored_numbers.h"

namespace games::slot {

namespace {

constexpr const char* kBalanceKey = "cs";
constexpr const char* kHighscoreKey = "highscore";
constexpr const char* kLinesKey = "lines_selected";
constexpr const char* kThemeKey = "theme";
constexpr int kInstalments = 10;
// The strip index in the middle row before the first spin (position 6).
constexpr int kStartIndex = 5;

// A stored whole number from lo to hi; anything else (a damaged or hand-edited
// value) reads as lo so the screen never builds an impossible machine.
int storedChoice(const engine::SaveStore& store, const char* key, int lo, int hi) {
  const double v = engine::getNumber(store, key, lo);
  if (!(v >= lo && v <= hi) || v != std::floor(v)) return lo;
  return static_cast<int>(v);
}

Strip shuffledStrip(engine::Random& random) {
  std::vector<int> symbols(kSymbols);
  std::iota(symbols.begin(), symbols.end(), 1);
  const std::vector<int> order = app::shuffle(symbols, random);
  Strip strip{};
  for (int i = 0; i < kSymbols; ++i) strip[i] = order[i];
  return strip;
}

}  // namespace

SlotModel::SlotModel(engine::SaveStore& store, engine::Random& random,
                     const engine::WallClock& clock, int& turns)
    : store_(store), random_(random), clock_(clock), turns_(turns) {
  for (const char* key : {kThemeKey, kLinesKey}) {
    if (store_.get(key)) continue;
    try {
      store_.set(key, 1.0, true);
    } catch (const std::exception& e) {
      // Both read as 1 when absent, so the machine can be built all the same.
      std::cerr << "slot: could not store the first " << key << ": " << e.what() << '\n';
    }
  }
  theme_ = storedChoice(store_, kThemeKey, 1, kThemes);
  lines_ = storedChoice(store_, kLinesKey, 1, kLines);
  for (int reel = 0; reel < kReels; ++reel) {
    strips_[reel] = shuffledStrip(random_);
    targets_[reel] = strips_[reel][kStartIndex];
  }
  cashleft_ = engine::getCredits(store_, kBalanceKey);
}

SlotModel::~SlotModel() {
  try {
    payOwed();
  } catch (const std::exception& e) {
    // Nothing can be thrown from here; the console at least shows the loss.
    std::cerr << "slot: could not credit " << owed() << " still owed: " << e.what() << '\n';
  }
}

Choice SlotModel::choose(int newBet, int newLines) {
  if (busy()) return Choice::Busy;
  if (newBet * newLines > cashleft_) {
    return newLines == 1 && lines_ != 1 ? Choice::RefusedBackToOne : Choice::Refused;
  }
  if (newLines != lines_) store_.set(kLinesKey, static_cast<double>(newLines), true);
  bet_ = newBet;
  lines_ = newLines;
  return Choice::Accepted;
}

Choice SlotModel::selectBetOne() {
  return choose(bet_ % kMaxBet + 1, lines_);
}

Choice SlotModel::selectLines() {
  return choose(bet_, lines_ % kLines + 1);
}

Choice SlotModel::betMax() {
  if (busy()) return Choice::Busy;
  if (kMaxBet * kLines > cashleft_) return Choice::Refused;
  store_.set(kLinesKey, static_cast<double>(kLines), true);
  bet_ = kMaxBet;
  lines_ = kLines;
  return Choice::Accepted;
}

SpinResult SlotModel::spin() {
  if (busy()) return SpinResult::Busy;
  if (stake() > cashleft_) return SpinResult::Refused;
  storeBalance(cashleft_ - stake());
  spinnerfn();
  return SpinResult::Started;
}

SpinResult SlotModel::freeSpin() {
  if (spinning_) return SpinResult::Busy;
  if (freeSpins_ == 0) return SpinResult::Refused;
  storeBalance(cashleft_);
  spinnerfn();
  return SpinResult::Started;
}

void SlotModel::storeBalance(double balance) {
  // The high score is raised to the balance the spin starts with; writing it
  // before cs means a failed write of cs cannot leave a stake taken for a
  // spin that never ran.
  const auto highscore = store_.get(kHighscoreKey);
  if (!highscore || engine::saneCredits(engine::toNumber(highscore)) < balance) {
    store_.set(kHighscoreKey, balance, true);
  }
  store_.set(kBalanceKey, balance, true);
  cashleft_ = balance;
}

void SlotModel::spinnerfn() {
  if (freeSpins_ > 0) --freeSpins_;
  ++turns_;
  lastWin_ = 0;
  // Whole seconds: two spins started within one second draw the same numbers.
  random_.seed(static_cast<std::uint64_t>(clock_.seconds()));
  const int r = random_.range(1, 1000);
  targets_ = decideTargets(r, bet_, strips_, streak_, random_);
  spinBet_ = bet_;
  spinLines_ = lines_;
  spinning_ = true;
}

Evaluation SlotModel::evaluate() {
  if (!spinning_) return {};
  const LineWins lines = evaluateWindow(window(), spinBet_, spinLines_);
  spinning_ = false;
  Evaluation result{lines.win, lines.wonLines, 0};
  if (lines.win > 0) {
    streak_.losses = 0;
    lastWin_ = lines.win;
    instalments_.insert(instalments_.end(), kInstalments, lines.win / kInstalments);
  } else {
    ++streak_.losses;
  }
  if (turns_ == 500) {
    result.freeSpinsAwarded = 20;
  } else if (turns_ == 100) {
    result.freeSpinsAwarded = 5;
  } else if (turns_ == 50) {
    result.freeSpinsAwarded = 3;
  } else if (turns_ == 25) {
    result.freeSpinsAwarded = 2;
  }
  if (result.freeSpinsAwarded > 0) freeSpins_ = result.freeSpinsAwarded;
  return result;
}

int SlotModel::payInstalment() {
  if (instalments_.empty()) return 0;
  const int amount = instalments_.front();
  store_.set(kBalanceKey, cashleft_ + amount, true);
  cashleft_ += amount;
  instalments_.pop_front();
  return amount;
}

int SlotModel::payOwed() {
  const int amount = owed();
  if (amount == 0) return 0;
  store_.set(kBalanceKey, cashleft_ + amount, true);
  cashleft_ += amount;
  instalments_.clear();
  return amount;
}

int SlotModel::owed() const {
  return std::accumulate(instalments_.begin(), instalments_.end(), 0);
}

}  // namespace games::slot
