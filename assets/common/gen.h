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
// scale; picture() writes "name.png", "name@2x.png" and "name@4x.png"
// ("name.jpg" and its variants are real JPEG files).
using Draw = std::function<void(cairo_t* cr, double w, double h)>;
void picture(const std::string& path, double w, double h, const Draw& draw);

// Writes mono float samples in -1..1 at 44100 Hz; the file type follows the
// name (".mp3" gives MPEG layer III, ".ogg" Vorbis, ".wav" PCM).
constexpr int kSampleRate = 44100;
void sound(const std::string& path, const std::vector<float>& samples);

// The scales every picture is rendered at; "@2x" and "@4x" name the larger.
constexpr double kScales[] = {1.0, 2.0, 4.0};

struct Registration {
  Registration(const char* name, void (*fn)());
};
#define ASSET_GENERATOR(fn)                                 \
  static void fn();                                         \
  static ::assets::Registration fn##_registration(#fn, fn); \
  static void fn()

}  // namespace assets
