/*
 * Draws the bingo table and turns touches into moves of the game object, which holds the card, the
 * pot and the balance. drawBoard() throws away the previous picture and builds a new one from the
 * game's current card, keeping handles in b_ to the parts that change later. The order of the draw
 * calls is the stacking order: header, card, bet row, banners, then the result panel. Banners,
 * line overlays and the result are made hidden, so showing them later needs no new objects. Board
 * buttons go through button(), which ignores releases while the help page is up.
 */
#include "games/bingo/screen.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "app/amount.h"
#include "app/button.h"
#include "app/fit_text.h"

namespace games::bingo {

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kBlack{0, 0, 0, 1};
const engine::Color kCream = engine::Color::hex(0xFFF6E0);
const engine::Color kRed = engine::Color::hex(0xC62828);
const engine::Color kBlue = engine::Color::hex(0x1E5BB8);
const engine::Color kGold = engine::Color::hex(0xFFD54A);

// The meters' wells in the header hold this much text; longer balances
// shrink to fit.
constexpr double kMeterWidth = 90;
// The line under the result's title, inside the panel's frame.
constexpr double kResultAmountWidth = 480;

// The quit text warns of losing the bet because Game::add() has already taken the pot out of the
// stored balance, and nothing returns it when the player leaves.
app::FrameRules bingoRules() {
  app::FrameRules r;
  r.quitTitle = "Bingo";
  r.quitText =
      "If you put any bet amount then you will lose that amount.Are you sure that you want to "
      "leave this game.";
  r.quitButtons = {"Yes", "No"};
  r.confirmIndex = 1;
  r.helpShift = BingoScreen::kHelpShift;
  r.leaveTransition = {engine::Effect::SlideLeft, 300};
  return r;
}

// Labels are not hit-testable, so a touch on the words reaches whatever lies beneath them.
std::shared_ptr<engine::Text> label(engine::Group& parent, const std::string& name,
                                    const std::string& words, engine::Point at,
                                    engine::TextStyle style) {
  auto t = engine::newText(parent, words, at.x, at.y, std::move(style));
  t->name = name;
  t->hitTestable = false;
  return t;
}

}  // namespace

BingoScreen::BingoScreen(app::App& a)
    : GameScreen(a, bingoRules()), layout_(a.g.w1, a.g.h1, a.g.h) {}

void BingoScreen::build() {
  // The game must exist before newGame() and drawBoard(), since the card and the meters are read
  // from it. It works on the shared turns counter by reference, so the count carries on from one
  // visit to the next.
  game_ = std::make_unique<Game>(store(), rt().random(), g().turns);
  newGame();
}

void BingoScreen::drawBoard() {
  // The old root has to be removed while b_ still holds it; resetting b_ first would drop the
  // handle and leave nothing here to remove the old board by.
  if (b_.root) b_.root->removeSelf();
  b_ = Board{};
  b_.root = engine::newGroup(view());
  b_.root->name = "board";
  auto bg = engine::newImage(*b_.root, "Bingo/bingoimages/bingo_bg-1140x720.png", 720, 1140, g().w1,
                             g().h1);
  bg->name = "background";
  bg->hitTestable = false;
  drawHeader();
  drawCard();
  drawBetRow();
  b_.notice = banner("placeYourBet", kPlaceYourBet, 60, kRed);
  b_.creditHint = banner("creditHint", kCreditHint, 32, kBlue);
  drawResult();
  // showMeters() writes into the texts made by drawHeader(), so it can only come after it.
  showMeters();
  enableBetting(true);
}

void BingoScreen::drawHeader() {
  const Layout& L = layout_;
  auto header = engine::newImage(*b_.root, "Bingo/bingoimages/bingo_contents.png", 646, 339,
                                 L.header().x, L.header().y);
  header->name = "header";
  header->hitTestable = false;
  const std::string& font = g().textfont;
  b_.balance = label(*b_.root, "balance", "", L.balance(), {font, 35, kCream});
  b_.pot = label(*b_.root, "pot", "", L.pot(), {font, 35, kCream});
  b_.clock = label(*b_.root, "clock", GameClock::kStartText, L.clock(), {font, 40, kWhite});
  b_.called = label(*b_.root, "called", "", L.called(), {font, 60, kBlack});

  // Pause and resume share a place; one is shown at a time, while a game runs.
  b_.pause = button("Bingo/Pause_up.png", "Bingo/Pause_up.png", 84, 88, L.pause(), "pause",
                    [this] { setPaused(true); });
  b_.resume = button("Bingo/Play_up.png", "Bingo/Play_up.png", 84, 88, L.pause(), "resume",
                     [this] { setPaused(false); });
  b_.pause->visible = false;
  b_.resume->visible = false;
}

