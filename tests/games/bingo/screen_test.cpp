// The Bingo screen played through the whole app on virtual time, with an
// injected generator: the pot, the start, the calls, the marks and lines,
// pause, help, the end, the next game and leaving.
#include <gtest/gtest.h>

#include "support/failable_store.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/random.h"
#include "games/bingo/screen.h"
#include "support/app_harness.h"
#include "support/content_areas.h"

namespace games::bingo {
namespace {

using testing_support::AppHarness;

constexpr const char* kQuitText =
    "If you put any bet amount then you will lose that amount.Are you sure that you want to "
    "leave this game.";
constexpr const char* kNotSaved = "Your credits could not be saved. Please try again.";

// With an empty script every card holds 1-5, 16-20, 31-35, 46-50 and 61-65:
// cell c shows 15 (column - 1) + row.
int numberOf(int cell) {
  return 15 * (columnOf(cell) - 1) + rowOf(cell);
}

class BingoScreenTest : public ::testing::Test {
 protected:
  // Opens Bingo from the home screen with this balance. The turns are set so
  // that neither the advert nor the featured banner comes up unless asked.
  void open(double cs, int turnsAtHome = 3) {
    // The generator is put in place before the tile is opened, because entering the screen deals
    // the first card. From 3 the new game counts to 4 and creating the screen to 5, so the new
    // game itself does not reach five.
    h->startToHome();
    h->cmd("set cs " + std::to_string(cs));
    h->rt.setRandom(&draws);
    h->g().turns = turnsAtHome;
    h->openTile(1);
    ASSERT_EQ(h->scene(), BingoScreen::kName);
    // Closes a system card if one is up. The loop is left after the first, since closing it can
    // change the list being walked.
    for (const auto& card : h->rt.stage.system().children()) {
      ASSERT_TRUE(h->ok("tapname " + card->name + ".close"));
      break;
    }
    // Both recorders are emptied here, so that a test sees only the sounds and service calls of
    // its own steps.
    h->audio.take();
    h->cmd("services");
  }
  // The cast is unchecked and right only while Bingo is the current scene, so use this after the
  // scene has been asserted and not after leaving.
  BingoScreen& screen() { return *static_cast<BingoScreen*>(h->rt.scenes.current()); }
  // Starts with this pot and a draw order that calls these cells' numbers
  // first, padded with numbers on no card; returns when the first number is
  // called.
  void startWith(int pot, std::vector<int> cells) {
    // A pot of 15 is one tap on add10 and one on add5. With 0 nothing is staked and the game
    // starts on the pot already there.
    for (int i = 0; i < pot / 10; ++i) ASSERT_TRUE(h->ok("tapname add10"));
    if (pot % 10) {
      ASSERT_TRUE(h->ok("tapname add5"));
    }
    std::vector<int> order;
    for (int c : cells) order.push_back(numberOf(c));
    // The padding numbers are on no card and the cells' numbers are on it, so the two groups
    // cannot repeat each other and 45 draws fill the order.
    for (int n = 1; order.size() < 45; ++n) {
      if ((n - 1) % 15 >= 5) order.push_back(n);
    }
    for (int n : order) draws.push(n);
    align();
    ASSERT_TRUE(h->ok("tapname start"));
    // until() counts from this moment, so it is taken right after the tap.
    started = h->rt.loop.now();
    // Steps of 1 ms stop close to the first call, which lets a test work out when the later ones
    // are due; the limit ends the wait if no call comes.
    for (int i = 0; i < 3000 && screen().game().called().empty(); ++i) h->advance(1);
    ASSERT_FALSE(screen().game().called().empty());
    h->audio.take();
  }
  // Waits for the next frame, so that timers started now end on a frame.
  void align() {
    while (h->rt.advance(0) != h->rt.loop.now()) h->advance(1);
  }
  // Until `ms` after the start (frame-exact enough for the one-second clock).
  void until(engine::Ms ms) { h->advance(started + ms - reached()); }
  // The virtual time advance() has reached (it may lie between frames).
  engine::Ms reached() { return h->rt.advance(0); }
  void tapCell(int cell) { ASSERT_TRUE(h->ok("tapname cell" + std::to_string(cell))); }
  std::string text(const std::string& name) { return h->field("text " + name, "text"); }
  // The front-most object of that name on show (buttons too), or null.
  const engine::DisplayObject* find(const std::string& name) {
    // Children are visited in drawing order and a later match replaces an earlier one, so the last
    // one found lies in front.
    const engine::DisplayObject* found = nullptr;
    walk(h->rt.stage.root(), name, found);
    return found;
  }
  static void walk(const engine::DisplayObject& o, const std::string& name,
                   const engine::DisplayObject*& found) {
    // A hidden or fully transparent group ends the walk there, so its children count as not shown
    // even if they are visible themselves.
    if (!o.visible || o.alpha <= 0) return;
    if (o.name == name) found = &o;
    if (o.kind() != engine::Kind::Group) return;
    for (const auto& c : static_cast<const engine::Group&>(o).children()) walk(*c, name, found);
  }
  bool shown(const std::string& name) { return find(name) != nullptr; }
  // Where a shown object's centre lies.
  engine::Point where(const std::string& name) {
    const auto* o = find(name);
    return o ? o->worldTransform().apply({0, 0}) : engine::Point{-1, -1};
  }
  // A shown image's picture and size, from the automation's tree.
  nlohmann::json object(const std::string& name) {
    // Stays null if no object has the name, so comparing one of its fields with an expected value
    // fails.
    nlohmann::json found;
    for (const auto& o : h->field("tree", "objects"))
      if (o.value("name", "") == name) found = o;
    return found;
  }
  // take() empties the recorder, so the list covers the time since the previous take. clicks()
  // uses up the other sounds as well: to count two kinds from one moment, keep the list.
  std::vector<std::string> played() {
    std::vector<std::string> out;
    for (const auto& p : h->audio.take()) out.push_back(p.sound);
    return out;
  }
  static int count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
  }
  int clicks() { return count(played(), "sounds/click.mp3"); }

