// Writers and the driver of the asset generator: runs every registered
// generator on a few worker threads, writes pictures at every scale and
// sounds by file type, and finally the manifest of everything produced.

#define SDL_MAIN_HANDLED
#include "common/gen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <pango/pangocairo.h>
#include <sndfile.h>
#include <webp/encode.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <stdexcept>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace fs = std::filesystem;

namespace assets {
namespace {

// The name serves three ends: it sorts the jobs, selects them on the command line and labels
// failures. The function takes no arguments and reports trouble by throwing.
struct Generator {
  std::string name;
  void (*fn)();
};

std::vector<Generator>& registry() {
  // Registrations can run during static initialisation, before the globals of this file are set
  // up, so the list is a function-local static that is built on first use.
  static std::vector<Generator> generators;
  return generators;
}

// Set once in main before the workers start and only read after that, so it needs no lock.
fs::path gOutDir;
std::mutex gProducedMutex;
// Keyed by the name the generator asked for, not by the stored files: a picture kept as .webp at
// several scales is one .png entry here. The map's order also makes the manifest sorted.
std::map<std::string, std::string> gProduced;  // resource name -> generator
// Lets claim() name the author without passing it through picture() and sound(). It is per thread
// because each worker runs a different generator at the same time.
thread_local const char* tCurrentGenerator = "";
std::mutex gJpegMutex;  // SDL_image's JPEG writer is not documented as reentrant

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
// Covers the paths that leave sound() by an exception. On success sound() releases the handle and
// closes it itself, because a deleter cannot report a failed close.
struct SndfileCloser {
  void operator()(SNDFILE* f) const { sf_close(f); }
};

std::string extensionOf(const std::string& path) {
  return fs::path(path).extension().string();
}

// Names come from our own generators, but a slip like "../x.png" must not
// write outside the resource folder.
void checkName(const std::string& path) {
  const fs::path p(path);
  if (path.empty() || p.is_absolute())
    throw std::runtime_error("bad resource name \"" + path + "\"");
  // Whole path components are compared, so "a/../b.png" is refused while "a..b.png" passes.
  for (const auto& part : p)
    if (part == ".." || part == ".") throw std::runtime_error("bad resource name \"" + path + "\"");
}

// Every resource has exactly one author; two generators writing one name
// would silently overwrite each other's work.
void claim(const std::string& path) {
  checkName(path);
  std::lock_guard lock(gProducedMutex);
  // emplace leaves an existing entry alone, so on a clash the iterator still points at the first
  // author and the message can name both. A generator that repeats one of its own names is caught
  // too.
  auto [it, added] = gProduced.emplace(path, tCurrentGenerator);
  if (!added)
    throw std::runtime_error("\"" + path + "\" is written twice (by " + it->second + " and " +
                             tCurrentGenerator + ")");
}

// The real paths on disk, with scale suffix and stored extension. removeStale() needs these
// because the names in gProduced do not match the files one to one.
std::set<fs::path> gWritten;  // under gProducedMutex

// Every writer gets its path here, which records the file as current and creates its folder. A
// file written without this call would be deleted by removeStale() at the end of a full run.
fs::path prepare(const std::string& name) {
  fs::path out = gOutDir / name;
  fs::create_directories(out.parent_path());
  std::lock_guard lock(gProducedMutex);
  gWritten.insert(out);
  return out;
}

// Files an earlier build wrote that this one no longer does (a variant or a
// format it left out): the app would still find and show them.
void removeStale() {
  // Paths are gathered first and removed afterwards, so the directory is not changed while it is
  // being walked. This may only run after a full build: after a partial one, gWritten lacks the
  // files of the generators that were left out.
  std::vector<fs::path> stale;
  for (const auto& e : fs::recursive_directory_iterator(gOutDir)) {
    if (e.is_regular_file() && !gWritten.count(e.path()) && e.path().filename() != "manifest.txt")
      stale.push_back(e.path());
  }
  for (const auto& f : stale) fs::remove(f);
}

std::string variantName(const std::string& path, double scale) {
  if (scale == 1.0) return path;
  const fs::path p(path);
  const std::string suffix = "@" + std::to_string(static_cast<int>(scale)) + "x";
  return (p.parent_path() / (p.stem().string() + suffix + p.extension().string())).string();
}

void writeJpeg(cairo_surface_t* surface, const fs::path& out) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::unique_ptr<SDL_Surface, SdlSurfaceDeleter> rgb(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
  if (!rgb) throw std::runtime_error(std::string("SDL surface: ") + SDL_GetError());
  auto* dst = static_cast<unsigned char*>(rgb->pixels);
  for (int y = 0; y < h; ++y) {
    // Cairo's ARGB32 pixel is one native-endian 32-bit word with alpha in the top byte. Reading it
    // as a word and shifting gives the right channels on either byte order.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    // Source and target rows have separate strides: SDL may pad a 24-bit row, so the target row
    // must be found by pitch, not by 3 * w.
    unsigned char* d = dst + static_cast<size_t>(y) * rgb->pitch;
    for (int x = 0; x < w; ++x) {
      // Premultiplied colour is the picture laid over black, which is what
      // a format without alpha should show.
      const uint32_t px = row[x];
      d[3 * x] = static_cast<unsigned char>(px >> 16);
      d[3 * x + 1] = static_cast<unsigned char>(px >> 8);
      d[3 * x + 2] = static_cast<unsigned char>(px);
    }
  }
  // The lock is taken only now, so that workers can convert their pixels in parallel and queue
  // just for the encoder.
  std::lock_guard lock(gJpegMutex);
  if (IMG_SaveJPG(rgb.get(), out.string().c_str(), 90) != 0)
    throw std::runtime_error("cannot write " + out.string() + ": " + IMG_GetError());
}

// Lossless WebP of the colours cairo's PNG writer would store: un-premultiplied
// with its rounding, and the colour under a clear pixel kept as it is (zero),
// so the app's pictures decode to exactly the pixels the PNG gave.
void writeWebp(cairo_surface_t* surface, const fs::path& out) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // The buffer starts zeroed, so the clear pixels skipped below stay transparent black.
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    uint8_t* d = rgba.data() + static_cast<size_t>(y) * w * 4;
    for (int x = 0; x < w; ++x, d += 4) {
      const uint32_t px = row[x], a = px >> 24;
      if (a == 0) continue;
      // Divides the alpha back out, rounding to nearest by adding a / 2. With alpha 128 and stored
      // red 64: (64 * 255 + 64) / 128 = 128. The zero check above also guards this division.
      d[0] = static_cast<uint8_t>((((px >> 16) & 0xFF) * 255 + a / 2) / a);
      d[1] = static_cast<uint8_t>((((px >> 8) & 0xFF) * 255 + a / 2) / a);
      d[2] = static_cast<uint8_t>(((px & 0xFF) * 255 + a / 2) / a);
      d[3] = static_cast<uint8_t>(a);
    }
  }
  WebPConfig config;
  WebPPicture pic;
  if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, 6) || !WebPPictureInit(&pic))
    throw std::runtime_error("WebP: library version mismatch");
  // Without this the encoder may change the colour under fully transparent pixels to save space.
  config.exact = 1;
  pic.use_argb = 1;
  pic.width = w;
  pic.height = h;
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  pic.writer = WebPMemoryWrite;
  pic.custom_ptr = &writer;
  const bool ok = WebPPictureImportRGBA(&pic, rgba.data(), w * 4) && WebPEncode(&config, &pic);
  const int error = pic.error_code;
  WebPPictureFree(&pic);
  // WebPPictureFree releases the picture's pixels but not the memory writer's buffer. Taking
  // ownership before the error check frees that buffer on the throwing path as well.
  std::unique_ptr<uint8_t, void (*)(void*)> bytes(writer.mem, WebPFree);
  if (!ok)
    throw std::runtime_error("cannot encode " + out.string() + ": WebP error " +
                             std::to_string(error));
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(writer.mem), static_cast<std::streamsize>(writer.size));
  // One check covers the open, the write and the flush, since a stream that has failed stays
  // failed.
  if (!file.flush()) throw std::runtime_error("cannot write " + out.string());
}

