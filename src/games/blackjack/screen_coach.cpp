// The coach at the table: with `coach` on, each decision the player faces is
// worked out off the loop, on every card seen this round, and a line below
// the buttons lists the moves with their values, best first. The free
// insurance is simply taken. The opening decision is known at the deal's
// tap: it is worked out while the cards slide in and shown once they are
// down. A pair's opening and a split hand's first decision come from the
// build's table; while the player looks at them, the coach works them out
// all the same, so that the split hands' later decisions find most of
// their work done.
#include <memory>

#include "app/coach.h"
#include "app/fit_text.h"
#include "games/blackjack/screen.h"
#include "games/blackjack/trainer.h"

namespace games::blackjack {

namespace {

const engine::Color kTeal = engine::Color::hex(0x7FF2E2);
constexpr double kCoachSize = 24;
// The line keeps this far clear of the area's sides.
constexpr double kCoachMargin = 24;

// What tells one decision from the next: the cards of every hand, whose
// turn it is and what the player may do.
std::vector<int> signature(const Decision& d) {
  std::vector<int> out{d.handTurn, d.mayDouble, d.maySplit, d.hand1Doubled, d.up.number};
  for (const Hand* h : {&d.cards, &d.hand1, &d.hand2}) {
    out.push_back(-1);
    for (const Card& c : *h) out.push_back(c.number);
  }
  return out;
}

// One decision worked out; the job owns it, so the loop never shares it with
// the worker. The solver is shared between jobs, which run one at a time.
struct CoachJob {
  std::shared_ptr<Solver> solver;
  Decision decision;
  bool live = false;  // past the build's table: a warm-up
  bool prepared = false;
  std::vector<Option> options;

  bool step() {
    if (!prepared) {
      solver->openingTable(!live);
      solver->prepare(decision);
      prepared = true;
      return false;
    }
    if (!solver->step()) return false;
    options = solver->result();
    return true;
  }
};

}  // namespace

void BlackjackScreen::drawCoach() {
  const engine::Point at = layout_.coach();
  r_.coach =
      engine::newText(*r_.root, "", at.x, at.y, engine::TextStyle{g().textfont, kCoachSize, kTeal});
  r_.coach->name = "coach";
  r_.coach->hitTestable = false;
  r_.coach->visible = false;
}

double BlackjackScreen::coachRoom() const {
  return 2 * layout_.w1 - 2 * kCoachMargin;
}

void BlackjackScreen::coachDeal() {
  if (!app::coachOn(store())) return;
  const Card& first = cardByNumber(nextDeck_.at(0));
  const Card& up = cardByNumber(nextDeck_.at(1));
  const Card& second = cardByNumber(nextDeck_.at(2));
  // An ace up asks about insurance first, and a natural leaves no decision.
  if (up.isAce() || isNatural(first, second)) return;
  // The moves as the table will offer them; should the deal bring another
  // decision after all, the coach works that one out instead.
  Decision d;
  d.up = up;
  d.cards = {first, second};
  d.mayDouble = table_->balance() > table_->currentBet();
  d.maySplit = d.mayDouble && first.name == second.name;
  startCoach(d);
}

void BlackjackScreen::syncCoach() {
  if (!app::coachOn(store())) return;
  if (table_->insuranceOffered()) {
    stopCoachWork();
    app::setFitted(*r_.coach, kInsuranceAdvice, coachRoom());
    r_.coach->visible = true;
    return;
  }
  const auto decision = decisionAt(*table_);
  if (!decision) {
    stopCoachWork();
    r_.coach->visible = false;
    return;
  }
  if (signature(*decision) != coachAsked_) {
    startCoach(*decision);
  } else if (!r_.coach->visible && !coachOptions_.empty()) {
    showCoach(coachOptions_);  // worked out while the deal's cards slid in
    warmCoach(*decision);
  }
}

void BlackjackScreen::stopCoachWork() {
  coachWork_.cancel();
  coachWarmUp_.cancel();
  coachAsked_.clear();
  coachOptions_.clear();
}

void BlackjackScreen::startCoach(const Decision& decision) {
  stopCoachWork();
  coachAsked_ = signature(decision);
  r_.coach->visible = false;
  auto job = std::make_shared<CoachJob>();
  job->solver = coachSolver_;
  job->decision = decision;
  coachWork_ = rt().worker().start(
      scope(), [job] { return job->step(); },
      [this, job] {
        coachOptions_ = job->options;
        // Before the deal's cards are down the table has no decision yet.
        if (decisionAt(*table_)) {
          showCoach(coachOptions_);
          warmCoach(job->decision);
        }
      });
}

void BlackjackScreen::warmCoach(const Decision& decision) {
  const bool tabled = (decision.handTurn == 0 && decision.maySplit) ||
                      (decision.handTurn == 1 && decision.hand1.size() == 2);
  if (!tabled) return;
  // Once the last card has come to rest: the work is long, and the frames
  // of the cards' slide should not share their time with it.
  scope().after(2 * kSlideMs, [this, decision] {
    if (signature(decision) != coachAsked_ || coachWarmUp_.pending()) return;
    startWarmUp(decision);
  });
}

void BlackjackScreen::startWarmUp(const Decision& decision) {
  auto job = std::make_shared<CoachJob>();
  job->solver = coachSolver_;
  job->decision = decision;
  job->live = true;
  // Its answer is the table's; only the memos it leaves matter. The next
  // decision's start cancels it, keeping what it has worked out so far.
  coachWarmUp_ = rt().worker().start(
      scope(), [job] { return job->step(); }, [] {});
}

void BlackjackScreen::showCoach(const std::vector<Option>& options) {
  if (options.empty() || !app::coachOn(store())) return;
  app::setFitted(*r_.coach, coachLine(options), coachRoom());
  r_.coach->visible = true;
}

void BlackjackScreen::stopCoach() {
  stopCoachWork();
  coachWork_ = {};
  coachWarmUp_ = {};
  // The next round's deck owes nothing to this one's: a fresh solver, and
  // the old one's memos (a split round's run to a hundred megabytes) go
  // with the last job that holds it.
  coachSolver_ = std::make_shared<Solver>();
}

}  // namespace games::blackjack
