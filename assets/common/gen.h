#pragma once

// The asset generator's shared interface. Every drawing file registers its
// generators with ASSET_GENERATOR; main() runs them all and writes the
// manifest of every file produced.
//
// Generators run on worker threads, several at once, so a generator keeps
// its state local (or const) and draws only through picture() and sound().
// A generator that draws many pictures is better split into several, so the
// workers share the load. Throw std::exception to report a failure.

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace assets {

// Draws in content units: the callback sees a w x h canvas whatever the
// scale; picture() writes "name.png" as "name.webp" and "name@2x.webp"
// (lossless: the same pixels the PNG would hold, a third of its size;
// the app still names it "name.png"). "name.jpg" and its "@2x" are real JPEG
// files. The page's own pictures (under "web/", which the browser and the
// home-screen installer read by name) and the desktop's icons (under
// "desktop/", for its icon theme) stay PNG, with a "@4x" too.
using Draw = std::function<void(cairo_t* cr, double w, double h)>;
void picture(const std::string& path, double w, double h, const Draw& draw);

// Writes mono float samples in -1..1 at 44100 Hz; the file type follows the
// name (".mp3" gives MPEG layer III, ".ogg" Vorbis, ".wav" PCM).
constexpr int kSampleRate = 44100;
void sound(const std::string& path, const std::vector<float>& samples);

// The scales every picture is rendered at; "@2x" names the larger. No phone
// or tablet reaches the app's "@4x" scale (3: a 2160-pixel-wide content
// area); a 4K desktop in full screen does, and draws "@2x" enlarged there.
constexpr double kScales[] = {1.0, 2.0};
constexpr double kPageScales[] = {1.0, 2.0, 4.0};

struct Registration {
  Registration(const char* name, void (*fn)());
};
#define ASSET_GENERATOR(fn)                                 \
  static void fn();                                         \
  static ::assets::Registration fn##_registration(#fn, fn); \
  static void fn()

}  // namespace assets
