/*
 * Drives the game by text commands: run() reads a line, respond() guards it against exceptions,
 * handle() acts on the runtime, and the JSON answer goes out as one line. Objects are found by
 * walking the display tree, and taps are sent through the stage at the centre of an object's box,
 * so they meet whatever a finger would meet there. Globals, sounds and service calls come from
 * hooks, and an unset one gives an empty result. The loop ends on quit, on an exit request or at
 * the end of input.
 */
#include "backend/headless/automation.h"

#include <cmath>
#include <deque>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/number_text.h"

namespace backend::headless {

using nlohmann::json;

namespace {

json error(const std::string& what) {
  return {{"ok", false}, {"error", what}};
}
json ok() {
  return {{"ok", true}};
}

bool parseNumber(const std::string& s, double& out) {
  const auto value = engine::parseDouble(s);
  if (!value) return false;
  out = *value;
  return true;
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The rest of the line after the first n words, trimmed.
std::string restAfter(const std::string& line, int n) {
  // Skips n words by position, so blanks inside the rest survive, which words() would lose. For
  // "tapname big win" and n = 1, i stops at 7, the rest starts at 8 and "big win" is returned.
  std::size_t i = 0;
  for (int k = 0; k < n; ++k) {
    i = line.find_first_not_of(" \t", i);
    if (i == std::string::npos) return {};
    i = line.find_first_of(" \t", i);
    if (i == std::string::npos) return {};
  }
  const auto b = line.find_first_not_of(" \t", i);
  if (b == std::string::npos) return {};
  const auto e = line.find_last_not_of(" \t\r");
  return line.substr(b, e - b + 1);
}

// The content-unit box around an object's local box seen through m.
engine::RectF boxThrough(const engine::Affine& m, const engine::RectF& r) {
  // All four corners are needed, since a rotation can make any of them the outermost. A box of 100
  // by 40 turned a quarter comes out as 40 by 100.
  const engine::Point pts[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}),
                                m.apply({r.x, r.y + r.h}), m.apply({r.x + r.w, r.y + r.h})};
  double x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (const auto& p : pts) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

engine::RectF worldBox(const engine::DisplayObject& o) {
  return boxThrough(o.worldTransform(), o.localBounds());
}

std::string imageOf(const engine::DisplayObject& o) {
  if (o.kind() == engine::Kind::Image) return static_cast<const engine::Image&>(o).path;
  // A sprite counts as the picture it shows now, so a search by path can match at one moment and
  // fail at the next.
  if (o.kind() == engine::Kind::Sprite) return static_cast<const engine::Sprite&>(o).currentPath();
  return {};
}

// Front-most first: every visible object (groups included) matching pred.
void collect(const engine::DisplayObject& o,
             const std::function<bool(const engine::DisplayObject&)>& pred,
             std::vector<const engine::DisplayObject*>& out) {
  // Returns before looking at children, so a hidden or fully transparent group hides everything in
  // it.
  if (!o.visible || o.alpha <= 0) return;
  if (o.kind() == engine::Kind::Group) {
    const auto& kids = static_cast<const engine::Group&>(o).children();
    // Later children lie in front, hence the reverse walk; a group comes after its contents. Group
    // G with children A and B gives B, A, G.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collect(**it, pred, out);
  }
  if (pred(o)) out.push_back(&o);
}

const engine::DisplayObject* topmost(
    const engine::Group& root, const std::function<bool(const engine::DisplayObject&)>& pred) {
  std::vector<const engine::DisplayObject*> found;
  collect(root, pred, found);
  return found.empty() ? nullptr : found.front();
}

std::optional<engine::TouchPhase> phaseOf(const std::string& s) {
  if (s == "began") return engine::TouchPhase::Began;
  if (s == "moved") return engine::TouchPhase::Moved;
  if (s == "ended") return engine::TouchPhase::Ended;
  if (s == "cancelled") return engine::TouchPhase::Cancelled;
  return std::nullopt;
}

}  // namespace

json toJson(const engine::Value& v) {
  if (const double* d = std::get_if<double>(&v)) {
    // Whole numbers are written without a fraction: 5.0 becomes 5, while 0.5 stays as it is. The
    // limit lies just under 2^53, up to which a double holds every whole number exactly, and it
    // keeps the cast in range.
    if (std::isfinite(*d) && std::floor(*d) == *d && std::abs(*d) < 9e15) {
      return static_cast<std::int64_t>(*d);
    }
    // JSON has no infinity or NaN, so these become null.
    return std::isfinite(*d) ? json(*d) : json(nullptr);
  }
  if (const bool* b = std::get_if<bool>(&v)) return *b;
  return std::get<std::string>(v);
}

std::optional<engine::Value> fromJson(const json& j) {
  if (j.is_boolean()) return engine::Value(j.get<bool>());
  // Integers become doubles too, the one number type a stored value has. Null, arrays and objects
  // are refused.
  if (j.is_number()) return engine::Value(j.get<double>());
  if (j.is_string()) return engine::Value(j.get<std::string>());
  return std::nullopt;
}

json describeTree(const engine::Group& root, engine::Stage* stage) {
  json out = json::array();
  engine::walkVisible(root, engine::Affine{}, [&](const engine::Visit& v) {
    const engine::DisplayObject& o = v.obj;
    const engine::RectF b = boxThrough(v.world, o.localBounds());
    auto round2 = [](double d) { return std::round(d * 100) / 100; };
    // x and y are the centre of the box, not its corner, so they can be given straight to `tap`.
    // Rotation is in degrees, from the matrix: a = 0 with b = 1 gives 90.
    json e = {
        {"name", o.name},
        {"kind", engine::kindName(o.kind())},
        {"x", round2(b.x + b.w / 2)},
        {"y", round2(b.y + b.h / 2)},
        {"width", round2(b.w)},
        {"height", round2(b.h)},
        {"alpha", round2(v.alpha)},
        {"rotation", round2(std::atan2(v.world.b, v.world.a) * 180 / 3.14159265358979323846)}};
    if (o.kind() == engine::Kind::Text) e["text"] = static_cast<const engine::Text&>(o).text();
    if (auto img = imageOf(o); !img.empty()) e["image"] = img;
    // Whether a tap at its centre reaches it (or the button it belongs to)
    // first: what a player can press.
    const auto listens = [&o] {
      for (const engine::DisplayObject* p = &o; p; p = p->parent()) {
        if (p->onTouch || p->onTap) return true;
      }
      return false;
    };
    if (stage && listens()) {
      const engine::DisplayObject* l = stage->listenerAt({b.x + b.w / 2, b.y + b.h / 2});
      // Climbs from the object to the listener the stage found at that point. If the climb never
      // meets it, something else takes the touch there and "answers" is left out. "listener" is
      // added only when a named ancestor is the one that responds.
      for (const engine::DisplayObject* p = &o; l && p; p = p->parent()) {
        if (p != l) continue;
        e["answers"] = true;
        if (p != &o && !p->name.empty()) e["listener"] = p->name;
        break;
      }
    }
    out.push_back(std::move(e));
  });
  return out;
}

Automation::~Automation() {
  // The runtime holds a reference to the queued generator, which dies with this object, so the
  // wrapped one is put back. If another generator has been set since, it is left alone.
  if (queued_ && &rt_.random() == queued_.get()) rt_.setRandom(&queued_->next());
}

json Automation::handle(const std::string& line) {
  const auto w = words(line);
  if (w.empty()) return error("empty command");
  const std::string& cmd = w[0];
  auto& stage = rt_.stage;

  if (cmd == "advance") {
    double ms = 0;
    if (w.size() != 2 || !parseNumber(w[1], ms) || ms < 0 || ms > 1e9 || std::floor(ms) != ms) {
      return error("usage: advance MS (a whole number of milliseconds)");
    }
    // With this hook set, the passing of time is left to it, and null is returned in place of an
    // answer.
    if (hooks_.startAdvance) {
      hooks_.startAdvance(static_cast<engine::Ms>(ms));
      return nullptr;
    }
    const engine::Ms now = rt_.advance(static_cast<engine::Ms>(ms));
    if (rt_.exitRequested) quit_ = true;
    return {{"ok", true}, {"now", now}};
  }
  if (cmd == "tap" || cmd == "touch") {
    // Index of the X word: 1 in "tap X Y", 2 in "touch began X Y". The line must then have exactly
    // 3 or 4 words.
    const std::size_t first = cmd == "tap" ? 1 : 2;
    double x = 0, y = 0;
    if (w.size() != first + 2 || !parseNumber(w[first], x) || !parseNumber(w[first + 1], y)) {
      return error(cmd == "tap" ? "usage: tap X Y"
                                : "usage: touch began|moved|ended|cancelled X Y");
    }
    if (cmd == "tap") {
      stage.tap({x, y});
    } else {
      auto phase = phaseOf(w[1]);
      if (!phase) return error("unknown touch phase: " + w[1]);
      stage.touch(*phase, {x, y});
    }
    return ok();
  }
  if (cmd == "tapname" || cmd == "tapimage") {
    const std::string arg = restAfter(line, 1);
    if (arg.empty()) return error("usage: " + cmd + " " + (cmd == "tapname" ? "NAME" : "PATH"));
    const bool byName = cmd == "tapname";
    const auto* o = topmost(stage.root(), [&](const engine::DisplayObject& d) {
      return byName ? d.name == arg : imageOf(d) == arg;
    });
    if (!o)
      return error(std::string("no visible object ") + (byName ? "named " : "showing ") + arg);
    const engine::RectF b = worldBox(*o);
    // The tap goes to a point, not to the object, so anything lying over its centre gets it first.
    // The answer says only that the tap was sent.
    stage.tap({b.x + b.w / 2, b.y + b.h / 2});
    return ok();
  }
  if (cmd == "key") {
    if (w.size() != 3 || (w[2] != "down" && w[2] != "up")) return error("usage: key NAME down|up");
    const bool consumed =
        rt_.key(w[1], w[2] == "down" ? engine::KeyPhase::Down : engine::KeyPhase::Up);
    return {{"ok", true}, {"consumed", consumed}};
  }
  if (cmd == "scene") {
    const std::string ov = rt_.scenes.overlayName();
    return {{"ok", true},
            {"scene", rt_.scenes.currentName()},
            {"overlay", ov.empty() ? json(nullptr) : json(ov)}};
  }
  if (cmd == "scenes") return {{"ok", true}, {"scenes", rt_.scenes.names()}};
  if (cmd == "alert") {
    const auto* a = rt_.alerts.top();
    if (!a) return {{"ok", true}, {"alert", nullptr}};
    const json open = {{"title", a->title}, {"text", a->text}, {"buttons", a->buttons}};
    // The alert's fields also stand at the top, for readers that expect them there.
    json answer = open;
    answer["ok"] = true;
    answer["alert"] = open;
    return answer;
  }
  if (cmd == "answer") {
    const std::string label = restAfter(line, 1);
    if (label.empty()) return error("usage: answer LABEL");
    if (!rt_.alerts.top()) return error("no alert is open");
    if (!rt_.alerts.press(label)) return error("the alert has no button " + label);
    // A button's listener may ask to exit, as "Yes" in the home screen's quit question does.
    if (rt_.exitRequested) quit_ = true;
    return ok();
  }
  if (cmd == "tree") return {{"ok", true}, {"objects", describeTree(stage.root(), &stage)}};
  if (cmd == "text") {
    const std::string name = restAfter(line, 1);
    if (name.empty()) return error("usage: text NAME");
    const auto* o = topmost(stage.root(), [&](const engine::DisplayObject& d) {
      return d.kind() == engine::Kind::Text && d.name == name;
    });
    if (!o) return error("no visible text named " + name);
    return {{"ok", true}, {"text", static_cast<const engine::Text*>(o)->text()}};
  }
  if (cmd == "store") {
    // Starts as an object, so that an empty store is written as {} and not as null.
    json s = json::object();
    for (const auto& [k, v] : rt_.store().all()) s[k] = toJson(v);
    return {{"ok", true}, {"store", s}};
  }
  if (cmd == "set") {
    if (w.size() < 3) return error("usage: set KEY JSON");
    const std::string text = restAfter(line, 2);
    // With exceptions turned off, bad text gives a discarded value to test for. A string needs its
    // quotes: set KEY "a b".
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) return error("not JSON: " + text);
    auto v = fromJson(j);
    if (!v) return error("a stored value is a number, a string or a boolean");
    try {
      rt_.store().set(w[1], *v, true);
    } catch (const std::exception& e) {
      // Caught here, a refused save is only an error answer; left to respond(), it would also be
      // reported to the player.
      return error(std::string("could not save: ") + e.what());
    }
    return ok();
  }
  if (cmd == "globals")
    return {{"ok", true}, {"globals", hooks_.globals ? hooks_.globals() : json::object()}};
  if (cmd == "sounds")
    return {{"ok", true}, {"sounds", hooks_.sounds ? hooks_.sounds() : json::array()}};
  if (cmd == "services") {
    return {{"ok", true}, {"calls", hooks_.services ? hooks_.services() : json::array()}};
  }
  if (cmd == "screenshot") {
    const std::string path = restAfter(line, 1);
    if (path.empty()) return error("usage: screenshot PATH");
    if (!hooks_.screenshot) return error("screenshots are not available");
    const std::string err = hooks_.screenshot(path);
    if (!err.empty()) return error(err);
    return {{"ok", true}, {"path", path}};
  }
  if (cmd == "draws") {
    // A round set up by its draws (a chosen hand for a measure); the rules
    // draw as ever, and only this mode can queue anything.
    const char* usage = "usage: draws N [N ...] (whole numbers: the generator's next answers)";
    std::deque<int> values;
    for (std::size_t i = 1; i < w.size(); ++i) {
      double v = 0;
      // All numbers are checked before any is queued, so a bad one leaves the queue as it was.
      if (!parseNumber(w[i], v) || std::floor(v) != v || std::abs(v) > 1e9) return error(usage);
      values.push_back(static_cast<int>(v));
    }
    if (values.empty()) return error(usage);
    // Wraps the generator in use only if the wrapper is not already in place, so repeated commands
    // do not stack wrappers.
    if (!queued_ || &rt_.random() != queued_.get()) {
      queued_ = std::make_unique<engine::QueuedRandom>(rt_.random());
      rt_.setRandom(queued_.get());
    }
    queued_->queue(std::move(values));
    return {{"ok", true}, {"queued", queued_->pending()}};
  }
  if (cmd == "quit") {
    quit_ = true;
    return ok();
  }
  return error("unknown command: " + cmd);
}

json Automation::respond(const std::string& line) {
  json answer;
  try {
    answer = handle(line);
  } catch (const std::exception& e) {
    // The player would see the same alert in the window.
    rt_.reportFailure(e);
    answer = error(std::string("failed: ") + e.what());
  }
  // Any command may lead to an exit request, even one that failed, so the flag is looked at once
  // more here.
  if (rt_.exitRequested) quit_ = true;
  return answer;
}

std::string answerLine(const json& answer) {
  // An indent of -1 keeps the answer on one line, and invalid UTF-8 is replaced where the default
  // would throw.
  return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

int Automation::run(std::istream& in, std::ostream& out) {
  // quit_ is tested before reading, so no further line is taken after quitting. Each answer is
  // flushed, so a program waiting on the other end gets it before sending its next command.
  for (std::string line; !quit_ && std::getline(in, line);) {
    out << answerLine(respond(line)) << '\n' << std::flush;
  }
  return 0;
}

}  // namespace backend::headless
