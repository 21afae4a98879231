/*
 * Shows the slot machine and turns key presses into calls on SlotModel, which keeps the bet, the
 * balance and the strips. build() creates the model first, because the pictures, reels and meters
 * are all drawn from its state. Each key's handler gives up while busy() holds, runs its model
 * step through saved(), and redraws only after that step has succeeded. An accepted spin swaps the
 * keys for their pressed looks and sets the reels going. onLeave() and exit() both pay out the
 * instalments still owed.
 */
#include "games/slot/screen.h"

#include <iostream>

#include "app/amount.h"
#include "app/button.h"
#include "app/button_slot.h"
#include "app/fit_text.h"
#include "games/slot/screen_layout.h"

namespace games::slot {

namespace {

// Shown for a refused bet one, bet max or spin; a refused change of lines has its own text below.
constexpr const char* kInsufficientCoins = "You have Insufficient coins to play with this bet.";
constexpr const char* kInsufficientCredits =
    "You have Insufficient credits to play with this bet amount.";
// saved() also compares the open alert with this text, to avoid stacking the same notice twice.
constexpr const char* kNotSaved = "Your credits could not be saved. Please try again.";

app::FrameRules slotRules() {
  app::FrameRules r;
  r.quitTitle = "SlotMachine";
  r.quitText = "Do you want to leave from this game.";
  r.quitButtons = {"Yes", "No"};
  r.confirmIndex = 1;
  r.menuAsks = true;
  r.leaveTransition = {engine::Effect::SlideLeft, 300};
  return r;
}

}  // namespace

SlotScreen::SlotScreen(app::App& a) : GameScreen(a, slotRules()) {}

SlotScreen::~SlotScreen() = default;

void SlotScreen::build() {
  const double w1 = g().w1, h1 = g().h1;
  // From this visit on, every screen's click is the machine's payline chirp.
  app::App& a = app();
  // The handler captures the app and not this screen, since it stays installed after the screen
  // has gone.
  a.sounds.replaceClick([&a] {
    if (a.sounds.on()) a.rt.audio().play(a.g.paylinesound, 0, -1);
  });

  // Must come before everything below: the folder needs its theme, the reels its strips and the
  // meters its bet and balance.
  model_ = std::make_unique<SlotModel>(store(), rt().random(), rt().clock, g().turns);
  folder_ = "Slot/theme" + std::to_string(model_->theme()) + "/";

  // The order of creation is the stacking order: frame, reels, payline pictures, face, theme, then
  // the keys and meters.
  engine::newImage(view(), folder_ + "frame.png", 720, 1140, w1, h1 + layout::kRaised)->name =
      "frame";
  buildReels(w1, h1);
  lines_ = app::createlines(view(), model_->theme(), w1, h1 + layout::kLinesY);
  engine::newImage(view(), folder_ + "bg.png", 720, 1140, w1, h1)->name = "face";
  engine::newImage(view(), folder_ + "theme.png", 720, 1140, w1, h1 + layout::kRaised)->name =
      "theme";
  buildKeys(w1, h1);
  buildPayTable(w1, h1);
  app::createbutton2(view(), folder_ + "info_off.png", folder_ + "info_on.png", layout::kSideW,
                     layout::kSideH, w1 + layout::kSideX, h1 + layout::kInfoY, "",
                     [this](engine::TouchEvent&) { openPayTable(); })
      ->name = "info";
  app::createbutton2(view(), folder_ + "home_off.png", folder_ + "home_on.png", layout::kSideW,
                     layout::kSideH, w1 + layout::kSideX, h1 + layout::kHomeY, "",
                     [this](engine::TouchEvent&) { goHome(); })
      ->name = "home";
  buildMeters(w1, h1);
  buildFreeSpinBadge(w1, h1);

  // The meters are created showing "0", so they are filled here, once they and the model both
  // exist.
  showChoice();
  showBalance();
  app().svc().adsLib.showBannerAd("bottom");
}

// Builds one ReelView per strip, so the symbols on screen follow the same order the model uses to
// work out its window.
void SlotScreen::buildReels(double w1, double h1) {
  const std::array<double, 3> rows = {h1 + layout::kRowY[0], h1 + layout::kRowY[1],
                                      h1 + layout::kRowY[2]};
  // The reels move inside the window, which stays put.
  auto window = engine::newGroup(view());
  window->name = "window";
  // Cuts off the part of each strip that lies outside the window while the reel moves.
  window->clip = engine::RectF{w1 + layout::kWindowX, h1 + layout::kWindowY, layout::kWindowW,
                               layout::kWindowH};
  for (int r = 0; r < kReels; ++r) {
    auto group = engine::newGroup(*window);
    group->name = "reel" + std::to_string(r + 1);
    const Strip& strip = model_->strips()[static_cast<std::size_t>(r)];
    auto symbols = app::createarrayimages(*group, model_->theme(), r + 1, strip,
                                          w1 + layout::kReelX[static_cast<std::size_t>(r)],
                                          h1 + layout::kStripTop);
    const ReelTiming timing = r == 0 ? ReelTiming{250, 50} : ReelTiming{150, 160};
    auto reel = std::make_unique<ReelView>(scope(), group, symbols, strip, rows,
                                           h1 + layout::kStripTop, h1 + layout::kWrapAt, timing);
    reel->onSettling = [this] { play(g().stopsound); };
    // Each reel reports its own stop, so one call to reelStopped() does not mean the whole spin is
    // over.
    reel->onStopped = [this] { reelStopped(); };
    reels_.push_back(std::move(reel));
  }
}

SlotScreen::Key SlotScreen::key(const std::string& name, const std::string& look, double x,
                                double y, std::function<void()> onPress) {
  Key k;
  const std::string off = folder_ + look + "_off.png", on = folder_ + look + "_on.png";
  k.active = app::createbutton2(view(), off, on, layout::kButtonSize, layout::kButtonSize, x, y, "",
                                [fn = std::move(onPress)](engine::TouchEvent&) { fn(); });
  k.active->name = name;
  // The pressed look stands in while the reels run and does nothing.
  k.pressedLook = app::createbutton2(view(), on, on, layout::kButtonSize, layout::kButtonSize, x, y,
                                     "", nullptr);
  k.pressedLook->name = name + "Pressed";
  k.pressedLook->visible = false;
  return k;
}

void SlotScreen::buildKeys(double w1, double h1) {
  const double y = h1 + layout::kButtonRow;
  keys_.push_back(key("lines", "play", w1 + layout::kLinesX, y, [this] { pressLines(); }));
  keys_.push_back(key("betOne", "betOne", w1 + layout::kBetOneX, y, [this] { pressBetOne(); }));
  keys_.push_back(key("betMax", "betMax", w1 + layout::kBetMaxX, y, [this] { pressBetMax(); }));
  keys_.push_back(key("spin", "spin", w1 + layout::kSpinX, y, [this] { pressSpin(); }));
}

void SlotScreen::buildPayTable(double w1, double h1) {
  payTable_ = engine::newImage(view(), folder_ + "payTable.png", 720, 1140, w1, h1);
  payTable_->name = "payTable";
  payTable_->visible = false;
  // The sheet covers the machine; touches on it go no further.
  payTable_->onTouch = [](engine::TouchEvent&) { return true; };
  // A separate button beside the sheet, not part of it, so both have to be shown, hidden and
  // raised together.
  close_ = app::createbutton2(view(), folder_ + "close_off.png", folder_ + "close_on.png",
                              layout::kCloseSize, layout::kCloseSize, w1 + layout::kCloseX,
                              h1 + layout::kCloseY, "",
                              [this](engine::TouchEvent&) { closePayTable(); });
  close_->name = "close";
  close_->visible = false;
}

void SlotScreen::buildMeters(double w1, double h1) {
  auto meter = [&](const char* name, layout::MeterBox box, double y) {
    engine::TextStyle style{g().textfont, layout::kTextSize, engine::Color{1, 1, 1, 1}};
    auto t = engine::newText(view(), "0", w1 + box.centreX, h1 + y, style);
    t->name = name;
    // Lets touches pass through the figures to whatever lies beneath them.
    t->hitTestable = false;
    return t;
  };
  lastWin_ = meter("lastWin", layout::kLastWinBox, layout::kMeterY);
  stake_ = meter("stake", layout::kStakeBox, layout::kMeterY);
  balance_ = meter("balance", layout::kBalanceBox, layout::kMeterY);
  betText_ = meter("betPerLine", layout::kBetBox, layout::kChoiceY);
  linesText_ = meter("linesPlayed", layout::kLinesBox, layout::kChoiceY);
}

void SlotScreen::buildFreeSpinBadge(double w1, double h1) {
  std::vector<std::string> frames;
  for (int i = 1; i <= 8; ++i)
    frames.push_back("Slot/freespin/freeSpin" + std::to_string(i) + ".png");
  freeSpinBadge_ = view().insert(
      std::make_shared<engine::Sprite>(std::move(frames), layout::kButtonSize, layout::kButtonSize,
                                       static_cast<double>(layout::kFreeSpinFrameMs), true));
  // The badge takes the spin key's exact place.
  freeSpinBadge_->x = w1 + layout::kSpinX;
  freeSpinBadge_->y = h1 + layout::kButtonRow;
  freeSpinBadge_->name = "freeSpin";
  freeSpinBadge_->visible = false;
  // Advances the animation only while the badge is visible. The handler belongs to the screen's
  // scope, so the cancel in onLeave() ends it.
  scope().onFrame([this](engine::Ms now) {
    if (freeSpinBadge_->visible) freeSpinBadge_->advanceTo(static_cast<double>(now));
  });
}

void SlotScreen::pressLines() {
  if (busy()) return;
  app().sounds.clickfn();
  Choice c = Choice::Busy;
  if (!saved([&] { c = model_->selectLines(); })) return;
  if (c == Choice::Accepted) {
    showChoice();
    showLines(model_->lines());
  } else if (c == Choice::Refused) {
    alert("Casino", kInsufficientCredits, {"OK"});
  }
  // The refused step from 5 lines back to 1 passes in silence.
}

void SlotScreen::pressBetOne() {
  if (busy()) return;
  app().sounds.clickfn();
  Choice c = Choice::Busy;
  if (!saved([&] { c = model_->selectBetOne(); })) return;
  if (c == Choice::Accepted) {
    showChoice();
  } else if (c != Choice::Busy) {
    insufficientCoins();
  }
}

// Unlike the other keys, this one clicks only once the model has accepted the choice.
void SlotScreen::pressBetMax() {
  if (busy()) return;
  Choice c = Choice::Busy;
  if (!saved([&] { c = model_->betMax(); })) return;
  if (c == Choice::Accepted) {
    app().sounds.clickfn();
    showChoice();
    showLines(kLines);
  } else if (c != Choice::Busy) {
    insufficientCoins();
  }
}

void SlotScreen::pressSpin() {
  if (busy()) return;
  app().sounds.clickfn();
  SpinResult r = SpinResult::Busy;
  if (!saved([&] { r = model_->spin(); })) return;
  if (r == SpinResult::Refused) {
    insufficientCoins();
    return;
  }
  if (r != SpinResult::Started) return;
  spinning_ = true;
  // The model has already taken the stake, so the balance drops before the reels stop: bet 2 on 5
  // lines takes 10.
  showBalance();
  showPressedLooks(true);
  beginSpin();
}

void SlotScreen::openPayTable() {
  if (busy()) return;
  app().sounds.clickfn();
  payTableOpen_ = true;
  // The badge and meters were created after the sheet, so it has to be raised above them. The
  // close button is raised second, or the sheet would cover it.
  payTable_->toFront();
  close_->toFront();
  payTable_->visible = true;
  close_->visible = true;
}

void SlotScreen::closePayTable() {
  if (!payTableOpen_) return;
  app().sounds.clickfn();
  payTable_->visible = false;
  close_->visible = false;
  payTableOpen_ = false;
}

void SlotScreen::insufficientCoins() {
  alert("SlotMachine", kInsufficientCoins, {"OK"});
}

void SlotScreen::goHome() {
  leave();
}

void SlotScreen::onLeave() {
  // A spin still running is forfeited with its stake; a win being counted up
  // is paid in full before the home screen reads the balance.
  left_ = true;
  // The reels and the frame handler run on this scope, so they stop before the balance is settled.
  scope().cancel();
  // If a win of 120 has paid three of its instalments of 12, this adds the remaining 84. The
  // result is ignored: a failed save is logged, left_ keeps the alert away, and leaving goes on.
  saved([this] { model_->payOwed(); });
  app().sounds.updateScorefn();
}

void SlotScreen::exit() {
  GameScreen::exit();
  app().svc().adsLib.removeBannerAd();
  try {
    // Adds nothing when onLeave() has already paid everything. A failure is only logged, so it
    // cannot escape from exit().
    model_->payOwed();
  } catch (const std::exception& e) {
    std::cerr << "slot: could not pay what is owed: " << e.what() << '\n';
  }
}

// Swaps all the keys together; the pressed looks have no handler, so no key responds while they
// show.
void SlotScreen::showPressedLooks(bool pressed) {
  for (const Key& k : keys_) {
    k.active->visible = !pressed;
    k.pressedLook->visible = pressed;
  }
}

// Call after any change of bet or lines, as the stake is their product: bet 3 on 5 lines shows 15.
void SlotScreen::showChoice() {
  app::setFitted(*betText_, std::to_string(model_->bet()), layout::kBetBox.width);
  app::setFitted(*linesText_, std::to_string(model_->lines()), layout::kLinesBox.width);
  app::setFitted(*stake_, std::to_string(model_->stake()), layout::kStakeBox.width);
}

void SlotScreen::creditsArrived(double amount) {
  // Before build() there is no model to update, and nothing is lost: the amount is already stored
  // in cs, which the model reads when it is created.
  if (!model_) return;
  model_->addStoredCredits(amount);
  showBalance();
}

void SlotScreen::showBalance() {
  app::setFitted(*balance_, app::formatAmount(model_->cashleft()), layout::kBalanceBox.width);
}

void SlotScreen::showLines(int upTo) {
  for (int i = 0; i < kLines; ++i) lines_[static_cast<std::size_t>(i)]->visible = i < upTo;
}

void SlotScreen::play(int sound) {
  if (app().sounds.on()) rt().audio().play(sound, 0, -1);
}

// Runs a model step that may fail to save. On an exception it returns false, and the caller must
// then stop without redrawing, because the model has kept its state from before the failed write.
bool SlotScreen::saved(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    std::cerr << "slot: " << e.what() << '\n';
    const auto* open = rt().alerts.top();
    // No alert once the player has left, nor when the top alert is already this one, so repeated
    // failures do not pile up notices.
    if (!left_ && !(open && open->text == kNotSaved)) alert("SlotMachine", kNotSaved, {"OK"});
    return false;
  }
}

}  // namespace games::slot
