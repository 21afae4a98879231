/*
 * Renders single notes and noise strokes sample by sample from sines or filtered noise shaped by
 * envelopes. A pitched voice keeps one phase per oscillator, advances it through step, bends the
 * sine with a second one or adds partials, and scales the sum by pluck and often releaseGate.
 * Filters are local to each call, so notes do not affect one another; the noise voices, however,
 * draw from the caller's generator and move it on.
 */
#include "sounds/synth_voices.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr double kTwoPi = 2.0 * kPi;

// Advances a phase by one sample and keeps it small so long notes stay exact.
double step(double& phase, double hz) {
  // The phase is returned before it advances, so a voice starts at sine 0. Because it accumulates,
  // hz may change from sample to sample without a jump in the wave. One subtraction is enough as
  // long as hz stays below the sample rate.
  const double p = phase;
  phase += kTwoPi * hz / kRate;
  if (phase > kTwoPi) phase -= kTwoPi;
  return p;
}

}  // namespace

Samples electricPiano(double hz, double hold, double velocity) {
  constexpr double kRelease = 0.35;
  // Low notes ring longer, as on a real tine piano.
  const double decay = std::clamp(5.5 - (hz - 100.0) / 120.0, 1.6, 5.5);
  Samples out = silence(hold + kRelease);
  double car = 0, car2 = 0, mod = 0, mod2 = 0, tine = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Velocity scales the modulation as well as the level, so a harder strike is brighter too. At
    // 0.7 the index falls from 1.33 towards 0.21.
    const double index = velocity * (1.6 * std::exp(-t * 5.0) + 0.3);
    const double m = std::sin(step(mod, hz)) * index;
    // The second pair runs slightly sharp and beats against the first, about 0.9 times a second at
    // 440 Hz.
    const double m2 = std::sin(step(mod2, hz * 1.0021)) * index;
    double v = std::sin(step(car, hz) + m) * 0.6 + std::sin(step(car2, hz * 1.0021) + m2) * 0.4;
    v += std::sin(step(tine, hz * 7.0)) * 0.05 * velocity * std::exp(-t * 30.0);
    // Swings between 0.9 and 1, so the tremolo only ever lowers the level.
    const double tremolo = 1.0 - 0.1 * (0.5 + 0.5 * std::sin(kTwoPi * 4.2 * t));
    out[i] = static_cast<float>(v * tremolo * velocity * pluck(t, 0.003, decay) *
                                releaseGate(t, hold, kRelease));
  }
  auto warm = Biquad::lowpass(4200);
  warm.run(out);
  return out;
}

Samples bass(double hz, double hold, double velocity) {
  constexpr double kRelease = 0.08;
  Samples out = silence(hold + kRelease);
  double p1 = 0, p2 = 0, p3 = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // A touch sharp at the pluck, like a string settling.
    const double bend = 1.0 + 0.012 * std::exp(-t * 40.0);
    // All three partials share the bend, so they stay in the ratio 1:2:3 while the pitch settles
    // from 1.2 % sharp. The upper two fade faster, leaving a rounder tone.
    double v = std::sin(step(p1, hz * bend));
    v += 0.28 * std::sin(step(p2, 2.0 * hz * bend)) * std::exp(-t * 3.0);
    v += 0.10 * std::sin(step(p3, 3.0 * hz * bend)) * std::exp(-t * 6.0);
    out[i] =
        static_cast<float>(v * velocity * pluck(t, 0.006, 2.2) * releaseGate(t, hold, kRelease));
  }
  auto soft = Biquad::lowpass(1200);
  soft.run(out);
  return out;
}

Samples brushSweep(Noise& noise, double seconds, double velocity) {
  Samples out = silence(seconds);
  auto band = Biquad::bandpass(5200, 0.6);
  auto top = Biquad::lowpass(9000);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The level climbs with the square of time over the first 45 % and falls to zero over the
    // rest. For a 1 s sweep, t = 0.225 gives rise 0.5 and a level of 0.25.
    const double rise = std::min(1.0, t / (seconds * 0.45));
    const double env = rise * rise * releaseGate(t, seconds * 0.45, seconds * 0.55);
    out[i] = top.process(band.process(noise.white())) * static_cast<float>(env * velocity);
  }
  return out;
}

