// The slot machine screen on virtual time. Draws are scripted: until a test
// pushes values every draw gives its lowest value, so the three strips come
// out in the order 1 to 9 and a reel stopped on t shows t - 1, t, t + 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "games/slot/screen.h"
#include "support/app_harness.h"
#include "support/content_areas.h"

namespace {

using games::slot::SlotScreen;

// Drives the slot screen through taps, keys and virtual time, and checks it against the object
// tree, the model, the stored balance and the recorded sounds and service calls. A typical test
// sets store keys, calls open(), queues draws with script(), taps spin and steps frames with
// untilEvaluated() before reading results. The fixture's helpers share the draws and the harness,
// so order matters: stored values go in before open(), and draws before the tap that uses them.
// Two further groups build their own harnesses to check how the strips are seeded and how the face
// is laid out.
constexpr const char* kCoins = "You have Insufficient coins to play with this bet.";
constexpr const char* kCredits = "You have Insufficient credits to play with this bet amount.";

class SlotScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { h.startToHome(); }

  // Opens the machine; store keys set before this are what it reads.
  void open() {
    // The scripted source must be in place before the tile is opened, because opening the machine
    // draws the strips; with nothing queued they come out as 1 to 9.
    h.rt.setRandom(&draws);
    h.openTile(5);
    // ASSERT macros need a function returning void, and a failure in here ends this helper, not
    // the test that called it.
    ASSERT_EQ(h.scene(), "Slot.game");
    closeAdvert();
    h.audio.take();
    h.cmd("services");
  }
  // Back to the home screen, for another visit.
  void home() {
    h.rt.scenes.gotoScene("homescreen");
    h.advance(500);
    closeAdvert();
  }
  // Every third turn a house advert covers the screen.
  void closeAdvert() {
    for (const auto& card : h.rt.stage.system().children()) {
      ASSERT_TRUE(h.ok("tapname " + card->name + ".close"));
      break;  // the list has changed
    }
    ASSERT_EQ(h.rt.stage.system().numChildren(), 0u);
  }
  // The cast is unchecked, so call this only while Slot.game is the current scene. The scene is
  // looked up anew on each call, which matters after a second visit.
  SlotScreen& screen() { return *static_cast<SlotScreen*>(h.rt.scenes.current()); }
  // The draws of the next spin: r, then the three symbols when r asks for them.
  void script(std::initializer_list<int> values) {
    // A lone 231 settles a whole spin as 2-2-2, while a 1 makes the spin draw three symbols more,
    // as in {1, 3, 5, 7} for 3, 5 and 7.
    for (int v : values) draws.push(v);
  }
  std::string text(const std::string& name) { return h.field("text " + name, "text"); }
  bool shown(const std::string& name) {
    for (const auto& o : h.field("tree", "objects"))
      if (o.value("name", "") == name) return true;
    return false;
  }
  // Which look of a key (spin, betMax, play, betOne) is up: its idle picture
  // is shown only by the active key.
  bool idleLook(const std::string& key) { return showsImage("Slot/theme1/" + key + "_off.png"); }
  bool pressedLook(const std::string& key) { return showsImage("Slot/theme1/" + key + "_on.png"); }
  bool showsImage(const std::string& path) {
    for (const auto& o : h.field("tree", "objects"))
      if (o.value("image", "") == path) return true;
    return false;
  }
  // The symbol standing exactly in a row (0 top, 1 middle, 2 bottom) of a
  // reel (1 to 3), or 0 when none does.
  int symbolAt(int reel, int row) {
    // Rows stand 90 apart: row 0 at h1 - 140, row 1 at h1 - 50 and row 2 at h1 + 40.
    const double y = h.g().h1 + std::array<double, 3>{-140, -50, 40}[row];
    const std::string prefix = "reel" + std::to_string(reel) + "_";
    for (const auto& o : h.field("tree", "objects")) {
      const std::string name = o.value("name", "");
      // The tiny tolerance accepts a symbol at rest and rejects one between rows, so a moving reel
      // gives 0. The name must begin with the prefix; reel1_2 on reel 1 yields 2, the digits after
      // the underscore.
      if (name.rfind(prefix, 0) == 0 && std::abs(o["y"].get<double>() - y) < 1e-9)
        return std::stoi(name.substr(prefix.size()));
    }
    return 0;
  }
  // The window is indexed by row, then reel, both from 0, while symbolAt() counts reels from 1. A
  // place without a resting symbol stays 0, so comparing windows also checks that the reels have
  // settled.
  games::slot::Window shownWindow() {
    games::slot::Window w{};
    for (int row = 0; row < 3; ++row)
      for (int reel = 0; reel < 3; ++reel) w[row][reel] = symbolAt(reel + 1, row);
    return w;
  }
  // Frame by frame until the spin under way has been evaluated.
  void untilEvaluated() {
    // At most 300 frames of 17 ms, or 5.1 seconds of virtual time, so a spin that never ends fails
    // the check below instead of hanging the test. The loop stops on the frame in which the
    // evaluation is seen, which lets callers measure later delays from there.
    for (int i = 0; i < 300 && screen().model().spinning(); ++i) h.advance(17);
    ASSERT_FALSE(screen().model().spinning());
  }
  // Reading drains the record: a call returns the cues since the last one, so a caller that needs
  // two counts must keep the returned list.
  std::vector<std::string> played() {
    std::vector<std::string> out;
    for (const auto& p : h.audio.take()) out.push_back(p.sound);
    return out;
  }
  static int count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
  }
  nlohmann::json openAlert() { return h.field("alert", "alert"); }

  // The harness is given this object's address, and members are destroyed in reverse order;
  // declared below the harness, the draws would be gone while the harness still held a pointer to
  // them.
  engine::ScriptedRandom draws;  // declared first: it outlives the harness
  testing_support::AppHarness h;
};

