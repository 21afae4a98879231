// The board, the pay table and the figures: how each shows the game's state.

#include <algorithm>

#include "app/amount.h"
#include "app/button.h"
#include "app/fit_text.h"
#include "games/keno/screen.h"
#include "games/keno/screen_layout.h"

namespace games::keno {

namespace {

constexpr const char* kCellFont = "system-bold";
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kYellow = engine::Color::hex(0xFFE14D);
const engine::Color kBlack = engine::Color::hex(0x111111);
// The most paying catches any row has (ten spots: 4 to 10).
constexpr int kPayRows = 7;

}  // namespace

// Style picks the label's look: 0 is white, 1 is yellow, and anything else is black, with 2 also
// raising the size from 30 to 36. The board uses 0 for unmarked looks and 1 for marked ones.
std::shared_ptr<engine::ImageButton> KenoScreen::returncell(const std::string& picture, double w,
                                                            double h, int label,
                                                            std::function<void()> handler,
                                                            int style, double x, double y) {
  auto b = engine::newButton(*root_, picture, picture, w, h, lx(x), ly(y),
                             [fn = std::move(handler)](engine::TouchEvent&) { fn(); });
  const engine::Color colour = style == 0 ? kWhite : style == 1 ? kYellow : kBlack;
  b->setLabel(std::to_string(label),
              engine::TextStyle{kCellFont, style == 2 ? 36.0 : 30.0, colour});
  b->id = std::to_string(label);
  return b;
}

std::shared_ptr<engine::ImageButton> KenoScreen::returncell2(const std::string& picture,
                                                             const std::string& pressed, double w,
                                                             double h, const std::string& id,
                                                             std::function<void()> handler,
                                                             int /*style*/, double x, double y) {
  // The handler is moved into the wrapper, which drops the touch event, so callers can pass a
  // function without arguments.
  auto b = app::createbutton2(*root_, picture, pressed, w, h, lx(x), ly(y), id,
                              [fn = std::move(handler)](engine::TouchEvent&) { fn(); });
  return b;
}

void KenoScreen::buildBoard() {
  auto board = engine::newGroup(*root_);
  board->name = "board";
  // The cells are built on the table, then gathered into the board's group.
  for (int n = 1; n <= kBoardNumbers; ++n) {
    Cell& c = cells_[static_cast<std::size_t>(n - 1)];
    const double x = layout::cellX(n), y = layout::cellY(n);
    auto press = [this, n] { pressCell(n); };
    c.group = engine::newGroup(*board);
    c.group->name = "cell" + std::to_string(n);
    c.plain = returncell("Keno/imgkeno/1/box.png", layout::kCell, layout::kCell, n, press, 0, x, y);
    c.marked =
        returncell("Keno/imgkeno/1/box.png", layout::kCell, layout::kCell, n, press, 1, x, y);
    c.drawn =
        returncell("Keno/imgkeno/1/box1.png", layout::kCell, layout::kCell, n, press, 0, x, y);
    c.caught =
        returncell("Keno/imgkeno/1/box1.png", layout::kCell, layout::kCell, n, press, 1, x, y);
    c.border = engine::newImage(*root_, "Keno/imgkeno/1/border.png", layout::kBorder,
                                layout::kBorder, lx(x), ly(y));
    c.border->hitTestable = false;
    c.catchRing = engine::newImage(*root_, "Keno/imgkeno/1/catch.png", layout::kCatchRing,
                                   layout::kCatchRing, lx(x), ly(y));
    c.catchRing->hitTestable = false;
    for (const auto& part : std::initializer_list<engine::ObjectPtr>{
             c.plain, c.marked, c.drawn, c.caught, c.border, c.catchRing}) {
      c.group->insertObject(part);
    }
    c.plain->name = "plain" + std::to_string(n);
    c.marked->name = "marked" + std::to_string(n);
    c.drawn->name = "drawn" + std::to_string(n);
    c.caught->name = "caught" + std::to_string(n);
    c.border->name = "border" + std::to_string(n);
    c.catchRing->name = "catchRing" + std::to_string(n);
    showCell(n);
  }
}

// Makes all seven rows, empty; showPayTable() fills in as many as the number of spots needs and
// blanks the rest.
void KenoScreen::buildPayTable() {
  for (int i = 0; i < kPayRows; ++i) {
    PayRow row;
    // The first row lies at -233 + 100 = -133 and the seventh at -133 + 6 * 40 = 107.
    const double y = layout::kPayFirstRowY + i * layout::kPayRowPitch;
    // The glow is made before the row's texts so that it lies behind them.
    row.glow = engine::newRect(*root_, lx(layout::kPayX), ly(y), layout::kPayW - 16,
                               layout::kPayRowPitch - 6, engine::Color::hex(0x3A1C5C));
    row.glow->cornerRadius = 10;
    row.glow->hitTestable = false;
    row.glow->name = "payGlow" + std::to_string(i + 1);
    row.catches = text("payCatch" + std::to_string(i + 1), layout::kPayCatchX, y, 25, kBlack);
    row.amount = text("payAmount" + std::to_string(i + 1), layout::kPayAmountRight, y, 25, kBlack,
                      engine::Align::Right);
    // Anchored on the right so that the amounts line up on their last digit.
    row.amount->anchorX = 1;
    payRows_.push_back(row);
  }
}

void KenoScreen::showCell(int n) {
  const Cell& c = cells_[static_cast<std::size_t>(n - 1)];
  const bool marked = game_->isSpot(n), drawn = game_->isDrawn(n);
  c.plain->visible = !marked;
  c.marked->visible = marked;
  c.drawn->visible = drawn && !marked;
  c.caught->visible = drawn && marked;
  // Three looks after a draw: a catch in a pink ring, a spot missed in its
  // gold frame on the waiting blue, a number drawn for nobody in dull red.
  c.border->visible = marked;
  c.catchRing->visible = drawn && marked;
}

void KenoScreen::showFigures() {
  app::setFitted(*credits_, app::formatAmount(game_->credits()),
                 layout::kCreditsPanelW - layout::kFigureMargin);
  app::setFitted(*bet_, std::to_string(game_->kenoBet()),
                 layout::kBetPanelW - layout::kFigureMargin);
}

// Repaints the pay table, the spots count and the prompt together, since all three depend on the
// number of spots. A shown result takes precedence over the count when the prompt is chosen, so
// clearFinishedDraw() must have reset resultShown_ before the spot prompts can return.
void KenoScreen::showInfo() {
  showPayTable();
  const auto spots = static_cast<int>(game_->spots().size());
  spotsCount_->setText(spots > 0 ? std::to_string(spots) : "");
  if (resultShown_) {
    prompt_->setText("MAKE BET OR TOUCH START");
  } else if (spots < kMinSpots) {
    prompt_->setText("MARK SPOTS");
  } else if (spots < kMaxSpots) {
    prompt_->setText("MARK SPOTS OR START");
  } else {
    prompt_->setText("CHANGE SPOTS OR START");
  }
}

void KenoScreen::showPayTable() {
  // The best catch on top, down to the fewest that pays.
  const auto spots = static_cast<int>(game_->spots().size());
  const int lowest = lowestPayingCatch(spots);
  // Ten spots pay from 4 catches, so rows = 10 - 4 + 1 = 7 and the table runs from 10 down to 4.
  // When nothing pays, lowest is 0 and every row is left blank.
  const int rows = lowest > 0 ? spots - lowest + 1 : 0;
  for (int i = 0; i < kPayRows; ++i) {
    PayRow& row = payRows_[static_cast<std::size_t>(i)];
    const int catches = spots - i;
    const bool shown = i < rows;
    // The test on shown matters when resultRow_ is 0, meaning no win: with no spots marked the
    // first row also has catches equal to 0 and would light up. Rows that are shown have at least
    // one catch, so they can't match 0.
    const bool lit = shown && catches == resultRow_;
    row.catches->setText(shown ? std::to_string(catches) : "");
    // The amount is for the current bet, so the rows go stale if the bet changes without a call
    // here.
    row.amount->setText(shown ? std::to_string(payMultiple(spots, catches) * game_->kenoBet())
                              : "");
    // Both colours are set on every pass, so a row lit for the last win goes back to black by
    // itself.
    row.catches->setColor(lit ? kYellow : kBlack);
    row.amount->setColor(lit ? kYellow : kBlack);
    row.glow->visible = lit;
  }
}

// The prompt: 500 ms on, a fade of 1000 ms, 20 ms off and back within 10 ms:
// 1530 ms. The fade takes a step every other frame, each showing the
// opacity of its step's middle: the eye sees the same fade, and the loop
// rests between the steps instead of drawing 60 frames a second while
// waiting for a bet. The steps change only the prompt, so they are steady.
void KenoScreen::blinkPrompt() {
  constexpr engine::Ms kLitMs = 500;
  prompt_->alpha = 1;
  scope().after(kLitMs, [this] { fadePrompt(); }).setSteady();
}

void KenoScreen::fadePrompt() {
  constexpr engine::Ms kFadeMs = 1000, kOffMs = 30;
  constexpr engine::Ms kStepMs = 2 * 1000 / engine::Loop::kFps;
  const engine::Ms start = scope().loop().now();
  auto step = [this, start] {
    const engine::Ms into = scope().loop().now() - start + kStepMs / 2;
    prompt_->alpha = std::max(0.0, 1 - static_cast<double>(into) / kFadeMs);
    if (prompt_->alpha > 0) return;
    promptFade_.cancel();
    scope().after(kOffMs, [this] { blinkPrompt(); }).setSteady();
  };
  step();
  promptFade_ = scope().after(kStepMs, step, 0);
  promptFade_.setSteady();
}

}  // namespace games::keno
