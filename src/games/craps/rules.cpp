/*
 * Settles a throw of the dice against the table. resolveStep hands the table to the function for
 * one group of bets, which changes it in place and reports what happened through a StepBook, so
 * the returned StepResult holds the settlements and the credits due. resolveRoll runs the steps in
 * kSteps order and joins their results. The bet functions share the phase and the point, which is
 * why phaseChange has to run after them. canPlace and canRemove only answer questions; the
 * resolution doesn't consult them.
 */
#include "games/craps/rules.h"

#include <algorithm>

namespace games::craps {

namespace {

using Where = Settlement::Where;

bool craps(int t) {
  return t == 2 || t == 3 || t == 12;
}

// Records the settlement and applies it to the table.
class StepBook {
 public:
  StepBook(TableState& s, StepResult& r) : s_(s), r_(r) {}

  // A fixed position wins k x its amount; `down` takes the amount off too.
  void win(Bet b, int k, bool down) {
    // A reference into the table, so the settlement keeps the old amount when the position is
    // cleared afterwards. An empty position leaves no settlement.
    int& amount = s_.at(b);
    if (amount <= 0) return;
    // k includes the stake only when the bet comes down: 10 on Pass pays 1 x 10 and stays up,
    // while 10 on Don't pass pays 2 x 10 = 20 and leaves the table.
    add({Where::Position, b, 0, Outcome::Won, amount, k * amount, down});
    if (down) amount = 0;
  }
  void lose(Bet b) {
    int& amount = s_.at(b);
    if (amount <= 0) return;
    add({Where::Position, b, 0, Outcome::Lost, amount, 0, true});
    amount = 0;
  }
  // The payment is double because the stake comes back with the win. The point functions only
  // record; the caller has to erase or replace the list entry.
  void pointWon(Where w, Bet box, const TravelledBet& p) {
    add({w, box, p.number, Outcome::Won, p.amount, 2 * p.amount, true});
  }
  void pointLost(Where w, Bet box, const TravelledBet& p) {
    add({w, box, p.number, Outcome::Lost, p.amount, 0, true});
  }
  // The caller fills the point list and empties the box. `down` is false because the amount is
  // still on the table.
  void travelled(Bet box, int number, int amount) {
    add({Where::Position, box, number, Outcome::Travelled, amount, 0, false});
  }

