// The screenshot tour: one PNG per screen and state on every content area.
// It finds the games from the home screen's tiles, and takes each screen as
// it opens, with its quit question, and in the states that the screen's own
// recipe file (tests/tour/<screen name>.tour) leads to. Every state starts
// from a fresh launch. Any error answer, a console fault (a missing picture,
// a sanitizer report) or a tile that opens nothing fails the tour, so that a
// screen that cannot be built is caught without looking at the pictures.

#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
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

using Area = testing_support::ContentArea;
// 2026-01-01 00:00 UTC: every launch starts there unless its state says.
constexpr const char* kClock = "1767225600";
constexpr const auto& kAreas = testing_support::kContentAreas;

struct Fault {
  std::string what;
};

// One state of a screen: the commands that lead to it from its arrival.
struct State {
  std::string name;
  std::vector<std::string> commands;
  // The wall clock at launch, when the state needs its own shuffle.
  std::string clock = kClock;
};

// tests/tour/<screen>.tour: "state NAME" starts a state; the lines after it
// are automation commands, or the tour's own:
//   clock SECONDS   launch this state with that wall clock (the games seed
//                   their shuffles from it, so one clock gives one deal)
//   plant banner    a featured app's banner, so that its overlay can show
//   drag NAME DX DY drag the object so named to DX, DY from the content
//                   area's centre (a chip onto a spot, on every area)
//   enter           tap the screen's tile again (from the home screen), and
//                   leave the advert it may bring showing
//   expect WHAT     a visible object named WHAT, or showing a picture whose
//                   path holds WHAT, when the picture is taken (a clock that
//                   no longer leads to its win is reported)
// "#" starts a comment.
std::vector<State> readRecipe(const fs::path& file) {
  std::vector<State> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (const auto e = line.find_last_not_of(" \t\r"); e != std::string::npos) {
      line.erase(e + 1);
    } else {
      continue;
    }
    if (line[0] == '#') continue;
    if (line.rfind("state ", 0) == 0) {
      out.push_back({line.substr(6), {}});
    } else if (!out.empty() && line.rfind("clock ", 0) == 0) {
      out.back().clock = line.substr(6);
    } else if (!out.empty()) {
      out.back().commands.push_back(line);
    } else {
      throw Fault{file.string() + ": a command before the first state"};
    }
  }
  return out;
}

std::string fileName(std::string s) {
  for (char& c : s) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') c = '_';
  }
  return s;
}

class Tour {
 public:
  Tour(std::string casino, std::string resDir, fs::path recipes, fs::path out, std::string only)
      : casino_(std::move(casino)),
        resDir_(std::move(resDir)),
        recipes_(std::move(recipes)),
        out_(std::move(out)),
        only_(std::move(only)) {
    char tmpl[] = "/tmp/casino-tour-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    work_ = dir ? fs::path(dir) : fs::temp_directory_path();
  }
  ~Tour() {
    std::error_code ec;
    fs::remove_all(work_, ec);
  }

  void run(const Area& area) {
    area_ = &area;
    dir_ = out_ / area.device;
    fs::create_directories(dir_);
    reachedHere_.clear();
    if (!only_.empty()) {
      // One screen's recipe alone (a game's tile, or the home screen).
      if (only_ == "homescreen") return statesOf(only_, std::nullopt);
      for (int tile : tiles()) {
        launch();
        send("advance 1700");
        const std::string scene = enter(tile);
        finish();
        if (scene == only_) return statesOf(scene, tile);
      }
      throw Fault{"no tile opens " + only_};
    }
    // The splash and the home screen with its own states.
    launch();
    send("advance 300");
    shot("splash");
    send("advance 1400");
    registered_ = send("scenes")["scenes"];
    shot("homescreen");
    finish();
    statesOf("homescreen", std::nullopt);
    // Every tile on the strip, then each screen's states.
    for (int tile : tiles()) {
      launch();
      send("advance 1700");
      const std::string scene = enter(tile);
      if (scene == "homescreen") throw Fault{"tile " + std::to_string(tile) + " opens nothing"};
      shot(scene);
      finish();
      statesOf(scene, tile);
      screensBeside(scene, tile);
    }
  }