TEST_F(SlotScreenTest, EnteringShowsTheStoredLinesWithNoLineDrawn) {
  h.rt.store().set("lines_selected", 4.0, true);
  open();
  EXPECT_EQ(text("linesPlayed"), "4");
  EXPECT_EQ(text("betPerLine"), "1");
  EXPECT_EQ(text("stake"), "4");
  EXPECT_EQ(text("lastWin"), "0");
  EXPECT_EQ(text("balance"), "5000");
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(shown("line" + std::to_string(k)));
  EXPECT_TRUE(idleLook("spin"));
  EXPECT_FALSE(pressedLook("spin"));
  EXPECT_FALSE(shown("payTable"));
  EXPECT_FALSE(shown("freeSpin"));
}

TEST_F(SlotScreenTest, ReelsStopInOrderNoneBeforeItsPermissionOnTheDecidedSymbols) {
  open();
  // Set after opening, so the seed checked below has to come from the spin itself.
  h.rt.clock.set(1700000000);
  script({1, 3, 5, 7});  // three independent symbols: 3, 5, 7
  const engine::Ms start = h.rt.loop.now();
  ASSERT_TRUE(h.ok("tapname spin"));
  EXPECT_EQ(draws.lastSeed, 1700000000u);  // re-seeded from the clock's seconds
  EXPECT_EQ(h.number("cs"), 4999);
  EXPECT_TRUE(pressedLook("spin"));
  EXPECT_FALSE(idleLook("spin"));
  auto first = played();
  EXPECT_EQ(count(first, "sounds/payline.mp3"), 1);  // the replaced click
  EXPECT_EQ(count(first, "sounds/spinsound.mp3"), 1);
  EXPECT_DOUBLE_EQ(h.audio.volume(2), 0.75);

  std::vector<engine::Ms> stops;
  // Sounds are collected once per frame, so a stop is noted up to a frame late. The 4000 ms limit
  // ends the loop if the spin hangs.
  while (screen().model().spinning() && h.rt.loop.now() - start < 4000) {
    h.advance(17);
    for (const auto& s : played())
      if (s == "sounds/stop.mp3") stops.push_back(h.rt.loop.now() - start);
  }
  ASSERT_EQ(stops.size(), 3u);
  // These bounds are the moments at which the reels are first allowed to stop. A reel may run on
  // until its decided symbol comes up, so no exact time is expected.
  EXPECT_GE(stops[0], 1000);
  EXPECT_GE(stops[1], 1800);
  EXPECT_GE(stops[2], 2500);
  EXPECT_LT(stops[0], stops[1]);
  EXPECT_LT(stops[1], stops[2]);
  // A reel runs at most eight more steps once allowed to stop.
  EXPECT_LT(stops[2], 2500 + 9 * 67 + 170);

  // Stopping on 3, 5 and 7 brings their strip neighbours along: 2, 4, 6 on top and 4, 6, 8 at the
  // bottom.
  const games::slot::Window expected{{{2, 4, 6}, {3, 5, 7}, {4, 6, 8}}};
  EXPECT_EQ(shownWindow(), expected);
  EXPECT_EQ(screen().model().window(), expected);
  EXPECT_TRUE(idleLook("spin"));
  EXPECT_EQ(text("lastWin"), "0");
}

