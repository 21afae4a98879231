// A seeded random player: drives the real casino binary in automation mode
// the way a restless player would (taps on what is on screen, drags, the
// back and menu keys, answers to alerts, waits), relaunching on the same data
// folder after every quit, and checks as it goes. Any fault prints the seed
// and the exact command log, which --replay plays again.

#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "player/child.h"
#include "support/content_areas.h"

namespace player {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The limit holds for each wait on the pipe, so an answer that arrives in pieces gets the full
// time again after each piece.
constexpr int kAnswerTimeoutMs = 60000;
// A program still running after this is killed and finish gives -1, which endLaunch reports as a
// fault like any other nonzero status.
constexpr int kExitTimeoutMs = 30000;
// A screen may show nothing to press while it changes (the splash, a
// transition, a dealer's turn); this long without anything is a fault.
constexpr std::int64_t kDeadScreenMs = 20000;

using Area = testing_support::ContentArea;
constexpr const auto& kAreas = testing_support::kContentAreas;

// The result points into the shared table and is kept in area_. An unknown name gives null, which
// both callers turn into a fault before any coordinate is worked out.
const Area* areaOf(const std::string& device) {
  for (const Area& a : kAreas) {
    if (device == a.device) return &a;
  }
  return nullptr;
}

struct Options {
  std::string casino;
  std::string resDir;  // the program's own when empty
  // Feeds both the random generator and the clock of the first launch.
  std::uint64_t seed = 1;
  std::string device = "android-tall";
  long long commands = 2000;
  // Wall-clock time, so the number of commands played then depends on the speed of the machine;
  // the log still replays the same commands.
  double minutes = 0;  // when set, plays this long instead
  std::string replay;
  bool keep = false;
};

// Thrown from any depth of the player and caught only in run, which reports it and returns 1.
struct Fault {
  std::string what;
};

// Commands that must fail are logged with a leading "!".
struct Sent {
  std::string line;
  std::string answer;
};

class Player {
 public:
  // rng_ reads the seed from o_, not from the moved-from parameter, so o_ has to stay declared
  // before rng_.
  explicit Player(Options o) : o_(std::move(o)), rng_(o_.seed) {
    char tmpl[] = "/tmp/casino-player-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    work_ = dir ? fs::path(dir) : fs::temp_directory_path();
    log_.open(work_ / "commands.log");
    log_ << "# random player, seed " << o_.seed << ", device " << o_.device << "\n";
  }

  int run() {
    const auto started = std::chrono::steady_clock::now();
    try {
      if (!o_.replay.empty()) {
        replay();
      } else {
        area_ = areaOf(o_.device);
        if (!area_) throw Fault{"unknown device " + o_.device};
        // Seed 1 starts at 1767225600 + 97 = 1767225697. Seeds that differ by 100000 share a
        // starting clock but not their random choices.
        clock_ = 1767225600 + static_cast<std::int64_t>(o_.seed % 100000) * 97;
        launch();
        // Asked only between steps, and a step sends several commands, so a run can go somewhat
        // past its limit.
        auto timeUp = [&] {
          if (o_.minutes > 0) {
            return std::chrono::steady_clock::now() - started >
                   std::chrono::duration<double, std::ratio<60>>(o_.minutes);
          }
          return commands_ >= o_.commands;
        };
        while (!timeUp()) step();
        // send gives nothing when the program had already ended after an alert and a new one was
        // launched in its place; the quit must then be sent again, to the new one.
        while (!send("quit")) {
        }
        endLaunch(true);
      }
    } catch (const Fault& f) {
      report(f);
      return 1;
    }
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    json summary = {{"seed", o_.seed},       {"device", o_.device}, {"commands", commands_},
                    {"launches", launches_}, {"scenes", scenes_},   {"virtual_s", playedMs_ / 1000},
                    {"wall_s", secs},        {"faults", 0}};
    std::cout << summary.dump() << "\n";
    log_.close();
    // A fault returns before this point, so its command log and console files stay on disk for the
    // replay.
    if (!o_.keep) fs::remove_all(work_);
    return 0;
  }

 private:
  // ---- talking to the program ------------------------------------------

