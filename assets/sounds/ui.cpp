// The shared interface sounds: button click, the off tick, and the win and
// lose jingles every game plays at the end of a round.

#include <array>

#include "common/gen.h"
#include "sounds/synth.h"
#include "sounds/synth_voices.h"

namespace {

using synth::Samples;

}  // namespace

ASSET_GENERATOR(clickSound) {
  // A short woody tick: a falling tone with a breath of noise on the strike.
  Samples s = synth::silence(0.04);
  synth::mix(s, synth::glide(1700, 1050, 0.04, 0.022, 1.0), 0);
  synth::mix(s, synth::glide(3400, 2500, 0.02, 0.008, 1.0), 0, 0.18);
  synth::Noise noise(0xC11Cu);
  Samples strike = synth::silence(0.006);
  for (std::size_t i = 0; i < strike.size(); ++i) {
    strike[i] = noise.white() * static_cast<float>(synth::pluck(i / synth::kRate, 0.0003, 0.004));
  }
  synth::mix(s, strike, 0, 0.25);
  auto soft = synth::Biquad::lowpass(6000);
  soft.run(s);
  assets::sound("sounds/click.mp3", synth::finish("click", std::move(s), 0.0005, 0.008));
}

ASSET_GENERATOR(buttonOffSound) {
  // Lower and duller than the click: reads as "nothing happened".
  Samples s = synth::silence(0.07);
  synth::mix(s, synth::glide(620, 400, 0.07, 0.045, 1.0), 0);
  synth::mix(s, synth::glide(1240, 800, 0.03, 0.012, 1.0), 0, 0.12);
  auto soft = synth::Biquad::lowpass(2500);
  soft.run(s);
  assets::sound("sounds/Button Off.mp3", synth::finish("Button Off", std::move(s), 0.001, 0.012));
}

ASSET_GENERATOR(winJingle) {
  // C major arpeggio up to the octave, landing on a ringing chord.
  Samples s = synth::silence(1.0);
  constexpr std::array<int, 4> kRun = {72, 76, 79, 84};
  for (std::size_t i = 0; i < kRun.size(); ++i) {
    synth::mix(s, synth::chime(synth::midiHz(kRun[i]), 0.45, 0.8), 0.075 * i, 0.5);
  }
  for (int note : {79, 84, 88}) {
    synth::mix(s, synth::chime(synth::midiHz(note), 0.68, 0.75), 0.31, 0.36);
  }
  // A little sparkle above the landing.
  synth::mix(s, synth::chime(synth::midiHz(91), 0.35, 0.5), 0.42, 0.18);
  synth::mix(s, synth::chime(synth::midiHz(96), 0.3, 0.4), 0.5, 0.12);
  synth::mix(s, synth::bass(synth::midiHz(48), 0.5, 0.7), 0.31, 0.35);
  Samples wet = synth::reverb(s, {.size = 0.5, .damping = 0.4, .wet = 0.2}, 0.1);
  assets::sound("sounds/win.mp3", synth::finish("win", std::move(wet), 0.001, 0.12));
}

ASSET_GENERATOR(loseJingle) {
  // C minor, falling step by step and slowing, on a mellow piano.
  Samples s = synth::silence(1.0);
  struct Step {
    int pitch;
    double at, hold;
  };
  constexpr std::array<Step, 4> kFall = {
      {{67, 0.0, 0.2}, {65, 0.17, 0.2}, {63, 0.35, 0.22}, {60, 0.56, 0.3}}};
  for (const Step& st : kFall) {
    synth::mix(s, synth::electricPiano(synth::midiHz(st.pitch), st.hold, 0.7), st.at, 0.45);
  }
  for (int note : {48, 55}) {
    synth::mix(s, synth::electricPiano(synth::midiHz(note), 0.3, 0.5), 0.56, 0.3);
  }
  Samples wet = synth::reverb(s, {.size = 0.5, .damping = 0.5, .wet = 0.18}, 0.05);
  assets::sound("sounds/levellose.mp3", synth::finish("levellose", std::move(wet), 0.001, 0.15));
}
