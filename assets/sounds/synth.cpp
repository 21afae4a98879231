/*
 * Turns lengths in seconds into float buffers, layers and filters them, adds a room and brings the
 * result to a set peak. A generator typically starts from silence, adds notes with mix, runs a
 * Biquad over the sum and passes the buffer to finish or finishLoop, where check throws if it
 * breaks a limit. Lasting state sits in the Noise and Biquad objects alone, so the order of calls
 * on one object shapes the sound; the room's delay lines are built afresh for each run.
 */
#include "sounds/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace synth {

std::size_t frames(double seconds) {
  // Rounds to the nearest frame, so 0.05 s gives 2205. Zero and negative times give 0, which keeps
  // a negative count from wrapping round in the unsigned type.
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kRate));
}

double midiHz(double note) {
  // Twelve notes double the frequency and note 69 is 440 Hz, so note 81 gives 880 Hz.
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

Samples silence(double seconds) {
  return Samples(frames(seconds), 0.0f);
}

float Noise::white() {
  return static_cast<float>(uniform() * 2.0 - 1.0);
}

// Each call moves the state on, so the number and order of draws decide all later noise. Zero
// would map to itself for good, but the constructor replaces a zero seed and the shifts cannot
// reach zero from another value.
double Noise::uniform() {
  // xorshift32: tiny, fast and the same everywhere.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 4294967296.0;
}

// dst keeps its length: without wrap, whatever runs past its end is dropped. With 10 frames in
// dst, a start at frame 8 and 5 in src, wrap writes frames 8, 9, 0, 1 and 2. The test for an empty
// dst also keeps the modulo from dividing by zero.
void mix(Samples& dst, const Samples& src, double atSeconds, double gain, bool wrap) {
  if (dst.empty()) return;
  const std::size_t start = frames(atSeconds);
  for (std::size_t i = 0; i < src.size(); ++i) {
    std::size_t at = start + i;
    if (at >= dst.size()) {
      if (!wrap) break;
      at %= dst.size();
    }
    dst[at] += static_cast<float>(src[i] * gain);
  }
}

double pluck(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  // -60 dB after decay seconds.
  return std::exp(-6.907755 * (t - attack) / decay);
}

double releaseGate(double t, double hold, double release) {
  // With a release of 0 one of these two tests always holds, so the division below is not reached.
  if (t <= hold) return 1;
  if (t >= hold + release) return 0;
  const double x = (t - hold) / release;
  return 0.5 * (1.0 + std::cos(kPi * x));
}

namespace {

struct Coeffs {
  double w, cw, sw;
};

Coeffs prewarp(double hz) {
  // The clamp holds the frequency between 10 and 19845 Hz, below half the sample rate, so the sine
  // stays positive and a positive q gives a stable filter.
  const double w = 2.0 * kPi * std::clamp(hz, 10.0, kRate * 0.45) / kRate;
  return {w, std::cos(w), std::sin(w)};
}

}  // namespace

// Coefficients after the well-known audio-EQ cookbook.
Biquad Biquad::lowpass(double hz, double q) {
  const auto c = prewarp(hz);
  const double alpha = c.sw / (2.0 * q);
  const double a0 = 1.0 + alpha;
  Biquad f;
  // The three b terms add up to the same value as 1 + a1 + a2, so a constant input passes at gain
  // 1.
  f.b0_ = (1.0 - c.cw) / 2.0 / a0;
  f.b1_ = (1.0 - c.cw) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2.0 * c.cw / a0;
  f.a2_ = (1.0 - alpha) / a0;
  return f;
}

Biquad Biquad::highpass(double hz, double q) {
  const auto c = prewarp(hz);
  const double alpha = c.sw / (2.0 * q);
  const double a0 = 1.0 + alpha;
  Biquad f;
  f.b0_ = (1.0 + c.cw) / 2.0 / a0;
  f.b1_ = -(1.0 + c.cw) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2.0 * c.cw / a0;
  f.a2_ = (1.0 - alpha) / a0;
  return f;
}

Biquad Biquad::bandpass(double hz, double q) {
  const auto c = prewarp(hz);
  const double alpha = c.sw / (2.0 * q);
  const double a0 = 1.0 + alpha;
  Biquad f;
  // Opposite outer terms and a zero middle one cancel both a constant input and the highest
  // frequency; the centre passes at gain 1.
  f.b0_ = alpha / a0;
  f.b1_ = 0;
  f.b2_ = -alpha / a0;
  f.a1_ = -2.0 * c.cw / a0;
  f.a2_ = (1.0 - alpha) / a0;
  return f;
}

// Needs samples in order and one filter object per signal, since the last two inputs and outputs
// carry over between calls. The history is kept in double, so rounding to float does not feed
// back.
float Biquad::process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

void Biquad::run(Samples& s) {
  for (auto& v : s) v = process(v);
}

namespace {

class Comb {
 public:
  explicit Comb(std::size_t n) : buf_(n, 0.0f) {}
  // The old sample is read before its slot is overwritten, which makes the delay exactly the
  // buffer's length. The feedback passes through a one-pole low-pass in store_, so high
  // frequencies die sooner than low ones.
  float process(float x, double feedback, double damp) {
    const float out = buf_[pos_];
    store_ = static_cast<float>(out * (1.0 - damp) + store_ * damp);
    buf_[pos_] = static_cast<float>(x + store_ * feedback);
    pos_ = (pos_ + 1) % buf_.size();
    return out;
  }

 private:
  Samples buf_;
  std::size_t pos_ = 0;
  float store_ = 0;
};

class Allpass {
 public:
  explicit Allpass(std::size_t n) : buf_(n, 0.0f) {}
  float process(float x) {
    const float b = buf_[pos_];
    buf_[pos_] = x + b * 0.5f;
    pos_ = (pos_ + 1) % buf_.size();
    return b - x;
  }

 private:
  Samples buf_;
  std::size_t pos_ = 0;
};

Samples runRoom(const Samples& in, const Room& room) {
  // Mutually prime delays in the classic Schroeder-Moorer arrangement.
  constexpr std::array<std::size_t, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  constexpr std::array<std::size_t, 4> kAllpasses = {556, 441, 341, 225};
  std::vector<Comb> combs;
  for (auto n : kCombs) combs.emplace_back(n);
  std::vector<Allpass> allpasses;
  for (auto n : kAllpasses) allpasses.emplace_back(n);
  // Feedback runs from 0.7 to 0.98 and stays below 1, so the echoes die away; a size of 0.5 gives
  // 0.84.
  const double feedback = 0.7 + 0.28 * std::clamp(room.size, 0.0, 1.0);
  const double damp = std::clamp(room.damping, 0.0, 1.0) * 0.4;
  Samples out(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    const float x = in[i] * 0.015f;
    float acc = 0;
    // The combs run side by side on the same input and are summed; the allpasses then follow one
    // another to smear the echoes.
    for (auto& c : combs) acc += c.process(x, feedback, damp);
    for (auto& a : allpasses) acc = a.process(acc);
    out[i] = static_cast<float>(in[i] + acc * room.wet * 3.0);
  }
  return out;
}

}  // namespace

Samples reverb(const Samples& dry, const Room& room, double tailSeconds) {
  Samples in = dry;
  // The added silence gives the room time to ring out. With a tail of 0 the length stays the same
  // and the ringing is cut at the end.
  in.resize(dry.size() + frames(tailSeconds), 0.0f);
  return runRoom(in, room);
}

Samples reverbLoop(const Samples& loop, const Room& room) {
  Samples twice = loop;
  twice.insert(twice.end(), loop.begin(), loop.end());
  Samples wet = runRoom(twice, room);
  return Samples(wet.begin() + static_cast<std::ptrdiff_t>(loop.size()), wet.end());
}

void removeDc(Samples& s) {
  // One-pole high-pass around 8 Hz: takes out offset, leaves the bass alone.
  constexpr double kR = 0.9989;
  double x1 = 0, y1 = 0;
  for (auto& v : s) {
    const double y = v - x1 + kR * y1;
    x1 = v;
    y1 = y;
    v = static_cast<float>(y);
  }
}

void fadeEdges(Samples& s, double inSeconds, double outSeconds) {
  const std::size_t n = s.size();
  const std::size_t fin = std::min(n, frames(inSeconds));
  const std::size_t fout = std::min(n, frames(outSeconds));
  for (std::size_t i = 0; i < fin; ++i) {
    // The outermost sample at each end is multiplied by 0, and a fade of no frames skips its loop,
    // so nothing divides by zero. Where the two fades overlap, both gains apply.
    s[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / fin));
  }
  for (std::size_t i = 0; i < fout; ++i) {
    s[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / fout));
  }
}

