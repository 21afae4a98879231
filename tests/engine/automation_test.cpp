/*
 * Drives the runtime through the text commands of its automation and checks the JSON answers along
 * with the state they leave behind. Most tests send single commands through a Harness, where cmd
 * gives the parsed answer and ok its success flag; the last one feeds a whole session through
 * streams. Queued draws stand in front of the shared random generator, so those tests compare
 * which generator the runtime hands out.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "support/harness.h"

TEST(Automation, MalformedAndUnknownCommandsAnswerErrorsAndTheSessionGoesOn) {
  testing_support::Harness h;
  for (const char* bad : {"",
                          "fly",
                          "advance",
                          "advance -5",
                          "advance 1.5",
                          "advance abc",
                          "tap 1",
                          "tap x y",
                          "touch sideways 1 2",
                          "key back",
                          "key back left",
                          "tapname",
                          "tapname nobody",
                          "tapimage none.png",
                          "text nothing",
                          "answer OK",
                          "set cs",
                          "set cs {nope",
                          "set cs [1,2]",
                          "set cs null",
                          "screenshot",
                          "draws",
                          "draws 3 x",
                          "draws 2.5"}) {
    auto a = h.cmd(bad);
    EXPECT_FALSE(a["ok"].get<bool>()) << bad;
    EXPECT_TRUE(a["error"].is_string()) << bad;
  }
  // A clock at exactly 1000 also proves that none of the refused advance commands above moved
  // time.
  EXPECT_EQ(h.cmd("advance 1000")["now"], 1000);
}

TEST(Automation, DrawsAnswerAheadOfTheGeneratorUntilUsedUp) {
  testing_support::Harness h;
  h.rt.sharedRandom.seed(7);
  // A twin with the same seed foretells what the shared generator gives once the queue is empty.
  engine::SharedRandom same(7);
  EXPECT_FALSE(h.ok("draws 1 x"));
  EXPECT_EQ(&h.rt.random(), &h.rt.sharedRandom);  // a refused queue changes nothing
  EXPECT_EQ(h.cmd("draws 3 99 -4")["queued"], 3);
  EXPECT_EQ(h.cmd("draws 5 6")["queued"], 2);  // a new queue replaces the old
  EXPECT_EQ(h.rt.random().range(1, 10), 5);
  h.rt.random().seed(7);                    // the rules' seeding still reaches the generator
  // The 6 still queued becomes 3. Had this draw also used up a number of the generator, the loop
  // below would run one step off its twin.
  EXPECT_EQ(h.rt.random().range(1, 3), 3);  // clamped into the range asked
  for (int i = 0; i < 4; ++i) EXPECT_EQ(h.rt.random().range(1, 52), same.range(1, 52)) << i;
}

TEST(Automation, GoingGivesTheRuntimeItsOwnGeneratorBack) {
  testing_support::Harness h;
  {
    // The block ends this second automation before the last check, with its one queued draw still
    // unused.
    backend::headless::Automation other(h.rt, {});
    EXPECT_TRUE(other.handle("draws 1").value("ok", false));
    EXPECT_NE(&h.rt.random(), &h.rt.sharedRandom);
  }
  EXPECT_EQ(&h.rt.random(), &h.rt.sharedRandom);
}

TEST(Automation, SetAndStoreKeepTypes) {
  testing_support::Harness h;
  EXPECT_TRUE(h.ok("set cs 62.5"));
  EXPECT_TRUE(h.ok("set sounds \"1\""));
  EXPECT_TRUE(h.ok("set preInstalled false"));
  auto s = h.cmd("store")["store"];
  EXPECT_EQ(s["cs"], 62.5);
  EXPECT_EQ(s["sounds"], "1");
  EXPECT_EQ(s["preInstalled"], false);
  EXPECT_EQ(engine::getNumber(h.rt.store(), "sounds"), 1);
}

TEST(Automation, RunAnswersOneLinePerCommandUntilQuit) {
  testing_support::Harness h;
  // Five commands but four answers: the unknown one gets its error line, and nothing after quit is
  // answered.
  std::istringstream in("advance 50\nbogus\nscene\nquit\nadvance 10\n");
  std::ostringstream out;
  h.automation.run(in, out);
  std::istringstream lines(out.str());
  std::vector<nlohmann::json> answers;
  for (std::string l; std::getline(lines, l);) answers.push_back(nlohmann::json::parse(l));
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0]["now"], 50);
  EXPECT_FALSE(answers[1]["ok"].get<bool>());
  EXPECT_TRUE(answers[2]["scene"].is_string());
  EXPECT_TRUE(answers[3]["ok"].get<bool>());
}