  std::vector<std::string> commonArgs() const {
    // These arguments are left out of the log's launch lines, because the work folder differs from
    // run to run; replay adds its own.
    std::vector<std::string> a{"--automation", "--data-dir", (work_ / "data").string(),
                               "--featured-server", "http://127.0.0.1:9/"};
    if (!o_.resDir.empty()) a.insert(a.end(), {"--res-dir", o_.resDir});
    return a;
  }

  std::vector<std::string> launchArgs() const {
    auto a = commonArgs();
    a.insert(a.end(), {"--device", o_.device, "--clock", std::to_string(clock_)});
    return a;
  }

  void launch() {
    // replay splits this line at white space and hands the words to the program, so it must stay a
    // plain list of arguments.
    log_ << "launch --device " << o_.device << " --clock " << clock_ << "\n";
    start(launchArgs());
  }

  void start(const std::vector<std::string>& args) {
    ++launches_;
    errFile_ = (work_ / ("stderr-" + std::to_string(launches_) + ".txt")).string();
    child_ = std::make_unique<Child>(o_.casino, args, errFile_);
    if (!child_->started()) throw Fault{"could not start " + o_.casino};
    now_ = 0;
    lastAnswering_ = 0;
    deadLooks_ = 0;
    alertOpen_ = false;
    scene_.clear();
    overlay_.clear();
  }

  // The program ended (asked to, or after a quit answer): it must end by
  // itself, with status 0 and no sanitizer report or other fault on its
  // console.
  void endLaunch(bool quitSent) {
    bool signalled = false;
    const int status = child_->finish(kExitTimeoutMs, &signalled);
    child_.reset();
    // Looked at before the status, so that a sanitizer report is named by its own line and not
    // just as a bad exit status. The process is gone by now, so its console file is complete.
    checkConsole();
    if (signalled) throw Fault{"the program died of a signal"};
    if (status != 0) {
      throw Fault{std::string("the program ended with status ") + std::to_string(status) +
                  (quitSent ? " after quit" : "")};
    }
  }

  void checkConsole() {
    std::ifstream in(errFile_);
    for (std::string line; std::getline(in, line);) {
      for (const char* bad :
           {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
            "runtime error:", "missing resource:", "unknown scene:", "could not start"}) {
        if (line.find(bad) != std::string::npos) throw Fault{"console: " + line};
      }
    }
  }

  // Sends a well-formed command (or, with mustFail, a malformed one) and
  // checks its answer. Nothing when the program has ended: after an answer
  // to an alert (the quit question) that is a clean end, and the next launch
  // starts on the same data; otherwise it is a fault.
  std::optional<json> send(const std::string& line, bool mustFail = false) {
    if (!child_) return std::nullopt;
    ++commands_;
    auto answer = child_->ask(line, kAnswerTimeoutMs);
    if (!answer) {
      // The command got no answer, so it is neither counted nor logged. In a replay even a
      // permitted end is a fault here, since the log has a launch line at the place where the
      // program ended.
      --commands_;
      if (replaying_ || !mayEnd_) throw Fault{"the program ended by itself before: " + line};
      log_ << "# the program ended\n";
      endLaunch(false);
      relaunch();
      return std::nullopt;
    }
    // Decides whether the program may be gone at the next command. For example, an answer to the
    // quit question is itself answered, the program exits, and the "scene" that follows finds it
    // closed: a clean end.
    mayEnd_ = alertOpen_ || line.rfind("answer ", 0) == 0;
    recent_.push_back({(mustFail ? "!" : "") + line, *answer});
    if (recent_.size() > 40) recent_.pop_front();
    log_ << (mustFail ? "!" : "") << line << "\n";
    // With exceptions turned off, text that is no JSON comes back as a discarded value and is
    // reported as a fault with the answer in it.
    json j = json::parse(*answer, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("ok") || !j["ok"].is_boolean()) {
      throw Fault{"not one line of JSON with ok: " + *answer};
    }
    if (mustFail && j["ok"].get<bool>()) throw Fault{"a malformed command was accepted"};
    if (!mustFail && !j["ok"].get<bool>()) throw Fault{"error for a well-formed command"};
    // A refused command changes none of the state tracked below.
    if (mustFail) return j;
    if (line.rfind("advance", 0) == 0) {
      if (!j.contains("now") || !j["now"].is_number()) throw Fault{"advance without now"};
      const std::int64_t now = j["now"].get<std::int64_t>();
      // The program answers with its total time, so only the difference is added: a now of 500 and
      // then 517 adds 17 ms.
      playedMs_ += now - now_;
      now_ = now;
    } else if (line == "store") {
      checkBalance(j);
    } else if (line == "scene") {
      noteScene(j);
    } else if (line == "alert") {
      // Known only as of the last "alert" command, which is why step sends one before it chooses.
      alertOpen_ = !j["alert"].is_null();
    }
    return j;
  }

