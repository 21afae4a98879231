#include "engine/rest_watch.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

namespace engine {

namespace {

// FNV-1a over the bytes of each value: quick, and order matters.
class Fold {
 public:
  void add(double v) {
    std::uint64_t bits = 0;
    // Hashes the bit pattern, so 0.0 and -0.0 differ; that costs at most a needless draw.
    std::memcpy(&bits, &v, sizeof bits);
    add(bits);
  }
  void add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) byte(static_cast<unsigned char>(v >> (8 * i)));
  }
  void add(std::string_view s) {
    // The length goes first so that "ab", "c" and "a", "bc" in a row hash differently.
    add(static_cast<std::uint64_t>(s.size()));
    for (char c : s) byte(static_cast<unsigned char>(c));
  }
  void add(const Color& c) { add(c.r), add(c.g), add(c.b), add(c.a); }
  std::uint64_t value() const { return h_; }

 private:
  void byte(unsigned char b) { h_ = (h_ ^ b) * 0x100000001b3ULL; }
  std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::uint64_t frameSignature(const DisplayObject& root) {
  Fold f;
  walkVisible(root, {}, [&f](const Visit& v) {
    const Affine& m = v.world;
    f.add(static_cast<std::uint64_t>(v.obj.kind()));
    f.add(m.a), f.add(m.b), f.add(m.c), f.add(m.d), f.add(m.tx), f.add(m.ty);
    f.add(v.alpha);
    if (v.clip) f.add(v.clip->x), f.add(v.clip->y), f.add(v.clip->w), f.add(v.clip->h);
    const RectF b = v.obj.localBounds();
    f.add(b.x), f.add(b.y), f.add(b.w), f.add(b.h);
    switch (v.obj.kind()) {
      case Kind::Image: {
        const auto& img = static_cast<const Image&>(v.obj);
        f.add(img.path);
        if (img.tint) f.add(*img.tint);
        break;
      }
      case Kind::Sprite:
        f.add(static_cast<const Sprite&>(v.obj).currentPath());
        break;
      case Kind::Text: {
        const auto& t = static_cast<const Text&>(v.obj);
        f.add(t.text());
        f.add(t.style().font), f.add(t.style().size), f.add(t.style().color);
        f.add(static_cast<std::uint64_t>(t.style().align)), f.add(t.style().wrapWidth);
        break;
      }
      case Kind::Rect: {
        const auto& r = static_cast<const Rect&>(v.obj);
        f.add(r.fill), f.add(r.strokeWidth), f.add(r.cornerRadius);
        if (r.stroke) f.add(*r.stroke);
        break;
      }
      case Kind::Group:
        break;
    }
  });
  return f.value();
}

bool RestWatch::needsDraw(std::uint64_t extra) {
  std::uint64_t now = frameSignature(root_);
  now ^= extra * 0x9e3779b97f4a7c15ULL;
  if (everDrawn_ && now == drawn_) {
    ++quiet_;
    return false;
  }
  drawn_ = now;
  everDrawn_ = true;
  quiet_ = steadyStep() ? quiet_ + 1 : 0;
  return true;
}

Ms RestWatch::restFor() const {
  if (quiet_ < kQuietFrames || loop_.moving()) return 0;
  Ms rest = kMaxRestMs;
  // Woken for the frame that runs it: a wake before that frame would run
  // one that changes nothing. The time already given to advance() but not
  // yet run as a frame counts, or the wake would come up to a frame late.
  auto until = [&](Ms t) { return Loop::frameAtOrAfter(t) - loop_.horizon(); };
  if (const auto due = loop_.nextTimerDue()) rest = std::min(rest, until(*due));
  // A tween waiting out its delay (a prompt that stays lit before it fades)
  // wakes the loop as a timer would.
  if (const auto start = loop_.nextTweenStart()) rest = std::min(rest, until(*start));
  return std::max<Ms>(0, rest);
}

}  // namespace engine