void normalise(Samples& s, double peakDb) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  // A silent buffer is left alone instead of being divided by zero; check then rejects it.
  if (peak <= 0) return;
  const float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
  for (auto& v : s) v *= gain;
}

void check(const std::string& name, const Samples& s) {
  if (s.empty()) throw std::runtime_error(name + ": no samples");
  double sum = 0;
  float peak = 0;
  for (float v : s) {
    if (!std::isfinite(v)) throw std::runtime_error(name + ": non-finite sample");
    peak = std::max(peak, std::fabs(v));
    sum += v;
  }
  if (peak > 0.9f) throw std::runtime_error(name + ": too loud, would clip when encoded");
  if (peak < 0.05f) throw std::runtime_error(name + ": nearly silent");
  if (std::fabs(sum / static_cast<double>(s.size())) > 0.01) {
    throw std::runtime_error(name + ": DC offset");
  }
}

Samples finish(const std::string& name, Samples s, double fadeIn, double fadeOut) {
  // Fading after the filter leaves the edges at exactly zero, and normalising after the fade
  // measures the peak that is really kept.
  removeDc(s);
  fadeEdges(s, fadeIn, fadeOut);
  normalise(s);
  check(name, s);
  return s;
}

Samples finishLoop(const std::string& name, Samples s) {
  double sum = 0;
  for (float v : s) sum += v;
  const auto mean =
      static_cast<float>(sum / static_cast<double>(std::max<std::size_t>(1, s.size())));
  for (auto& v : s) v -= mean;
  normalise(s);
  check(name, s);
  return s;
}

Samples crossfadeLoop(const Samples& take, double loopSeconds) {
  const std::size_t n = std::min(take.size(), frames(loopSeconds));
  Samples loop(take.begin(), take.begin() + static_cast<std::ptrdiff_t>(n));
  // A take no longer than the loop has no overhang and is returned without a fade. For 2.6 s and a
  // 2.5 s loop, 4410 frames are blended; frame 0 is then purely take[n], the natural successor of
  // the loop's last sample.
  const std::size_t over = std::min(n, take.size() - n);
  for (std::size_t i = 0; i < over; ++i) {
    // Equal-power fade: the overhang fades out while the start fades in.
    const double x = static_cast<double>(i) / static_cast<double>(over);
    const double in = std::sin(0.5 * kPi * x);
    const double out = std::cos(0.5 * kPi * x);
    loop[i] = static_cast<float>(loop[i] * in + take[n + i] * out);
  }
  return loop;
}

}  // namespace synth
