#include "engine/look_key.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace engine {

namespace {

// Each value's 64 bits folded in at once (a multiply and a shift), the
// bytes of a text eight at a time: read for every object of every frame.
struct Fold {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  void word(std::uint64_t v) {
    h = (h ^ v) * 0x9E3779B97F4A7C15ULL;
    h ^= h >> 29;
  }
  void num(double d) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    word(bits);
  }
  void text(std::string_view s) {
    word(s.size());
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
      std::uint64_t v = 0;
      std::memcpy(&v, s.data() + i, 8);
      word(v);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, s.data() + i, s.size() - i);
    word(tail);
  }
  void color(const Color& c) { num(c.r), num(c.g), num(c.b), num(c.a); }
};

bool overlaps(const PixelArea& a, const PixelArea& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

PixelArea unite(const PixelArea& a, const PixelArea& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::uint64_t lookKey(const Visit& v) {
  Fold f;
  const Affine& m = v.world;
  f.num(m.a), f.num(m.b), f.num(m.c), f.num(m.d), f.num(m.tx), f.num(m.ty), f.num(v.alpha);
  if (v.clip) f.num(v.clip->x), f.num(v.clip->y), f.num(v.clip->w), f.num(v.clip->h);
  f.num(static_cast<double>(v.obj.kind()));
  const RectF b = v.obj.localBounds();
  f.num(b.x), f.num(b.y), f.num(b.w), f.num(b.h);
  switch (v.obj.kind()) {
    case Kind::Image: {
      const auto& img = static_cast<const Image&>(v.obj);
      f.text(img.path);
      if (img.tint) f.color(*img.tint);
      break;
    }
    case Kind::Sprite:
      f.text(static_cast<const Sprite&>(v.obj).currentPath());
      break;
    case Kind::Rect: {
      const auto& r = static_cast<const Rect&>(v.obj);
      f.color(r.fill), f.num(r.cornerRadius), f.num(r.strokeWidth);
      if (r.stroke) f.color(*r.stroke);
      break;
    }
    case Kind::Text: {
      const auto& t = static_cast<const Text&>(v.obj);
      f.text(t.text()), f.text(t.style().font), f.color(t.style().color);
      f.num(t.style().size), f.num(t.style().wrapWidth);
      f.num(static_cast<double>(t.style().align));
      break;
    }
    case Kind::Group:
      break;
  }
  return f.h;
}

void addArea(std::vector<PixelArea>& areas, const PixelArea& added, std::size_t maxAreas) {
  if (added.w <= 0 || added.h <= 0) return;
  // Areas may overlap: each is drawn whole on its own. Two join only when
  // their joint box is no larger than the two apart, so that a chain of
  // neighbours (lit numbers across a board) does not grow into one box
  // over all that lies between them.
  auto size = [](const PixelArea& a) { return static_cast<long long>(a.w) * a.h; };
  PixelArea r = added;
  for (std::size_t i = 0; i < areas.size();) {
    if (overlaps(areas[i], r) && size(unite(areas[i], r)) <= size(areas[i]) + size(r)) {
      r = unite(areas[i], r);
      areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  areas.push_back(r);
  if (areas.size() <= std::max<std::size_t>(maxAreas, 1)) return;
  // Too many: join the two whose joint box adds the least, so that areas
  // far apart (a ball in the tube, a number on the board) stay apart.
  std::size_t bi = 0, bj = 1;
  long long best = -1;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    for (std::size_t j = i + 1; j < areas.size(); ++j) {
      const long long added = size(unite(areas[i], areas[j])) - size(areas[i]) - size(areas[j]);
      if (best < 0 || added < best) best = added, bi = i, bj = j;
    }
  }
  const PixelArea joined = unite(areas[bi], areas[bj]);
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bj));
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bi));
  addArea(areas, joined, maxAreas);
}

bool ChangedAreas::addedInFront(std::size_t& first, std::size_t& end) const {
  const std::size_t n = now_.size(), m = last_.size();
  if (n <= m) return false;
  std::size_t same = 0;
  while (same < m && now_[same].key == last_[same].key) ++same;
  const std::size_t tail = m - same;
  for (std::size_t i = 0; i < tail; ++i) {
    if (now_[n - tail + i].key != last_[same + i].key) return false;
  }
  for (std::size_t k = n - tail; k < n; ++k) {
    for (std::size_t i = same; i < n - tail; ++i) {
      if (overlaps(now_[k].box, now_[i].box)) return false;
    }
  }
  first = same, end = n - tail;
  return true;
}

void ChangedAreas::begin() {
  std::swap(now_, last_);
  now_.clear();
}

std::vector<PixelArea> ChangedAreas::changed() const {
  std::vector<PixelArea> areas;
  // The objects that look and lie as before, in the same order, at the
  // start and at the end of the frame are most of it (all of a still one):
  // only what lies between is matched.
  const std::size_t n = now_.size(), m = last_.size();
  std::size_t same = 0;
  while (same < n && same < m && now_[same].key == last_[same].key) ++same;
  if (same == n && same == m) return areas;
  std::size_t tail = 0;
  while (tail < n - same && tail < m - same && now_[n - 1 - tail].key == last_[m - 1 - tail].key)
    ++tail;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> before;
  for (std::size_t i = m - tail; i-- > same;) before[last_[i].key].push_back(i);
  std::vector<bool> kept(m, false);
  std::size_t previous = same > 0 ? same - 1 : 0;
  bool first = same == 0;
  for (std::size_t k = same; k < n - tail; ++k) {
    const Item& item = now_[k];
    auto it = before.find(item.key);
    if (it == before.end() || it->second.empty()) {
      addArea(areas, item.box, maxAreas_);
      continue;
    }
    const std::size_t at = it->second.back();
    it->second.pop_back();
    kept[at] = true;
    if (!first && at < previous) {
      addArea(areas, item.box, maxAreas_);
      continue;
    }
    previous = at, first = false;
  }
  for (std::size_t i = same; i < m - tail; ++i) {
    if (!kept[i]) addArea(areas, last_[i].box, maxAreas_);
  }
  return areas;
}

}  // namespace engine
