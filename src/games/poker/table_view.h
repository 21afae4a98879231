#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/loop.h"
#include "engine/scope.h"
#include "games/poker/layout.h"

namespace games::poker {

// The pictures both screens of a poker machine share: the felt, the table
// print, the title and the three meters.
struct TableLook {
  std::string background, table, title;
  std::string meterCredits, meterBet, meterWin;
  double backgroundDrop = 0;  // the felt lies this much lower than the table
  double backgroundH = 720;   // tall enough to cover the area where it lies
};

// The double-up offer: a banner, a looping caption and Yes / No.
struct OfferLook {
  std::string banner;
  std::string caption;  // frames caption + "1.png" .. "4.png"
  std::string buttons;  // yes_off.png, yes_on.png, no_off.png, no_on.png
  double drop = 0;      // how much lower than the usual place it lies
};

// What both screens show over their tables: the balance, the stake, the
// pending win and the instruction line.
struct TableTexts {
  std::shared_ptr<engine::Text> balance, bet, winPaid, msg;
  // Each meter's figure, shrunk to the meter's well when it is too long.
  void showBalance(std::string figure) const;
  void showBet(std::string figure) const;
  void showWinPaid(std::string figure) const;
};

// Builds the felt, the table print, the title, the meters and their texts,
// every piece turned for the sideways table.
TableTexts buildTable(engine::Group& view, const Layout& layout, const TableLook& look,
                      const std::string& font);

std::shared_ptr<engine::Text> tableText(engine::Group& view, const std::string& name,
                                        engine::Point at, double size, engine::Color colour,
                                        const std::string& font);
std::shared_ptr<engine::ImageButton> tableButton(engine::Group& view, const std::string& name,
                                                 const std::string& idle,
                                                 const std::string& pressed, double w, double h,
                                                 engine::Point at, std::function<void()> onRelease);
// Enabled or not; a button that does nothing now says so by its look.
void enableButton(const std::shared_ptr<engine::ImageButton>& b, bool on);
// Objects added after the table was built lie turned from their first frame.
void laySideways(engine::DisplayObject& o);

class Offer {
 public:
  Offer(engine::Group& view, const Layout& layout, const OfferLook& look, std::function<void()> yes,
        std::function<void()> no);
  ~Offer();
  Offer(const Offer&) = delete;
  Offer& operator=(const Offer&) = delete;

 private:
  std::vector<std::shared_ptr<engine::DisplayObject>> parts_;
};

// A card that pulses: down to 0.9 of its size 100 ms after the start, then
// back and forth every 500 ms until stopPulse. The timer lives in slot.
void startPulse(engine::Scope& scope, const std::shared_ptr<engine::Image>& card,
                engine::Timer& slot);
void stopPulse(engine::Timer& slot, engine::Image& card);

// A card turning over: its width runs through widths (fractions of full),
// one step every 50 ms from now, and the face changes at step faceStep.
void turnCard(engine::Scope& scope, const std::shared_ptr<engine::Image>& card, double fullWidth,
              const std::vector<double>& widths, int faceStep, const std::string& face,
              std::function<void()> onFace = {});

inline constexpr engine::Ms kPulseStartMs = 100;
inline constexpr engine::Ms kPulseMs = 500;
inline constexpr engine::Ms kTurnStepMs = 50;
inline constexpr double kShrunk = 0.9;

}  // namespace games::poker