int sfFormatFor(const std::string& ext) {
  if (ext == ".mp3") return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  if (ext == ".ogg") return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  if (ext == ".wav") return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  return 0;
}

// Nothing may escape from here, since an exception leaving a thread's function ends the whole
// program. Failures are collected instead, and the other generators still run. The seconds slot
// belongs to this job alone and needs no lock.
void runGenerator(const Generator& g, std::vector<std::string>& failures, std::mutex& m,
                  double& seconds) {
  tCurrentGenerator = g.name.c_str();
  const auto start = std::chrono::steady_clock::now();
  try {
    g.fn();
  } catch (const std::exception& e) {
    std::lock_guard lock(m);
    failures.push_back(g.name + ": " + e.what());
  } catch (...) {
    std::lock_guard lock(m);
    failures.push_back(g.name + ": unknown failure");
  }
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  tCurrentGenerator = "";
}

// Fontconfig and Pango's font map set themselves up lazily; doing it once
// here keeps the workers from racing through that first set-up.
void warmUpFonts() {
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> s(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8));
  std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(s.get()));
  PangoLayout* layout = pango_cairo_create_layout(cr.get());
  for (const char* font : {"Comfortaa Bold 10", "Lato 10", "Lato Bold 10"}) {
    PangoFontDescription* desc = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_text(layout, "Ag", -1);
    pango_cairo_show_layout(cr.get(), layout);
    pango_font_description_free(desc);
  }
  g_object_unref(layout);
}

