/*
 * Puts the roulette table on screen and links its controls to the Table object, which keeps the
 * stake and the balance. The view is built once, from back to front, with separate groups for the
 * wheel, the chips and the popups so that later additions keep their depth. A chip button passes
 * on its value and a tap on the board passes on the index of a spot; that index refers to the same
 * list everywhere. The home button and the back key share one way out, where a stake on the table
 * decides both whether the player is asked and what happens to the money.
 */
#include "games/roulette/screen.h"

#include "app/amount.h"
#include "app/button.h"
#include "app/fit_text.h"
#include "games/roulette/help.h"
#include "games/roulette/payout.h"

namespace games::roulette {

namespace {

const engine::Color kCream = engine::Color::hex(0xFFF6E0);
const engine::Color kGold = engine::Color::hex(0xE3B341);
// A disabled control stays in place, dimmed.
constexpr double kDimmed = 0.45;

app::FrameRules rouletteRules() {
  app::FrameRules r;
  r.quitTitle = "Roulette";
  r.quitText = "You will lost your bet amount money";
  r.quitButtons = {"Ok", "Cancel"};
  r.confirmIndex = 1;
  r.helpShift = 2000;
  return r;
}

}  // namespace

RouletteScreen::RouletteScreen(app::App& a)
    : GameScreen(a, rouletteRules()), layout_(a.g.w1, a.g.h) {}

// The order of creation is the drawing order, so moving a block changes what covers what. The
// table comes first, and the buttons and texts must exist before the closing lines set their first
// state.
void RouletteScreen::build() {
  table_ = std::make_unique<Table>(store(), rt().random(), rt().clock);
  // The screen owns the table, so the callback can hold a plain this.
  table_->onStoreFailure = [this] { notSavedAlert(); };
  // One counter for each spot, under the same index that the hit areas pass to spotTapped.
  chipsOnSpot_.assign(kSpotCount, 0);

  auto felt = engine::newImage(view(), "Roulette/rltimg/layer_new2.png", 720, 1140, g().w1, g().h1);
  felt->name = "felt";
  felt->hitTestable = false;
  auto rail = engine::newImage(view(), "Roulette/images/rail.png", 720, 102, g().w1, 51);
  rail->hitTestable = false;
  // The wheel gets its own group here, beneath the board; whatever is put into it later still lies
  // under the prompt, the board and the chips.
  wheelLayer_ = engine::newGroup(view());
  const engine::Point wheel = layout_.wheel();
  auto base = engine::newImage(*wheelLayer_, "Roulette/rltimg/wheel 1.png", Layout::kWheelW,
                               Layout::kWheelH, wheel.x, wheel.y);
  base->name = "wheel";
  base->hitTestable = false;
  drawRail();
  prompt_ = engine::newImage(view(), "Roulette/images/selectcoin_text.png", 420, 44,
                             layout_.prompt().x, layout_.prompt().y);
  prompt_->name = "prompt";
  prompt_->hitTestable = false;
  drawBoard();
  chipLayer_ = engine::newGroup(view());
  chipLayer_->name = "chips";
  drawControls();
  // Made last, so that its contents lie over the controls too.
  popupLayer_ = engine::newGroup(view());

  // Nothing is staked yet, so there is nothing to spin for or to take back.
  setEnabled(*spinButton_, false);
  setEnabled(*undoButton_, false);
  app::setFitted(*stakeText_, "$0", Layout::kAmountRoom);
  enabledfn();
}

void RouletteScreen::drawRail() {
  const std::string& font = g().textfont;
  // Builds one amount box with its caption 16 units above the centre and its figure 9 below. Only
  // the figure is returned, since the box and the caption never change afterwards.
  auto amount = [&](const char* caption, engine::Point at, const std::string& name) {
    auto box = engine::newImage(view(), "Roulette/images/amount_box.png", Layout::kAmountBoxW,
                                Layout::kAmountBoxH, at.x, at.y);
    box->name = name + "Box";
    box->hitTestable = false;
    auto label =
        engine::newText(view(), caption, at.x, at.y - 16, engine::TextStyle{font, 14, kGold});
    label->hitTestable = false;
    auto text = engine::newText(view(), "", at.x, at.y + 9, engine::TextStyle{font, 28, kCream});
    text->name = name;
    text->hitTestable = false;
    return text;
  };
  balanceText_ = amount("BALANCE", layout_.balance(), "balance");
  stakeText_ = amount("BET", layout_.stake(), "stake");
  help_ = app::createbutton(
      view(), "Baccarat/info_off.png", "Baccarat/info_on.png",
      [this](engine::TouchEvent&) {
        app().sounds.clickfn();
        openHelp(kHelpName);
      },
      66, 66, layout_.help().x, layout_.help().y, "");
  help_->name = "help";
}

void RouletteScreen::drawBoard() {
  const engine::Point centre = layout_.boardCentre();
  // The picture is larger than the betting layout by one margin on each side, so sharing the
  // centre lines its fields up with the positions from board.h.
  auto art = engine::newImage(view(), "Roulette/rltimg/board.png",
                              board::kWidth + 2 * Layout::kBoardMargin,
                              board::kHeight + 2 * Layout::kBoardMargin, centre.x, centre.y);
  art->name = "board";
  art->hitTestable = false;
  // The shades that dim every number the wager does not cover during a spin.
  for (int n = 0; n <= 36; ++n) {
    const engine::Point c = layout_.cell(n);
    auto s = engine::newRect(view(), c.x, c.y, board::kCellW, board::kCellH,
                             engine::Color{0.35, 0.35, 0.35, 0.55});
    s->name = "shade" + std::to_string(n);
    s->hitTestable = false;
    s->visible = false;
    shades_.push_back(s);
  }
  // Invisible hit areas, one per spot, in the table's order: later spots
  // (the splits, trios and corners between the numbers) lie on top.
  const auto& all = spots();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const engine::Point at = layout_.spot(all[i]);
    const engine::Size size = Layout::hitArea(all[i].kind);
    auto area = engine::newRect(view(), at.x, at.y, size.w, size.h, engine::Color{0, 0, 0, 0});
    area->name = "spot:" + all[i].cover;
    // The index is copied into the handler, so each area keeps its own spot after the loop has
    // moved on.
    const int index = static_cast<int>(i);
    area->onTap = [this, index](engine::TapEvent&) {
      spotTapped(index);
      return true;
    };
  }
}