  std::set<std::string> reached;
  json registered_;
  int shots = 0;
  // States whose "expect" found nothing: their clock needs finding again.
  std::vector<std::string> unmet;

 private:
  void launch(const std::string& clock = kClock) {
    const std::string err = (work_ / "stderr.txt").string();
    std::vector<std::string> args{"--automation", "--data-dir",        (work_ / "data").string(),
                                  "--device",     area_->device,       "--clock",
                                  clock,          "--featured-server", "http://127.0.0.1:9/"};
    if (!resDir_.empty()) args.insert(args.end(), {"--res-dir", resDir_});
    fs::remove_all(work_ / "data");
    child_ = std::make_unique<Child>(casino_, args, err);
    if (!child_->started()) throw Fault{"could not start " + casino_};
  }

  void finish() {
    send("quit");
    bool signalled = false;
    const int status = child_->finish(30000, &signalled);
    child_.reset();
    std::ifstream in(work_ / "stderr.txt");
    for (std::string line; std::getline(in, line);) {
      for (const char* bad : {"AddressSanitizer", "LeakSanitizer", "runtime error:",
                              "missing resource:", "unknown scene:", "casino: "}) {
        if (line.find(bad) != std::string::npos) throw Fault{where_ + ": console: " + line};
      }
    }
    if (signalled || status != 0) {
      throw Fault{where_ + ": the program ended with status " + std::to_string(status)};
    }
  }

  json send(const std::string& line) {
    auto answer = child_->ask(line, 60000);
    if (!answer) throw Fault{where_ + ": no answer to " + line};
    json j = json::parse(*answer, nullptr, false);
    if (j.is_discarded() || !j.value("ok", false)) {
      throw Fault{where_ + ": " + line + " answered " + *answer};
    }
    if (line == "scene") {
      for (const char* k : {"scene", "overlay"}) {
        if (j[k].is_string()) {
          reached.insert(j[k].get<std::string>());
          reachedHere_.insert(j[k].get<std::string>());
        }
      }
    }
    return j;
  }

  void shot(const std::string& name) {
    where_ = std::string(area_->device) + "/" + name;
    send("scene");
    send("screenshot " + (dir_ / (fileName(name) + ".png")).string());
    ++shots;
  }

  // The home tiles' numbers, from their names on the home screen.
  std::vector<int> tiles() {
    launch();
    send("advance 1700");
    std::vector<int> out;
    const json tree = send("tree");
    for (const json& o : tree["objects"]) {
      const std::string n = o.value("name", "");
      if (n.rfind("tile", 0) == 0 && n.size() > 4 &&
          n.find_first_not_of("0123456789", 4) == std::string::npos) {
        out.push_back(std::stoi(n.substr(4)));
      }
    }
    finish();
    std::sort(out.begin(), out.end());
    if (out.empty()) throw Fault{"no tiles on the home screen"};
    return out;
  }

  // The object so named, or a part of the button so named.
  std::optional<json> find(const std::string& name) {
    const json tree = send("tree");
    for (const json& o : tree["objects"]) {
      if (o.value("name", "") == name || o.value("listener", "") == name) return o;
    }
    return std::nullopt;
  }

  // A visible object with that name, or showing a picture whose path holds it.
  bool shows(const std::string& what) {
    const json tree = send("tree");
    for (const json& o : tree["objects"]) {
      if (o.value("name", "") == what || o.value("listener", "") == what) return true;
      if (o.value("image", "").find(what) != std::string::npos) return true;
    }
    return false;
  }

