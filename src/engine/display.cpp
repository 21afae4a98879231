/*
 * Keeps a tree of nodes and answers where they are, what a point hits and what is drawn. A group's
 * child list and the child's parent pointer describe the same link, so insertAt(), remove() and
 * clear() change both together. Transforms compose in two directions: worldTransform() climbs from
 * a node to the root for hit tests, while walkVisible() goes down, carrying transform, alpha and
 * clip to the leaves. Text sizes come from a process-wide measurer, or from an estimate while none
 * is set.
 */
#include "engine/display.h"

#include <algorithm>
#include <cmath>

namespace engine {

const char* kindName(Kind k) {
  switch (k) {
    case Kind::Group:
      return "group";
    case Kind::Image:
      return "image";
    case Kind::Text:
      return "text";
    case Kind::Rect:
      return "rect";
    case Kind::Sprite:
      return "sprite";
  }
  return "?";
}

void DisplayObject::removeSelf() {
  if (parent_) {
    parent_->remove(this);
  } else {
    markRemoved();
  }
}

void DisplayObject::markRemoved() {
  removed_ = true;
  onTouch = nullptr;
  onTap = nullptr;
}

void DisplayObject::moveInParent(bool front) {
  if (!parent_) return;
  auto& v = parent_->children_;
  auto it =
      std::find_if(v.begin(), v.end(), [this](const ObjectPtr& p) { return p.get() == this; });
  if (it == v.end()) return;
  auto keep = *it;
  v.erase(it);
  v.insert(front ? v.end() : v.begin(), std::move(keep));
}

void DisplayObject::toFront() {
  moveInParent(true);
}

void DisplayObject::toBack() {
  moveInParent(false);
}

Affine DisplayObject::localTransform() const {
  // Most objects are not turned: the same numbers as the product below
  // (whose sums turn a negative zero positive), without its sine and cosine,
  // for every object of every frame drawn.
  if (rotation == 0) return {xScale + 0.0, 0.0, 0.0, yScale + 0.0, x + 0.0, y + 0.0};
  // The right-most factor applies first: scale, then turn, then move, so x and y are not scaled by
  // the object's own scale.
  return Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xScale, yScale);
}

Affine DisplayObject::worldTransform() const {
  Affine m = localTransform();
  for (const Group* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

bool DisplayObject::visibleInTree() const {
  for (const DisplayObject* o = this; o; o = o->parent_) {
    if (!o->visible || o->alpha <= 0) return false;
  }
  return !removed_;
}

RectF DisplayObject::localBounds() const {
  const double w = width(), h = height();
  // With anchorX 0.5 and a width of 100 the box runs from -50 to 50; with anchorX 0 it starts at
  // 0.
  return {-anchorX * w, -anchorY * h, w, h};
}

bool DisplayObject::hit(Point content) const {
  const Affine m = worldTransform();
  // A scale of zero flattens the object and leaves no inverse, so nothing can hit it.
  if (!m.invertible()) return false;
  return localBounds().contains(m.inverse().apply(content));
}

// Unites the boxes of the visible children in this group's units. All four corners are transformed
// because a turned child's extremes may lie at any of them. Without a child that has a size, the
// result is an empty box.
RectF Group::localBounds() const {
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const auto& c : children_) {
    if (!c->visible) continue;
    const RectF b = c->localBounds();
    if (b.w <= 0 && b.h <= 0) continue;
    const Affine m = c->localTransform();
    const Point pts[4] = {m.apply({b.x, b.y}), m.apply({b.x + b.w, b.y}), m.apply({b.x, b.y + b.h}),
                          m.apply({b.x + b.w, b.y + b.h})};
    for (const Point& p : pts) {
      if (!any) {
        x0 = x1 = p.x, y0 = y1 = p.y, any = true;
      } else {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      }
    }
  }
  if (clip && any) {
    x0 = std::max(x0, clip->x), y0 = std::max(y0, clip->y);
    // A clip that lies apart from the children leaves x1 below x0 or y1 below y0; the max with
    // zero in the return turns that into an empty size.
    x1 = std::min(x1, clip->x + clip->w), y1 = std::min(y1, clip->y + clip->h);
  }
  return any ? RectF{x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)} : RectF{};
}

// A group has no surface of its own: a point in a gap between children misses, and one outside the
// clip misses even where a child reaches.
bool Group::hit(Point content) const {
  if (clip) {
    const Affine m = worldTransform();
    if (!m.invertible() || !clip->contains(m.inverse().apply(content))) return false;
  }
  for (const auto& c : children_) {
    if (c->visible && c->hit(content)) return true;
  }
  return false;
}

void Group::insertObject(const ObjectPtr& obj) {
  insertAt(children_.size(), obj);
}

void Group::insertAt(std::size_t index, const ObjectPtr& obj) {
  if (!obj || obj.get() == this) return;
  ObjectPtr keep = obj;
  if (obj->parent_) {
    auto& v = obj->parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), obj), v.end());
  }
  obj->parent_ = this;
  obj->removed_ = false;
  // Clamped only after the object has left its old place, as a move within the same group shortens
  // the list: with three children, insertObject() asks for index 3, two remain, and the object
  // goes in at 2, the front.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
}

void Group::remove(DisplayObject* obj) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [obj](const ObjectPtr& p) { return p.get() == obj; });
  if (it == children_.end()) return;
  // Holds the object until it is marked, since the list may have had the last share.
  ObjectPtr keep = *it;
  children_.erase(it);
  keep->parent_ = nullptr;
  keep->markRemoved();
}

