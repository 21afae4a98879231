// The home music: an eight-bar lounge loop in F major, ii-V-I-vi twice, on
// electric piano, bass and brushes, with a soft vibraphone line the second
// time round. Everything is laid onto a circular buffer, so notes and room
// that ring past the last bar come back in under the first.

#include <array>

#include "common/gen.h"
#include "sounds/synth.h"
#include "sounds/synth_voices.h"

namespace {

using synth::Samples;

constexpr double kBeat = 60.0 / 96.0;
constexpr int kBars = 8;
constexpr double kLoop = kBars * 4 * kBeat;  // 20 s
// Swung eighth: the "and" falls two thirds into the beat.
constexpr double kSwing = 2.0 / 3.0;

struct Chord {
  int root;                  // bass note
  int fifth;                 // bass on beat 3
  int approach;              // bass on the swung "and" of 4, leading on
  std::array<int, 4> voice;  // piano voicing, low to high
};

// Gm9, C13, Fmaj9, Dm9: rootless voicings that move by step.
constexpr std::array<Chord, 4> kChords = {{
    {43, 50, 47, {58, 62, 65, 69}},
    {48, 43, 42, {58, 62, 64, 69}},
    {41, 48, 39, {57, 60, 64, 67}},
    {38, 45, 44, {57, 60, 64, 65}},
}};

struct Note {
  double beat;  // from the start of the loop
  int pitch;
  double beats;
  double velocity;
};

// Sparse vibraphone answers over the second four bars.
constexpr std::array<Note, 11> kMelody = {{
    {16.0, 74, 1.5, 0.55},
    {17.0 + kSwing, 77, 1.0, 0.45},
    {19.0, 81, 1.0, 0.5},
    {20.0, 79, 2.0, 0.55},
    {22.0, 76, 1.5, 0.45},
    {24.0, 76, 1.5, 0.5},
    {25.0 + kSwing, 72, 0.8, 0.42},
    {26.5, 69, 1.2, 0.42},
    {28.0, 77, 2.0, 0.5},
    {30.0 + kSwing, 76, 0.8, 0.4},
    {31.0 + kSwing, 74, 0.6, 0.35},
}};

double at(double beat) {
  return beat * kBeat;
}

void layPiano(Samples& bed, synth::Noise& human) {
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = kChords[bar % 4];
    const double b0 = bar * 4.0;
    // Two comping figures, alternated, so the bars breathe.
    struct Hit {
      double beat, beats, velocity;
    };
    const std::array<Hit, 2> a = {{{0.0, 1.9, 0.8}, {1.0 + kSwing, 1.3, 0.55}}};
    const std::array<Hit, 2> b = {{{0.0, 2.7, 0.75}, {3.0, 0.9, 0.5}}};
    for (const Hit& hit : (bar % 2 == 0) ? a : b) {
      for (std::size_t k = 0; k < c.voice.size(); ++k) {
        // A slight roll from the bottom note up, and uneven fingers.
        const double when =
            at(b0 + hit.beat) + 0.008 * static_cast<double>(k) + human.range(-0.004, 0.004);
        const double vel = hit.velocity * human.range(0.9, 1.05);
        synth::mix(bed, synth::electricPiano(synth::midiHz(c.voice[k]), at(hit.beats), vel), when,
                   0.11, true);
      }
    }
  }
}

void layBass(Samples& bed, synth::Noise& human) {
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = kChords[bar % 4];
    const double b0 = bar * 4.0;
    const double jitter = human.range(-0.003, 0.003);
    synth::mix(bed, synth::bass(synth::midiHz(c.root), at(1.8), 0.9), at(b0) + jitter, 0.42, true);
    synth::mix(bed, synth::bass(synth::midiHz(c.fifth), at(0.9), 0.75), at(b0 + 2.0), 0.42, true);
    synth::mix(bed, synth::bass(synth::midiHz(c.approach), at(0.3), 0.6), at(b0 + 3.0 + kSwing),
               0.42, true);
  }
}

void layDrums(Samples& bed, synth::Noise& noise) {
  for (int beat = 0; beat < kBars * 4; ++beat) {
    const double t = at(beat);
    // The brush circles the head all the time; taps mark 2 and 4.
    synth::mix(bed, synth::brushSweep(noise, kBeat, 1.0), t, 0.05, true);
    if (beat % 2 == 1) synth::mix(bed, synth::brushTap(noise, 1.0), t, 0.11, true);
    if (beat % 4 == 3) synth::mix(bed, synth::brushTap(noise, 1.0), at(beat + kSwing), 0.05, true);
    if (beat % 4 == 0) synth::mix(bed, synth::softKick(1.0), t, 0.22, true);
    if (beat % 4 == 2) synth::mix(bed, synth::softKick(1.0), t, 0.12, true);
  }
}

void layMelody(Samples& bed) {
  for (const Note& n : kMelody) {
    synth::mix(bed, synth::chime(synth::midiHz(n.pitch), at(n.beats) + 0.9, n.velocity), at(n.beat),
               0.16, true);
  }
}

}  // namespace

ASSET_GENERATOR(homeMusic) {
  Samples bed = synth::silence(kLoop);
  synth::Noise human(0x51A7u);
  synth::Noise brush(0xB805u);
  layPiano(bed, human);
  layBass(bed, human);
  layDrums(bed, brush);
  layMelody(bed);
  Samples wet = synth::reverbLoop(bed, {.size = 0.65, .damping = 0.5, .wet = 0.22});
  assets::sound("sounds/music.mp3", synth::finishLoop("music", std::move(wet)));
}
