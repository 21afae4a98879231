#pragma once

// The instruments the sounds are played on. Each returns one note, dry,
// starting at sample 0 and long enough for its release to die away.

#include "sounds/synth.h"

namespace synth {

// A soft tine piano: two-operator FM whose brightness fades after the
// strike, a slight chorus and a gentle tremolo.
Samples electricPiano(double hz, double hold, double velocity);

// A round plucked bass: fundamental with a little second and third harmonic.
Samples bass(double hz, double hold, double velocity);

// A brush: a sweep (slow attack, breathy) or a tap (quick, tighter).
Samples brushSweep(Noise& noise, double seconds, double velocity);
Samples brushTap(Noise& noise, double velocity);

// A muffled low thump for the downbeats.
Samples softKick(double velocity);

// A clear celesta-like tone (harmonic FM), for jingles.
Samples chime(double hz, double seconds, double velocity);

// A bell with an inharmonic shimmer.
Samples bell(double hz, double seconds, double velocity);

// One coin landing: short metallic partials.
Samples coin(Noise& noise, double hz, double velocity);

// A sine whose pitch glides from one frequency to another with an
// exponential decay of the level; the base of blips and thunks.
Samples glide(double fromHz, double toHz, double seconds, double decay, double velocity);

}  // namespace synth
