// The Keno screen on virtual time: a whole draw with its falling balls and
// settlement, what each control may do while a draw runs, leaving, the
// refusals, the quit question and the help overlay.
#include "games/keno/screen_fixture.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "games/keno/screen_layout.h"
#include "support/content_areas.h"
#include "support/failable_store.h"

namespace keno_test {
namespace {

namespace layout = games::keno::layout;
using games::keno::KenoState;

// Drives the Keno screen through the running app on virtual time, tapping objects by name and
// reading back texts, visible objects, sounds and stored numbers. In most tests open() brings up
// the screen, script() queues the numbers of the next draw before start is tapped, and advancing
// the clock lets the timers run. A draw takes one step each 100 ms and shows its result 500 ms
// after the step that ends it, about 2600 ms after the start when no number repeats; the waits of
// 2700 ms rest on that.
constexpr const char* kClick = "sounds/click.mp3";
constexpr const char* kButtonOff = "sounds/Button Off.mp3";

// The screen box an object is drawn in, and the part of it a clip lets show.
engine::RectF box_of(const engine::Visit& v) {
  const engine::RectF local = v.obj.localBounds();
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  // All four corners go through the transform because the table lies turned on the portrait area:
  // the local top left need not be the top left on screen. The box starts inside out, so the first
  // corner sets all its sides.
  for (const engine::Point p :
       {engine::Point{local.x, local.y}, engine::Point{local.x + local.w, local.y},
        engine::Point{local.x, local.y + local.h},
        engine::Point{local.x + local.w, local.y + local.h}}) {
    const engine::Point q = v.world.apply(p);
    x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}
// Boxes that do not meet give a negative width or height, so a caller must test both before use: x
// from 0 to 10 against a clip from 20 to 25 gives a width of 10 - 20 = -10.
engine::RectF clipped(const engine::RectF& a, const engine::RectF& c) {
  const double x0 = std::max(a.x, c.x), y0 = std::max(a.y, c.y);
  const double x1 = std::min(a.x + a.w, c.x + c.w), y1 = std::min(a.y + a.h, c.y + c.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Where a ball's centre lies across the portrait area at its tube place
// (the table's y runs along the portrait x).
double placeAcross(double w1, int index, double offset) {
  // A smaller result is higher up the tube: -100 lies above the ball's place, and a ball at rest
  // has an offset of 6.
  return w1 + layout::placeY(index) + offset;
}

TEST_F(KenoScreenTest, AWholeDrawFallsOnTimeAndSettlesTheNetResult) {
  open(5000);
  EXPECT_EQ(text("credits"), "4999");
  EXPECT_EQ(text("bet"), "1");
  EXPECT_EQ(text("win"), "");
  EXPECT_EQ(text("prompt"), "MARK SPOTS");
  mark({3, 14, 27, 40});
  EXPECT_EQ(text("spots"), "4");
  EXPECT_EQ(text("prompt"), "MARK SPOTS OR START");
  // The pay rows run from all spots caught downwards. Four spots pay for 4, 3 and 2 catches, so
  // the third row shows 2 and the fourth is blank. The amounts are multiplied by the bet, 110 x 2
  // = 220 after the raise.
  EXPECT_EQ(text("payCatch1"), "4");
  EXPECT_EQ(text("payAmount1"), "110");
  EXPECT_EQ(text("payCatch3"), "2");
  EXPECT_EQ(text("payCatch4"), "");
  ASSERT_TRUE(tap("raisebet"));
  EXPECT_EQ(text("payAmount1"), "220");
  EXPECT_EQ(text("credits"), "4998");

  // Catches 3, 27 and 40 among the twenty, with one repeat (27) on the way.
  script({3, 50, 27, 27, 40});
  // The times below are counted from t0, so the start has to fall on a frame or each check could
  // be off by part of one.
  align();
  const engine::Ms t0 = now();
  // Reading the sounds empties the list, so the count after the tap leaves out the earlier taps.
  sounds();
  ASSERT_TRUE(tap("start"));
  EXPECT_EQ(times(sounds(), kButtonOff), 1);
  EXPECT_EQ(text("prompt"), "") << "blank until the first step";
  h.advance(99);
  EXPECT_FALSE(shown("ball1"));
  h.advance(17);
  ASSERT_TRUE(shown("ball1"));
  EXPECT_TRUE(shown("caught3")) << "a catch shows its drawn look with a yellow label";
  EXPECT_EQ(text("prompt"), "MARK SPOTS OR START");
  // Each ball falls for 800 ms, bounces for 150 ms up and 150 ms down.
  const double w1 = h.g().w1;
  EXPECT_LT(at("ball1").x, placeAcross(w1, 0, -100)) << "it starts above";
  // Up to 20 ms before the first ball lands at t0 + 900. The next wait ends 20 ms after it, still
  // before the second lands at 1000, so exactly one click is heard.
  h.advance(t0 + 100 + 800 - 20 - now());
  EXPECT_EQ(times(sounds(), kClick), 0);
  h.advance(40);
  EXPECT_EQ(times(sounds(), kClick), 1) << "the first arrival";
  // The second ball is drawn at 200 ms and comes to rest 1100 ms later. By 1320 ms the steps at
  // 100 to 1300 have run, thirteen in all, and the repeated 27 leaves twelve numbers.
  h.advance(t0 + 200 + 1100 + 20 - now());
  EXPECT_NEAR(at("ball1").x, placeAcross(w1, 0, 6), 0.01);
  EXPECT_NEAR(at("ball2").x, placeAcross(w1, 1, 6), 0.01);
  EXPECT_NEAR(at("ball1").y, at("ball2").y + 52, 0.01)
      << "two to a level, the first on the left as the table is read";
  EXPECT_TRUE(shown("drawn50"));
  EXPECT_EQ(game().drawnNumbers().size(), 12u) << "thirteen steps, one repeat";

  // Twenty balls and a repeat: the steps end at 2100 ms + 100, the result
  // comes 500 ms later.
  h.advance(t0 + 2700 - 20 - now());
  EXPECT_EQ(count("ball"), 20);
  EXPECT_EQ(text("marked1"), "");
  EXPECT_EQ(h.number("cs"), 5000) << "nothing is written before the result";
  h.advance(40);
  EXPECT_EQ(text("marked1"), "3");
  EXPECT_EQ(text("win"), "10");
  EXPECT_EQ(text("prompt"), "MAKE BET OR TOUCH START");
  EXPECT_EQ(h.number("cs"), 5008) << "5000 - 2 + 5 x 2";
  EXPECT_EQ(text("credits"), "5006");
  EXPECT_EQ(text("bet"), "2");
  // Four catches fill the first pay row, so three are the second.
  EXPECT_TRUE(shown("payGlow2")) << "the row of three catches is lit";
  EXPECT_EQ(h.number("highscore"), 5008);
  EXPECT_EQ(game().kenoState(), KenoState::Finished);

  // Three looks a player tells apart: a catch is ringed in pink, a spot
  // missed keeps its gold frame on the waiting cell, a number drawn for
  // nobody has neither.
  EXPECT_TRUE(shown("catchRing3") && shown("border3") && shown("caught3"));
  EXPECT_TRUE(shown("border14") && !shown("catchRing14") && !shown("caught14"));
  EXPECT_TRUE(shown("drawn50") && !shown("border50") && !shown("catchRing50"));
}

// On every area, at every frame of a draw, what shows of a ball lies within
// the glass: a ball on its way down is never seen over the table.
TEST(KenoBalls, ShowOnlyInsideTheTubeOnEveryArea) {
  for (const auto& area : testing_support::kContentAreas) {
    SCOPED_TRACE(area.device);
    // The screen size is part of the harness's setup, so each area gets an app of its own. No
    // script is set: the draw uses the app's own random numbers.
    testing_support::AppHarness::Setup s;
    s.w = area.w, s.h = area.h;
    testing_support::AppHarness h(std::move(s));
    h.startToHome();
    h.openTile(9);
    ASSERT_EQ(h.scene(), "Keno.keno1");
    h.advance(600);
    ASSERT_TRUE(h.ok("tapname quickpick"));
    h.advance(300);
    ASSERT_TRUE(h.ok("tapname start"));
    int ballsSeen = 0;
    // 200 frames of 17 ms cover 3400 ms. Twenty numbers take 2000 ms, each repeat adds 100, and
    // the last ball needs 1100 to come to rest.
    for (int frame = 0; frame < 200; ++frame) {
      h.advance(17);
      std::optional<engine::RectF> tube;
      std::vector<engine::RectF> balls;
      engine::walkVisible(h.rt.stage.root(), engine::Affine{}, [&](const engine::Visit& v) {
        const auto* image = dynamic_cast<const engine::Image*>(&v.obj);
        if (!image) return;
        const engine::RectF box = box_of(v);
        if (image->path == "Keno/imgkeno/1/cylinder.png") tube = box;
        if (image->path.find("ball.png") == std::string::npos) return;
        engine::RectF seen = box;
        // A ball cut away entirely by its clip is left out. One without a clip counts with its
        // whole box, so it would fail the checks below as soon as it passed over the table.
        if (v.clip) seen = clipped(box, *v.clip);
        if (seen.w > 0 && seen.h > 0) balls.push_back(seen);
      });
      // Looked up afresh in each frame. The test must stop here if the glass is not on show,
      // because the checks below read through the optional.
      ASSERT_TRUE(tube);
      for (const engine::RectF& b : balls) {
        EXPECT_GE(b.x, tube->x - 0.5) << "frame " << frame;
        EXPECT_LE(b.x + b.w, tube->x + tube->w + 0.5) << "frame " << frame;
        EXPECT_GE(b.y, tube->y - 0.5) << "frame " << frame;
        EXPECT_LE(b.y + b.h, tube->y + tube->h + 0.5) << "frame " << frame;
      }
      ballsSeen = std::max(ballsSeen, static_cast<int>(balls.size()));
    }
    EXPECT_EQ(ballsSeen, 20) << "every ball shows once in the glass";
  }
}

TEST_F(KenoScreenTest, ALostDrawCostsTheBetAndRefreshesTheFiguresAgain) {
  open(7);
  mark({1, 2});
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(tap("raisebet"));
  EXPECT_EQ(text("credits"), "2");
  // An empty list is padded to 61 to 80, which misses both spots. The loss takes 5 of the 7
  // credits, and the bet is cut to the 2 that remain.
  script({});
  ASSERT_TRUE(tap("start"));
  h.advance(2700);
  EXPECT_EQ(h.number("cs"), 2);
  EXPECT_EQ(text("win"), "");
  EXPECT_EQ(text("bet"), "2");
  EXPECT_EQ(text("credits"), "0");
  EXPECT_FALSE(shown("payGlow1"));
  h.advance(100);
  EXPECT_EQ(text("bet"), "2");
  script({});
  ASSERT_TRUE(tap("start"));
  h.advance(2700);
  EXPECT_EQ(h.number("cs"), 0);
  EXPECT_EQ(text("bet"), "0");
  EXPECT_EQ(text("credits"), "0");
  ASSERT_TRUE(tap("start"));
  auto a = h.cmd("alert");
  EXPECT_EQ(a["title"], "Casino");
  EXPECT_EQ(a["text"], "Bring some credits first!You cannot proceed with bet-0.");
  EXPECT_EQ(a["buttons"], nlohmann::json::array({"OK"}));
  h.ok("answer OK");
  EXPECT_EQ(game().kenoState(), KenoState::Finished);
  EXPECT_EQ(count("ball"), 0) << "the board had been cleared by the start";
  EXPECT_EQ(h.number("cs"), 0);
}

TEST_F(KenoScreenTest, LeavingMidDrawCostsNothing) {
  open(5000);
  mark({1, 2, 3});
  for (int i = 0; i < 4; ++i) tap("raisebet");
  script({1, 2, 3});
  ASSERT_TRUE(tap("start"));
  h.advance(1000);
  ASSERT_EQ(count("ball"), 10);
  sounds();
  ASSERT_TRUE(tap("home"));
  EXPECT_EQ(times(sounds(), kButtonOff), 1);
  EXPECT_TRUE(h.cmd("alert")["alert"].is_null()) << "no question: nothing is on the table";
  h.advance(600);
  EXPECT_EQ(h.scene(), "homescreen");
  // Long enough for the abandoned draw to have ended. Three catches of three at bet 5 would have
  // paid 40 x 5 = 200 and left 5195, so a timer that lived on would show in the balance.
  h.advance(3000);
  EXPECT_EQ(h.number("cs"), 5000) << "the bet was never taken and the draw is dropped";
  EXPECT_EQ(h.number("highscore"), 5000);
}

TEST_F(KenoScreenTest, DuringADrawOnlyStartSoundsAndNothingChanges) {
  open(5000);
  mark({5, 6});
  script({});
  ASSERT_TRUE(tap("start"));
  h.advance(500);
  sounds();
  for (const char* b : {"raisebet", "erase", "quickpick", "start", "cell7", "cell5"}) {
    ASSERT_TRUE(tap(b)) << b;
  }
  // Raisebet, erase, quickpick and start make one sound each, and the two cells none.
  EXPECT_EQ(times(sounds(), kButtonOff), 4) << "the buttons sound; the cells do nothing at all";
  EXPECT_EQ(text("bet"), "1");
  EXPECT_EQ(game().spots(), (std::vector<int>{5, 6}));
  EXPECT_FALSE(shown("border7"));
  EXPECT_TRUE(shown("border5"));
  h.advance(2200);
  EXPECT_EQ(count("ball"), 20) << "one draw only";
  EXPECT_EQ(game().kenoState(), KenoState::Finished);
}

TEST_F(KenoScreenTest, AfterAResultTheNextActionClearsTheBoardFirst) {
  open(5000);
  mark({41, 42});
  script({41});
  ASSERT_TRUE(tap("start"));
  h.advance(2700);
  ASSERT_EQ(text("win"), "1");
  ASSERT_TRUE(shown("caught41"));

  // A cell: the drawn numbers and balls go, then the cell is marked.
  ASSERT_TRUE(tap("cell9"));
  EXPECT_EQ(count("ball"), 0);
  EXPECT_FALSE(shown("caught41"));
  EXPECT_TRUE(shown("marked41"));
  EXPECT_TRUE(shown("border9"));
  EXPECT_EQ(text("win"), "");
  EXPECT_EQ(text("prompt"), "MARK SPOTS OR START");
  EXPECT_EQ(text("marked1"), "1") << "the last draw's catches stay until erased";

  // BET: cleared and raised in one press.
  script({});
  ASSERT_TRUE(tap("start"));
  h.advance(2700);
  ASSERT_EQ(count("ball"), 20);
  ASSERT_TRUE(tap("raisebet"));
  EXPECT_EQ(count("ball"), 0);
  EXPECT_EQ(text("bet"), "2");

  // START: the same spots at the same bet, at once.
  script({});
  ASSERT_TRUE(tap("start"));
  h.advance(2700);
  script({9});
  // The old balls go with the tap itself, before the first step of the new draw, which brings its
  // one ball within the 120 ms below.
  ASSERT_TRUE(tap("start"));
  EXPECT_EQ(count("ball"), 0);
  h.advance(120);
  EXPECT_EQ(count("ball"), 1);
  EXPECT_EQ(game().spots(), (std::vector<int>{41, 42, 9}));
  EXPECT_EQ(game().kenoBet(), 2);

  // ERASE after that draw: everything blank.
  h.advance(2600);
  ASSERT_TRUE(tap("erase"));
  EXPECT_EQ(count("ball"), 0);
  EXPECT_EQ(count("border"), 0);
  EXPECT_EQ(text("spots"), "");
  EXPECT_EQ(text("marked1"), "");
  EXPECT_EQ(text("prompt"), "MARK SPOTS");
  EXPECT_EQ(text("payCatch1"), "");
}

TEST_F(KenoScreenTest, QuickPickFillsTheBoardAndCellsWaitForIt) {
  open(5000);
  mark({1, 2, 3});
  // Eight attempts for seven free places: the second 4 adds nothing, and 10 fills the board.
  for (int n : {4, 4, 5, 6, 7, 8, 9, 10}) draws.push(n);
  ASSERT_TRUE(tap("quickpick"));
  EXPECT_EQ(game().kenoState(), KenoState::Busy);
  ASSERT_TRUE(tap("cell80"));
  EXPECT_FALSE(shown("border80")) << "a cell tapped during a quick pick stays as it was";
  h.advance(17);
  EXPECT_TRUE(shown("border4")) << "each added number shows at once";
  h.advance(200);
  EXPECT_EQ(game().spots(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(text("prompt"), "CHANGE SPOTS OR START");
  EXPECT_EQ(text("spots"), "10");
  // Ten spots pay for 10 down to 4 catches, so the seventh row is the last and shows 4.
  EXPECT_EQ(text("payCatch7"), "4");
  EXPECT_EQ(game().kenoState(), KenoState::Ready);
  // The eleventh spot is refused.
  ASSERT_TRUE(tap("cell80"));
  auto a = h.cmd("alert");
  EXPECT_EQ(a["title"], "Casino Keno Game");
  EXPECT_EQ(a["text"], "You can choose only 10 numbers.");
  h.ok("answer OK");
  EXPECT_EQ(game().spots().size(), 10u);
  EXPECT_FALSE(shown("border80"));
}

TEST_F(KenoScreenTest, StartWithOneSpotOnlySounds) {
  open(5000);
  mark({12});
  sounds();
  ASSERT_TRUE(tap("start"));
  EXPECT_EQ(times(sounds(), kButtonOff), 1);
  h.advance(300);
  EXPECT_EQ(count("ball"), 0);
  EXPECT_EQ(game().kenoState(), KenoState::Ready);
  EXPECT_EQ(text("prompt"), "MARK SPOTS");
}

TEST_F(KenoScreenTest, TheBackKeyAsksAfterAPauseAndTheQuestionHoldsTheBoard) {
  open(5000);
  mark({1, 2});
  // The key is taken at once, but the question comes only after a pause, so there is no alert yet
  // on the next line.
  EXPECT_TRUE(h.cmd("key back up")["consumed"].get<bool>());
  EXPECT_TRUE(h.cmd("alert")["alert"].is_null());
  h.advance(120);
  auto a = h.cmd("alert");
  EXPECT_EQ(a["title"], "Keno");
  EXPECT_EQ(a["text"], "Do you want to leave the current game?");
  EXPECT_EQ(a["buttons"], nlohmann::json::array({"Cancel", "OK"}));
  tap("raisebet");
  EXPECT_EQ(text("bet"), "1");
  h.ok("answer Cancel");
  EXPECT_EQ(h.scene(), "Keno.keno1");
  EXPECT_TRUE(h.cmd("key menu up")["consumed"].get<bool>());
  h.advance(200);
  EXPECT_TRUE(h.cmd("alert")["alert"].is_null()) << "menu is swallowed";
  script({});
  ASSERT_TRUE(tap("start"));
  h.advance(500);
  h.cmd("key back up");
  h.advance(120);
  h.ok("answer OK");
  h.advance(600);
  EXPECT_EQ(h.scene(), "homescreen");
  EXPECT_EQ(h.number("cs"), 5000);
}

TEST_F(KenoScreenTest, TheHelpOpensOverADrawThatGoesOnOutOfView) {
  open(5000);
  h.cmd("set highscore 5000");
  mark({41, 42});
  script({41, 42});
  ASSERT_TRUE(tap("start"));
  h.advance(300);
  ASSERT_TRUE(tap("help"));
  h.advance(400);
  EXPECT_EQ(h.rt.scenes.overlayName(), "Keno.helpscreen");
  EXPECT_EQ(screen().view().x, 5000);
  EXPECT_GT(at("start").x, 5000) << "the table is out of view";
  EXPECT_TRUE(shown("helpPage"));
  // With the 700 ms already passed this goes beyond the result. The balance becomes 5000 - 1 + 6 =
  // 5005 while the table is out of view.
  h.advance(2500);
  EXPECT_EQ(h.number("cs"), 5005) << "the draw was settled behind the help";
  // Set below the balance after the win was settled, so that the 5005 found later can only come
  // from closing the help.
  h.cmd("set highscore 4000");
  ASSERT_TRUE(tap("helpBack"));
  h.advance(400);
  EXPECT_TRUE(h.rt.scenes.overlayName().empty());
  EXPECT_EQ(screen().view().x, 0);
  EXPECT_EQ(text("credits"), "5004");
  EXPECT_EQ(text("win"), "6");
  EXPECT_EQ(h.number("highscore"), 5005) << "raised to the balance as the help closes";

  // The back key closes the help 100 ms after its release, and asks nothing.
  ASSERT_TRUE(tap("help"));
  h.advance(400);
  h.cmd("key back up");
  h.advance(80);
  EXPECT_EQ(h.rt.scenes.overlayName(), "Keno.helpscreen");
  h.advance(400);
  EXPECT_TRUE(h.rt.scenes.overlayName().empty());
  // Gives a quit question time to appear, had the same key press also reached the table.
  h.advance(200);
  EXPECT_TRUE(h.cmd("alert")["alert"].is_null());
}

TEST_F(KenoScreenTest, ARefusedWriteIsReportedOwedAndWrittenBeforeTheNextDraw) {
  // open() is not used here, because the store has to be replaced before the Keno screen opens on
  // it.
  h.startToHome();
  auto owned = std::make_unique<testing_support::FailableStore>(h.rt.store());
  // Taken before ownership moves to the runtime. Moving a unique_ptr leaves the object where it
  // is, so the reference can still switch the failure on and off.
  testing_support::FailableStore& store = *owned;
  h.rt.replaceStore(std::move(owned));
  h.cmd("set cs 1000");
  h.rt.setRandom(&draws);
  h.openTile(9);
  ASSERT_EQ(h.scene(), "Keno.keno1");
  h.advance(600);
  mark({1, 2});
  script({1, 2});
  ASSERT_TRUE(tap("start"));
  // The draw is still running at 2000 ms. Failing from here on lets the start go through and hits
  // the settlement that follows.
  h.advance(2000);
  store.failing = true;
  h.advance(700);
  auto a = h.cmd("alert");
  EXPECT_EQ(a["title"], "Keno");
  EXPECT_EQ(a["text"], "Your credits could not be saved. Please try again.");
  EXPECT_EQ(h.number("cs"), 1000) << "the store kept what it had";
  EXPECT_EQ(text("win"), "6");
  EXPECT_EQ(text("credits"), "1004") << "the win is the player's all the same";
  h.ok("answer OK");
  ASSERT_TRUE(tap("start"));
  EXPECT_EQ(h.cmd("alert")["text"], "Your credits could not be saved. Please try again.");
  h.ok("answer OK");
  h.advance(300);
  EXPECT_EQ(count("ball"), 0) << "no draw rides on an unsaved result";
  store.failing = false;
  script({});
  ASSERT_TRUE(tap("start"));
  // Read straight after the tap, with no time passed: the owed 1005 is stored before the first
  // number is drawn. The loss that follows takes 1.
  EXPECT_EQ(h.number("cs"), 1005) << "written before the draw";
  h.advance(2700);
  EXPECT_EQ(h.number("cs"), 1004);

  // Refused again, then left: leaving writes what is owed.
  store.failing = true;
  script({});
  ASSERT_TRUE(tap("start"));
  h.advance(2700);
  h.ok("answer OK");
  store.failing = false;
  ASSERT_TRUE(tap("home"));
  EXPECT_EQ(h.number("cs"), 1003);
}

TEST_F(KenoScreenTest, ThePromptBlinksInACycleOf1530Ms) {
  open(5000);
  // A fully faded object counts as not shown, so object() gives null for it. The helper turns that
  // into 0 and the checks can go on reading a number.
  auto alpha = [&] { return object("prompt") ? object("prompt")->alpha : 0.0; };
  // Find where a fade begins: 500 ms into a cycle.
  while (alpha() < 1) h.advance(1);
  while (alpha() >= 1) h.advance(1);
  const engine::Ms fade = now();
  h.advance(500);
  EXPECT_NEAR(alpha(), 0.5, 0.03);
  h.advance(470);
  EXPECT_LT(alpha(), 0.05);
  // 1040 ms after the fade began. It lasts 1000 ms and the prompt is back 30 ms later; with the
  // 500 ms it then stays, the cycle is 1000 + 30 + 500 = 1530. The checks at 1525 and 1550 ms lie
  // on either side of the next fade.
  h.advance(70);
  EXPECT_EQ(alpha(), 1) << "back within 30 ms of the fade's end";
  h.advance(fade + 1530 - now() - 5);
  EXPECT_EQ(alpha(), 1) << "it stays for 500 ms";
  h.advance(25);
  EXPECT_LT(alpha(), 1) << "the next fade, one cycle on";
}

}  // namespace
}  // namespace keno_test