  // Declared first, so that it outlives the runtime that draws from it.
  engine::ScriptedRandom draws;
  std::unique_ptr<AppHarness> h = std::make_unique<AppHarness>();
  engine::Ms started = 0;
};

TEST_F(BingoScreenTest, EnteringCountsTwoTurnsAndAsksForTheAdvert) {
  h->startToHome();
  // The count is 1 at home, 2 with the new game and 3 with creating the screen; that 3 is what the
  // advert call receives.
  ASSERT_EQ(h->g().turns, 1);
  h->cmd("services");
  h->openTile(1);
  ASSERT_EQ(h->scene(), BingoScreen::kName);
  EXPECT_EQ(h->g().turns, 3);
  const auto calls = h->field("services", "calls");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back()["name"], "adsLib.showFullscreenAd");
  EXPECT_EQ(calls.back()["args"], nlohmann::json::array({3}));
  EXPECT_EQ(h->rt.stage.system().numChildren(), 1u) << "the advert of turn 3 is shown";
}

TEST_F(BingoScreenTest, TheWaitingScreen) {
  open(5000);
  EXPECT_EQ(text("balance"), "5000");
  EXPECT_EQ(text("pot"), "0");
  EXPECT_EQ(text("clock"), "2:00");
  for (const char* hidden :
       {"pause", "resume", "result", "creditHint", "placeYourBet", "line1", "line12", "marked1"})
    EXPECT_FALSE(shown(hidden)) << hidden;
  for (const char* visible :
       {"header", "home", "help", "add5", "takeBack10", "label5", "start", "cell13", "cell25"})
    EXPECT_TRUE(shown(visible)) << visible;
  // Cells show their numbers and do nothing before the start.
  tapCell(1);
  EXPECT_EQ(clicks(), 0);
  EXPECT_FALSE(shown("marked1"));
  EXPECT_EQ(screen().game().card().number(13), 33);
}

