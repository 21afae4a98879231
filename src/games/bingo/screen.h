#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/game_frame.h"
#include "engine/button.h"
#include "games/bingo/game.h"
#include "games/bingo/screen_layout.h"

namespace games::bingo {

// "Bingo.game": the balance and the pot with its arrows, the two-minute
// clock, the number just called, the card and its lines, start, pause,
// help and home. Each new game builds the whole screen afresh.
class BingoScreen final : public app::GameScreen {
 public:
  static constexpr const char* kName = "Bingo.game";
  static constexpr engine::Ms kTickMs = 1000;
  static constexpr engine::Ms kCallMs = 3000;
  static constexpr engine::Ms kNoticeMs = 1500;
  static constexpr double kHelpShift = 2000;
  // Below this balance an empty pot brings the hint to get credits.
  static constexpr double kCreditHintBelow = 9;
  static constexpr const char* kPlaceYourBet = "Place Your Bet ";
  static constexpr const char* kCreditHint = "Get some credits and play the game..";

  explicit BingoScreen(app::App& a);

  void creditsArrived(double amount) override;
  // Tests look at the rules' state through it.
  const Game& game() const { return *game_; }
  bool paused() const { return paused_; }
  bool helpOpen() const { return static_cast<bool>(help_); }

 protected:
  void build() override;
  void onLeave() override;
  void onBackKey() override;

 private:
  // Everything drawn for one game; a new game throws it away.
  struct Board {
    std::shared_ptr<engine::Group> root, marks, lines;
    std::shared_ptr<engine::Text> balance, pot, clock, called;
    std::array<std::shared_ptr<engine::ImageButton>, kCells> cells{};
    std::array<std::shared_ptr<engine::Image>, kLineCount> lineOverlays{};
    std::array<std::shared_ptr<engine::ImageButton>, 4> arrows{};
    std::shared_ptr<engine::ImageButton> start, pause, resume;
    // The result panel, and above the won lines what stands on it.
    std::shared_ptr<engine::Group> notice, creditHint, result, resultFront;
    std::shared_ptr<engine::Image> resultTitle;
    std::shared_ptr<engine::Text> resultAmount;
  };

  // --- building (screen.cpp) ---
  void drawBoard();
  void drawHeader();
  void drawCard();
  void drawBetRow();
  void drawResult();
  std::shared_ptr<engine::Group> banner(const std::string& name, const std::string& words,
                                        double size, engine::Color colour);
  std::shared_ptr<engine::ImageButton> button(const std::string& idle, const std::string& pressed,
                                              double w, double h, engine::Point at,
                                              const std::string& name,
                                              std::function<void()> onRelease);
  void showMeters();
  void showResultAmount();

  // --- playing (screen_play.cpp) ---
  void newGame();
  void moveStake(bool add, int amount);
  void pressStart();
  void showNotice();
  void drawFrame();
  void showCall(std::optional<int> number);
  void clockTick();
  void markCell(int cell);
  void showMarked(int cell);
  void showLines();
  void endGame();
  void setPaused(bool paused);
  void openHelp();
  void closeHelp();
  void goHome();
  void notSaved();
  void enableBetting(bool on);

  Layout layout_;
  std::unique_ptr<Game> game_;
  Board b_;
  std::shared_ptr<engine::Group> help_;
  engine::Timer ticks_, calls_, notice_;
  engine::FrameListener drawing_;
  bool paused_ = false;
  bool asking_ = false;
  bool notSavedOpen_ = false;
};

// The scene factory, for the registry.
void registerBingo(app::App& a);

}  // namespace games::bingo