  void relaunch() {
    // The next launch starts later than the last moment played: after 2500 ms the clock moves on
    // by 2 + 1 = 3 seconds, and by at least one second even if no time passed.
    clock_ += now_ / 1000 + 1;
    launch();
  }

  void checkBalance(const json& answer) {
    const json& store = answer["store"];
    if (!store.contains("cs")) throw Fault{"no cs in the store"};
    const json& cs = store["cs"];
    // An odd balance the player wrote itself stays until a game saves one.
    if (oddCs_ && cs == *oddCs_) return;
    oddCs_.reset();
    if (!cs.is_number() || !std::isfinite(cs.get<double>()) || cs.get<double>() < 0) {
      throw Fault{"cs is " + cs.dump()};
    }
  }

  // ---- looking at the screen ---------------------------------------------

  struct Target {
    std::string name;
    double x, y;    // where a tap reaches it
    double bw, bh;  // its box, inside the content area
  };

  std::vector<Target> look() {
    auto j = send("tree");
    return j ? analyse(*j) : std::vector<Target>{};
  }

  std::vector<Target> analyse(const json& tree) {
    std::vector<Target> out;
    texts_.clear();
    for (const json& o : tree["objects"]) {
      const double x = o.value("x", 0.0), y = o.value("y", 0.0);
      const double bw = o.value("width", 0.0), bh = o.value("height", 0.0);
      const std::string own = o.value("name", "");
      const std::string name = o.value("listener", own);
      if (o.value("kind", "") == "text" && o.value("alpha", 0.0) > 0 && !own.empty() &&
          own.find_first_of("\r\n") == std::string::npos) {
        texts_.push_back(own);
      }
      checkAmount(o.value("text", ""));
      const bool inside = x >= 0 && x <= area_->w && y >= 0 && y <= area_->h;
      if (!o.value("answers", false)) continue;
      // The part of its box inside the content area.
      const double x0 = std::max(0.0, x - bw / 2), x1 = std::min(area_->w, x + bw / 2);
      const double y0 = std::max(0.0, y - bh / 2), y1 = std::min(area_->h, y + bh / 2);
      if (x1 - x0 < 2 || y1 - y0 < 2 || !inside) continue;
      out.push_back({name, x, y, x1 - x0, y1 - y0});
    }
    // Nothing to press inside the content area for a long while: the player
    // is stuck (a button drawn outside it cannot be pressed on a phone).
    if (out.empty()) {
      if (++deadLooks_ >= 5 && now_ - lastAnswering_ > kDeadScreenMs) {
        throw Fault{"nothing on screen answers on " + scene_};
      }
    } else {
      deadLooks_ = 0;
      lastAnswering_ = now_;
    }
    return out;
  }

  // An amount on screen is one the game could have reached, whatever the
  // store held: never "$-5", a 309-digit number or "nan".
  static void checkAmount(const std::string& text) {
    if (text.size() < 2 || text[0] != '$') return;
    const bool odd = text.find('-') != std::string::npos || text.size() > 20 ||
                     text.find("nan") != std::string::npos ||
                     text.find("inf") != std::string::npos || text.find('e') != std::string::npos;
    if (odd) throw Fault{"an amount on screen reads " + text.substr(0, 60)};
  }

  // Counts every arrival on a screen or overlay.
  void noteScene(const json& j) {
    const std::string scene = j["scene"].is_string() ? j["scene"].get<std::string>() : "";
    const std::string overlay = j["overlay"].is_string() ? j["overlay"].get<std::string>() : "";
    if (!scene.empty() && scene != scene_) ++scenes_[scene];
    if (!overlay.empty() && overlay != overlay_) ++scenes_[overlay];
    scene_ = scene;
    overlay_ = overlay;
  }