void BingoScreen::drawCard() {
  const Card& card = game_->card();
  for (int cell = 1; cell <= kCells; ++cell) {
    // Each handler captures its own cell number by value. Cells count from 1 and the array from 0,
    // so cell 25 is kept at index 24.
    auto c =
        button("Bingo/box.png", "Bingo/box.png", Layout::kCellW, Layout::kCellH, layout_.cell(cell),
               "cell" + std::to_string(cell), [this, cell] { markCell(cell); });
    c->setLabel(std::to_string(card.number(cell)), {g().textfont, 60, kWhite});
    // Cells start disabled because a fresh card is waiting for a bet, and Game::mark() refuses
    // every cell until the game runs.
    c->setEnabled(false);
    b_.cells[static_cast<std::size_t>(cell - 1)] = c;
  }
  // Marks and lines get groups of their own, made after the cells, so that whatever is added to
  // them later still lies above the numbers, with the lines above the marks.
  b_.marks = engine::newGroup(*b_.root);
  b_.lines = engine::newGroup(*b_.root);
  for (int line = 1; line <= kLineCount; ++line) {
    const Layout::LinePlace p = layout_.line(line);
    auto img = engine::newImage(*b_.lines, "Bingo/bingoline.png", p.length, Layout::kLineH, p.at.x,
                                p.at.y);
    img->rotation = p.rotation;
    img->name = "line" + std::to_string(line);
    img->hitTestable = false;
    img->visible = false;
    b_.lineOverlays[static_cast<std::size_t>(line - 1)] = img;
  }
}

void BingoScreen::drawBetRow() {
  const Layout& L = layout_;
  button("Bingo/home_off.png", "Bingo/home_on.png", 87, 96, L.home(), "home", [this] { goHome(); });
  button("Bingo/info_off.png", "Bingo/info_on.png", 87, 96, L.help(), "help",
         [this] { openHelp(); });

  const double y = L.betRowY();
  const std::string left = "Bingo/bingoimages/Left_button off.png";
  const std::string leftOn = "Bingo/bingoimages/Left_button on.png";
  const std::string right = "Bingo/bingoimages/Right_button off.png";
  const std::string rightOn = "Bingo/bingoimages/Right_button on.png";
  // Even indexes take back and odd ones add: 0 and 1 move 5 credits, 2 and 3 move 10. These are
  // the only amounts that Game::add() and takeBack() accept.
  b_.arrows[0] = button(left, leftOn, 44, 88, {L.w1 + Layout::kTakeBack5X, y}, "takeBack5",
                        [this] { moveStake(false, 5); });
  b_.arrows[1] = button(right, rightOn, 44, 88, {L.w1 + Layout::kAdd5X, y}, "add5",
                        [this] { moveStake(true, 5); });
  b_.arrows[2] = button(left, leftOn, 44, 88, {L.w1 + Layout::kTakeBack10X, y}, "takeBack10",
                        [this] { moveStake(false, 10); });
  b_.arrows[3] = button(right, rightOn, 44, 88, {L.w1 + Layout::kAdd10X, y}, "add10",
                        [this] { moveStake(true, 10); });
  // The labels lie over the arrows' inner edges; touches go through them.
  for (auto [image, x, name] :
       {std::tuple{"Bingo/bingoimages/5.png", Layout::kLabel5X, "label5"},
        std::tuple{"Bingo/bingoimages/10.png", Layout::kLabel10X, "label10"}}) {
    auto img = engine::newImage(*b_.root, image, 67, 38, L.w1 + x, y);
    img->name = name;
    img->hitTestable = false;
  }
  b_.start = button("Bingo/bingoimages/start_off.png", "Bingo/bingoimages/start_on.png", 146, 97,
                    {L.w1 + Layout::kStartX, y}, "start", [this] { pressStart(); });
}

std::shared_ptr<engine::Group> BingoScreen::banner(const std::string& name,
                                                   const std::string& words, double size,
                                                   engine::Color colour) {
  // A light plate keeps the words readable over the card; both fit the
  // narrowest content area.
  auto group = engine::newGroup(*b_.root);
  group->name = name + "Plate";
  // Everything about the plate follows from the text size: at size 60 it is 102 high with ends
  // rounded at 51, and the words get 81.6 of side padding in total.
  const double plateH = size * 1.7;
  // The plate is made before the text so that it lies behind it; its width stays 0 until the
  // fitted text can be measured.
  auto plate =
      engine::newRect(*group, g().w1, g().h1, 0, plateH, engine::Color{1, 0.98, 0.93, 0.94});
  plate->cornerRadius = plateH / 2;
  plate->stroke = colour;
  plate->strokeWidth = 3;
  plate->hitTestable = false;
  auto t = label(*group, name, words, {g().w1, g().h1}, {g().textfont, size, colour});
  const double room = g().w - 24;
  // The text is fitted first because the plate's width comes from its scaled width. Subtracting
  // the padding here leaves room for it, so the plate keeps at least 12 free on either side of the
  // content width.
  app::fitWidth(*t, room - plateH * 0.8);
  plate->setWidth(std::min(room, t->width() * t->xScale + plateH * 0.8));
  group->visible = false;
  return group;
}

