/*
 * Runs a timed card on the system layer. A frame callback moves the bar and the countdown, while a
 * separate timer ends the play. The timer, the close button and abandon() all lead to finish(),
 * which reports once.
 */
#include "services/video_card.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"

namespace services {

using namespace engine;

// A duration below 1 ms becomes 1, as update() divides by it.
VideoCard::VideoCard(Runtime& rt, const std::string& name, Ms durationMs, bool backKeyDisabled,
                     std::function<void(bool)> done)
    : rt_(rt),
      durationMs_(std::max<Ms>(1, durationMs)),
      startMs_(rt.loop.now()),
      done_(std::move(done)),
      scope_(rt.loop, &rt.keys) {
  card_ = buildHouseCard(rt.stage.system(), rt, nextHouseGame(), name, [this] { finish(false); });
  Group& g = *card_.root;
  barW_ = card_.barW;
  const auto [barX, barY] = card_.barAt;
  auto track = newRect(g, barX, barY, barW_, kBarH, Color::hex(0x000000, 0.5));
  track->name = name + ".track";
  track->cornerRadius = kBarH / 2;
  track->stroke = house::kGold;
  track->strokeWidth = 2;
  fill_ = newRect(g, barX - barW_ / 2, barY, 0, kBarH, house::kGold);
  // Pinned at its left edge, so that a growing width fills the track rightwards.
  fill_->anchorX = 0;
  fill_->cornerRadius = kBarH / 2;
  fill_->name = name + ".progress";
  countdown_ = newText(g, "", barX, barY + 40, TextStyle{"system", 26, house::kCream});
  countdown_->name = name + ".countdown";
  update(startMs_);
  scope_.onFrame([this](Ms now) { update(now); });
  scope_.after(durationMs_, [this] { finish(true); });
  if (backKeyDisabled) {
    scope_.onKey([](const KeyEvent& e) { return e.name == "back"; });
  }
}

VideoCard::~VideoCard() {
  scope_.cancel();
  if (card_.root) card_.root->removeSelf();
}

void VideoCard::update(Ms now) {
  const double k = std::clamp(static_cast<double>(now - startMs_) / durationMs_, 0.0, 1.0);
  fill_->setWidth(barW_ * k);
  // Rounded up: 1 ms into 5000 ms still reads 5 s, and 0 appears only at the end.
  const auto left = static_cast<long long>(std::ceil((1 - k) * durationMs_ / 1000.0));
  countdown_->setText("Advert ends in " + std::to_string(left) + " s");
}

void VideoCard::finish(bool completed) {
  if (finished_) return;
  finished_ = true;
  // The timer may fire before that frame's update, so the full bar is set here.
  if (completed) update(startMs_ + durationMs_);
  scope_.cancel();
  card_.root->removeSelf();
  // The owner may destroy this card from done: nothing of it is used after.
  auto done = std::move(done_);
  if (done) done(completed);
}

}  // namespace services