  // ---- choosing what to do -----------------------------------------------

  std::uint64_t below(std::uint64_t n) { return n ? rng_() % n : 0; }
  bool chance(int perMille) { return static_cast<int>(below(1000)) < perMille; }
  // Both ends can come up, as the draw runs from 0 to 10000 in steps of a ten-thousandth of the
  // range.
  double between(double a, double b) {
    return a + (b - a) * static_cast<double>(below(10001)) / 1e4;
  }
  static std::string num(double v) {
    std::ostringstream s;
    s << std::round(v * 10) / 10;
    return s.str();
  }

  // Less-pressed things are pressed more, so that deeper states are reached.
  const Target* pick(const std::vector<Target>& targets) {
    if (targets.empty()) return nullptr;
    std::vector<double> weights;
    double total = 0;
    for (const Target& t : targets) {
      // A target not yet pressed weighs 1, after 40 presses 0.5 and after 120 presses 0.25, so
      // none is ruled out. The scene is in the key, so equal names on different screens count
      // apart.
      const double w = 1.0 / (1.0 + static_cast<double>(pressed_[scene_ + "/" + t.name]) / 40.0);
      weights.push_back(w);
      total += w;
    }
    double r = between(0, total);
    for (std::size_t i = 0; i < targets.size(); ++i) {
      if ((r -= weights[i]) <= 0) return &targets[i];
    }
    // Rounding can leave a trace of r after the last weight; the last target takes it.
    return &targets.back();
  }

  // A winning poker hand is followed by the double-up offer: on the poker
  // tables the player mostly plays its hands through and takes the offer,
  // so that both double-up screens are reached often.
  const Target* preferred(const std::vector<Target>& targets) {
    auto named = [&](const std::string& name) -> const Target* {
      for (const Target& t : targets) {
        if (t.name == name) return &t;
      }
      return nullptr;
    };
    // The poker tiles are picked more often than their share.
    if (scene_ == "homescreen" && overlay_.empty() && chance(300)) {
      const Target* tile = named(chance(500) ? "tile6" : "tile7");
      if (tile) return tile;
    }
    if (scene_ != "VideoPoker.gamedeal" && scene_ != "DeucesWild.gamedeal") return nullptr;
    if (const Target* yes = named("yes"); yes && chance(800)) return yes;
    if (!chance(750)) return nullptr;
    std::vector<const Target*> play;
    for (const char* name : {"betbtn", "dealbtn", "drawbtn", "repeatbtn"}) {
      if (const Target* t = named(name)) play.push_back(t);
    }
    return play.empty() ? nullptr : play[below(play.size())];
  }

  // The keys each game reads, by its home tile (the balance and the high
  // score besides).
  static std::vector<std::string> keysOf(int tile) {
    switch (tile) {
      case 2:
      case 4:
        return {"bet"};
      case 5:
        return {"lines_selected", "theme"};
      case 6:
        return {"bet", "win", "repeatbet", "adds", "rf", "sf", "fk",
                "fh",  "f",   "st",        "tk",   "tp", "op"};
      case 7:
        return {"bet", "win", "adds", "rf",    "fd",       "wrf",  "fok",
                "sf",  "fk",  "fh",   "flush", "straight", "tkind"};
      case 9:
        return {"consecutivewin", "consecutiveloss"};
      default:
        return {};
    }
  }

  // Before a game is entered, a few of the keys it reads get values that no
  // game writes: what a hand-edited or damaged store may hold.
  void writeOddValues(int tile) {
    static const char* const kOdd[] = {
        "1e308",  "-1e308",           "-5",          "0.5",           "4.9e-324",
        "62.25",  "2147483647",       "-2147483648", "2147483648",    "4294967295",
        "-1",     "9007199254740993", "true",        "false",         "\"lots\"",
        "\"-5\"", "\"1e999\"",        "\"\"",        "\"2147483647\""};
    std::vector<std::string> keys = keysOf(tile);
    keys.insert(keys.end(), {"cs", "highscore", "sounds"});
    const int n = 1 + static_cast<int>(below(3));
    for (int i = 0; i < n; ++i) {
      const std::string& key = keys[below(keys.size())];
      const std::string value = kOdd[below(std::size(kOdd))];
      if (!send("set " + key + " " + value)) return;
      if (key == "cs") oddCs_ = json::parse(value);
    }
  }