TEST_F(BingoScreenTest, ArrowsMoveThePotAndTheBalance) {
  open(5000);
  // The pot goes 10, 20, 25, 15, 10, 5, so the balance ends at 4995.
  for (const char* tap : {"add10", "add10", "add5", "takeBack10", "takeBack5", "takeBack5"})
    ASSERT_TRUE(h->ok(std::string("tapname ") + tap));
  EXPECT_EQ(clicks(), 6);
  EXPECT_EQ(text("pot"), "5");
  EXPECT_EQ(text("balance"), "4995");
  EXPECT_EQ(h->number("cs"), 4995);
  ASSERT_TRUE(h->ok("tapname takeBack10"));
  EXPECT_EQ(text("pot"), "5") << "a pot of 5 cannot give back 10";
}

TEST_F(BingoScreenTest, StartWithoutAPot) {
  struct Case {
    double cs;
    bool notice;
  };
  // With exactly 9 a bet of 5 is still possible: the player is asked for it.
  for (const Case& c :
       {Case{5000, true}, Case{10, true}, Case{9, true}, Case{8, false}, Case{0, false}}) {
    h = std::make_unique<AppHarness>();
    open(c.cs);
    // Lining up with a frame first puts the 1500 ms of the notice between the two waits: still
    // there at 1480, gone at 1520.
    align();
    ASSERT_TRUE(h->ok("tapname start"));
    EXPECT_EQ(clicks(), 1) << c.cs;
    EXPECT_EQ(shown("placeYourBet"), c.notice) << c.cs;
    EXPECT_EQ(shown("creditHint"), !c.notice) << c.cs;
    EXPECT_EQ(screen().game().state(), State::Waiting) << c.cs;
    if (!c.notice) {
      EXPECT_EQ(text("creditHint"), "Get some credits and play the game..");
      continue;
    }
    EXPECT_EQ(text("placeYourBet"), "Place Your Bet ");
    h->advance(1480);
    ASSERT_TRUE(h->ok("tapname start"));
    EXPECT_EQ(clicks(), 0) << "start is disabled while the notice shows";
    EXPECT_TRUE(shown("placeYourBet"));
    h->advance(40);
    EXPECT_FALSE(shown("placeYourBet"));
    ASSERT_TRUE(h->ok("tapname start"));
    EXPECT_EQ(clicks(), 1) << "and enabled again after 1500 ms";
  }
}

TEST_F(BingoScreenTest, ARefusedAddBelowNineShowsTheCreditHint) {
  open(7);
  ASSERT_TRUE(h->ok("tapname add10"));
  EXPECT_TRUE(shown("creditHint"));
  EXPECT_EQ(text("balance"), "7");
  ASSERT_TRUE(h->ok("tapname add5"));
  EXPECT_EQ(text("balance"), "2");
  EXPECT_EQ(text("pot"), "5");
  EXPECT_TRUE(shown("creditHint")) << "it stays until the game starts";
  ASSERT_TRUE(h->ok("tapname add5"));
  EXPECT_EQ(h->number("cs"), 2) << "the balance never goes below 0";
  // Stakes nothing more; the game starts on the 5 already in the pot.
  startWith(0, {});
  EXPECT_FALSE(shown("creditHint"));
}

