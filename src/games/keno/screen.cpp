/*
 * Builds the Keno table and turns taps into moves of the game object, which holds the spots, bet,
 * credits and draw state. A press first clears a finished draw from both game and board, then asks
 * the game for the move and repaints from its answer. Draws and quick picks run on repeating
 * timers of the screen's scope, one step a tick. Flags for leaving and for an open quit question
 * keep late taps from acting, and a result the store refused is tried again on the way out.
 */
#include "games/keno/screen.h"

#include "app/amount.h"
#include "app/button.h"
#include "games/keno/help.h"
#include "games/keno/screen_layout.h"

namespace games::keno {

namespace {

constexpr const char* kNotSaved = "Your credits could not be saved. Please try again.";
constexpr const char* kFont = "biting my nails";

app::FrameRules kenoRules() {
  app::FrameRules r;
  r.quitTitle = "Keno";
  r.quitText = "Do you want to leave the current game?";
  r.quitButtons = {"Cancel", "OK"};
  // Alert buttons count from 1, so 2 is "OK".
  r.confirmIndex = 2;
  r.backDelayMs = 100;
  r.helpShift = 5000;
  r.sideways = true;
  r.leaveTransition = {engine::Effect::Fade, 500};
  return r;
}

}  // namespace

KenoScreen::KenoScreen(app::App& a) : GameScreen(a, kenoRules()) {}

void KenoScreen::build() {
  // Comes before the builders, since buildBoard paints each cell by asking the game about its
  // number.
  game_ = std::make_unique<KenoGame>(store(), rt().random(), rt().clock);
  sound1_ = rt().audio().load("sounds/Button Off.mp3");
  g().sound1 = sound1_;  // shared: the Craps help plays it once Keno has loaded it
  soundOn_ = app().sounds.on();

  // One group holds the landscape table; turned a quarter to the left about
  // the bottom-left corner, its (x, y) lands on the portrait (y, h - x).
  root_ = engine::newGroup(view());
  root_->name = "table";
  root_->y = g().h;
  root_->rotation = -90;
  auto back = engine::newImage(*root_, "Keno/imgkeno/1/bg1.png", layout::kBackW, layout::kBackH,
                               lx(0), ly(0));
  back->name = "background";
  back->hitTestable = false;
  auto contents = engine::newImage(*root_, "Keno/imgkeno/1/keno_gamescreen_contents.png",
                                   layout::kDesignW, layout::kDesignH, lx(0), ly(0));
  contents->name = "contents";
  contents->hitTestable = false;

  buildFigures();
  buildPayTable();
  buildBoard();
  balls_ = engine::newGroup(*root_);
  balls_->name = "tubeBalls";
  // The clip ends at the tube's bottom edge, its centre plus half its height. The tube is added
  // after the balls, so it is painted over them.
  balls_->clip =
      engine::RectF{lx(layout::kTubeX - layout::kTubeW / 2), ly(layout::kBallsClipTop),
                    layout::kTubeW, layout::kTubeY + layout::kTubeH / 2 - layout::kBallsClipTop};
  tube_ = engine::newImage(*root_, "Keno/imgkeno/1/cylinder.png", layout::kTubeW, layout::kTubeH,
                           lx(layout::kTubeX), ly(layout::kTubeY));
  tube_->name = "tube";
  tube_->hitTestable = false;
  buildButtons();

  prompt_->setText("MARK SPOTS");
  showFigures();
  showInfo();
}

void KenoScreen::buildFigures() {
  const engine::Color cream = engine::Color::hex(0xFFF6E0);
  win_ = text("win", layout::kWinX, layout::kFigureY, 35, engine::Color::hex(0xFFD54A));
  credits_ =
      text("credits", layout::kCreditsRight, layout::kFigureY, 25, cream, engine::Align::Right);
  // Anchored at the right edge, so a longer amount grows to the left inside its panel.
  credits_->anchorX = 1;
  bet_ = text("bet", layout::kBetX, layout::kFigureY, 30, cream);
  spotsCount_ = text("spots", layout::kSpotsX + layout::kInfoValueDx, layout::kInfoY, 30, cream);
  marked1_ = text("marked1", layout::kCatchX + layout::kInfoValueDx, layout::kInfoY, 30, cream);
  prompt_ = text("prompt", layout::kPromptX, layout::kInfoY, 30, engine::Color::hex(0xFFD54A));
}

// Makes an empty line of text at an offset from the middle of the table. It ignores touches, so a
// tap on a figure isn't taken by the text.
std::shared_ptr<engine::Text> KenoScreen::text(const std::string& name, double x, double y,
                                               double size, engine::Color colour,
                                               engine::Align align) {
  engine::TextStyle style{kFont, size, colour, align};
  auto t = engine::newText(*root_, "", lx(x), ly(y), style);
  t->name = name;
  t->hitTestable = false;
  return t;
}

void KenoScreen::buildButtons() {
  using namespace layout;
  auto help = returncell2(
      "Keno/imgkeno/info_off.png", "Keno/imgkeno/info_on.png", kRoundW, kRoundH, "help",
      [this] { openKenoHelp(); }, 2, kHelpX, kButtonY);
  help->name = "help";
  auto home = returncell2(
      "Keno/imgkeno/home_off.png", "Keno/imgkeno/home_on.png", kRoundW, kRoundH, "home",
      [this] { goHome(); }, 2, kHomeX, kButtonY);
  home->name = "home";
  struct Wide {
    const char* name;
    const char* idle;
    const char* pressed;
    double x;
    void (KenoScreen::*press)();
  };
  for (const Wide& b : {
           Wide{"quickpick", "Keno/imgkeno/1/quickpick.png", "Keno/imgkeno/1/quickpick_ON.png",
                kQuickPickX, &KenoScreen::pressQuickPick},
           Wide{"erase", "Keno/imgkeno/1/erace.png", "Keno/imgkeno/1/erace_ON.png", kEraseX,
                &KenoScreen::pressErase},
           Wide{"raisebet", "Keno/imgkeno/1/bet.png", "Keno/imgkeno/1/bet_ON.png", kBetButtonX,
                &KenoScreen::pressBet},
           Wide{"start", "Keno/imgkeno/1/start.png", "Keno/imgkeno/1/start_ON.png", kStartX,
                &KenoScreen::pressStart},
       }) {
    // The member pointer is copied into the handler because the list `b` refers to is gone once
    // the loop ends, while the button lives on.
    auto button = returncell2(
        b.idle, b.pressed, kWideW, kWideH, b.name, [this, press = b.press] { (this->*press)(); }, 2,
        b.x, kButtonY);
    button->name = b.name;
  }
}

void KenoScreen::enter() {
  GameScreen::enter();
  // One call is enough: blinkPrompt and fadePrompt schedule each other through the scope. A second
  // chain would share promptFade_ and overwrite the timer the first still has to cancel.
  blinkPrompt();
}

void KenoScreen::playSound1() {
  if (soundOn_) rt().audio().play(sound1_, 0);
}

// The game forgets the drawn numbers first, so showCell finds them undrawn. resultRow_ is zeroed
// before showPayTable, or the winning row would stay lit. The prompt is left to the caller's
// showInfo, which reads resultShown_.
bool KenoScreen::clearFinishedDraw() {
  if (!game_->clearFinished()) return false;
  for (int n = 1; n <= kBoardNumbers; ++n) showCell(n);
  balls_->clear();
  win_->setText("");
  resultShown_ = false;
  resultRow_ = 0;
  showPayTable();
  showFigures();
  return true;
}

void KenoScreen::pressStart() {
  if (leaving_) return;
  playSound1();
  // Must come before playfn, which clears a finished draw itself; after that this would find
  // nothing to clear and leave the old balls and cells on show.
  clearFinishedDraw();
  const Start r = game_->playfn();
  // Before the switch, because it writes the prompt that a started draw then blanks.
  showInfo();
  switch (r) {
    case Start::Started:
      // A count of 0 repeats the step until the timer is cancelled.
      prompt_->setText("");
      drawTimer_ = scope().after(
          kStepMs, [this] { drawStep(); }, 0);
      break;
    case Start::NoBet:
      alert("Casino", "Bring some credits first!You cannot proceed with bet-0.", {"OK"});
      break;
    case Start::NotSaved:
      notSavedAlert();
      break;
    case Start::TooFewSpots:
    case Start::Ignored:
      break;
  }
}

// The bet goes from 10 back to 1, returning the other credits. showInfo is needed as well as
// showFigures because the pay table shows amounts for the bet: five of five spots pays 500 at bet
// 1 and 1000 at bet 2.
void KenoScreen::pressBet() {
  if (leaving_) return;
  playSound1();
  if (quitOpen_) return;
  clearFinishedDraw();
  game_->raiseBet();
  showFigures();
  showInfo();
}

void KenoScreen::pressErase() {
  if (leaving_) return;
  playSound1();
  if (quitOpen_) return;
  clearFinishedDraw();
  // False while a draw or quick pick is running, which leaves the marks as they are.
  if (game_->eraseSpots()) {
    for (int n = 1; n <= kBoardNumbers; ++n) showCell(n);
    marked1_->setText("");
  }
  showInfo();
}

void KenoScreen::pressQuickPick() {
  if (leaving_) return;
  playSound1();
  if (quitOpen_) return;
  clearFinishedDraw();
  // A full board also answers true but stays ready, so the timer starts only when the game has
  // gone busy and has spots to add.
  if (game_->quickPick() && !game_->ready()) {
    pickTimer_ = scope().after(
        kPickMs, [this] { pickStep(); }, 0);
  }
  showInfo();
}

void KenoScreen::pressCell(int n) {
  // Checked before the click, so a tap on the board during a draw is silent as well as ignored.
  if (leaving_ || quitOpen_ || game_->kenoState() == KenoState::Busy) return;
  clearFinishedDraw();
  playSound1();
  // With ten spots marked, a tap on one of them still unmarks it; only an eleventh is refused.
  if (game_->toggleSpot(n) == Toggle::Refused) {
    alert("Casino Keno Game", "You can choose only 10 numbers.", {"OK"});
  }
  showCell(n);
  showInfo();
}

void KenoScreen::goHome() {
  // The fade away takes 500 ms; the table is still there to tap meanwhile.
  if (leaving_) return;
  leaving_ = true;
  playSound1();
  leave();
}

void KenoScreen::onLeave() {
  // Only a settled draw whose result the store refused is owed; a draw
  // still running is dropped, and the bet was never taken.
  scope().cancel();
  // Written before the score is updated, so a result that was still owed can be counted in it.
  game_->saveOwed();
  app().sounds.updateScorefn();
}

void KenoScreen::exit() {
  GameScreen::exit();
  // However the screen goes, a result the store refused gets one more try.
  if (game_) game_->saveOwed();
}

void KenoScreen::onBackKey() {
  if (quitOpen_) return;
  // Stops a second question from opening, and holds off the bet, erase, quick pick and cells until
  // either button is pressed.
  quitOpen_ = true;
  alert(rules().quitTitle, rules().quitText, rules().quitButtons, [this](int i) {
    quitOpen_ = false;
    if (i == rules().confirmIndex) goHome();
  });
}

void KenoScreen::openKenoHelp() {
  if (leaving_) return;
  playSound1();
  if (rt().scenes.overlay()) return;
  openHelp(kHelpName);
}

void KenoScreen::overlayEnded(const std::string& overlay) {
  GameScreen::overlayEnded(overlay);
  // The stored balance may have changed under the overlay. Credits become that balance less the
  // bet: 100 stored with a bet of 5 shows 95. A bet above the balance is lowered to fit.
  game_->refreshCredits();
  showFigures();
  app().sounds.updateScorefn();
}

// The amount goes unused: the balance is read again from the store instead of being added to, so
// an arrival can't count twice. The game is null until build has run.
void KenoScreen::creditsArrived(double) {
  if (!game_) return;
  game_->refreshCredits();
  showFigures();
}

// Keeps one alert open at a time, however often the save fails meanwhile.
void KenoScreen::notSavedAlert() {
  if (notSavedOpen_) return;
  notSavedOpen_ = true;
  alert("Keno", kNotSaved, {"OK"}, [this](int) { notSavedOpen_ = false; });
}

// The factories hold the app by reference, so it must outlive the scene registry's use of them.
// Each call makes a new screen, and with it a new game with no spots marked.
void registerKeno(app::App& a) {
  auto& scenes = a.rt.scenes;
  scenes.registerScene(KenoScreen::kSceneName, [&a] { return std::make_unique<KenoScreen>(a); });
  scenes.registerScene(KenoScreen::kHelpName, [&a] { return std::make_unique<HelpScreen>(a); });
}

}  // namespace games::keno