TEST_F(SlotScreenTest, AWinIsCountedUpInTenStepsWhileTheWonRowsBlink) {
  open();
  script({231});  // 2-2-2 in the middle row, 1-1-1 above, 3-3-3 below
  h.ok("tapname spin");
  untilEvaluated();
  // The readout shows the full 300 at once, while the balance still stands at 4999 and is raised
  // step by step.
  EXPECT_EQ(text("lastWin"), "300");
  EXPECT_EQ(count(played(), "sounds/sswin.mp3"), 1);
  EXPECT_TRUE(shown("line1"));
  EXPECT_FALSE(shown("line2"));  // not played, so not won
  EXPECT_EQ(h.number("cs"), 4999);
  h.advance(50);
  EXPECT_EQ(screen().model().window()[1], (std::array<int, 3>{2, 2, 2}));
  // Starts at full opacity, so a missing reel1_2 fails the check below instead of passing unseen.
  double lowest = 1;
  for (const auto& o : h.field("tree", "objects"))
    if (o.value("name", "") == "reel1_2") lowest = o["alpha"];
  EXPECT_LT(lowest, 1);
  // This brings the time since the evaluation to 100 ms, when the first step of 30 is due. The
  // loop then reads 5029, 5059 and so on up to 5299.
  h.advance(50);
  for (int step = 1; step <= 10; ++step) {
    EXPECT_EQ(h.number("cs"), 4999 + 30 * step) << step;
    EXPECT_EQ(text("balance"), std::to_string(4999 + 30 * step));
    h.advance(100);
  }
  EXPECT_EQ(h.number("cs"), 5299);
  h.advance(1000);
  EXPECT_EQ(h.number("cs"), 5299);
  for (const auto& o : h.field("tree", "objects")) {
    if (o.value("name", "").rfind("reel", 0) == 0) {
      EXPECT_EQ(o["alpha"], 1.0);
    }
  }
  EXPECT_TRUE(shown("line1"));  // until the next spin starts
  script({1, 3, 5, 7});
  h.ok("tapname spin");
  EXPECT_FALSE(shown("line1"));
  EXPECT_EQ(text("lastWin"), "0");
}

TEST_F(SlotScreenTest, WithSoundOffNothingIsHeard) {
  h.rt.store().set("sounds", 0.0, true);
  open();
  script({231});
  h.ok("tapname betOne");
  h.ok("tapname spin");
  untilEvaluated();
  h.advance(1000);
  EXPECT_EQ(text("lastWin"), "600");
  EXPECT_TRUE(played().empty());
}