TEST_F(BingoScreenTest, AWholeGameWonWithOneLine) {
  open(5000);
  // Row 1 is called first: 1, 16, 31, 46, 61.
  startWith(10, {1, 6, 11, 16, 21, 2});
  EXPECT_EQ(h->number("cs"), 4990);
  EXPECT_EQ(text("called"), "1");
  EXPECT_TRUE(shown("called"));
  EXPECT_TRUE(shown("pause"));
  const engine::Ms firstCall = h->rt.loop.now() - started;
  EXPECT_LT(firstCall, 3000) << "the draw order is built one draw per frame";

  // Marking a called number, and not an uncalled one.
  tapCell(2);
  EXPECT_EQ(clicks(), 1);
  EXPECT_FALSE(shown("marked2"));
  tapCell(1);
  EXPECT_TRUE(shown("marked1"));
  EXPECT_EQ(where("marked1").x, where("cell1").x);
  EXPECT_EQ(where("marked1").y, where("cell1").y);

  until(1000);
  EXPECT_EQ(text("clock"), "1:59");
  // The calls come every 3000 ms after the first.
  for (int k = 1; k <= 4; ++k) {
    h->advance(started + firstCall + 3000 * k - 1 - reached());
    EXPECT_EQ(static_cast<int>(screen().game().called().size()), k) << k;
    h->advance(17);
    EXPECT_EQ(text("called"), std::to_string(numberOf(std::array{1, 6, 11, 16, 21}[k]))) << k;
  }
  for (int c : {6, 11, 16}) tapCell(c);
  EXPECT_FALSE(shown("line1"));
  tapCell(21);
  EXPECT_TRUE(shown("line1")) << "a line shows at once";
  EXPECT_EQ(object("line1")["width"], 570);
  EXPECT_EQ(screen().game().lineCount(), 0) << "and counts only at 0:00";

  // Arrows and start during the game change nothing.
  for (const char* tap : {"add10", "takeBack5", "start"})
    ASSERT_TRUE(h->ok(std::string("tapname ") + tap));
  EXPECT_EQ(text("pot"), "10");
  EXPECT_EQ(h->number("cs"), 4990);

  until(119000);
  EXPECT_EQ(text("clock"), "0:01");
  EXPECT_FALSE(shown("result"));
  played();
  until(120000 + 20);
  EXPECT_EQ(text("clock"), "0:00");
  EXPECT_EQ(screen().game().lineCount(), 1);
  EXPECT_EQ(h->number("cs"), 4990 + 20);
  EXPECT_EQ(h->number("highscore"), 5010);
  EXPECT_EQ(text("balance"), "5010");
  EXPECT_EQ(text("pot"), "0");
  EXPECT_EQ(object("resultTitle")["image"], "Bingo/bingoimages/gamewin.png");
  EXPECT_EQ(text("resultAmount"), "1 LINE - YOU WIN 20");
  {
    // The won line lies above the panel, so that it is seen through its glass.
    int panel = -1, line = -1, i = 0;
    for (const auto& o : h->field("tree", "objects")) {
      if (o["name"] == "resultPanel") panel = i;
      if (o["name"] == "line1") line = i;
      ++i;
    }
    EXPECT_GT(line, panel);
    EXPECT_GE(panel, 0);
  }
  EXPECT_TRUE(shown("newGame"));
  for (const char* gone : {"pause", "resume", "called"}) EXPECT_FALSE(shown(gone)) << gone;
  EXPECT_EQ(count(played(), "sounds/win.mp3"), 1);
  EXPECT_EQ(screen().game().called().size(), 40u) << "the 41st call would fall after 0:00";

  // After the end the cells do nothing; the next game comes as the touch
  // begins, on a whole new screen.
  tapCell(3);
  EXPECT_EQ(clicks(), 0);
  const int turns = h->g().turns;
  const engine::Point at = where("newGame");
  h->cmd("touch began " + std::to_string(at.x) + " " + std::to_string(at.y));
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(h->g().turns, turns + 1);
  EXPECT_FALSE(shown("result"));
  EXPECT_FALSE(shown("marked1"));
  EXPECT_FALSE(shown("line1"));
  EXPECT_EQ(text("clock"), "2:00");
  EXPECT_EQ(text("balance"), "5010");
  EXPECT_TRUE(screen().game().called().empty());
  h->cmd("touch ended " + std::to_string(at.x) + " " + std::to_string(at.y));
}

TEST_F(BingoScreenTest, ALostGameKeepsNothingOfThePot) {
  open(100);
  startWith(20, {});
  until(120000 + 20);
  EXPECT_EQ(object("resultTitle")["image"], "Bingo/bingoimages/gameover.png");
  EXPECT_EQ(text("resultAmount"), "NO LINE - THE POT IS LOST");
  EXPECT_EQ(count(played(), "sounds/levellose.mp3"), 1);
  EXPECT_EQ(h->number("cs"), 80);
  EXPECT_EQ(text("pot"), "0");
  EXPECT_EQ(text("balance"), "80");
}