  // Drags the strip until the tile is in the middle and taps it; the scene
  // it opened, with a covering advert closed (unless told to leave it).
  std::string enter(int tile, bool closeAds = true) {
    where_ = std::string(area_->device) + "/tile" + std::to_string(tile);
    auto t = find("tile" + std::to_string(tile));
    if (!t) throw Fault{where_ + ": not on the home screen"};
    const double y = area_->h / 2 + 20;
    const double shift = (*t)["x"].get<double>() - area_->w / 2;
    if (shift > 1) {
      const auto at = [&](double x) { return std::to_string(x) + " " + std::to_string(y); };
      send("touch began " + at(600));
      send("touch moved " + at(600 - shift));
      send("touch ended " + at(600 - shift));
      send("advance 17");
    }
    send("tapname tile" + std::to_string(tile));
    send("advance 1000");
    if (closeAds) closeAdverts();
    return send("scene")["scene"].get<std::string>();
  }

  void closeAdverts() {
    for (const char* close : {"houseAd.close", "dailyAppBanner.close"}) {
      if (find(close)) {
        send(std::string("tapname ") + close);
        send("advance 500");
      }
    }
  }

  // The quit question (when "back" asks one), then the recipe's states.
  void statesOf(const std::string& scene, std::optional<int> tile) {
    auto arrive = [&](const std::string& clock = kClock) {
      launch(clock);
      send("advance 1700");
      if (tile) enter(*tile);
    };
    arrive();
    send("key back up");
    send("advance 200");
    if (!send("alert")["alert"].is_null()) shot(scene + ".back");
    finish();
    const fs::path recipe = recipes_ / (scene + ".tour");
    if (!fs::exists(recipe)) return;
    for (const State& s : readRecipe(recipe)) {
      arrive(s.clock);
      where_ = std::string(area_->device) + "/" + scene + "." + s.name;
      std::vector<std::string> expected;
      for (const std::string& c : s.commands) {
        if (c == "plant banner") {
          plantBanner();
        } else if (c.rfind("drag ", 0) == 0) {
          drag(c.substr(5));
        } else if (c == "enter" && tile) {
          enter(*tile, false);
          where_ = std::string(area_->device) + "/" + scene + "." + s.name;
        } else if (c.rfind("expect ", 0) == 0) {
          expected.push_back(c.substr(7));
        } else {
          send(c);
        }
      }
      for (const std::string& e : expected) {
        if (!shows(e)) {
          unmet.push_back(where_ + ": no " + e);
          std::cerr << "tour: " << where_ << " shows no " << e
                    << "; its clock needs finding again\n";
        }
      }
      shot(scene + "." + s.name);
      finish();
    }
  }

  // "drag NAME DX DY" in a recipe.
  void drag(const std::string& args) {
    std::istringstream in(args);
    std::string name;
    double dx = 0, dy = 0;
    if (!(in >> name >> dx >> dy)) throw Fault{where_ + ": drag NAME DX DY, not " + args};
    const auto o = find(name);
    if (!o) throw Fault{where_ + ": nothing named " + name + " to drag"};
    const double x = (*o)["x"], y = (*o)["y"];
    const double tx = area_->w / 2 + dx, ty = area_->h / 2 + dy;
    const auto at = [](double px, double py) {
      return std::to_string(px) + " " + std::to_string(py);
    };
    send("touch began " + at(x, y));
    send("touch moved " + at((x + tx) / 2, (y + ty) / 2));
    send("touch moved " + at(tx, ty));
    send("touch ended " + at(tx, ty));
  }

  // "plant banner" in a recipe: a featured app's banner picture, as the
  // daily download leaves it, so that the featured-app overlay can be shown
  // (the tour's featured server answers nothing).
  void plantBanner() {
    const fs::path res = resDir_.empty() ? fs::path(CASINO_RES_DIR) : fs::path(resDir_);
    const fs::path docs = work_ / "data" / "Documents";
    fs::create_directories(docs);
    // What a featured-app server sends is a PNG or a JPEG, and the app checks
    // for one; the build's own pictures are WebP, all but the web icons.
    std::optional<fs::path> icon;
    for (const char* p : {"home/gameicon3.png", "web/app_icon@2x.png"}) {
      if (!icon && fs::exists(res / p)) icon = res / p;
    }
    if (!icon) throw Fault{where_ + ": no PNG in " + res.string() + " to plant as a banner"};
    fs::copy_file(*icon, docs / "banner.png", fs::copy_options::overwrite_existing);
    send("set bannerAvailable 1");
  }