  // Taps a home tile, sometimes after odd values for its game.
  bool enterTile(const Target t) {
    if (chance(250)) writeOddValues(std::atoi(t.name.c_str() + 4));
    if (!child_) return false;
    return send("tap " + num(t.x) + " " + num(t.y)).has_value();
  }

  // The home strip shows a tile or two at a time: the player drags the one
  // it wants to the middle and enters it, the poker tables twice as often.
  bool seekTile() {
    static const int kTiles[] = {1, 2, 3, 4, 5, 6, 6, 7, 7, 8, 9};
    const std::string name = "tile" + std::to_string(kTiles[below(std::size(kTiles))]);
    const auto tree = send("tree");
    if (!tree) return false;
    std::optional<double> x, y;
    for (const json& o : (*tree)["objects"]) {
      if (o.value("name", "") == name || o.value("listener", "") == name) {
        x = o.value("x", 0.0), y = o.value("y", 0.0);
      }
    }
    if (!x || *y < 0 || *y > area_->h) return false;
    const double shift = *x - area_->w / 2, from = area_->w / 2 + 200;
    if (std::abs(shift) > 40) {
      send("touch began " + num(from) + " " + num(*y));
      send("touch moved " + num(from - shift) + " " + num(*y));
      send("touch ended " + num(from - shift) + " " + num(*y));
      send("advance 17");
    }
    for (const Target& t : look()) {
      if (t.name == name) return enterTile(t);
    }
    return false;
  }

  bool tapTarget(bool hold) {
    const auto targets = look();
    if (!child_) return false;
    const Target* t = preferred(targets);
    if (!t) t = pick(targets);
    if (!t) return false;
    if (scene_ == "homescreen" && overlay_.empty() && !alertOpen_ &&
        t->name.rfind("tile", 0) == 0) {
      return enterTile(*t);
    }
    ++pressed_[scene_ + "/" + t->name];
    // Mostly the middle, sometimes anywhere on it.
    double x = t->x, y = t->y;
    if (chance(250)) {
      x = std::clamp(t->x + between(-0.45, 0.45) * t->bw, 0.0, area_->w);
      y = std::clamp(t->y + between(-0.45, 0.45) * t->bh, 0.0, area_->h);
    }
    if (!hold) return send("tap " + num(x) + " " + num(y)).has_value();
    if (!send("touch began " + num(x) + " " + num(y))) return false;
    send("advance " + std::to_string(200 + below(1500)));
    if (chance(300)) send("touch moved " + num(x + between(-30, 30)) + " " + num(y));
    return send("touch ended " + num(x) + " " + num(y)).has_value();
  }

  void drag() {
    double x = between(0, area_->w), y = between(0, area_->h);
    send("touch began " + num(x) + " " + num(y));
    const int moves = 1 + static_cast<int>(below(5));
    for (int i = 0; i < moves; ++i) {
      // Each move goes on from the last point and may leave the area by up to 20 units, which also
      // tries touches past the edge.
      x = std::clamp(x + between(-400, 400), -20.0, area_->w + 20);
      y = std::clamp(y + between(-120, 120), -20.0, area_->h + 20);
      send("touch moved " + num(x) + " " + num(y));
      if (chance(500)) send("advance 17");
    }
    send(std::string("touch ") + (chance(100) ? "cancelled " : "ended ") + num(x) + " " + num(y));
  }

  void advance() {
    const int r = static_cast<int>(below(100));
    // A quarter are 17 ms, 35% are 50 to 499 ms, 32% are 500 to 2999 ms and the last 8% are 3000
    // to 14999 ms.
    std::int64_t ms = r < 25   ? 17
                      : r < 60 ? 50 + below(450)
                      : r < 92 ? 500 + below(2500)
                               : 3000 + below(12000);
    send("advance " + std::to_string(ms));
  }