TEST_F(BingoScreenTest, PauseHoldsTheClockTheCallsAndTheDrawOrder) {
  open(5000);
  startWith(10, {});
  until(50000);
  EXPECT_EQ(text("clock"), "1:10");
  const std::size_t calls = screen().game().called().size();
  ASSERT_TRUE(h->ok("tapname pause"));
  EXPECT_TRUE(shown("resume"));
  EXPECT_FALSE(shown("pause"));
  // Twenty calls would fall into this minute if the pause let them through.
  h->advance(60000);
  EXPECT_EQ(text("clock"), "1:10");
  EXPECT_EQ(screen().game().called().size(), calls) << "no call during the pause";
  ASSERT_TRUE(h->ok("tapname resume"));
  EXPECT_TRUE(shown("pause"));
  h->advance(1000);
  EXPECT_EQ(text("clock"), "1:09");

  // A pause while the draw order is still being built holds it too.
  h = std::make_unique<AppHarness>();
  open(5000);
  ASSERT_TRUE(h->ok("tapname add5"));
  // 75 down to 31 are 45 different numbers, just enough for the order; at one draw per frame, the
  // pause after 100 ms falls in the middle of it.
  for (int n = 75; n > 30; --n) draws.push(n);
  ASSERT_TRUE(h->ok("tapname start"));
  h->advance(100);
  ASSERT_TRUE(h->ok("tapname pause"));
  const std::size_t drawn = screen().game().drawOrder().size();
  EXPECT_GT(drawn, 0u);
  EXPECT_LT(drawn, 45u);
  h->advance(5000);
  EXPECT_EQ(screen().game().drawOrder().size(), drawn);
  EXPECT_TRUE(screen().game().called().empty());
  ASSERT_TRUE(h->ok("tapname resume"));
  // Long enough for the remaining draws and the first call, and shorter than the 3000 ms to a
  // second call.
  h->advance(2000);
  EXPECT_EQ(screen().game().drawOrder().size(), 45u);
  EXPECT_EQ(screen().game().called().size(), 1u);
}

TEST_F(BingoScreenTest, HelpIsShownInsideTheScreenWhileTheClockRuns) {
  open(5000);
  startWith(10, {});
  until(10000);
  const double cardX = where("cell1").x;
  ASSERT_TRUE(h->ok("tapname help"));
  EXPECT_TRUE(shown("helpText"));
  EXPECT_EQ(object("helpText")["image"], "Bingo/info_screen.png");
  EXPECT_EQ(where("cell1").x, cardX + 2000) << "the game is moved out of view";
  EXPECT_EQ(h->scene(), BingoScreen::kName);
  until(40000);
  ASSERT_TRUE(h->ok("tapname helpClose"));
  EXPECT_FALSE(shown("helpText"));
  EXPECT_EQ(where("cell1").x, cardX);
  EXPECT_EQ(text("clock"), "1:20") << "the clock ran on under the help page";
}

TEST_F(BingoScreenTest, HomeLeavesAtOnceAndThePotIsLost) {
  open(5000);
  startWith(10, {});
  ASSERT_TRUE(h->ok("tapname home"));
  EXPECT_EQ(clicks(), 1);
  h->advance(400);
  EXPECT_EQ(h->scene(), "homescreen");
  // Longer than the whole clock: a game still running would reach its end here and play the losing
  // sound.
  h->advance(130000);
  EXPECT_EQ(h->number("cs"), 4990);
  EXPECT_EQ(count(played(), "sounds/levellose.mp3"), 0) << "nothing of the game runs on";
}

TEST_F(BingoScreenTest, BackAsksAndTheGameRunsOnMeanwhile) {
  open(5000);
  startWith(10, {});
  h->cmd("key menu down");
  EXPECT_TRUE(h->field("key menu up", "consumed"));
  EXPECT_TRUE(h->field("alert", "alert").is_null()) << "menu asks nothing";
  h->cmd("key back down");
  EXPECT_TRUE(h->field("key back up", "consumed"));
  EXPECT_EQ(h->field("alert", "alert"),
            (nlohmann::json{{"title", "Bingo"}, {"text", kQuitText}, {"buttons", {"Yes", "No"}}}));
  // The alert is still open while these seconds pass, and answering No closes only the question,
  // so back can ask again below.
  until(5000);
  EXPECT_EQ(text("clock"), "1:55");
  ASSERT_TRUE(h->ok("answer No"));
  EXPECT_EQ(h->scene(), BingoScreen::kName);
  h->cmd("key back up");
  ASSERT_TRUE(h->ok("answer Yes"));
  h->advance(400);
  EXPECT_EQ(h->scene(), "homescreen");
}

