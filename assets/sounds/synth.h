#pragma once

// Small DSP kit for the generated sounds: mono float buffers at 44100 Hz,
// deterministic noise, envelopes, filters, a room reverb and the final
// clean-up every sound goes through before it is written.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

using Samples = std::vector<float>;
constexpr double kRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;

std::size_t frames(double seconds);
double midiHz(double note);
Samples silence(double seconds);

// Seeded per sound, so every build writes the same bytes and generators can
// run side by side without sharing state.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float white();     // -1..1
  double uniform();  // 0..1
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

 private:
  std::uint32_t state_;
};

// Adds src into dst starting at the given time; with wrap the part that runs
// past the end comes back in at the start (for seamless loops).
void mix(Samples& dst, const Samples& src, double atSeconds, double gain = 1.0, bool wrap = false);

// Attack-decay envelope: linear rise, then exponential fall by 60 dB over
// decay seconds, with an optional release ramp after hold seconds.
double pluck(double t, double attack, double decay);
double releaseGate(double t, double hold, double release);

class Biquad {
 public:
  static Biquad lowpass(double hz, double q = 0.707);
  static Biquad highpass(double hz, double q = 0.707);
  static Biquad bandpass(double hz, double q);
  float process(float x);
  void run(Samples& s);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A damped comb-and-allpass room (mono). wet is the level of the room against
// the dry signal; size 0..1 sets the decay.
struct Room {
  double size = 0.6;
  double damping = 0.4;
  double wet = 0.2;
};
Samples reverb(const Samples& dry, const Room& room, double tailSeconds);
// For a loop: the room is run over the loop twice and the second pass kept,
// so the tail of the end rings on into the start.
Samples reverbLoop(const Samples& loop, const Room& room);

void removeDc(Samples& s);
void fadeEdges(Samples& s, double inSeconds, double outSeconds);
void normalise(Samples& s, double peakDb = -3.0);

// Throws std::runtime_error naming the sound when it is empty, holds a
// non-finite value, clips, or carries a DC offset.
void check(const std::string& name, const Samples& s);

// The usual last steps of a one-shot sound: DC removed, edges faded, peak at
// about -3 dBFS, then checked.
Samples finish(const std::string& name, Samples s, double fadeIn = 0.002, double fadeOut = 0.01);

// The same for a loop: the mean is taken out instead of filtering and no
// edge is faded, so the end still joins the start without a step.
Samples finishLoop(const std::string& name, Samples s);

// Makes a loop of the given length from a longer take: the overhang past the
// end is crossfaded into the start, hiding the seam of filtered noise.
Samples crossfadeLoop(const Samples& take, double loopSeconds);

}  // namespace synth