  // The game's other registered screens (its help overlay, say) that no
  // recipe reached: pressed for from a fresh arrival, one button at a time,
  // buttons that sound like help first.
  void screensBeside(const std::string& scene, int tile) {
    const std::string game = scene.substr(0, scene.find('.') + 1);
    for (const auto& r : registered_) {
      const std::string target = r.get<std::string>();
      if (target == scene || target.rfind(game, 0) != 0 || reachedHere_.count(target)) continue;
      std::vector<std::string> buttons;
      {
        launch();
        send("advance 1700");
        enter(tile);
        const json tree = send("tree");
        for (const json& o : tree["objects"]) {
          const std::string name = o.value("listener", o.value("name", ""));
          if (!o.value("answers", false) || name.empty() || name.find(' ') != std::string::npos ||
              std::find(buttons.begin(), buttons.end(), name) != buttons.end()) {
            continue;
          }
          buttons.push_back(name);
        }
        finish();
      }
      auto helpFirst = [](const std::string& n) {
        return n.find("help") == std::string::npos && n.find("info") == std::string::npos;
      };
      std::stable_partition(buttons.begin(), buttons.end(),
                            [&](const std::string& n) { return !helpFirst(n); });
      if (buttons.size() > 12) buttons.resize(12);
      for (const std::string& b : buttons) {
        launch();
        send("advance 1700");
        enter(tile);
        where_ = std::string(area_->device) + "/" + scene + " pressing " + b;
        send("tapname " + b);
        send("advance 600");
        const json at = send("scene");
        const bool there = at["scene"] == target || at["overlay"] == target;
        if (there) shot(target);
        finish();
        if (there) break;
      }
    }
  }

  std::string casino_, resDir_;
  fs::path recipes_, out_, work_, dir_;
  std::string only_;
  // The screens reached on the current content area.
  std::set<std::string> reachedHere_;
  const Area* area_ = nullptr;
  std::unique_ptr<Child> child_;
  std::string where_;
};

}  // namespace
}  // namespace player

int main(int argc, char** argv) {
  signal(SIGPIPE, SIG_IGN);
  std::string casino, resDir, recipes, out, device = "all", screen;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--casino") {
      casino = argv[i + 1];
    } else if (a == "--res-dir") {
      resDir = argv[i + 1];
    } else if (a == "--recipes") {
      recipes = argv[i + 1];
    } else if (a == "--out") {
      out = argv[i + 1];
    } else if (a == "--device") {
      device = argv[i + 1];
    } else if (a == "--screen") {
      screen = argv[i + 1];
    }
  }
  if (casino.empty() || recipes.empty() || out.empty()) {
    std::cerr << "usage: tour --casino BIN --recipes DIR --out DIR [--device NAME|all] "
                 "[--screen NAME] [--res-dir DIR]\n";
    return 2;
  }
  player::Tour tour(casino, resDir, recipes, out, screen);
  try {
    bool any = false;
    for (const auto& area : player::kAreas) {
      if (device != "all" && device != area.device) continue;
      any = true;
      tour.run(area);
    }
    if (!any) throw player::Fault{"unknown device " + device};
  } catch (const player::Fault& f) {
    std::cerr << "tour: FAULT: " << f.what << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "tour: " << e.what() << "\n";
    return 1;
  }
  std::vector<std::string> unseen;
  for (const auto& s : tour.registered_) {
    if (!tour.reached.count(s.get<std::string>())) unseen.push_back(s.get<std::string>());
  }
  std::cout << nlohmann::json{{"pictures", tour.shots},
                              {"out", out},
                              {"screens", tour.reached},
                              {"not_reached", unseen},
                              {"unmet", tour.unmet}}
                   .dump()
            << "\n";
  return 0;
}
