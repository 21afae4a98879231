// One game on the screen: the pot, the start, the calls and the clock, the
// marks and lines, pause, help, the end and the next game.
#include <iostream>

#include "app/amount.h"
#include "app/button.h"
#include "games/bingo/screen.h"

namespace games::bingo {

namespace {

constexpr const char* kNotSaved = "Your credits could not be saved. Please try again.";
constexpr double kDimmed = 0.45;
constexpr double kMarkedNumberSize = 46;

const engine::Color kBlack{0, 0, 0, 1};

void enable(engine::ImageButton& b, bool on) {
  b.setEnabled(on);
  b.alpha = on ? 1.0 : kDimmed;
}

}  // namespace

void BingoScreen::newGame() {
  // The timers and the frame listener go before drawBoard(), because their callbacks write to the
  // widgets in b_ and would otherwise act on the next game's board.
  for (engine::Timer* t : {&ticks_, &calls_, &notice_}) t->cancel();
  drawing_.remove();
  paused_ = false;
  if (game_->newGame()) app().svc().dailyAppLib.showBanner();
  app().sounds.updateScorefn();
  drawBoard();
}

void BingoScreen::enableBetting(bool on) {
  for (const auto& a : b_.arrows) enable(*a, on);
  enable(*b_.start, on);
}

// A refused addition raises the credit hint only when the balance is under 9 and nothing is
// staked: with 7 credits and an empty pot it shows, with 7 credits and 5 in the pot it does not.
void BingoScreen::moveStake(bool add, int amount) {
  app().sounds.clickfn();
  const Move m = add ? game_->add(amount) : game_->takeBack(amount);
  showMeters();
  if (m == Move::NotSaved) {
    notSaved();
  } else if (add && m == Move::Refused && game_->balance() < kCreditHintBelow &&
             game_->pot() == 0) {
    b_.creditHint->visible = true;
  }
}

void BingoScreen::pressStart() {
  // A press outside Waiting is dropped, so the clock and the frame listener cannot be set up again
  // for a game already running.
  if (game_->state() != State::Waiting) return;
  app().sounds.clickfn();
  switch (game_->start()) {
    case Start::Started:
      b_.called->visible = false;
      // The hint has done its work once a game is under way.
      b_.creditHint->visible = false;
      enableBetting(false);
      for (const auto& c : b_.cells) c->setEnabled(true);
      b_.pause->visible = true;
      ticks_ = scope().after(
          kTickMs, [this] { clockTick(); }, GameClock::kTicks);
      drawing_ = scope().onFrame([this](engine::Ms) { drawFrame(); });
      break;
    case Start::NoPot:
      // With 9 credits a bet of 5 is still possible, so the player is asked
      // for one rather than told to get credits.
      if (game_->balance() >= kCreditHintBelow) {
        showNotice();
      } else {
        b_.creditHint->visible = true;
      }
      break;
    case Start::Closed:
      break;
  }
}

void BingoScreen::showNotice() {
  b_.notice->visible = true;
  b_.notice->toFront();
  enable(*b_.start, false);
  // Start stays disabled for the 1.5 seconds of the notice. The state is checked again afterwards,
  // so only a game still waiting gets its button back.
  notice_ = scope().after(kNoticeMs, [this] {
    b_.notice->visible = false;
    if (game_->state() == State::Waiting) enable(*b_.start, true);
  });
}

void BingoScreen::drawFrame() {
  // setPaused() holds the ticks_ and calls_ timers, but this runs from a frame listener and has to
  // look at the flag itself.
  if (paused_) return;
  if (!game_->drawStep()) return;
  drawing_.remove();
  // The first number is called at once and the timer brings the others, three seconds apart, hence
  // kMaxCalls - 1 repeats.
  showCall(game_->call());
  calls_ = scope().after(
      kCallMs, [this] { showCall(game_->call()); }, Game::kMaxCalls - 1);
}

void BingoScreen::showCall(std::optional<int> number) {
  if (!number) return;
  b_.called->setText(std::to_string(*number));
  b_.called->visible = true;
  // Each new number pops into the well, so the eye catches the call.
  b_.called->xScale = b_.called->yScale = 0.4;
  engine::TweenSpec pop;
  pop.time = 250;
  pop.xScale = pop.yScale = 1.0;
  pop.easing = engine::Easing::OutBack;
  scope().tween(b_.called, pop);
}

void BingoScreen::clockTick() {
  // The order matters on the last tick: the clock text and any finished lines are put up before
  // endGame() brings the result to the front.
  const bool ended = game_->tick();
  b_.clock->setText(game_->clock().text());
  showLines();
  if (ended) endGame();
}

void BingoScreen::markCell(int cell) {
  app().sounds.clickfn();
  if (!game_->mark(cell)) return;
  showMarked(cell);
  showLines();
}

void BingoScreen::showMarked(int cell) {
  const engine::Point at = layout_.cell(cell);
  auto mark = engine::newGroup(*b_.marks);
  auto img =
      engine::newImage(*mark, "Bingo/box_on.png", Layout::kCellW, Layout::kCellH, at.x, at.y);
  img->name = "marked" + std::to_string(cell);
  // A marked cell takes its touches itself: nothing more can happen to it.
  img->onTouch = [](engine::TouchEvent&) { return true; };
  // Smaller than the unmarked cells' numbers, so that two digits stay on the
  // dauber's dot.
  auto number = engine::newText(*mark, std::to_string(game_->card().number(cell)), at.x, at.y,
                                {g().textfont, kMarkedNumberSize, kBlack});
  number->hitTestable = false;
}

void BingoScreen::showLines() {
  const LineSet lines = game_->shownLines();
  for (int line = 1; line <= kLineCount; ++line) {
    if (hasLine(lines, line)) b_.lineOverlays[static_cast<std::size_t>(line - 1)]->visible = true;
  }
}

void BingoScreen::endGame() {
  calls_.cancel();
  drawing_.remove();
  paused_ = false;
  for (const auto& c : b_.cells) c->setEnabled(false);
  b_.pause->visible = false;
  b_.resume->visible = false;
  b_.called->visible = false;
  showMeters();
  const bool won = game_->won();
  if (won) {
    app().sounds.levelwinsoundfn();
  } else {
    app().sounds.levellosesoundfn();
  }
  b_.resultTitle->path = won ? "Bingo/bingoimages/gamewin.png" : "Bingo/bingoimages/gameover.png";
  showResultAmount();
  b_.result->visible = true;
  b_.result->toFront();
  // The won lines glow above the panel's glass, the title and button above them.
  b_.lines->toFront();
  b_.resultFront->visible = true;
  b_.resultFront->toFront();
  app().sounds.updateScorefn();
  if (game_->balanceUnsaved()) notSaved();
}

void BingoScreen::setPaused(bool paused) {
  // Asking for the current state again changes nothing. A pause during the draw comes before this
  // game's calls_ timer exists; drawFrame() then holds back the first call.
  if (game_->state() != State::Running || paused == paused_) return;
  paused_ = paused;
  for (engine::Timer* t : {&ticks_, &calls_}) {
    if (paused) {
      t->pause();
    } else {
      t->resume();
    }
  }
  b_.pause->visible = !paused;
  b_.resume->visible = paused;
}

void BingoScreen::openHelp() {
  if (help_) return;
  const double w1 = g().w1, h1 = g().h1;
  // The board is moved 2000 units aside rather than hidden, and closeHelp() takes back the same
  // amount. The help_ checks in both keep the shift balanced; opening twice would otherwise move
  // it by 4000.
  b_.root->x += kHelpShift;
  help_ = engine::newGroup(view());
  help_->name = "helpPage";
  auto bg = engine::newImage(*help_, "Bingo/bingoimages/bingo_bg-1140x720.png", 720, 1140, w1, h1);
  bg->name = "helpBackground";
  auto page = engine::newImage(*help_, "Bingo/info_screen.png", 720, 1140, w1, h1);
  page->name = "helpText";
  // The page covers the screen; touches go no further.
  page->onTouch = [](engine::TouchEvent&) { return true; };
  const engine::Point at = layout_.helpClose();
  auto close =
      app::createbutton2(*help_, "Bingo/bingoimages/close.png", "Bingo/bingoimages/close_on.png",
                         87, 96, at.x, at.y, "", [this](engine::TouchEvent&) { closeHelp(); });
  close->name = "helpClose";
}

void BingoScreen::closeHelp() {
  if (!help_) return;
  help_->removeSelf();
  help_.reset();
  b_.root->x -= kHelpShift;
}

void BingoScreen::goHome() {
  app().sounds.clickfn();
  leave();
}

void BingoScreen::onBackKey() {
  // The game goes on while the question is open.
  if (asking_) return;
  asking_ = true;
  const auto& r = rules();
  alert(r.quitTitle, r.quitText, r.quitButtons, [this](int i) {
    // Cleared whatever the answer, so that the back key can ask again if the player stays.
    asking_ = false;
    if (i == rules().confirmIndex) goHome();
  });
}

void BingoScreen::onLeave() {
  // Nothing of the game runs during the slide away; the pot is lost.
  scope().cancel();
  if (!game_->saveBalance()) std::cerr << "bingo: a payout could not be stored\n";
}

void BingoScreen::notSaved() {
  // Several failed stake moves in a row share one alert until it is dismissed.
  if (notSavedOpen_) return;
  notSavedOpen_ = true;
  alert("Bingo", kNotSaved, {"OK"}, [this](int) { notSavedOpen_ = false; });
}

}  // namespace games::bingo
