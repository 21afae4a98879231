// The slot machine's sounds: the line blip that is also its click, the reel
// whirr, the reel stop and the win with coins and bells.

#include <array>
#include <cmath>

#include "common/gen.h"
#include "sounds/synth.h"
#include "sounds/synth_voices.h"

namespace {

using synth::Samples;

// Reels step 90 units every 50 ms; the ratchet ticks at the same pace.
constexpr double kTick = 0.05;

Samples ratchetTick(synth::Noise& noise, double velocity) {
  Samples s = synth::silence(0.03);
  auto band = synth::Biquad::bandpass(2300, 2.0);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / synth::kRate;
    s[i] = band.process(noise.white()) * static_cast<float>(synth::pluck(t, 0.0005, 0.014));
  }
  synth::mix(s, synth::glide(1500, 1300, 0.02, 0.012, 1.0), 0, 0.12);
  // Keep the tick woody rather than hissy.
  auto soft = synth::Biquad::lowpass(5500);
  for (auto& v : s) v = soft.process(v) * static_cast<float>(velocity);
  return s;
}

}  // namespace

ASSET_GENERATOR(paylineSound) {
  // Bright and quick, pleasant when several overlap.
  Samples s = synth::silence(0.12);
  synth::mix(s, synth::glide(1250, 1870, 0.12, 0.09, 1.0), 0, 0.8);
  synth::mix(s, synth::glide(2500, 3740, 0.12, 0.04, 1.0), 0, 0.18);
  synth::mix(s, synth::chime(synth::midiHz(88), 0.12, 0.5), 0.025, 0.25);
  auto soft = synth::Biquad::lowpass(8000);
  soft.run(s);
  assets::sound("sounds/payline.mp3", synth::finish("payline", std::move(s), 0.0008, 0.02));
}

ASSET_GENERATOR(reelStopSound) {
  // A thunk: a falling low tone with a wooden clack on top.
  Samples s = synth::silence(0.15);
  synth::mix(s, synth::glide(190, 62, 0.15, 0.11, 1.0), 0);
  synth::Noise noise(0x5709u);
  Samples clack = synth::silence(0.05);
  auto band = synth::Biquad::bandpass(1100, 1.3);
  for (std::size_t i = 0; i < clack.size(); ++i) {
    const double t = static_cast<double>(i) / synth::kRate;
    clack[i] = band.process(noise.white()) * static_cast<float>(synth::pluck(t, 0.0006, 0.035));
  }
  synth::mix(s, clack, 0, 1.2);
  auto soft = synth::Biquad::lowpass(4500);
  soft.run(s);
  assets::sound("sounds/stop.mp3", synth::finish("stop", std::move(s), 0.0008, 0.03));
}

ASSET_GENERATOR(spinLoopSound) {
  // 2.5 s: long enough to cover the three reels, loopable for longer runs.
  // Ticks sit between loop points and the whirr is crossfaded over the seam.
  constexpr double kLoop = 2.5;
  constexpr double kOverlap = 0.1;
  Samples take = synth::silence(kLoop + kOverlap);
  synth::Noise noise(0x591Cu);
  auto rumble = synth::Biquad::lowpass(520, 0.9);
  double hum1 = 0, hum2 = 0;
  for (std::size_t i = 0; i < take.size(); ++i) {
    const double t = static_cast<double>(i) / synth::kRate;
    // The whirr breathes with the ticks, and a low motor hums underneath.
    const double pulse = 0.75 + 0.25 * std::cos(2.0 * synth::kPi * t / kTick);
    double v = rumble.process(noise.white()) * 0.5 * pulse;
    hum1 += 2.0 * synth::kPi * 120.0 / synth::kRate;
    hum2 += 2.0 * synth::kPi * 240.0 / synth::kRate;
    v += 0.05 * std::sin(hum1) + 0.025 * std::sin(hum2);
    take[i] = static_cast<float>(v);
  }
  Samples loop = synth::crossfadeLoop(take, kLoop);
  const int ticks = static_cast<int>(std::lround(kLoop / kTick));
  for (int i = 0; i < ticks; ++i) {
    // Strong and light ticks in turn; an even count keeps the seam in step.
    const double vel = (i % 2 == 0) ? 1.0 : 0.72;
    synth::mix(loop, ratchetTick(noise, vel), kTick * (i + 0.5), 0.5, true);
  }
  // Hair-thin edges so a single play starts and ends cleanly; at the seam
  // they fall in the quiet between two ticks.
  synth::fadeEdges(loop, 0.003, 0.003);
  assets::sound("sounds/spinsound.mp3", synth::finishLoop("spinsound", std::move(loop)));
}

ASSET_GENERATOR(slotWinSound) {
  Samples s = synth::silence(1.5);
  // Bells ring up a major arpeggio and hold a chord.
  constexpr std::array<int, 4> kRun = {84, 88, 91, 96};
  for (std::size_t i = 0; i < kRun.size(); ++i) {
    synth::mix(s, synth::bell(synth::midiHz(kRun[i]), 0.9, 0.8), 0.07 * i, 0.3);
  }
  for (int note : {84, 91, 96}) {
    synth::mix(s, synth::bell(synth::midiHz(note), 1.2, 0.7), 0.32, 0.2);
  }
  // Coins pour out, thick at first and thinning out.
  synth::Noise noise(0xC014u);
  double t = 0.05;
  while (t < 1.15) {
    synth::mix(s, synth::coin(noise, noise.range(2600, 4000), noise.range(0.5, 1.0)), t, 0.22);
    t += 0.018 + 0.09 * t * noise.uniform();
  }
  Samples wet = synth::reverb(s, {.size = 0.55, .damping = 0.45, .wet = 0.16}, 0.0);
  assets::sound("sounds/sswin.mp3", synth::finish("sswin", std::move(wet), 0.001, 0.25));
}