TEST_F(SlotScreenTest, OnlyPlayedLinesArePaid) {
  struct Case {
    double lines;
    int win;
    std::vector<int> shownLines;
  };
  // 1-1-1 on top pays 20 and 3-3-3 below pays 120, each only when played.
  for (const Case& c : {Case{1, 300, {1}}, Case{2, 320, {1, 2}}, Case{5, 440, {1, 2, 3}}}) {
    SCOPED_TRACE(c.lines);
    // Each case starts from the home screen with the balance reset, since the machine reads both
    // stored keys when it opens.
    home();
    h.rt.store().set("lines_selected", c.lines, true);
    h.rt.store().set("cs", 5000.0, true);
    open();
    script({231});
    h.ok("tapname spin");
    untilEvaluated();
    EXPECT_EQ(text("lastWin"), std::to_string(c.win));
    for (int k = 1; k <= 5; ++k) {
      const bool won = std::find(c.shownLines.begin(), c.shownLines.end(), k) != c.shownLines.end();
      EXPECT_EQ(shown("line" + std::to_string(k)), won) << k;
    }
    h.advance(1100);
    EXPECT_EQ(h.number("cs"), 5000 - c.lines + c.win);
  }
}

TEST_F(SlotScreenTest, RefusedChoicesAlertAndChangeNothing) {
  struct Case {
    double cs, lines;
    const char* press;
    const char* title;  // nullptr: refused in silence
    const char* text;
  };
  for (const Case& c :
       {Case{3, 5, "spin", "SlotMachine", kCoins}, Case{5, 5, "betOne", "SlotMachine", kCoins},
        Case{14, 1, "betMax", "SlotMachine", kCoins}, Case{3, 3, "lines", "Casino", kCredits},
        Case{0, 5, "lines", nullptr, nullptr}}) {
    SCOPED_TRACE(c.press);
    home();
    h.rt.store().set("cs", c.cs, true);
    h.rt.store().set("lines_selected", c.lines, true);
    open();
    const int turns = h.g().turns;
    ASSERT_TRUE(h.ok(std::string("tapname ") + c.press));
    const auto a = openAlert();
    if (c.title) {
      ASSERT_FALSE(a.is_null());
      EXPECT_EQ(a["title"], c.title);
      EXPECT_EQ(a["text"], c.text);
      EXPECT_EQ(a["buttons"], nlohmann::json::array({"OK"}));
      h.ok("answer OK");
    } else {
      EXPECT_TRUE(a.is_null());
    }
    const auto sounds = played();
    EXPECT_EQ(count(sounds, "sounds/spinsound.mp3"), 0);
    // Bet max is refused without the click; the others click first.
    EXPECT_EQ(count(sounds, "sounds/payline.mp3"), std::string(c.press) == "betMax" ? 0 : 1);
    EXPECT_EQ(h.number("cs"), c.cs);
    EXPECT_EQ(h.number("lines_selected"), c.lines);
    EXPECT_EQ(text("betPerLine"), "1");
    EXPECT_EQ(text("linesPlayed"), std::to_string(static_cast<int>(c.lines)));
    EXPECT_EQ(h.g().turns, turns);
    EXPECT_FALSE(screen().busy());
    EXPECT_TRUE(idleLook("spin"));
  }
}

TEST_F(SlotScreenTest, ChoicesShowTheirLinesAndStake) {
  open();
  h.ok("tapname lines");
  h.ok("tapname lines");
  EXPECT_EQ(text("linesPlayed"), "3");
  EXPECT_EQ(text("stake"), "3");
  EXPECT_TRUE(shown("line3"));
  EXPECT_FALSE(shown("line4"));
  h.ok("tapname betOne");
  EXPECT_EQ(text("betPerLine"), "2");
  EXPECT_EQ(text("stake"), "6");
  h.ok("tapname betMax");
  EXPECT_EQ(text("betPerLine"), "3");
  EXPECT_EQ(text("linesPlayed"), "5");
  EXPECT_EQ(text("stake"), "15");
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(shown("line" + std::to_string(k)));
  EXPECT_EQ(h.number("lines_selected"), 5);
}

