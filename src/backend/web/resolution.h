#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace backend::web {

// The canvas's share of the device's pixels. At most two device pixels go
// to a CSS pixel: a denser canvas looks no sharper on a phone and holds
// twice the memory in its buffers and pictures. A browser that paints
// without a GPU may not keep up with a moving screen at full resolution:
// the share drops, down to half, when a measure of the browser's drawing
// taken before anything moves finds it too slow, or later when frames drawn
// one after another come slower than the display's rate (at once when two
// in a row miss a refresh, else by the median of a few). It does not rise
// again within a visit: drawn at a new size, every picture on screen is
// decoded and copied again while the old copies are still held, past the
// page's memory budget.
class ResolutionGovernor {
 public:
  static constexpr double kLowest = 0.5, kHighest = 1, kDensest = 2;

  // devicePixelRatio: the device's pixels to a CSS pixel.
  explicit ResolutionGovernor(double start = kHighest, double devicePixelRatio = 1)
      : highest_(devicePixelRatio > 0 ? std::clamp(kDensest / devicePixelRatio, kLowest, kHighest)
                                      : kHighest),
        share_(std::min(start, highest_)) {}

  double share() const { return share_; }

  // One frame of the page at now (ms): whether the canvas was drawn in it.
  // Returns whether the share changed (the canvas is laid out again).
  bool frame(bool drew, double now) {
    bool changed = false;
    if (drew && drewLast_) changed = interval(now - drewAt_);
    drewLast_ = drew;
    if (drew) drewAt_ = now;
    return changed;
  }

  // Before the first screen that moves: whether a measure of this browser's
  // drawing is still wanted.
  bool probing() const { return probes_ < kProbes && share_ > kLowest; }

  // One measure: the ms the browser took to draw the whole canvas once from
  // a scaled picture. A moving screen costs about twice that (its pictures
  // are drawn scaled or in layers). The page stalls now and then in its
  // first seconds, which says nothing of its drawing: the fastest of a few
  // measures counts. Returns whether the share changed (then the canvas is
  // measured again at the new size).
  bool probe(double ms) {
    fastest_ = probes_ % kPerSize == 0 ? ms : std::min(fastest_, ms);
    if (++probes_ % kPerSize != 0) return false;
    const double moving = 2 * fastest_;
    if (moving <= kSlowMs || !slowDown(moving)) {
      probes_ = kProbes;
      return false;
    }
    return true;
  }

 private:
  static constexpr std::size_t kWindow = 6;
  static constexpr int kPerSize = 3, kProbes = 4 * kPerSize;
  static constexpr double kSlowMs = 22, kMissedMs = 33, kFrameMs = 1000.0 / 60;

  bool interval(double ms) {
    if (ms > kMissedMs && lastMs_ > kMissedMs) {
      const double slow = std::min(ms, lastMs_);
      lastMs_ = 0;
      intervals_.clear();
      return slowDown(slow);
    }
    lastMs_ = ms;
    intervals_.push_back(ms);
    if (intervals_.size() < kWindow) return false;
    std::nth_element(intervals_.begin(), intervals_.begin() + kWindow / 2, intervals_.end());
    const double median = intervals_[kWindow / 2];
    intervals_.clear();
    return median > kSlowMs && slowDown(median);
  }

  // The cost goes with the pixels: a screen far too slow drops to its likely
  // share at once rather than over several steps.
  bool slowDown(double ms) {
    if (share_ <= kLowest) return false;
    const double step = std::clamp(std::sqrt(kFrameMs / ms), 0.5, 0.8);
    share_ = std::max(kLowest, share_ * step);
    return true;
  }

  double highest_;
  double share_;
  std::vector<double> intervals_;  // ms between frames drawn one after another
  double lastMs_ = 0;
  bool drewLast_ = false;
  int probes_ = 0;
  double fastest_ = 0;
  double drewAt_ = 0;
};

}  // namespace backend::web