TEST_F(BingoScreenTest, TheBannerIsAskedWhenANewGameMakesTurnsFive) {
  open(5000, 2);  // the first new game makes 3, create 4
  EXPECT_EQ(h->g().turns, 4);
  startWith(5, {});
  // The count stays at 4 through the whole game, so the next new game makes 5. The list of service
  // calls is emptied just before, which leaves the banner as its one entry.
  until(120000 + 20);
  h->cmd("services");
  ASSERT_TRUE(h->ok("tapname newGame"));
  EXPECT_EQ(h->g().turns, 5);
  const auto calls = h->field("services", "calls");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]["name"], "dailyAppLib.showBanner");
}

TEST_F(BingoScreenTest, RefusedWritesLoseNothing) {
  h->startToHome();
  // The wrapper goes around the runtime's own store and is then handed to the runtime. The
  // reference is taken before the move, so that the test can still switch failures on and off; it
  // is valid as long as the runtime keeps this store.
  auto owned = std::make_unique<testing_support::FailableStore>(h->rt.store());
  testing_support::FailableStore& store = *owned;
  h->rt.replaceStore(std::move(owned));
  h->cmd("set cs 100");
  h->rt.setRandom(&draws);
  h->g().turns = 3;
  h->openTile(1);
  ASSERT_EQ(h->scene(), BingoScreen::kName);
  const nlohmann::json notSaved = {{"title", "Bingo"}, {"text", kNotSaved}, {"buttons", {"OK"}}};

  store.failing = true;
  ASSERT_TRUE(h->ok("tapname add10"));
  EXPECT_EQ(h->field("alert", "alert"), notSaved);
  EXPECT_EQ(text("pot"), "0");
  EXPECT_EQ(text("balance"), "100");
  ASSERT_TRUE(h->ok("answer OK"));
  store.failing = false;

  // A payout the store refuses is owed, and stored as the player leaves.
  startWith(10, {1, 6, 11, 16, 21});
  // The fifth number comes 12000 ms after the first call, so all of row 1 can be marked by now.
  until(13000);
  for (int c : {1, 6, 11, 16, 21}) tapCell(c);
  store.failing = true;
  until(120000 + 20);
  EXPECT_EQ(h->field("alert", "alert"), notSaved);
  // The screen shows the balance in memory, 90 + 20, while the store still holds 90.
  EXPECT_EQ(text("balance"), "110");
  EXPECT_EQ(h->number("cs"), 90);
  ASSERT_TRUE(h->ok("answer OK"));
  store.failing = false;
  ASSERT_TRUE(h->ok("tapname home"));
  EXPECT_EQ(h->number("cs"), 110);
}

TEST_F(BingoScreenTest, TallAndShortAreasPlaceTheElementsAsDrawn) {
  struct Case {
    double w, h;
    double cell1Y, startY, homeY, headerY, pauseY, clockY;
  };
  // The heights are measured from the middle, 568 and 480. Most of these offsets differ between
  // the tall and the short area; the x offsets checked below do not.
  for (const Case& c :
       {Case{640, 1136, 568 - 163, 568 + 503, 568 + 433, 568 - 450, 568 - 326, 568 - 417},
        Case{720, 960, 480 - 123, 480 + 433, 480 + 433, 480 - 370, 480 - 242, 480 - 340}}) {
    AppHarness::Setup s;
    s.w = c.w;
    s.h = c.h;
    h = std::make_unique<AppHarness>(std::move(s));
    open(5000);
    const double w1 = c.w / 2;
    EXPECT_EQ(where("cell1").y, c.cell1Y) << c.h;
    EXPECT_EQ(where("cell1").x, w1 - 230) << c.h;
    EXPECT_EQ(where("cell25").x, w1 + 226) << c.h;
    EXPECT_EQ(where("start").y, c.startY) << c.h;
    EXPECT_EQ(where("add10").y, c.startY) << c.h;
    EXPECT_EQ(where("home").y, c.homeY) << c.h;
    EXPECT_EQ(where("header").y, c.headerY) << c.h;
    EXPECT_EQ(where("clock").y, c.clockY) << c.h;
    // The pause button is on show only once a game runs, so its place is checked last.
    startWith(5, {});
    EXPECT_EQ(where("pause").y, c.pauseY) << c.h;
  }
}