// The cores this process may run on: a build limited to two cores should
// not hold fifteen large pictures in memory at once.
size_t usableCores() {
#ifdef __linux__
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  // hardware_concurrency() may return 0 when the count is unknown, hence the floor of one.
  return std::max(1u, std::thread::hardware_concurrency());
}

void writeManifest(const std::vector<std::string>& names) {
  // Written under a temporary name and then renamed, so a half-written list never stands under the
  // final name. A temporary file left by an interrupted run is cleared by removeStale().
  const fs::path tmp = gOutDir / "manifest.txt.tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    for (const auto& n : names) out << n << '\n';
    if (!out.flush()) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, gOutDir / "manifest.txt");
}

}  // namespace

Registration::Registration(const char* name, void (*fn)()) {
  registry().push_back({name, fn});
}

void picture(const std::string& path, double w, double h, const Draw& draw) {
  const std::string ext = extensionOf(path);
  if (ext != ".png" && ext != ".jpg")
    throw std::runtime_error("\"" + path + "\": pictures are .png or .jpg");
  // Written as a negated test so that NaN sizes are refused as well as zero and negative ones.
  if (!(w > 0 && h > 0)) throw std::runtime_error("\"" + path + "\": empty size");
  claim(path);
  // The page's own pictures are read by the browser by name, as PNG, and so
  // are the desktop's icons by its icon theme.
  const bool page = path.rfind("web/", 0) == 0 || path.rfind("desktop/", 0) == 0;
  const bool webp = ext == ".png" && !page;
  // "images/s1.png" is stored as "images/s1.webp", yet it was claimed, and is listed in the
  // manifest, under the .png name.
  const std::string stored = webp ? fs::path(path).replace_extension(".webp").string() : path;
  for (double scale :
       page ? std::span<const double>(kPageScales) : std::span<const double>(kScales)) {
    // Rounded up so that a fractional size keeps its last partial row or column: 70.5 units at
    // scale 1 give 71 pixels.
    const int pw = static_cast<int>(std::ceil(w * scale));
    const int ph = static_cast<int>(std::ceil(h * scale));
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph));
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), scale, scale);
    // The callback runs once per scale and draws in unscaled units, so it must give the same
    // picture each time it is called.
    draw(cr.get(), w, h);
    // A cairo context keeps its first error, including one from a surface that could not be
    // created, so a single check after drawing is enough. It comes before prepare(), so a failed
    // drawing writes no file.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error(
          "\"" + path + "\": drawing failed: " + cairo_status_to_string(cairo_status(cr.get())));
    const fs::path out = prepare(variantName(stored, scale));
    if (ext == ".jpg") {
      writeJpeg(surface.get(), out);
    } else if (webp) {
      writeWebp(surface.get(), out);
    } else {
      const cairo_status_t st = cairo_surface_write_to_png(surface.get(), out.string().c_str());
      if (st != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + out.string() + ": " +
                                 cairo_status_to_string(st));
    }
  }
}

void sound(const std::string& path, const std::vector<float>& samples) {
  const int format = sfFormatFor(extensionOf(path));
  if (format == 0) throw std::runtime_error("\"" + path + "\": sounds are .mp3, .ogg or .wav");
  if (samples.empty()) throw std::runtime_error("\"" + path + "\": no samples");
  claim(path);
  std::vector<float> clean(samples);
  size_t clipped = 0;
  for (float& s : clean) {
    // This must come before the range test: NaN compares false against both limits and would slip
    // through. Infinities also become silence here and are not counted as clipped.
    if (!std::isfinite(s)) s = 0.0f;
    if (s > 1.0f || s < -1.0f) {
      ++clipped;
      s = std::clamp(s, -1.0f, 1.0f);
    }
  }
  if (clipped > 0)
    std::cerr << "assetgen: warning: " << path << ": " << clipped << " samples clipped\n";
  const fs::path out = prepare(path);
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = 1;
  info.format = format;
  std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(out.string().c_str(), SFM_WRITE, &info));
  if (!file) throw std::runtime_error("cannot write " + out.string() + ": " + sf_strerror(nullptr));
  const auto n = static_cast<sf_count_t>(clean.size());
  if (sf_write_float(file.get(), clean.data(), n) != n)
    throw std::runtime_error("cannot write " + out.string() + ": " + sf_strerror(file.get()));
  // Closing can still write buffered data, so its result is checked. release() comes first to keep
  // the deleter from closing the handle a second time.
  if (sf_close(file.release()) != 0) throw std::runtime_error("cannot finish " + out.string());
}

}  // namespace assets

