#pragma once

namespace backend::sdl {

// Paces frames to 60 a second on the real clock, whatever the renderer says
// of vsync: frame k starts at k / 60 s after the first, so waits do not add
// up to drift; after a stall it starts afresh instead of rushing to catch up.
class FramePacer {
 public:
  static constexpr double kFrameUs = 1e6 / 60;

  // After a frame: how long to wait (µs) before the next one starts.
  double waitAfterFrame(double nowUs);
  // The next frame starts now (after a rest that waited for input).
  void restart() { started_ = false; }

 private:
  bool started_ = false;
  double next_ = 0;
};

}  // namespace backend::sdl
