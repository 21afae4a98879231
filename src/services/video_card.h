#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/scope.h"
#include "services/house_card.h"

namespace engine {
class Runtime;
}

namespace services {

// The stand-in for a video advert: a house card with a progress bar that
// runs for a fixed time on the loop. done(true) when it played to its end,
// done(false) when it was closed before; the card is gone by then.
class VideoCard {
 public:
  VideoCard(engine::Runtime& rt, const std::string& name, engine::Ms durationMs,
            bool backKeyDisabled, std::function<void(bool completed)> done);
  ~VideoCard();
  VideoCard(const VideoCard&) = delete;
  VideoCard& operator=(const VideoCard&) = delete;

  bool playing() const { return !finished_; }
  // Closes it as the close button does.
  void abandon() { finish(false); }

  static constexpr double kBarH = 16;

 private:
  void finish(bool completed);
  void update(engine::Ms now);

  engine::Runtime& rt_;
  engine::Ms durationMs_, startMs_;
  double barW_ = 0;  // the card's, in content units
  HouseCard card_;
  std::shared_ptr<engine::Rect> fill_;
  std::shared_ptr<engine::Text> countdown_;
  std::function<void(bool)> done_;
  bool finished_ = false;
  engine::Scope scope_;
};

}  // namespace services