void Group::clear() {
  // The list is emptied before the children are marked, and the local copy keeps them alive until
  // the loop is through.
  auto old = std::move(children_);
  children_.clear();
  for (auto& c : old) {
    c->parent_ = nullptr;
    c->markRemoved();
  }
}

void Group::markRemoved() {
  DisplayObject::markRemoved();
  for (auto& c : children_) c->markRemoved();
}

namespace {
TextMeasurer* g_measurer = nullptr;
}

void setTextMeasurer(TextMeasurer* m) {
  g_measurer = m;
}

Size measureText(const TextStyle& style, const std::string& text) {
  // Without a backend the estimate is enough for layout in tests.
  return g_measurer ? g_measurer->measure(style, text) : estimateText(style, text);
}

Size estimateText(const TextStyle& style, const std::string& text) {
  std::size_t chars = 0;
  // Counts UTF-8 characters, not bytes: continuation bytes have the form 10xxxxxx and are skipped,
  // so a two-byte letter counts once.
  for (unsigned char ch : text) chars += (ch & 0xC0) != 0x80;
  double w = 0.55 * style.size * static_cast<double>(chars);
  double lines = 1;
  if (style.wrapWidth > 0 && w > style.wrapWidth) {
    lines = std::ceil(w / style.wrapWidth);
    w = style.wrapWidth;
  }
  // Ten characters at size 20 are 110 wide and 25 high; with a wrapWidth of 50 they take ceil(2.2)
  // = 3 lines and measure 50 by 75.
  return {w, lines * style.size * 1.25};
}

Size Text::size() const {
  if (!measured_) measured_ = measureText(style_, text_);
  return *measured_;
}

const std::string& Sprite::currentPath() const {
  static const std::string none;
  // The frames list is public and may have shrunk since frame_ was set, hence the clamp.
  return frames.empty() ? none : frames[std::min(frame_, frames.size() - 1)];
}

void Sprite::advanceTo(double nowMs) {
  if (!playing_ || frames.empty() || frameMs <= 0) return;
  // A negative start means the time is not yet fixed. It is dated back so that play continues from
  // the current frame: frame 3 at 100 ms each, first advanced at 1000, gives a start of 700.
  if (started_ < 0) started_ = nowMs - static_cast<double>(frame_) * frameMs;
  const auto n = static_cast<std::size_t>((nowMs - started_) / frameMs);
  if (loop) {
    frame_ = n % frames.size();
  } else if (n >= frames.size() - 1) {
    // The sequence ends as the last frame appears, not after it has been shown: four frames of 100
    // ms end at 300. playing_ is cleared before onEnded, so the listener may call play() again;
    // setFrame(0) with it starts from the first frame.
    frame_ = frames.size() - 1;
    playing_ = false;
    if (onEnded) onEnded();
  } else {
    frame_ = n;
  }
}

std::shared_ptr<Image> newImage(Group& parent, const std::string& path, double w, double h,
                                double x, double y) {
  auto img = std::make_shared<Image>(path, w, h);
  img->x = x, img->y = y;
  return parent.insert(img);
}

std::shared_ptr<Text> newText(Group& parent, const std::string& text, double x, double y,
                              TextStyle style) {
  auto t = std::make_shared<Text>(text, std::move(style));
  t->x = x, t->y = y;
  return parent.insert(t);
}

std::shared_ptr<Rect> newRect(Group& parent, double x, double y, double w, double h, Color fill) {
  auto r = std::make_shared<Rect>(w, h, fill);
  r->x = x, r->y = y;
  return parent.insert(r);
}

std::shared_ptr<Group> newGroup(Group& parent) {
  return parent.insert(std::make_shared<Group>());
}

namespace {

std::optional<RectF> intersect(const std::optional<RectF>& a, const RectF& b) {
  if (!a) return b;
  const double x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const double x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
  // Boxes that do not overlap give a zero size rather than no clip, which walk() takes as a reason
  // to skip the group.
  return RectF{x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

// A turned box grows to the upright one around it, so a clip inside a turned group is looser than
// its own outline.
RectF aabb(const Affine& m, const RectF& r) {
  const Point pts[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}),
                        m.apply({r.x + r.w, r.y + r.h})};
  double x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (const Point& p : pts) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void walk(const DisplayObject& o, const Affine& parentM, double parentAlpha,
          const std::optional<RectF>& clip, const std::function<void(const Visit&)>& fn) {
  if (!o.visible || o.alpha <= 0) return;
  const Affine m = parentM * o.localTransform();
  // Alphas multiply down the tree: a child at 0.5 in a group at 0.5 is drawn at 0.25. Values above
  // 1 count as 1, so they cannot brighten what a parent dims.
  const double a = parentAlpha * std::min(1.0, o.alpha);
  if (o.kind() == Kind::Group) {
    const auto& g = static_cast<const Group&>(o);
    const std::optional<RectF> inner = g.clip ? intersect(clip, aabb(m, *g.clip)) : clip;
    if (inner && (inner->w <= 0 || inner->h <= 0)) return;
    for (const auto& c : g.children()) walk(*c, m, a, inner, fn);
    return;
  }
  // Only leaves are reported; a group shows itself through the transform, alpha and clip its
  // children receive.
  fn(Visit{o, m, a, clip});
}

}  // namespace

void walkVisible(const DisplayObject& root, const Affine& base,
                 const std::function<void(const Visit&)>& fn) {
  Affine m = base;
  // Starting below the top, the ancestors' transforms are included, but their alpha, visibility
  // and clips are not.
  if (root.parent()) m = base * root.parent()->worldTransform();
  walk(root, m, 1.0, std::nullopt, fn);
}

}  // namespace engine