void BingoScreen::drawResult() {
  const Layout& L = layout_;
  // The result is split into two groups, panel and front, so that the won lines can be placed
  // between them; both have to be shown and hidden together.
  b_.result = engine::newGroup(*b_.root);
  b_.result->name = "result";
  auto panel = engine::newImage(*b_.result, "Bingo/bingoimages/popup.png", 565, 564,
                                L.resultPanel().x, L.resultPanel().y);
  panel->name = "resultPanel";
  // The panel lies over the card: touches stop here.
  panel->onTouch = [](engine::TouchEvent&) { return true; };
  // The title, the lines and amount won and the next game's button lie above
  // the won lines, which show through the panel's glass between them.
  b_.resultFront = engine::newGroup(*b_.root);
  b_.resultFront->name = "resultFront";
  b_.resultTitle = engine::newImage(*b_.resultFront, "Bingo/bingoimages/gameover.png", 499, 275,
                                    L.resultTitle().x, L.resultTitle().y);
  b_.resultTitle->name = "resultTitle";
  b_.resultTitle->hitTestable = false;
  b_.resultAmount =
      label(*b_.resultFront, "resultAmount", "", L.resultAmount(), {g().textfont, 34, kCream});
  auto again = engine::newImage(*b_.resultFront, "Bingo/bingoimages/restart.png", 497, 184,
                                L.newGame().x, L.newGame().y);
  again->name = "newGame";
  // The next game comes as the finger touches down on the button itself:
  // the rest of its picture lies over the card's cells.
  again->onTouch = [this](engine::TouchEvent& e) {
    // Every path returns true, so a touch on this picture never falls through to the cells, even
    // when it starts no game. Only a touch that begins on the button proper, with help closed and
    // the game over, goes on to newGame().
    if (e.phase != engine::TouchPhase::Began) return true;
    if (!layout_.onNewGameButton(e.pos)) return true;
    if (help_ || game_->state() != State::Over) return true;
    app().sounds.clickfn();
    newGame();
    return true;
  };
  b_.result->visible = false;
  b_.resultFront->visible = false;
}

void BingoScreen::showResultAmount() {
  const int lines = game_->lineCount();
  std::string words = "NO LINE - THE POT IS LOST";
  // won() needs both a finished game and at least one line, so the losing words stand in all other
  // cases. One line reads "1 LINE", two read "2 LINES", each followed by the payout.
  if (game_->won()) {
    words = std::to_string(lines) + (lines == 1 ? " LINE" : " LINES") + " - YOU WIN " +
            app::formatAmount(game_->lastPayout());
  }
  b_.resultAmount->setColor(game_->won() ? kGold : kCream);
  app::setFitted(*b_.resultAmount, words, kResultAmountWidth);
}

std::shared_ptr<engine::ImageButton> BingoScreen::button(const std::string& idle,
                                                         const std::string& pressed, double w,
                                                         double h, engine::Point at,
                                                         const std::string& name,
                                                         std::function<void()> onRelease) {
  // The help check runs at release, not when the button is made, so one button works again as soon
  // as help closes. The action is moved into the handler, which keeps it for as long as the button
  // holds the handler.
  auto b = app::createbutton2(*b_.root, idle, pressed, w, h, at.x, at.y, "",
                              [this, fn = std::move(onRelease)](engine::TouchEvent&) {
                                // The board is out of view while the help page is up.
                                if (!help_) fn();
                              });
  b->name = name;
  return b;
}

void BingoScreen::showMeters() {
  b_.balance->setText(app::formatAmount(game_->balance()));
  b_.pot->setText(std::to_string(game_->pot()));
  // Fitting comes after setText() because it depends on the width of the new words.
  app::fitWidth(*b_.balance, kMeterWidth);
  app::fitWidth(*b_.pot, kMeterWidth);
}

void BingoScreen::creditsArrived(double amount) {
  // Before build() there is no game to update, and nothing is lost: the credits are already in the
  // store, and the Game constructor reads the balance from there. Afterwards the working balance
  // must be raised here, or the next write would store a total without them.
  if (!game_) return;
  game_->addStoredCredits(amount);
  showMeters();
}

// Registers a factory, so a new screen with its own game is made each time the scene is created.
// The factory keeps a reference to the app, which must outlive its use.
void registerBingo(app::App& a) {
  a.rt.scenes.registerScene(BingoScreen::kName, [&a] { return std::make_unique<BingoScreen>(a); });
}

}  // namespace games::bingo