Samples brushTap(Noise& noise, double velocity) {
  Samples out = silence(0.16);
  auto band = Biquad::bandpass(3600, 0.9);
  auto top = Biquad::lowpass(8000);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The envelope comes after the filters so that their ringing cannot blur the sharp attack. It
    // is 60 dB down at 0.1415 s, before the buffer ends.
    out[i] = top.process(band.process(noise.white())) *
             static_cast<float>(velocity * pluck(t, 0.0015, 0.14));
  }
  return out;
}

Samples softKick(double velocity) {
  Samples out = silence(0.35);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch drops from 108 Hz towards 48 Hz and is near 51 Hz after 0.1 s.
    const double hz = 48.0 + 60.0 * std::exp(-t * 30.0);
    out[i] = static_cast<float>(std::sin(step(phase, hz)) * velocity * pluck(t, 0.004, 0.3));
  }
  return out;
}

Samples chime(double hz, double seconds, double velocity) {
  Samples out = silence(seconds);
  double car = 0, mod = 0, oct = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double index = 1.2 * std::exp(-t * 9.0) + 0.15;
    // A modulator at twice the carrier puts the sidebands on odd multiples of hz, so the tone
    // stays harmonic.
    double v = std::sin(step(car, hz) + index * std::sin(step(mod, hz * 2.0)));
    v += 0.25 * std::sin(step(oct, hz * 4.0)) * std::exp(-t * 12.0);
    out[i] = static_cast<float>(v * velocity * pluck(t, 0.002, seconds * 0.9) *
                                releaseGate(t, seconds - 0.05, 0.05));
  }
  auto soft = Biquad::lowpass(9000);
  soft.run(out);
  return out;
}

Samples bell(double hz, double seconds, double velocity) {
  Samples out = silence(seconds);
  double car = 0, mod = 0, hum = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double index = 2.2 * std::exp(-t * 4.0) + 0.3;
    // The factor 3.5 puts sidebands at places such as 2.5 and 4.5 times hz, off the harmonic
    // series, which gives the metallic ring. The index falls from 2.5 towards 0.3, so that ring
    // softens first.
    double v = std::sin(step(car, hz) + index * std::sin(step(mod, hz * 3.5)));
    v += 0.3 * std::sin(step(hum, hz * 0.5)) * std::exp(-t * 2.0);
    out[i] = static_cast<float>(v * velocity * pluck(t, 0.001, seconds * 0.85) *
                                releaseGate(t, seconds - 0.05, 0.05));
  }
  auto soft = Biquad::lowpass(8500);
  soft.run(out);
  return out;
}

Samples coin(Noise& noise, double hz, double velocity) {
  // Partials of a small struck disc, slightly detuned per coin.
  constexpr double kRatios[] = {1.0, 1.59, 2.14, 2.65, 3.16};
  constexpr double kDecays[] = {0.28, 0.2, 0.14, 0.1, 0.07};
  Samples out = silence(0.32);
  double phases[5] = {};
  double hzs[5];
  // Each partial gets its own detuning of up to 1 %, using five draws per coin before any sample
  // is made.
  for (int k = 0; k < 5; ++k) hzs[k] = hz * kRatios[k] * noise.range(0.99, 1.01);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (int k = 0; k < 5; ++k) {
      // At 4000 Hz the fifth partial lands near 12640 Hz and is left out, while the fourth, near
      // 10600 Hz, is kept.
      if (hzs[k] > 12000) continue;
      v += std::sin(step(phases[k], hzs[k])) * pluck(t, 0.0005, kDecays[k]) / (1.0 + 0.5 * k);
    }
    out[i] = static_cast<float>(v * velocity);
  }
  auto soft = Biquad::lowpass(10000);
  soft.run(out);
  return out;
}

Samples glide(double fromHz, double toHz, double seconds, double decay, double velocity) {
  Samples out = silence(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double x = t / seconds;
    // Equal times cover equal ratios: going from 400 to 100 Hz, the midpoint is 200 Hz, not 250.
    // Both ends must be above zero. There is no release gate, so decay should be shorter than
    // seconds to avoid a cut at the end.
    const double hz = fromHz * std::pow(toHz / fromHz, x);
    out[i] = static_cast<float>(std::sin(step(phase, hz)) * velocity * pluck(t, 0.001, decay));
  }
  return out;
}

}  // namespace synth