TEST_F(SlotScreenTest, ThePayTableKeepsTheMachineBusyUntilClosed) {
  open();
  h.ok("tapname info");
  EXPECT_TRUE(shown("payTable"));
  EXPECT_TRUE(showsImage("Slot/theme1/close_off.png"));
  EXPECT_TRUE(idleLook("spin"));  // the idle looks stay
  // Tapping a position rather than a name sends the touch to whatever lies in front there, here
  // the sheet covering the spin key.
  const double x = h.g().w1 + 180, y = h.g().h1 + 340;
  h.cmd("tap " + std::to_string(x) + " " + std::to_string(y));  // spin, under the sheet
  screen();
  EXPECT_EQ(h.number("cs"), 5000);
  EXPECT_TRUE(openAlert().is_null());
  EXPECT_FALSE(screen().model().spinning());
  h.ok("tapname close");
  EXPECT_FALSE(shown("payTable"));
  EXPECT_FALSE(screen().busy());
  h.ok("tapname spin");
  EXPECT_EQ(h.number("cs"), 4999);
}

TEST_F(SlotScreenTest, LeavingDuringASpinForfeitsTheStakeAndStopsEverything) {
  open();
  h.ok("tapname spin");
  h.advance(500);
  h.ok("tapname home");
  const auto calls = h.calls();
  EXPECT_EQ(count(calls, "adsLib.removeBannerAd"), 1);
  // Five seconds is longer than a spin takes, so a reel still running after the exit would be
  // heard as a stop sound below.
  h.advance(5000);
  EXPECT_EQ(h.scene(), "homescreen");
  EXPECT_EQ(h.number("cs"), 4999);
  EXPECT_EQ(count(played(), "sounds/stop.mp3"), 0);
  EXPECT_EQ(count(h.calls(), "adsLib.showBannerAd"), 0);
}

TEST_F(SlotScreenTest, LeavingWhileAWinIsCountedUpPaysTheRestAtOnce) {
  open();
  script({231});
  h.ok("tapname spin");
  untilEvaluated();
  // After 250 ms two steps of 30 have been paid; the remaining 240 must arrive in one sum when the
  // player leaves.
  h.advance(250);
  EXPECT_EQ(h.number("cs"), 4999 + 60);
  h.cmd("key back up");
  const auto a = openAlert();
  ASSERT_FALSE(a.is_null());
  EXPECT_EQ(a["title"], "SlotMachine");
  EXPECT_EQ(a["text"], "Do you want to leave from this game.");
  EXPECT_EQ(a["buttons"], nlohmann::json::array({"Yes", "No"}));
  h.ok("answer Yes");
  EXPECT_EQ(h.number("cs"), 5299);
  EXPECT_EQ(h.number("highscore"), 5299);
  h.advance(2000);
  EXPECT_EQ(h.number("cs"), 5299);
}

TEST_F(SlotScreenTest, MenuAsksTheSameQuestionAndNoStays) {
  open();
  EXPECT_TRUE(h.cmd("key menu up")["consumed"].get<bool>());
  ASSERT_FALSE(openAlert().is_null());
  EXPECT_EQ(openAlert()["title"], "SlotMachine");
  h.ok("answer No");
  EXPECT_EQ(h.scene(), "Slot.game");
  h.ok("tapname spin");
  EXPECT_EQ(h.number("cs"), 4999);
}