// The result panel keeps its place over the card on every area, tall ones
// too (their card is lifted): its pictures leave the rows' lines clear only
// at these offsets from the card.
TEST_F(BingoScreenTest, TheResultPanelStaysOverTheCardOnEveryArea) {
  for (const auto& area : testing_support::kContentAreas) {
    AppHarness::Setup s;
    s.w = area.w;
    s.h = area.h;
    h = std::make_unique<AppHarness>(std::move(s));
    open(5000);
    startWith(10, {});
    until(121000);
    ASSERT_TRUE(shown("newGame")) << area.device;
    const double row1 = where("cell1").y;
    EXPECT_EQ(where("resultPanel").y - row1, 123) << area.device;
    EXPECT_EQ(where("resultTitle").y - row1, 3) << area.device;
    EXPECT_EQ(where("resultAmount").y - row1, 33) << area.device;
    EXPECT_EQ(where("newGame").y - row1, 273) << area.device;
  }
}

}  // namespace
}  // namespace games::bingo

namespace games::bingo {
namespace {

// Taps, keys and waits in any order: the balance and the pot only ever
// change by the player's bets and the payouts at the end.
TEST_F(BingoScreenTest, AnyOrderOfTapsKeysAndWaitsKeepsTheCredits) {
  // Keep the length in step with the pick below: 19 names, 0 to 18. A name that is not on show may
  // be picked too, as the result of the tap is not checked.
  const std::vector<std::string> names = {"add5",  "add10",  "takeBack5", "takeBack10", "start",
                                          "pause", "resume", "help",      "helpClose",  "newGame",
                                          "cell1", "cell7",  "cell13",    "cell19",     "cell25",
                                          "cell5", "cell21", "cell3",     "cell11"};
  for (std::uint64_t seed : {7u, 8u, 9u}) {
    h = std::make_unique<AppHarness>();
    open(300);
    engine::SharedRandom pick(seed);
    // open() has dealt the first card from the script by now. From here on one seed decides both
    // the steps and the game, so a failure can be repeated by its seed.
    h->rt.setRandom(&pick);  // the game's own draws come from here too
    for (int step = 0; step < 600; ++step) {
      const Game& before = screen().game();
      // Stored credits and pot together are what a bet or a take-back leaves unchanged. State and
      // pot are copied before the action, because before and after may be the same Game.
      const double total = h->number("cs") + before.pot();
      const State state = before.state();
      const int pot = before.pot();
      const int action = pick.range(1, 10);
      if (action <= 6) {
        h->cmd("tapname " + names[static_cast<std::size_t>(pick.range(0, 18))]);
      } else if (action <= 8) {
        h->advance(pick.range(0, 4000));
      } else if (action == 9) {
        h->advance(20000);
      } else {
        // Back raises the question and No dismisses it, so the scene stays Bingo.
        h->cmd("key back up");
        h->cmd("answer No");
      }
      ASSERT_EQ(h->scene(), BingoScreen::kName);
      const Game& after = screen().game();
      const double now = h->number("cs") + after.pot();
      ASSERT_GE(h->number("cs"), 0) << seed << " step " << step;
      if (state == State::Running && after.state() != State::Running) {
        // At the end the pot is gone and the payout added: with 290 stored and 10 in the pot, one
        // line gives 300 - 10 + 20 = 310.
        ASSERT_EQ(now, total - pot + after.lastPayout()) << seed << " step " << step;
      } else if (!(state == State::Over && after.state() == State::Waiting)) {
        ASSERT_EQ(now, total) << seed << " step " << step;
      }
    }
    // The runtime outlives pick, which ends with this pass of the loop, so it must let go of the
    // pointer first.
    h->rt.setRandom(nullptr);
  }
}

}  // namespace
}  // namespace games::bingo
