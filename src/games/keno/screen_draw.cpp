// One draw as the player sees it: a step every 100 ms, each new number lit
// on the board and sent down the tube as a ball, then the result 500 ms
// after the step that follows the twentieth ball. And the quick pick.

#include "app/amount.h"
#include "app/fit_text.h"
#include "games/keno/screen.h"
#include "games/keno/screen_layout.h"

namespace games::keno {

void KenoScreen::drawStep() {
  const StepResult r = game_->drawStep();
  if (r == StepResult::Drawn) {
    const auto& drawn = game_->drawnNumbers();
    const int n = drawn.back();
    showCell(n);
    dropBall(static_cast<int>(drawn.size()) - 1, n, game_->isSpot(n));
  } else if (r == StepResult::Finished) {
    drawTimer_.cancel();
    scope().after(kSettleMs, [this] { showResult(); });
  }
  showInfo();
}

void KenoScreen::dropBall(int index, int number, bool caught) {
  using namespace layout;
  auto ball = engine::newGroup(*balls_);
  ball->name = "ball" + std::to_string(index + 1);
  ball->x = lx(placeX(index));
  ball->y = ly(ballStartY(g().w1));
  engine::newImage(*ball, caught ? "Keno/imgkeno/1/pinkball.png" : "Keno/imgkeno/1/yellowball.png",
                   kBallW, kBallH, 0, 0)
      ->hitTestable = false;
  auto label = engine::newText(*ball, std::to_string(number), 0, 1,
                               engine::TextStyle{"biting my nails", 30, engine::Color{0, 0, 0, 1}});
  label->hitTestable = false;
  ball->hitTestable = false;
  // The glass stays in front of every ball.
  tube_->toFront();

  const double place = ly(placeY(index));
  engine::TweenSpec fall;
  fall.time = kFallMs;
  fall.y = place + 30;
  fall.easing = engine::Easing::InQuad;
  fall.onComplete = [this, ball, place] {
    app().sounds.clickfn();
    engine::TweenSpec up;
    up.time = kBounceMs;
    up.y = place - 30;
    up.easing = engine::Easing::OutQuad;
    up.onComplete = [this, ball, place] {
      engine::TweenSpec settle;
      settle.time = kBounceMs;
      settle.y = place + 6;
      settle.easing = engine::Easing::InOutQuad;
      settle.onComplete = [this] { app().sounds.clickfn(); };
      scope().tween(ball, settle);
    };
    scope().tween(ball, up);
  };
  scope().tween(ball, fall);
}

void KenoScreen::showResult() {
  const Settlement s = game_->settleDraw();
  marked1_->setText(std::to_string(s.catches));
  resultShown_ = true;
  resultRow_ = s.won() ? s.catches : 0;
  app::setFitted(*win_, s.won() ? app::formatAmount(s.paid) : "",
                 layout::kWinPanelW - layout::kFigureMargin);
  showFigures();
  showInfo();
  if (!s.won()) {
    scope().after(kLossRefreshMs, [this] {
      if (!resultShown_) return;
      win_->setText("");
      showFigures();
    });
  }
  if (!s.saved) notSavedAlert();
}

void KenoScreen::pickStep() {
  const PickStep step = game_->quickPickStep();
  if (step.added > 0) showCell(step.added);
  if (step.done) pickTimer_.cancel();
  showInfo();
}

}  // namespace games::keno