  void key(const std::string& name) {
    send("key " + name + " down");
    if (chance(300)) send("advance " + std::to_string(below(200)));
    send("key " + name + " up");
  }

  void malformed() {
    static const char* const kBad[] = {"advance -5",         "advance 1.5",       "tap 12",
                                       "touch sideways 1 2", "key back sideways", "frobnicate",
                                       "set cs [1]",         "tapname",           "text"};
    // "answer Nope" counts as malformed only while no alert is known to be open.
    if (!alertOpen_ && chance(200)) {
      send("answer Nope", true);
      return;
    }
    send(kBad[below(std::size(kBad))], true);
  }

  void query() {
    switch (below(5)) {
      case 0:
        send("globals");
        break;
      case 1:
        send("sounds");
        break;
      case 2:
        send("services");
        break;
      case 3:
        send("store");
        break;
      default:
        look();
        if (!texts_.empty()) {
          send("text " + texts_[below(texts_.size())]);
        } else {
          send("alert");
        }
    }
  }

  void step() {
    if (++steps_ % 8 == 0) send("store");
    send("scene");
    auto a = send("alert");
    if (!a) return;
    if (alertOpen_) {
      const int r = static_cast<int>(below(100));
      const auto& buttons = (*a)["alert"]["buttons"];
      if (r < 55 && !buttons.empty()) {
        const std::string label = buttons[below(buttons.size())].get<std::string>();
        if (!label.empty() && label.find_first_of("\r\n") == std::string::npos) {
          send("answer " + label);
          return;
        }
      }
      if (r < 65) {
        key("back");
        return;
      }
    }
    if (scene_ == "homescreen" && overlay_.empty() && chance(150) && seekTile()) return;
    // At the poker tables the player mostly plays on.
    const bool poker = scene_ == "VideoPoker.gamedeal" || scene_ == "DeucesWild.gamedeal";
    if (poker && chance(500)) {
      if (!tapTarget(false)) advance();
      return;
    }
    const int r = static_cast<int>(below(1000));
    if (r < 430) {
      if (!tapTarget(false)) advance();
    } else if (r < 500) {
      send("tap " + num(between(0, area_->w)) + " " + num(between(0, area_->h)));
    } else if (r < 560) {
      drag();
    } else if (r < 590) {
      if (!tapTarget(true)) advance();
    } else if (r < 630) {
      key("back");
    } else if (r < 650) {
      key("menu");
    } else if (r < 655) {
      key(chance(500) ? "volumeUp" : "search");
    } else if (r < 900) {
      advance();
    } else if (r < 960) {
      query();
    } else if (r < 966) {
      // Low and odd balances reach the refusals; only where no table holds
      // its own copy of the balance.
      if (scene_ == "homescreen" && overlay_.empty() && !alertOpen_) {
        static const char* const kBalances[] = {"0",  "5",    "9",   "15",
                                                "40", "62.5", "100", "1000000"};
        if (send(std::string("set cs ") + kBalances[below(std::size(kBalances))])) oddCs_.reset();
      } else {
        advance();
      }
    } else if (r < 972) {
      malformed();
    } else if (r < 973) {
      send("screenshot " + (work_ / "shot.png").string());
    } else if (r < 974) {
      if (send("quit")) {
        endLaunch(true);
        relaunch();
      }
    } else {
      look();
    }
  }

  // ---- replay ---------------------------------------------------------------

  void replay() {
    replaying_ = true;
    std::ifstream in(o_.replay);
    if (!in) throw Fault{"cannot read " + o_.replay};
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      if (line.rfind("launch ", 0) == 0) {
        // The recorded program ended by itself before this launch line. After a logged quit there
        // is no child left and this is skipped.
        if (child_) endLaunch(false);
        std::istringstream words(line.substr(7));
        std::vector<std::string> args = commonArgs();
        for (std::string w; words >> w;) args.push_back(w);
        for (std::size_t i = 0; i + 1 < args.size(); ++i) {
          if (args[i] == "--device") o_.device = args[i + 1];
        }
        area_ = areaOf(o_.device);
        if (!area_) throw Fault{"unknown device in " + line};
        start(args);
        continue;
      }
      if (!child_) throw Fault{"a command before the first launch"};
      const bool mustFail = line[0] == '!';
      const std::string cmd = mustFail ? line.substr(1) : line;
      auto j = send(cmd, mustFail);
      // send cannot come back empty here: a child exists, and while replaying a missing answer
      // throws.
      if (cmd == "tree") analyse(*j);
      if (cmd == "quit") endLaunch(true);
    }
    // A log cut short by a fault has no final quit; closing the input ends the program, and its
    // status and console are still checked.
    if (child_) endLaunch(false);
  }

