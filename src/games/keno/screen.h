#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_frame.h"
#include "engine/button.h"
#include "games/keno/paytable.h"
#include "games/keno/rules.h"

namespace games::keno {

// "Keno.keno1", played sideways: the board of 80 cells, the buttons, the
// tube the drawn balls fall into, the pay table for the marked spots and the
// credits, bet and win figures.
class KenoScreen final : public app::GameScreen {
 public:
  explicit KenoScreen(app::App& a);

  static constexpr const char* kSceneName = "Keno.keno1";
  static constexpr const char* kHelpName = "Keno.helpscreen";
  static constexpr engine::Ms kStepMs = 100;
  static constexpr engine::Ms kSettleMs = 500;
  static constexpr engine::Ms kPickMs = 2;
  static constexpr engine::Ms kFallMs = 800, kBounceMs = 150;
  static constexpr engine::Ms kLossRefreshMs = 100;

  void enter() override;
  void exit() override;
  void overlayEnded(const std::string& overlay) override;
  void creditsArrived(double amount) override;

  const KenoGame& game() const { return *game_; }

 protected:
  void build() override;
  void onBackKey() override;
  void onLeave() override;

 private:
  // The four stacked looks of one number and its frame.
  struct Cell {
    std::shared_ptr<engine::Group> group;
    std::shared_ptr<engine::ImageButton> plain, marked, drawn, caught;
    std::shared_ptr<engine::Image> border;
    std::shared_ptr<engine::Image> catchRing;  // over a catch, in the tube's pink
  };
  struct PayRow {
    std::shared_ptr<engine::Text> catches, amount;
    std::shared_ptr<engine::Rect> glow;
  };

  // --- building (screen.cpp, screen_board.cpp) ---
  void buildFigures();
  void buildBoard();
  void buildPayTable();
  void buildButtons();
  std::shared_ptr<engine::Text> text(const std::string& name, double x, double y, double size,
                                     engine::Color colour,
                                     engine::Align align = engine::Align::Center);
  // The `top` builders: a cell with its number, and a picture button.
  std::shared_ptr<engine::ImageButton> returncell(const std::string& picture, double w, double h,
                                                  int label, std::function<void()> handler,
                                                  int style, double x, double y);
  std::shared_ptr<engine::ImageButton> returncell2(const std::string& picture,
                                                   const std::string& pressed, double w, double h,
                                                   const std::string& id,
                                                   std::function<void()> handler, int style,
                                                   double x, double y);

  // --- the controls (screen.cpp) ---
  void pressStart();
  void pressBet();
  void pressErase();
  void pressQuickPick();
  void pressCell(int n);
  void goHome();
  void openKenoHelp();
  void playSound1();
  // Forgets a finished draw on the board; true when there was one.
  bool clearFinishedDraw();
  void notSavedAlert();

  // --- what the screen shows (screen_board.cpp) ---
  void showCell(int n);
  void showFigures();
  void showInfo();
  void showPayTable();
  void blinkPrompt();
  void fadePrompt();

  // --- the draw (screen_draw.cpp) ---
  void drawStep();
  void dropBall(int index, int number, bool caught);
  void showResult();
  void pickStep();

  // Landscape units from the middle of the table, in the turned root's frame.
  double lx(double dx) { return g().h1 + dx; }
  double ly(double dy) { return g().w1 + dy; }

  std::unique_ptr<KenoGame> game_;
  std::shared_ptr<engine::Group> root_, balls_;
  std::shared_ptr<engine::Image> tube_;
  std::array<Cell, kBoardNumbers> cells_;
  std::vector<PayRow> payRows_;
  std::shared_ptr<engine::Text> win_, credits_, bet_, spotsCount_, marked1_, prompt_;
  engine::Timer drawTimer_, pickTimer_, promptFade_;
  int sound1_ = 0;
  bool soundOn_ = false;
  bool quitOpen_ = false;
  bool leaving_ = false;
  bool resultShown_ = false;
  int resultRow_ = 0;  // the catches of a won draw whose row is lit; 0 for none
  bool notSavedOpen_ = false;
};

void registerKeno(app::App& a);

}  // namespace games::keno
