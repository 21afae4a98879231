#pragma once

// The Keno screen opened through the whole app on virtual time, with the
// draws answered by a script.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "games/keno/screen.h"
#include "support/app_harness.h"

namespace keno_test {

class KenoScreenTest : public ::testing::Test {
 protected:
  void open(double cs) {
    h.startToHome();
    h.cmd("set cs " + std::to_string(cs));
    h.rt.setRandom(&draws);
    h.openTile(9);
    ASSERT_EQ(h.scene(), "Keno.keno1");
    h.advance(600);  // the home screen's fade away
  }
  games::keno::KenoScreen& screen() {
    return *static_cast<games::keno::KenoScreen*>(h.rt.scenes.current());
  }
  const games::keno::KenoGame& game() { return screen().game(); }

  bool tap(const std::string& name) { return h.ok("tapname " + name); }
  void mark(std::initializer_list<int> numbers) {
    for (int n : numbers) ASSERT_TRUE(tap("cell" + std::to_string(n))) << n;
  }
  // The next draw: these numbers first, padded with 61, 62 ... to twenty.
  void script(std::vector<int> numbers) {
    for (int n = 61; numbers.size() < 20; ++n) {
      if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
    }
    for (int n : numbers) draws.push(n);
  }
  // Waits for the next frame, so that timers started now run on frames and
  // the waits below are exact to a frame.
  void align() {
    while (h.rt.advance(0) != h.rt.loop.now()) h.advance(1);
  }
  engine::Ms now() { return h.rt.loop.now(); }

  std::string text(const std::string& name) { return h.field("text " + name, "text"); }
  // The object of that name that is on show (buttons and balls too), or null.
  const engine::DisplayObject* object(const std::string& name) {
    const engine::DisplayObject* found = nullptr;
    visit(h.rt.stage.root(), [&](const engine::DisplayObject& o) {
      if (o.name == name) found = &o;
    });
    return found;
  }
  bool shown(const std::string& name) { return object(name) != nullptr; }
  int count(const std::string& prefix) {
    int n = 0;
    visit(h.rt.stage.root(), [&](const engine::DisplayObject& o) {
      if (o.name.rfind(prefix, 0) == 0) ++n;
    });
    return n;
  }
  // Where a shown object's centre lies on the portrait area.
  engine::Point at(const std::string& name) {
    const auto* o = object(name);
    return o ? o->worldTransform().apply({0, 0}) : engine::Point{-1e9, -1e9};
  }
  static void visit(const engine::DisplayObject& o,
                    const std::function<void(const engine::DisplayObject&)>& fn) {
    if (!o.visible || o.alpha <= 0) return;
    fn(o);
    if (o.kind() != engine::Kind::Group) return;
    for (const auto& c : static_cast<const engine::Group&>(o).children()) visit(*c, fn);
  }
  // The sounds played since the last look.
  std::vector<std::string> sounds() {
    std::vector<std::string> out;
    for (const auto& s : h.field("sounds", "sounds")) out.push_back(s["sound"]);
    return out;
  }
  static int times(const std::vector<std::string>& played, const std::string& path) {
    return static_cast<int>(std::count(played.begin(), played.end(), path));
  }

  testing_support::AppHarness h;
  engine::ScriptedRandom draws;
};

}  // namespace keno_test
