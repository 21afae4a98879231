/*
 * Keeps the coach setting in one store key and builds the labelled switch that flips it. The
 * switch holds no flag of its own: a tap reads the key, writes the opposite, and only after that
 * succeeds changes the picture and calls the caller back.
 */
#include "app/coach.h"

#include <exception>

#include "app/app.h"

namespace app {

namespace {
constexpr double kSwitchW = 88, kSwitchH = 48, kGap = 14;
}  // namespace

bool coachOn(const engine::SaveStore& store) {
  return engine::toNumber(store.get(kCoachKey), 0) != 0;
}

void setCoach(engine::SaveStore& store, bool on) {
  store.set(kCoachKey, on, true);
}

std::shared_ptr<engine::Group> coachSwitch(App& app, engine::Group& parent,
                                           const CoachSwitchStyle& style,
                                           std::function<void(bool)> changed) {
  auto group = parent.insert(std::make_shared<engine::Group>());
  group->name = "coachswitch";
  const bool on = coachOn(app.rt.store());
  auto picture = group->insert(
      std::make_shared<engine::Image>(on ? kCoachSwitchOn : kCoachSwitchOff, kSwitchW, kSwitchH));
  picture->name = "coachswitchpicture";
  engine::TextStyle ts;
  ts.font = app.g.textfont;
  ts.size = style.labelSize;
  ts.color = style.labelColour;
  ts.align = engine::Align::Left;
  auto label = group->insert(std::make_shared<engine::Text>(kCoachSwitchLabel, ts));
  label->name = "coachswitchlabel";
  // Makes label->x the left edge of the text, which the sums below rely on.
  label->anchorX = 0;
  // The picture and the label side by side, centred on the group's origin.
  const double total = kSwitchW + kGap + label->width();
  // With a label 300 wide the total is 402: the picture's centre lands at -157 and the label runs
  // from -99 to 201.
  picture->x = -total / 2 + kSwitchW / 2;
  label->x = -total / 2 + kSwitchW + kGap;
  engine::Image* pic = picture.get();
  group->onTap = [&app, pic, changed = std::move(changed)](engine::TapEvent&) {
    app.sounds.clickfn();
    // Read afresh at each tap, since the key may have changed after this switch was built.
    const bool now = !coachOn(app.rt.store());
    try {
      setCoach(app.rt.store(), now);
    } catch (const std::exception& e) {
      app.rt.reportFailure(e);
      return true;
    }
    pic->path = now ? kCoachSwitchOn : kCoachSwitchOff;
    if (changed) changed(now);
    return true;
  };
  return group;
}

}  // namespace app
