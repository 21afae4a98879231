/*
 * Sets up the Blackjack table screen and redraws it for each round. build() creates the rules
 * object and draws the first round; after that newGame() drops the whole picture tree and draws it
 * again, while table_ and its balance carry on. Taps are passed to table_ or to the betting and
 * playing methods, and updateTexts() copies the balance and the insurance back to the rail. The
 * same class is spread over several sources, which share r_, the pictures and flags of the current
 * round.
 */
#include "games/blackjack/screen.h"

#include "app/amount.h"
#include "app/button.h"
#include "app/fit_text.h"
#include "games/blackjack/help.h"

namespace games::blackjack {

namespace {

const engine::Color kCream = engine::Color::hex(0xFFF6E0);
const engine::Color kGold = engine::Color::hex(0xE3B341);
constexpr const char* kNotSaved = "Your credits could not be saved. Please try again.";

app::FrameRules blackjackRules() {
  app::FrameRules r;
  r.quitTitle = "Blackjack";
  // The stake is lost on leaving because a chip comes off the balance when it is pressed, not when
  // the cards are dealt.
  r.quitText = "If you put any bet amount then you will lose your bet amount.";
  r.quitButtons = {"Ok", "cancel"};
  r.confirmIndex = 1;
  // The help's frame covers the table, which stays where it is.
  r.helpShift = 0;
  r.leaveTransition = {engine::Effect::SlideRight, 300};
  return r;
}

std::string dollars(double amount) {
  return "$" + app::formatAmount(amount);
}

}  // namespace

// Only the layout is fixed here; table_ stays empty until build() runs.
BlackjackScreen::BlackjackScreen(app::App& a)
    : GameScreen(a, blackjackRules()), layout_(a.g.w1, a.g.h1, a.g.h) {}

void BlackjackScreen::build() {
  // The deck of each deal is shuffled when the deal is tapped and handed to
  // the rules when the third card turns up, so the naturals are judged then.
  table_ =
      std::make_unique<Table>(store(), rt().random(), rt().clock, [this] { return nextDeck_; });
  // Refused stakes and refused payments both arrive here. The table has already settled what
  // happens to the balance, so the handler only has to tell the player.
  table_->onStoreFailure = [this] { notSavedAlert(); };
  drawTable();
}

void BlackjackScreen::onLeave() {
  // A payment the store refused is still owed to the player: one more try
  // before the home screen reads the balance.
  table_->saveBalance();
}

void BlackjackScreen::notSavedAlert() {
  // Further writes may be refused while the alert is still open; the flag keeps them from stacking
  // alerts, and closing the alert clears it.
  if (notSavedOpen_) return;
  notSavedOpen_ = true;
  alert("Blackjack", kNotSaved, {"ok"}, [this](int) { notSavedOpen_ = false; });
}

void BlackjackScreen::newGame() {
  // The coach stops first because its finished job writes to r_.coach, which is empty between the
  // reset below and drawTable().
  stopCoach();
  if (r_.root) r_.root->removeSelf();
  r_ = Round{};
  // The rules must be reset before drawing, since drawTable() ends by reading them: an ins of 12
  // left from the last round would bring its label straight back.
  table_->newGame();
  drawTable();
}

void BlackjackScreen::drawTable() {
  const Layout& L = layout_;
  // Everything drawn for the round hangs under this one group, so newGame() clears the table with
  // a single removeSelf().
  r_.root = engine::newGroup(view());
  r_.root->name = "table";
  engine::Group& root = *r_.root;
  for (const char* image : {"Blackjack/bjbuttons/1.png", "Blackjack/bjbuttons/2.png"}) {
    auto felt = engine::newImage(root, image, 720, 1140, L.w1, L.h1);
    felt->name = "felt";
    felt->hitTestable = false;
  }
  auto rail = engine::newImage(root, "Blackjack/bjbuttons/rail.png", 720, Layout::kRailH, L.w1,
                               L.top + Layout::kRailH / 2);
  rail->name = "rail";
  rail->hitTestable = false;
  // The groups are made up front, so their order under the root stays fixed however late a card,
  // mark or popup is added to one of them.
  r_.pile = engine::newGroup(root);
  r_.pile->name = "pile";
  r_.cards = engine::newGroup(root);
  r_.marks = engine::newGroup(root);
  r_.controls = engine::newGroup(root);
  r_.popups = engine::newGroup(root);

  // The rail: home, the balance, the bet and help.
  auto home =
      app::createbutton2(root, "Baccarat/home_button_off.png", "Baccarat/home_button_on.png", 66,
                         66, L.home().x, L.home().y, "", [this](engine::TouchEvent&) { quit(); });
  home->name = "home";
  r_.help = app::createbutton2(root, "Baccarat/info_off.png", "Baccarat/info_on.png", 66, 66,
                               L.help().x, L.help().y, "", [this](engine::TouchEvent&) {
                                 app().sounds.clickfn();
                                 openHelp(kHelpName);
                               });
  r_.help->name = "help";
  const std::string& font = g().textfont;
  // A caption sits 22 above its layout point and the figure 8 below it, which puts the two 30
  // apart.
  auto caption = [&](const char* words, engine::Point at) {
    auto t = engine::newText(root, words, at.x, at.y - 22, engine::TextStyle{font, 15, kGold});
    t->hitTestable = false;
  };
  caption("BALANCE", L.balance());
  caption("BET", L.bet());
  r_.balance = engine::newText(root, "", L.balance().x, L.balance().y + 8,
                               engine::TextStyle{font, 30, kCream});
  r_.balance->name = "balance";
  r_.bet = engine::newText(root, "", L.bet().x, L.bet().y + 8, engine::TextStyle{font, 30, kCream});
  r_.bet->name = "bet";
  r_.insurance = engine::newText(root, "", L.insurance().x, L.insurance().y,
                                 engine::TextStyle{font, 30, kGold});
  r_.insurance->name = "insurance";
  r_.insurance->visible = false;

  r_.prompt = engine::newImage(root, "Blackjack/bjbuttons/placeyourbet.png", 440, 110, L.prompt().x,
                               L.prompt().y);
  r_.prompt->name = "prompt";
  r_.prompt->hitTestable = false;
  drawChips();
  r_.deal = button(*r_.controls, "Blackjack/bjbuttons/deal_button_off.png",
                   "Blackjack/bjbuttons/deal_button_on.png", 200, 76, L.deal(), "deal",
                   [this] { dealTapped(); });
  // Stays hidden until chipTouched() has placed a first chip, as the table refuses to deal without
  // a stake.
  r_.deal->visible = false;
  drawActions();
  drawCoach();
  // Comes last because it writes into the balance and insurance texts made above. The bet figure
  // stays blank until the first chip is taken.
  updateTexts();
}

std::shared_ptr<engine::ImageButton> BlackjackScreen::button(
    engine::Group& parent, const std::string& idle, const std::string& pressed, double w, double h,
    engine::Point at, const std::string& name, std::function<void()> onRelease) {
  // The action is moved into the handler, so the button keeps it alive and callers need not deal
  // with the touch event.
  auto b = app::createbutton2(parent, idle, pressed, w, h, at.x, at.y, "",
                              [fn = std::move(onRelease)](engine::TouchEvent&) { fn(); });
  b->name = name;
  return b;
}

void BlackjackScreen::creditsArrived(double amount) {
  // Credits can only be added once build() has made the table.
  if (!table_) return;
  table_->addStoredCredits(amount);
  updateTexts();
}

void BlackjackScreen::updateTexts() {
  app::setFitted(*r_.balance, dollars(table_->balance()), Layout::kRailFigureRoom);
  // The label is only ever switched on here; it goes away when the next round's drawTable() makes
  // a new, hidden one. A stake of 25 gives an ins of 12.
  if (table_->ins() > 0) {
    r_.insurance->setText("INSURANCE:" + dollars(table_->ins()));
    r_.insurance->visible = true;
  }
}

void BlackjackScreen::quit() {
  app().sounds.updateScorefn();
  app().sounds.clickfn();
  askQuit();
}

void BlackjackScreen::onBackKey() {
  quit();
}

// Both factories keep a reference to the app, so it must outlive the registered scenes. A new
// screen is made on each call.
void registerBlackjack(app::App& a) {
  auto& scenes = a.rt.scenes;
  scenes.registerScene(BlackjackScreen::kSceneName,
                       [&a] { return std::make_unique<BlackjackScreen>(a); });
  scenes.registerScene(BlackjackScreen::kHelpName,
                       [&a] { return std::make_unique<HelpScreen>(a); });
}

}  // namespace games::blackjack
