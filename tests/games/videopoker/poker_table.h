#pragma once

// A poker machine's sideways table driven through the whole app on virtual
// time: the cards of each hand are scripted, and the screen is read through
// its named objects. Shared by both poker machines' screen tests.

#include <gtest/gtest.h>

#include "support/card_numbers.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/random.h"
#include "support/app_harness.h"
#include "support/failable_store.h"

namespace testing_support {

// Hands out the queued values; once they run out it counts up through the
// range, so a machine drawing distinct cards is never stuck waiting for a
// new one.
class CardDraws final : public engine::Random {
 public:
  void push(int v) { queue_.push_back(v); }
  void seed(std::uint64_t) override { ++seeds; }
  int range(int lo, int hi) override {
    if (!queue_.empty()) {
      const int v = queue_.front();
      queue_.pop_front();
      return std::clamp(v, lo, hi);
    }
    return lo + (counter_++ % (hi - lo + 1));
  }
  int seeds = 0;

 private:
  std::deque<int> queue_;
  int counter_ = 0;
};

// Pushes the draws that make the next shuffle of 1..52 lay `top` first, the
// rest in table order.
template <class Draws>
void pushShuffle(Draws& draws, const std::vector<int>& top) {
  std::vector<int> left(52);
  std::iota(left.begin(), left.end(), 1);
  for (int card : top) {
    const auto it = std::find(left.begin(), left.end(), card);
    draws.push(static_cast<int>(it - left.begin()) + 1);
    left.erase(it);
  }
  for (std::size_t i = top.size(); i < 52; ++i) draws.push(1);
}

class PokerTable : public ::testing::Test {
 protected:
  // Opens the machine on its home tile with this balance; `cards` are the
  // ten cards of the first hand (a shuffled machine takes them as the top of
  // its deck).
  void open(int tile, const std::string& scene, double cs, const std::vector<int>& cards) {
    if (!h.rt.scenes.current()) h.startToHome();
    auto owned = std::make_unique<FailableStore>(h.rt.store());
    store = owned.get();
    h.rt.replaceStore(std::move(owned));
    h.cmd("set cs " + std::to_string(cs));
    h.rt.setRandom(&draws);
    next(cards);
    h.openTile(tile);
    ASSERT_EQ(h.scene(), scene);
    h.advance(250);  // the keys are listened to 200 ms on
  }
  // The next ten cards drawn one by one (Video Poker draws each from 1..52).
  void next(const std::vector<int>& cards) {
    for (int c : cards) draws.push(c);
  }
  // The draws that make the next shuffle of 1..52 lay `top` first.
  void stackShuffle(const std::vector<int>& top) { pushShuffle(draws, top); }
  // Timers started now end on a frame, so the waits below are exact.
  void align() {
    while (h.rt.advance(0) != h.rt.loop.now()) h.advance(1);
  }
  bool tap(const std::string& name) { return h.ok("tapname " + name); }

  const engine::DisplayObject* object(const std::string& name) {
    return shownIn(h.rt.stage.root(), name);
  }
  static const engine::DisplayObject* shownIn(const engine::DisplayObject& o,
                                              const std::string& name) {
    if (!o.visible || o.alpha <= 0) return nullptr;
    if (o.name == name) return &o;
    if (o.kind() != engine::Kind::Group) return nullptr;
    const auto& kids = static_cast<const engine::Group&>(o).children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      if (const auto* found = shownIn(**it, name)) return found;
    }
    return nullptr;
  }
  bool shown(const std::string& name) { return object(name) != nullptr; }
  // Shown and answering touches.
  bool enabled(const std::string& name) {
    const auto* b = dynamic_cast<const engine::ImageButton*>(object(name));
    return b && b->enabled();
  }
  std::string image(const std::string& name) {
    const auto* o = dynamic_cast<const engine::Image*>(object(name));
    return o ? o->path : "";
  }
  double width(const std::string& name) {
    const auto* o = object(name);
    return o ? o->width() : -1;
  }
  double scale(const std::string& name) {
    const auto* o = object(name);
    return o ? o->xScale : -1;
  }
  std::string text(const std::string& name) {
    const auto* t = dynamic_cast<const engine::Text*>(object(name));
    return t ? t->text() : "<none>";
  }
  nlohmann::json alert() { return h.cmd("alert")["alert"]; }
  std::string alertText() {
    const auto a = alert();
    return a.is_null() ? "" : a["text"].get<std::string>();
  }
  double number(const std::string& key) { return h.number(key); }

  AppHarness h;
  FailableStore* store = nullptr;
  CardDraws draws;
};

}  // namespace testing_support