 private:
  void add(Settlement st) {
    r_.paid += st.paid;
    r_.settlements.push_back(st);
  }
  TableState& s_;
  StepResult& r_;
};

// The first match is enough, since come and dontCome keep at most one entry per number. Use the
// iterator before the list changes.
std::vector<TravelledBet>::iterator pointOn(std::vector<TravelledBet>& points, int n) {
  return std::find_if(points.begin(), points.end(),
                      [n](const TravelledBet& p) { return p.number == n; });
}

void field(TableState&, StepBook& book, int t) {
  if (t == 2 || t == 12) {
    book.win(Bet::Field, 2, false);
  } else if (t == 3 || t == 4 || t == 9 || t == 10 || t == 11) {
    book.win(Bet::Field, 1, false);
  } else {
    book.lose(Bet::Field);
  }
}

// The box is settled before the points because a 7 in the point phase treats them in opposite
// ways: it pays the box and takes every come point.
void come(TableState& s, StepBook& book, int t) {
  auto& points = s.comePoints;
  if (s.phase == Phase::Point) {
    if (t == 7 || t == 11) {
      book.win(Bet::Come, 2, true);
    } else if (craps(t)) {
      book.lose(Bet::Come);
    }
  }
  const int box = s.at(Bet::Come);
  const auto on = pointOn(points, t);
  if (box == 0 && isPointNumber(t) && on != points.end()) {
    book.pointWon(Where::ComePoint, Bet::Come, *on);
    points.erase(on);
    s.comeLock = 0;
  } else if (box > 0 && isPointNumber(t)) {
    // A come point already on the number is paid and the new bet takes its
    // place in the list.
    if (on != points.end()) {
      // Has to be recorded before the travel: the screen handles settlements in order and keeps
      // the paid chip on view only if it is already held. With 5 on the 6 and 20 in the box, a 6
      // pays 10 and leaves 20 on the number.
      book.pointWon(Where::ComePoint, Bet::Come, *on);
      on->amount = box;
    } else {
      points.push_back({t, box});
    }
    book.travelled(Bet::Come, t, box);
    s.at(Bet::Come) = 0;
    s.comeLock = t;
  } else if (t == 7 && !points.empty()) {
    for (const auto& p : points) book.pointLost(Where::ComePoint, Bet::Come, p);
    points.clear();
  }
}

// The reverse of come: a 7 pays the points, and a repeated number takes the bet standing on it.
void dontCome(TableState& s, StepBook& book, int t) {
  auto& points = s.dontComePoints;
  if (s.phase == Phase::Point) {
    if (t == 7 || t == 11) {
      book.lose(Bet::DontCome);
    } else if (craps(t)) {
      book.win(Bet::DontCome, 2, true);
    }
  }
  const int box = s.at(Bet::DontCome);
  const auto on = pointOn(points, t);
  if (box == 0 && isPointNumber(t) && on != points.end()) {
    book.pointLost(Where::DontComePoint, Bet::DontCome, *on);
    points.erase(on);
  } else if (box > 0 && isPointNumber(t)) {
    if (on != points.end()) {
      book.pointLost(Where::DontComePoint, Bet::DontCome, *on);
      // The old entry goes first, so the number stays unique and the new bet joins at the end, in
      // order of arrival.
      points.erase(on);
    }
    points.push_back({t, box});
    book.travelled(Bet::DontCome, t, box);
    s.at(Bet::DontCome) = 0;
    s.comeLock = t;
  } else if (t == 7 && !points.empty()) {
    for (const auto& p : points) book.pointWon(Where::DontComePoint, Bet::DontCome, p);
    points.clear();
  }
}

// On the come-out a 12 wins just as 2 and 3 do, without a push.
void dontPass(TableState& s, StepBook& book, int t) {
  if (s.phase == Phase::ComeOut) {
    if (craps(t)) {
      book.win(Bet::DontPass, 2, true);
    } else if (t == 7 || t == 11) {
      book.lose(Bet::DontPass);
    }
  } else if (t == 7) {
    book.win(Bet::DontPass, 2, true);
  } else if (t == s.point) {
    book.lose(Bet::DontPass);
  }
}

void passPlaceLay(TableState& s, StepBook& book, int t) {
  if (s.phase == Phase::ComeOut) {
    if (t == 7 || t == 11) {
      book.win(Bet::Pass, 1, false);
    } else if (craps(t)) {
      book.lose(Bet::Pass);
    }
    return;  // Place and Lay bets are off on the come-out
  }
  if (t == s.point) {
    book.win(Bet::Pass, 1, false);
  } else if (t == 7) {
    book.lose(Bet::Pass);
  }
  // Independent of the Pass result: with 6 as the point, a 6 pays Pass and Place 6 and takes Lay 6
  // in the same step.
  if (isPointNumber(t)) {
    book.win(placeBet(t), 1, false);
    book.lose(layBet(t));
  } else if (t == 7) {
    for (int n : kPointNumbers) book.lose(placeBet(n));
    for (int n : kPointNumbers) book.win(layBet(n), 2, true);
  }
}

// A hard way: wins on the pair, loses on 7 or the same total thrown easy.
void hardWay(StepBook& book, Bet b, int number, int pays, Dice d) {
  // For Hard 6, 3-3 pays 10 x the stake and leaves it up, 2-4 or a 7 loses it, and an 8 doesn't
  // touch it.
  const int t = d.total();
  if (t == number && d.pair()) {
    book.win(b, pays, false);
  } else if (t == 7 || t == number) {
    book.lose(b);
  }
}

// A one-roll bet on the dice showing a or b (in either order).
void horn(StepBook& book, Bet bet, int a, int b, int pays, Dice d) {
  if ((d.d1 == a && d.d2 == b) || (d.d1 == b && d.d2 == a)) {
    book.win(bet, pays, false);
  } else {
    book.lose(bet);
  }
}

void propositions(StepBook& book, Dice d) {
  const int t = d.total();
  if (t == 7) {
    book.win(Bet::AnySeven, 5, false);
  } else {
    book.lose(Bet::AnySeven);
  }
  if (craps(t)) {
    book.win(Bet::AnyCraps, 8, false);
  } else {
    book.lose(Bet::AnyCraps);
  }
  hardWay(book, Bet::Hard4, 4, 5, d);
  hardWay(book, Bet::Hard6, 6, 10, d);
  hardWay(book, Bet::Hard8, 8, 10, d);
  hardWay(book, Bet::Hard10, 10, 5, d);
  horn(book, Bet::Horn11, 1, 1, 30, d);
  horn(book, Bet::Horn12, 1, 2, 15, d);
  horn(book, Bet::Horn56, 5, 6, 15, d);
  horn(book, Bet::Horn66, 6, 6, 5, d);
}

// Both bets are off on the come-out, so a 7 thrown then leaves them standing.
void big(TableState& s, StepBook& book, int t) {
  if (s.phase != Phase::Point) return;
  if (t == 6 && s.at(Bet::Big6) > 0) {
    book.win(Bet::Big6, 1, false);
  } else if (t == 8 && s.at(Bet::Big8) > 0) {
    book.win(Bet::Big8, 1, false);
  } else if (t == 7) {
    book.lose(Bet::Big6);
    book.lose(Bet::Big8);
  }
}

// One branch at most runs, so a 6 that sets the point can't also clear it; that takes another 6 or
// a 7 on a later roll.
void phaseChange(TableState& s, int t) {
  if (t == 7) {
    s.phase = Phase::ComeOut;
    s.point = 0;
  } else if (s.phase == Phase::ComeOut && s.point == 0 && isPointNumber(t)) {
    s.phase = Phase::Point;
    s.point = t;
  } else if (s.phase == Phase::Point && t == s.point) {
    s.phase = Phase::ComeOut;
    s.point = 0;
  }
}

}  // namespace

int TableState::total() const {
  int sum = 0;
  for (int a : bets) sum += a;
  for (const auto& p : comePoints) sum += p.amount;
  for (const auto& p : dontComePoints) sum += p.amount;
  return sum;
}

bool canPlace(const TableState& s, Bet b) {
  const bool point = s.phase == Phase::Point;
  switch (b) {
    case Bet::Pass:
    case Bet::DontPass:
      return !point;
    case Bet::Come:
    case Bet::DontCome:
    case Bet::Big6:
    case Bet::Big8:
      return point;
    case Bet::Field:
      return true;
    default:
      return isProposition(b) || point;  // Place and Lay in the point phase
  }
}

bool canRemove(const TableState& s, Bet b) {
  const bool point = s.phase == Phase::Point;
  switch (b) {
    case Bet::Pass:
    case Bet::DontPass:
      return !point;
    case Bet::Come:
    case Bet::DontCome:
      return s.comeLock == 0;
    case Bet::Big6:
    case Bet::Big8:
    case Bet::Field:
      return true;
    default:
      return isProposition(b) || point;
  }
}

StepResult resolveStep(TableState& s, Step step, Dice dice) {
  StepResult r;
  StepBook book(s, r);
  const int t = dice.total();
  switch (step) {
    case Step::Field:
      field(s, book, t);
      break;
    case Step::DontCome:
      // An empty box isn't enough to skip the step, because bets that travelled earlier still wait
      // for their number or a 7.
      if (s.at(Bet::DontCome) > 0 || !s.dontComePoints.empty()) dontCome(s, book, t);
      break;
    case Step::Come:
      if (s.at(Bet::Come) > 0 || !s.comePoints.empty()) come(s, book, t);
      break;
    case Step::DontPass:
      dontPass(s, book, t);
      break;
    case Step::PassPlaceLay:
      passPlaceLay(s, book, t);
      break;
    case Step::Propositions:
      propositions(book, dice);
      break;
    case Step::Big:
      big(s, book, t);
      break;
    case Step::PhaseChange:
      phaseChange(s, t);
      break;
  }
  return r;
}

StepResult resolveRoll(TableState& s, Dice dice) {
  StepResult all;
  for (Step step : kSteps) {
    StepResult r = resolveStep(s, step, dice);
    all.paid += r.paid;
    all.settlements.insert(all.settlements.end(), r.settlements.begin(), r.settlements.end());
  }
  return all;
}

std::string_view betName(Bet b) {
  // Looked up by index(b), so the names must keep the order of the bet indices; a bet moved or
  // added there has to move or be added here too.
  static constexpr std::array<std::string_view, kBetCount> names{
      "Pass",     "Don't pass", "Come",     "Don't come", "Field",    "Place 4",
      "Place 5",  "Place 6",    "Place 8",  "Place 9",    "Place 10", "Lay 4",
      "Lay 5",    "Lay 6",      "Lay 8",    "Lay 9",      "Lay 10",   "Big 6",
      "Big 8",    "Any seven",  "Hard 4",   "Hard 10",    "Hard 6",   "Hard 8",
      "Horn 1-1", "Horn 6-6",   "Horn 1-2", "Horn 5-6",   "Any craps"};
  return names[static_cast<std::size_t>(index(b))];
}

}  // namespace games::craps
