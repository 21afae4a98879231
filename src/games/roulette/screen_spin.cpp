#include "games/roulette/payout.h"

#include "app/fit_text.h"
#include "games/roulette/screen.h"
#include "games/roulette/wheel.h"

namespace games::roulette {

namespace {
const engine::Color kInk = engine::Color::hex(0x16181C);
}  // namespace

void RouletteScreen::spin() {
  if (resultbool_ != 0 || !spinButton_->enabled()) return;
  const auto pocket = table_->drawPocket();
  if (!pocket) return;
  resultbool_ = 1;
  prompt_->visible = false;
  setEnabled(*spinButton_, false);
  setEnabled(*undoButton_, false);
  for (auto& b : chipButtons_) setEnabled(*b, false);
  setArming(Arming::None, 0);
  shade(true);

  // The copy turns over the wheel and, three whole turns later, stops just
  // as the wheel below it lies; the ball, drawn at the top pocket, runs two
  // laps the other way.
  const engine::Point at = layout_.wheel();
  if (wheelCopy_) wheelCopy_->removeSelf();
  wheelCopy_ = engine::newImage(*wheelLayer_, "Roulette/rltimg/wheel 1.png", Layout::kWheelW,
                                Layout::kWheelH, at.x, at.y);
  wheelCopy_->name = "wheelSpin";
  wheelCopy_->hitTestable = false;
  // The copy covers the wheel exactly; the wheel below need not be drawn.
  wheelLayer_->children().front()->visible = false;
  engine::TweenSpec turn;
  turn.time = kWheelMs, turn.rotation = kWheelTurn, turn.easing = engine::Easing::OutQuad;
  scope().tween(wheelCopy_, turn);

  // The ball sits at the top pocket of a group that turns about the wheel's
  // centre: only the ball itself is redrawn turned, not a wheel-sized sheet.
  ball_ = engine::newGroup(*wheelLayer_);
  ball_->x = at.x, ball_->y = at.y;
  ball_->name = "ball";
  ball_->hitTestable = false;
  // It runs its laps on the track and drops into the pockets as it slows.
  auto ballImage =
      engine::newImage(*ball_, "Roulette/rltimg/round ball 1.png", 24, 24, 0, -kBallTrack);
  ballImage->hitTestable = false;
  engine::TweenSpec laps;
  laps.time = kBallLapsMs, laps.rotation = kBallLaps;
  ballTween_ = scope().tween(ball_, laps);

  scope().after(kBallLapsMs, [this] { selection(); });
  scope().after(kShowNumberMs, [this] { shownum(); });
  scope().after(kNewGameMs, [this] { newgame(); });
}

void RouletteScreen::selection() {
  // From exactly where the laps end, on to the drawn pocket.
  ballTween_.cancel();
  ball_->rotation = kBallLaps;
  engine::TweenSpec rest;
  rest.time = kSettleMs, rest.rotation = ballFinalAngle(table_->drawn()->index);
  rest.easing = engine::Easing::OutQuad;
  ballTween_ = scope().tween(ball_, rest);
  engine::TweenSpec drop;
  drop.time = kSettleMs * 3 / 5, drop.y = -kBallOrbit, drop.easing = engine::Easing::InQuad;
  scope().tween(ball_->children().front(), drop);
  clearChips();
}

void RouletteScreen::shownum() {
  ballTween_.cancel();
  const int number = table_->drawn()->number;
  ball_->rotation = ballFinalAngle(table_->drawn()->index);
  ball_->children().front()->y = -kBallOrbit;
  wheelCopy_->rotation = kWheelTurn;
  const engine::Point at = layout_.wheel();
  face_ = engine::newImage(*wheelLayer_, "Roulette/rltimg/wheel_new.png", Layout::kWheelW,
                           Layout::kWheelH, at.x, at.y);
  face_->name = "numberFace";
  face_->hitTestable = false;
  number_ = engine::newText(*wheelLayer_, std::to_string(number), at.x, at.y,
                            engine::TextStyle{g().textfont, 80, kInk});
  number_->name = "number";
  number_->hitTestable = false;

  const auto result = table_->settleSpin(number);
  const bool won = result && result->won;
  if (won) app::setFitted(*stakeText_, "$0", Layout::kAmountRoom);
  const Layout& L = layout_;
  auto popup = engine::newImage(
      *popupLayer_, won ? "Roulette/images/win_popup.png" : "Roulette/images/lost_popup.png",
      Layout::kPopupW, Layout::kPopupH, L.popup().x, L.popup().y);
  popup->name = won ? "winPopup" : "lostPopup";
  popup->hitTestable = false;
  popup->xScale = popup->yScale = 0.7;
  engine::TweenSpec grow;
  grow.time = 220, grow.xScale = 1.0, grow.yScale = 1.0, grow.easing = engine::Easing::OutBack;
  scope().tween(popup, grow);
}

void RouletteScreen::newgame() {
  popupLayer_->clear();
  if (face_) face_->removeSelf();
  face_.reset();
  if (ball_) ball_->removeSelf();
  ball_.reset();
  if (number_) number_->removeSelf();
  number_.reset();
  resultbool_ = 0;
  setArming(Arming::Placed, kChipValues[0]);
  table_->newgame();
  enabledfn();
  shade(false);
  app::setFitted(*stakeText_, "$0", Layout::kAmountRoom);
}

void RouletteScreen::shade(bool spinning) {
  for (auto& s : shades_) s->visible = false;
  if (!spinning) return;
  // Every number but zero is shaded, then the covered ones stand out again.
  for (int n = 1; n <= 36; ++n) shades_[static_cast<std::size_t>(n)]->visible = true;
  for (int n : table_->wager().covered) {
    if (n >= 1 && n <= 36) shades_[static_cast<std::size_t>(n)]->visible = false;
  }
}

}  // namespace games::roulette
