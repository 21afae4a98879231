#pragma once

// The coach: the best play of a table worked out while the player plays,
// opt-in.
//
// - The store key `coach` (a boolean) turns it on for every table that has
//   one; it is off until the player turns it on (a missing key is off; a
//   value of another type counts as a number does: 1 on, 0 off).
// - coachSwitch() builds the switch "Coach: show the best play" that the
//   tables' help and pay-table sheets show; a tap flips the key, saved at
//   once, and its look.
// - A table works its advice out with engine::Worker (engine/background.h),
//   started through its screen's scope: never on a frame, and cancelled
//   when the screen is left.

#include <functional>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/save_store.h"

namespace app {

class App;

inline constexpr const char* kCoachKey = "coach";
inline constexpr const char* kCoachSwitchLabel = "Coach: show the best play";
inline constexpr const char* kCoachSwitchOn = "coach/switch_on.png";
inline constexpr const char* kCoachSwitchOff = "coach/switch_off.png";

bool coachOn(const engine::SaveStore& store);
// Throws as SaveStore::set does when the write cannot be made.
void setCoach(engine::SaveStore& store, bool on);

struct CoachSwitchStyle {
  double labelSize = 26;
  engine::Color labelColour{1, 0.965, 0.878, 1};  // cream
};

// A group named "coachswitch" with its centre at (0, 0): the switch picture
// (named "coachswitchpicture") and the label (named "coachswitchlabel") to its
// right. The caller places and turns the group. A tap plays the click, flips
// `coach` and then calls changed with the new value. A write the store
// refuses is reported through the runtime and changes nothing.
std::shared_ptr<engine::Group> coachSwitch(App& app, engine::Group& parent,
                                           const CoachSwitchStyle& style = {},
                                           std::function<void(bool)> changed = {});

}  // namespace app