  void report(const Fault& f) {
    // The log must be complete on disk before its path is offered for a replay.
    log_.flush();
    std::cerr << "\nrandom player: FAULT: " << f.what << "\n"
              << "  seed " << o_.seed << ", device " << o_.device << ", after " << commands_
              << " commands, launch " << launches_ << ", scene " << scene_ << "\n"
              << "  last commands and answers:\n";
    for (const Sent& s : recent_) {
      std::string a = s.answer.size() > 300 ? s.answer.substr(0, 300) + "..." : s.answer;
      std::cerr << "    > " << s.line << "\n      " << a << "\n";
    }
    std::cerr << "  command log: " << (work_ / "commands.log").string() << "\n"
              << "  console: " << errFile_ << "\n"
              << "  replay: random_player --casino " << o_.casino << " --replay "
              << (work_ / "commands.log").string() << "\n";
    // One line of JSON on standard output, as after a good run, with the fault and the log's path
    // added; the readable report goes to standard error.
    json summary = {{"seed", o_.seed},       {"device", o_.device},
                    {"commands", commands_}, {"launches", launches_},
                    {"scenes", scenes_},     {"faults", 1},
                    {"fault", f.what},       {"log", (work_ / "commands.log").string()}};
    std::cout << summary.dump() << "\n";
  }

  Options o_;
  std::mt19937_64 rng_;
  fs::path work_;
  std::ofstream log_;
  // Empty between endLaunch and the next start. If a fault leaves a program running, destroying
  // this kills it.
  std::unique_ptr<Child> child_;
  std::string errFile_;
  const Area* area_ = nullptr;
  std::int64_t clock_ = 0;

  long long commands_ = 0, steps_ = 0;
  int launches_ = 0;
  std::int64_t now_ = 0, playedMs_ = 0;
  std::int64_t lastAnswering_ = 0;
  int deadLooks_ = 0;
  bool alertOpen_ = false, mayEnd_ = false, replaying_ = false;
  std::optional<json> oddCs_;  // an odd balance the player wrote
  std::string scene_, overlay_;
  std::map<std::string, long long> scenes_;
  std::vector<std::string> texts_;
  // Kept across launches, so the pull towards less-pressed targets lasts the whole run.
  std::map<std::string, int> pressed_;
  std::deque<Sent> recent_;
};

void usage() {
  std::cerr << "usage: random_player --casino BIN [--res-dir DIR] [--seed N] [--device NAME] "
               "[--commands N | --minutes M] [--keep]\n"
               "       random_player --casino BIN [--res-dir DIR] --replay LOG\n";
}

}  // namespace
}  // namespace player

int main(int argc, char** argv) {
  // A program that ends under us closes its pipe; that is reported, not fatal.
  signal(SIGPIPE, SIG_IGN);
  player::Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument and steps past it, so the loop does not read the value as an option.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        player::usage();
        std::exit(2);
      }
      return argv[++i];
    };
    try {
      if (a == "--casino") {
        o.casino = value();
      } else if (a == "--res-dir") {
        o.resDir = value();
      } else if (a == "--seed") {
        o.seed = std::stoull(value());
      } else if (a == "--device") {
        o.device = value();
      } else if (a == "--commands") {
        o.commands = std::stoll(value());
      } else if (a == "--minutes") {
        o.minutes = std::stod(value());
      } else if (a == "--replay") {
        o.replay = value();
      } else if (a == "--keep") {
        o.keep = true;
      } else {
        player::usage();
        return 2;
      }
    } catch (const std::exception&) {
      player::usage();
      return 2;
    }
  }
  if (o.casino.empty()) {
    player::usage();
    return 2;
  }
  return player::Player(std::move(o)).run();
}
