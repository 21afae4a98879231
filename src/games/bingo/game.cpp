/*
 * Keeps the money and rules of successive bingo games, taking each from Waiting through Running to
 * Over. A bet leaves the stored balance as it enters the pot; after start(), drawStep() fills the
 * draw order, call() reveals it in sequence and mark() accepts called numbers. The tick that ends
 * the clock settles the pot. balance_ is a working copy that is stored whole, so a refused payout
 * goes in with the next write that succeeds.
 */
#include "games/bingo/game.h"
#include "engine/stored_numbers.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>

namespace games::bingo {

namespace {

constexpr const char* kBalanceKey = "cs";

bool isStake(int amount) {
  return amount == 5 || amount == 10;
}

}  // namespace

Game::Game(engine::SaveStore& store, engine::Random& random, int& turns)
    : store_(store), random_(random), turns_(turns) {
  balance_ = engine::getCredits(store_, kBalanceKey);
}

Game::~Game() {
  saveBalance();
}

bool Game::newGame() {
  state_ = State::Waiting;
  card_ = dealCard(random_);
  clock_ = GameClock{};
  drawOrder_.clear();
  called_.clear();
  pot_ = 0;
  lineCount_ = 0;
  lastPayout_ = 0;
  // True only when the count reaches exactly 5; turns_ refers to the caller's counter, which is
  // not reset here.
  return ++turns_ == 5;
}

bool Game::write(double newBalance) {
  try {
    store_.set(kBalanceKey, newBalance, true);
  } catch (const std::exception& e) {
    std::cerr << "bingo: could not store the balance: " << e.what() << '\n';
    return false;
  }
  balance_ = newBalance;
  unsaved_ = false;
  return true;
}

bool Game::saveBalance() {
  return !unsaved_ || write(balance_);
}

Move Game::add(int amount) {
  if (state_ != State::Waiting) return Move::Closed;
  if (!isStake(amount) || balance_ < amount) return Move::Refused;
  // The pot grows only after the store accepts: with 20 credits, adding 5 stores 15 first.
  if (!write(balance_ - amount)) return Move::NotSaved;
  pot_ += amount;
  return Move::Done;
}

Move Game::takeBack(int amount) {
  if (state_ != State::Waiting) return Move::Closed;
  if (!isStake(amount) || pot_ < amount) return Move::Refused;
  if (!write(balance_ + amount)) return Move::NotSaved;
  pot_ -= amount;
  return Move::Done;
}

Start Game::start() {
  if (state_ != State::Waiting) return Start::Closed;
  if (pot_ <= 0) return Start::NoPot;
  state_ = State::Running;
  return Start::Started;
}

bool Game::drawStep() {
  if (state_ != State::Running || drawOrderComplete()) return drawOrderComplete();
  const int n = random_.range(1, kHighestNumber);
  // A repeated number adds nothing, so filling the order can take more steps than the 45 numbers
  // it holds.
  if (std::find(drawOrder_.begin(), drawOrder_.end(), n) == drawOrder_.end()) {
    drawOrder_.push_back(n);
  }
  return drawOrderComplete();
}

std::optional<int> Game::call() {
  if (state_ != State::Running || !drawOrderComplete()) return std::nullopt;
  if (called_.size() >= static_cast<std::size_t>(kMaxCalls)) return std::nullopt;
  // called_ is the leading part of drawOrder_, so its size is the index of the next number; the
  // limit of 41 calls keeps that index below 45.
  const int n = drawOrder_[called_.size()];
  called_.push_back(n);
  return n;
}

bool Game::wasCalled(int number) const {
  return std::find(called_.begin(), called_.end(), number) != called_.end();
}

bool Game::mark(int cell) {
  if (state_ != State::Running || cell < 1 || cell > kCells) return false;
  if (card_.isMarked(cell) || !wasCalled(card_.number(cell))) return false;
  card_.marked |= cellBit(cell);
  return true;
}

bool Game::tick() {
  if (state_ != State::Running) return false;
  if (!clock_.tick()) return false;
  state_ = State::Over;
  lineCount_ = countLines(shownLines());
  // A pot of 15 with 2 lines pays 45; without a line it pays 0 and nothing is written.
  lastPayout_ = payout(pot_, lineCount_);
  pot_ = 0;
  if (lastPayout_ > 0 && !write(balance_ + lastPayout_)) {
    // The win stays in the working balance; the next write stores it.
    balance_ += lastPayout_;
    unsaved_ = true;
  }
  return true;
}

}  // namespace games::bingo