void RouletteScreen::drawControls() {
  const Layout& L = layout_;
  auto home =
      app::createbutton2(view(), "Baccarat/home_button_off.png", "Baccarat/home_button_on.png", 66,
                         66, L.home().x, L.home().y, "", [this](engine::TouchEvent&) { homefn(); });
  home->name = "home";
  // The glow is added before the chips so that it shows as a rim behind them: it is 76 units wide.
  // Its place at 0, 0 does not matter while it is hidden, as setArming moves it to the armed chip.
  chipGlow_ = engine::newImage(view(), "Roulette/images/chip_glow.png", 76, 76, 0, 0);
  chipGlow_->name = "chipGlow";
  chipGlow_->hitTestable = false;
  chipGlow_->visible = false;
  // For the value 50 this makes the button chip50 from "pokerchip 50.png" and "pokerchip 50
  // on.png", so a new chip value needs both pictures.
  for (std::size_t i = 0; i < kChipValues.size(); ++i) {
    const int value = kChipValues[i];
    // Each chip presses into a darker twin of itself.
    const std::string image = "Roulette/rltimg/pokerchip " + std::to_string(value);
    chipButtons_[i] = button(image + ".png", image + " on.png", L.chipButton(value),
                             Layout::kChipButton, Layout::kChipButton,
                             "chip" + std::to_string(value), [this, value] { assigncoin(value); });
  }
  undoButton_ = button("Roulette/images/undo_off.png", "Roulette/images/undo_on.png", L.undo(), 112,
                       56, "undo", [this] { undo(); });
  spinButton_ = button("Roulette/images/spin_off.png", "Roulette/images/spin_on.png", L.spin(), 132,
                       60, "spin", [this] { spin(); });
}

// Here onRelease must not be empty: it is called without a test, and an empty std::function
// throws.
std::shared_ptr<engine::ImageButton> RouletteScreen::button(const std::string& idle,
                                                            const std::string& pressed,
                                                            engine::Point at, double w, double h,
                                                            const std::string& name,
                                                            std::function<void()> onRelease) {
  auto b = app::createbutton2(view(), idle, pressed, w, h, at.x, at.y, "",
                              [fn = std::move(onRelease)](engine::TouchEvent&) { fn(); });
  b->name = name;
  return b;
}

void RouletteScreen::setEnabled(engine::ImageButton& b, bool on) {
  b.setEnabled(on);
  b.alpha = on ? 1 : kDimmed;
}

// The chip's place is looked up only in the Armed state; in the other states the glow is hidden
// and stays where it was.
void RouletteScreen::setArming(Arming a, int chip) {
  arming_ = a;
  armedChip_ = chip;
  // The armed chip glows until it goes down on a spot.
  chipGlow_->visible = a == Arming::Armed;
  if (a == Arming::Armed) {
    const engine::Point at = layout_.chipButton(chip);
    chipGlow_->x = at.x, chipGlow_->y = at.y;
  }
}

void RouletteScreen::homefn() {
  app().sounds.clickfn();
  app().sounds.updateScorefn();
  askQuit();
}

void RouletteScreen::onBackKey() {
  homefn();
}

// The smallest chip is 10, so a single chip on the table is enough to ask, and an empty table lets
// the player leave without a question.
bool RouletteScreen::shouldAsk() const {
  return table_->betOnTable() >= 10;
}

void RouletteScreen::onLeave() {
  // Only a player who agreed to lose the stake gets here with one: the stake
  // goes, and a payment the store refused earlier gets one more try.
  if (table_->betOnTable() >= 10) {
    table_->forfeit();
  } else {
    table_->saveBalance();
  }
}

// Several saves can fail while the alert is still open. The flag keeps it to one alert at a time,
// and the answer clears it so that a later failure is reported again.
void RouletteScreen::notSavedAlert() {
  if (notSavedOpen_) return;
  notSavedOpen_ = true;
  alert("Roulette", "Your credits could not be saved. Please try again.", {"Ok"},
        [this](int) { notSavedOpen_ = false; });
}

void RouletteScreen::creditsArrived(double amount) {
  // Credits can arrive before build has made the table; there is then nothing to add them to.
  if (!table_) return;
  // The table takes the credits at once even during a spin; only the display waits.
  table_->addStoredCredits(amount);
  // In a spin the balance shows when the next game starts.
  if (resultbool_ == 0) enabledfn();
}

// The factories keep a reference to the app, which must therefore outlive the registered scenes.
// The help scene is registered under the name that the info button opens.
void registerRoulette(app::App& a) {
  auto& scenes = a.rt.scenes;
  scenes.registerScene(RouletteScreen::kSceneName,
                       [&a] { return std::make_unique<RouletteScreen>(a); });
  scenes.registerScene(RouletteScreen::kHelpName, [&a] { return std::make_unique<HelpScreen>(a); });
}

}  // namespace games::roulette
