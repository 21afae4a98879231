/*
 * Builds the sideways pieces that the poker screens lay over their view and animates their cards.
 * Small builders make one turned picture, text or button each, and buildTable and Offer combine
 * them, adding the pieces from back to front. The text pointers handed back are how a screen later
 * changes its figures. The card animations run on timers of the caller's scope: a pulse can be
 * stopped through its slot, while a turn simply plays through its steps.
 */
#include "games/poker/table_view.h"

#include "app/button.h"
#include "app/fit_text.h"

namespace games::poker {

namespace {

const engine::Color kCream = engine::Color::hex(0xFFF6E0);
const engine::Color kGold = engine::Color::hex(0xE3B341);
// The caption of the offer runs at a fifth of the frame rate.
constexpr double kCaptionFrameMs = 5 * 1000.0 / engine::Loop::kFps;

// Pictures made here are only for show: with hit testing off they cannot take a touch meant for a
// control.
std::shared_ptr<engine::Image> decoration(engine::Group& view, const std::string& picture, double w,
                                          double h, engine::Point at, const std::string& name) {
  auto image = engine::newImage(view, picture, w, h, at.x, at.y);
  image->name = name;
  image->hitTestable = false;
  laySideways(*image);
  return image;
}

}  // namespace

void laySideways(engine::DisplayObject& o) {
  o.rotation = -90;
}

// The order of the calls is the drawing order: the felt lies under the table print, the meters
// over both, and the texts come last so that no meter covers its own figure.
TableTexts buildTable(engine::Group& view, const Layout& L, const TableLook& look,
                      const std::string& font) {
  decoration(view, look.background, 1140, look.backgroundH, L.at(0, look.backgroundDrop), "felt");
  decoration(view, look.table, 1140, 720, L.centre(), "felt");
  decoration(view, look.title, 300, 56, L.title(), "title");
  decoration(view, look.meterCredits, 210, 66, L.balance(), "meter");
  decoration(view, look.meterBet, 150, 66, L.bet(), "meter");
  decoration(view, look.meterWin, 180, 66, L.winPaid(), "meter");
  // The values sit under the meters' captions.
  auto value = [&](engine::Point meter) { return engine::Point{meter.x + 10, meter.y}; };
  TableTexts t;
  t.balance = tableText(view, "balance", value(L.balance()), 28, kCream, font);
  t.bet = tableText(view, "bet", value(L.bet()), 28, kCream, font);
  t.winPaid = tableText(view, "winpaidtext", value(L.winPaid()), 28, kGold, font);
  t.msg = tableText(view, "msg", L.msg(), 26, kCream, font);
  return t;
}

// The meters' wells (210, 150 and 180 wide) leave this much room inside.
constexpr double kBalanceRoom = 176, kBetRoom = 118, kWinPaidRoom = 146;

void TableTexts::showBalance(std::string figure) const {
  app::setFitted(*balance, std::move(figure), kBalanceRoom);
}
void TableTexts::showBet(std::string figure) const {
  app::setFitted(*bet, std::move(figure), kBetRoom);
}
void TableTexts::showWinPaid(std::string figure) const {
  app::setFitted(*winPaid, std::move(figure), kWinPaidRoom);
}

std::shared_ptr<engine::Text> tableText(engine::Group& view, const std::string& name,
                                        engine::Point at, double size, engine::Color colour,
                                        const std::string& font) {
  auto t = engine::newText(view, "", at.x, at.y, engine::TextStyle{font, size, colour});
  t->name = name;
  t->hitTestable = false;
  laySideways(*t);
  return t;
}

// An empty onRelease is allowed: the button still presses but does nothing.
std::shared_ptr<engine::ImageButton> tableButton(engine::Group& view, const std::string& name,
                                                 const std::string& idle,
                                                 const std::string& pressed, double w, double h,
                                                 engine::Point at,
                                                 std::function<void()> onRelease) {
  auto b = app::createbutton2(view, idle, pressed, w, h, at.x, at.y, "",
                              [fn = std::move(onRelease)](engine::TouchEvent&) {
                                if (fn) fn();
                              });
  b->name = name;
  laySideways(*b);
  return b;
}

// A null button is ignored, so a caller need not check whether its button has been built.
void enableButton(const std::shared_ptr<engine::ImageButton>& b, bool on) {
  if (!b) return;
  b->setEnabled(on);
  b->alpha = on ? 1.0 : 0.55;
}

// Every piece goes into parts_ as well as into the view, because the destructor removes exactly
// what that list holds; a piece added here without it would stay on the table after the offer is
// gone.
Offer::Offer(engine::Group& view, const Layout& L, const OfferLook& look, std::function<void()> yes,
             std::function<void()> no) {
  parts_.push_back(
      decoration(view, look.banner, 440, 80, L.offerBanner(look.drop), "doubleyourwin"));
  std::vector<std::string> frames;
  for (int i = 1; i <= 4; ++i) frames.push_back(look.caption + std::to_string(i) + ".png");
  auto caption = view.insert(
      std::make_shared<engine::Sprite>(std::move(frames), 420, 36, kCaptionFrameMs, true));
  caption->x = L.offerCaption(look.drop).x;
  caption->y = L.offerCaption(look.drop).y;
  caption->name = "caption";
  caption->hitTestable = false;
  caption->play();
  laySideways(*caption);
  parts_.push_back(caption);
  const std::string& B = look.buttons;
  parts_.push_back(tableButton(view, "yes", B + "yes_off.png", B + "yes_on.png", 130, 66,
                               L.yes(look.drop), yes));
  parts_.push_back(
      tableButton(view, "no", B + "no_off.png", B + "no_on.png", 130, 66, L.no(look.drop), no));
}

Offer::~Offer() {
  for (const auto& o : parts_) o->removeSelf();
}

// The slot holds first the one-shot start and then the repeating timer, so one cancel stops the
// pulse in either phase. Scope and slot are captured by reference and must stay in place until the
// pulse is stopped; the card is kept alive by the callbacks.
void startPulse(engine::Scope& scope, const std::shared_ptr<engine::Image>& card,
                engine::Timer& slot) {
  slot = scope.after(kPulseStartMs, [&scope, card, &slot] {
    card->xScale = card->yScale = kShrunk;
    slot = scope.after(
        kPulseMs,
        [card] {
          // The current scale serves as the state: the card is at 0.9 after 100 ms, at full size
          // after 600 ms and at 0.9 again after 1100 ms.
          const double s = card->xScale < 1 ? 1.0 : kShrunk;
          card->xScale = card->yScale = s;
        },
        0);
  });
}

// The pulse may be stopped while the card is small, so the full size is set again here.
void stopPulse(engine::Timer& slot, engine::Image& card) {
  slot.cancel();
  card.xScale = card.yScale = 1;
}

// With a full width of 100, widths 0.5, 0.1, 0.5, 1 and faceStep 1, the card is 50 wide at once,
// 10 wide with the new face after 50 ms, 50 wide after 100 ms and full after 150 ms. A faceStep
// outside the list never changes the face or calls onFace.
void turnCard(engine::Scope& scope, const std::shared_ptr<engine::Image>& card, double fullWidth,
              const std::vector<double>& widths, int faceStep, const std::string& face,
              std::function<void()> onFace) {
  for (int step = 0; step < static_cast<int>(widths.size()); ++step) {
    auto apply = [card, fullWidth, w = widths[step], face, onFace, atFace = step == faceStep] {
      if (atFace) {
        card->path = face;
        if (onFace) onFace();
      }
      card->setWidth(fullWidth * w);
    };
    // Step 0 runs inside the call, so with faceStep 0 onFace has already run when turnCard
    // returns.
    if (step == 0) {
      apply();
    } else {
      scope.after(step * kTurnStepMs, apply);
    }
  }
}

}  // namespace games::poker
