// The Baccarat table's own sounds: a card sliding across the felt and a
// chip set down on a spot.

#include <cmath>

#include "common/gen.h"
#include "sounds/synth.h"
#include "sounds/synth_voices.h"

namespace {

using synth::Samples;

}  // namespace

ASSET_GENERATOR(baccaratCardSound) {
  // A soft swish: band-limited noise that swells and fades as the card
  // skims the cloth, with a light tap as it comes to rest.
  synth::Noise noise(0xBACCu);
  const double len = 0.22;
  Samples s = synth::silence(len + 0.05);
  for (std::size_t i = 0; i < synth::frames(len); ++i) {
    const double t = i / synth::kRate;
    const double swell = std::sin(synth::kPi * t / len);
    s[i] = noise.white() * static_cast<float>(swell * swell);
  }
  auto band = synth::Biquad::bandpass(2400, 0.8);
  band.run(s);
  auto soft = synth::Biquad::lowpass(5200);
  soft.run(s);
  synth::mix(s, synth::brushTap(noise, 0.5), len - 0.03, 0.5);
  assets::sound("Baccarat/sounds/card.mp3", synth::finish("card", std::move(s), 0.003, 0.02));
}

ASSET_GENERATOR(baccaratChipSound) {
  // Clay on clay: two quick knocks, the second quieter, with a short ring.
  synth::Noise noise(0xC41Fu);
  Samples s = synth::silence(0.16);
  for (double at : {0.0, 0.045}) {
    const double level = at == 0.0 ? 1.0 : 0.55;
    synth::mix(s, synth::glide(3100, 2600, 0.06, 0.018, level), at);
    synth::mix(s, synth::glide(5200, 4700, 0.03, 0.008, level * 0.4), at);
    synth::mix(s, synth::brushTap(noise, level * 0.6), at, 0.35);
  }
  auto soft = synth::Biquad::lowpass(7000);
  soft.run(s);
  assets::sound("Baccarat/sounds/chip.mp3", synth::finish("chip", std::move(s), 0.0005, 0.015));
}