TEST_F(SlotScreenTest, TurnTwentyFiveBringsTwoFreeSpinsOneSecondApart) {
  open();
  h.g().turns = 24;
  script({1, 3, 5, 7});
  h.ok("tapname spin");
  untilEvaluated();
  EXPECT_EQ(h.g().turns, 25);
  EXPECT_TRUE(shown("freeSpin"));
  EXPECT_TRUE(pressedLook("spin"));
  EXPECT_TRUE(screen().busy());
  h.cmd("tap " + std::to_string(h.g().w1 + 60) + " " + std::to_string(h.g().h1 + 340));
  EXPECT_EQ(text("betPerLine"), "1");  // bet max does nothing now
  // The draws are queued before each free spin begins. It starts 1000 ms after the previous
  // evaluation: not yet at 983, but one frame later.
  for (int turn : {26, 27}) {
    script({1, 3, 5, 7});
    h.advance(983);
    EXPECT_FALSE(screen().model().spinning());
    h.advance(17);
    EXPECT_TRUE(screen().model().spinning()) << turn;
    EXPECT_EQ(h.g().turns, turn);
    EXPECT_EQ(h.number("cs"), 4999);  // free spins take no stake
    untilEvaluated();
  }
  EXPECT_FALSE(shown("freeSpin"));
  EXPECT_TRUE(idleLook("spin"));
  EXPECT_FALSE(screen().busy());
  h.advance(1500);
  EXPECT_FALSE(screen().model().spinning());
}

TEST_F(SlotScreenTest, TheClickCueIsThePaylineSoundAfterAVisit) {
  h.audio.take();
  // This tap is the baseline: before a visit to the slot machine a tile gives the usual click. The
  // replacement made there outlasts the visit.
  h.openTile(2);
  EXPECT_EQ(count(played(), "sounds/click.mp3"), 1);
  home();
  open();
  h.ok("tapname home");
  h.advance(500);
  closeAdvert();
  played();
  h.openTile(3);
  const auto sounds = played();
  EXPECT_EQ(count(sounds, "sounds/payline.mp3"), 1);
  EXPECT_EQ(count(sounds, "sounds/click.mp3"), 0);
}

TEST_F(SlotScreenTest, BannerAdvertsAndTheFeaturedAppAtTurnFive) {
  h.cmd("services");
  h.cmd("services");
  h.rt.setRandom(&draws);
  h.openTile(5);
  auto calls = h.calls();
  ASSERT_GE(calls.size(), 2u);
  const auto banner = std::find(calls.begin(), calls.end(), "adsLib.showBannerAd");
  const auto advert = std::find(calls.begin(), calls.end(), "adsLib.showFullscreenAd");
  ASSERT_NE(banner, calls.end());
  EXPECT_LT(banner, advert);  // the banner first, then the turn's advert
  EXPECT_EQ(h.g().turns, 2);
  // Entering left the count at 2, so three spins bring turns 3, 4 and 5. The banner is requested
  // on each of them, the featured app on the fifth alone, and the spin after the loop shows that
  // turn 6 does not repeat it.
  for (int turn : {3, 4, 5}) {
    script({1, 3, 5, 7});
    h.ok("tapname spin");
    untilEvaluated();
    calls = h.calls();
    EXPECT_EQ(count(calls, "adsLib.showBannerAd"), 1);
    EXPECT_EQ(count(calls, "dailyAppLib.showBanner"), turn == 5 ? 1 : 0) << turn;
    h.advance(1000);
  }
  script({1, 3, 5, 7});
  h.ok("tapname spin");
  untilEvaluated();
  EXPECT_EQ(count(h.calls(), "dailyAppLib.showBanner"), 0);
  h.ok("tapname home");
  EXPECT_EQ(count(h.calls(), "adsLib.removeBannerAd"), 1);
}

}  // namespace