int main(int argc, char** argv) {
  using namespace assets;
  if (argc < 2) {
    std::cerr << "usage: assetgen OUTDIR [GENERATOR...]\n"
                 "Writes every picture and sound under OUTDIR and then OUTDIR/manifest.txt.\n"
                 "Naming generators runs only those, for a quick look; no manifest is then "
                 "written.\n";
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  gOutDir = argv[1];
  std::set<std::string> only(argv + 2, argv + argc);

  std::vector<Generator> jobs = registry();
  // Registration order across source files depends on the link, so sorting by name gives a
  // repeatable start order.
  std::stable_sort(jobs.begin(), jobs.end(),
                   [](const Generator& a, const Generator& b) { return a.name < b.name; });
  if (!only.empty()) {
    std::erase_if(jobs, [&](const Generator& g) { return !only.contains(g.name); });
    // The set has already merged repeated names, so fewer jobs than names means that some name
    // matched no generator. This exits before the output folder is touched.
    if (jobs.size() != only.size()) {
      std::cerr << "assetgen: unknown generator among the names given; known:";
      for (const auto& g : registry()) std::cerr << ' ' << g.name;
      std::cerr << '\n';
      return 2;
    }
  }

  try {
    fs::create_directories(gOutDir);
    // A stale manifest would let the build believe a failed run succeeded.
    fs::remove(gOutDir / "manifest.txt");
  } catch (const std::exception& e) {
    std::cerr << "assetgen: " << e.what() << '\n';
    return 1;
  }
  if (IMG_Init(IMG_INIT_JPG) == 0) std::cerr << "assetgen: warning: " << IMG_GetError() << '\n';
  warmUpFonts();

  std::vector<std::string> failures;
  std::mutex failuresMutex;
  std::atomic<size_t> next{0};
  std::vector<double> took(jobs.size(), 0.0);
  // No more threads than jobs: 16 cores with 4 jobs give 4 workers. The inner max keeps the upper
  // bound at least 1, as clamp requires, when there are no jobs.
  const size_t workers = std::clamp<size_t>(usableCores(), 1, std::max<size_t>(jobs.size(), 1));
  {
    // The jthreads join when this block ends. From there on the failures, timings and produced
    // names are read without locks.
    std::vector<std::jthread> pool;
    for (size_t i = 0; i < workers; ++i)
      pool.emplace_back([&] {
        // next++ hands each index to exactly one worker, so a thread that finishes early takes the
        // next job at once.
        for (size_t j = next++; j < jobs.size(); j = next++)
          runGenerator(jobs[j], failures, failuresMutex, took[j]);
      });
  }
  IMG_Quit();

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!failures.empty()) {
    // Failures arrive in whatever order the threads finish, so they are sorted for a stable
    // report. Returning here skips the clean-up and leaves the folder without a manifest.
    std::sort(failures.begin(), failures.end());
    for (const auto& f : failures) std::cerr << "assetgen: failed: " << f << '\n';
    return 1;
  }
  std::vector<std::string> names;
  for (const auto& [name, by] : gProduced) names.push_back(name);
  if (only.empty()) {
    try {
      // Stale files go first and the manifest comes last, so its presence means that every earlier
      // step succeeded.
      removeStale();
      writeManifest(names);
    } catch (const std::exception& e) {
      std::cerr << "assetgen: " << e.what() << '\n';
      return 1;
    }
  }
  std::printf("assetgen: %zu resources from %zu generators in %.2f s on %zu threads\n",
              names.size(), jobs.size(), seconds, workers);
  // The slowest few, so a generator that drags the build shows up.
  std::vector<size_t> order(jobs.size());
  // Indices are sorted rather than the jobs, so that jobs and took stay matched by position.
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return took[a] > took[b]; });
  std::printf("assetgen: slowest:");
  for (size_t i = 0; i < std::min<size_t>(5, order.size()); ++i)
    std::printf(" %s %.2f s", jobs[order[i]].name.c_str(), took[order[i]]);
  std::printf("\n");
  return 0;
}