namespace {

using testing_support::AppHarness;

// The strips of a first visit after a launch with the wall clock at `seconds`.
games::slot::Strips stripsAfterLaunchAt(std::int64_t seconds) {
  AppHarness h;
  // The clock is set before the start, since that is when the generator is seeded. No scripted
  // draws are installed here, as they would hide the seed's effect.
  h.rt.clock.set(seconds);
  h.startToHome();
  h.openTile(5);
  EXPECT_EQ(h.scene(), "Slot.game");
  return static_cast<SlotScreen*>(h.rt.scenes.current())->model().strips();
}

TEST(SlotStrips, TheSharedGeneratorIsSeededAtStartFromTheClocksWholeSeconds) {
  const auto first = stripsAfterLaunchAt(1'700'000'000);
  EXPECT_EQ(stripsAfterLaunchAt(1'700'000'000), first);
  EXPECT_NE(stripsAfterLaunchAt(1'700'000'001), first);
  EXPECT_NE(stripsAfterLaunchAt(1'800'000'000), first);
}

}  // namespace

namespace {

// The box of the front-most object with this name, in content units.
struct Box {
  double top = 0, bottom = 0;
};
std::optional<Box> boxOf(const nlohmann::json& tree, const std::string& name) {
  std::optional<Box> found;
  for (const auto& o : tree) {
    if (o.value("name", "") != name && o.value("listener", "") != name) continue;
    const double y = o["y"], h = o["height"];
    // y is the object's centre: y 100 with height 40 gives 80 to 120. Later matches overwrite
    // earlier ones, so the last in the tree is returned, and nothing when no object matches.
    found = Box{y - h / 2, y + h / 2};
  }
  return found;
}

TEST(SlotLayout, TheFiguresStandCentredInTheirWellsWhateverTheirLength) {
  // The wells' centres on the face, from the centre of the content area.
  const std::pair<const char*, double> kWells[] = {{"lastWin", -142.5},
                                                   {"stake", -24},
                                                   {"balance", 103.5},
                                                   {"linesPlayed", -182},
                                                   {"betPerLine", -66}};
  // One, four and twelve digits, so a figure anchored at an edge instead of its centre would drift
  // out of its well as it grows.
  for (const double cs : {7.0, 5000.0, 123456789012.0}) {
    SCOPED_TRACE(cs);
    AppHarness::Setup s;
    s.store->set("cs", cs);
    AppHarness app(std::move(s));
    app.startToHome();
    app.openTile(5);
    app.advance(1000);
    ASSERT_EQ(app.scene(), "Slot.game");
    int found = 0;
    for (const auto& o : app.field("tree", "objects")) {
      for (const auto& [name, dx] : kWells) {
        if (o.value("name", "") != name) continue;
        ++found;
        EXPECT_NEAR(o["x"].get<double>(), app.g().w1 + dx, 0.5) << name;
      }
    }
    // Without this count a readout missing from the tree would pass, because the loop would have
    // nothing to compare.
    EXPECT_EQ(found, 5);
  }
}

TEST(SlotLayout, TheBottomBannerLeavesTheControlsTheConsoleAndThePayTableClearOnEveryArea) {
  for (const auto& area : testing_support::kContentAreas) {
    SCOPED_TRACE(area.device);
    const double h = area.h;
    AppHarness::Setup s;
    s.w = area.w, s.h = area.h;
    AppHarness app(std::move(s));
    app.startToHome();
    app.openTile(5);
    app.advance(1000);
    ASSERT_EQ(app.scene(), "Slot.game");
    const auto tree = app.field("tree", "objects");
    const auto banner = boxOf(tree, "houseBanner.band");
    ASSERT_TRUE(banner);
    EXPECT_DOUBLE_EQ(banner->bottom, h);
    for (const char* control : {"lines", "betOne", "betMax", "spin", "info", "home"}) {
      const auto box = boxOf(tree, control);
      ASSERT_TRUE(box) << control;
      EXPECT_LE(box->bottom, banner->top) << control;
    }
    // The machine's console (its readouts and keys) ends 412 below the
    // centre, the pay table's panel 400 below it: both frames stay whole.
    EXPECT_LE(h / 2 + 412, banner->top);
  }
}

}  // namespace
