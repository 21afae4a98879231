#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime.h"

namespace backend::headless {

// What the automation mode asks of the app above the engine.
struct AutomationHooks {
  std::function<nlohmann::json()> globals;
  std::function<nlohmann::json()> services;  // calls since the last ask
  std::function<nlohmann::json()> sounds;    // plays since the last ask
  // Writes a PNG of the current frame; returns an error text or "".
  std::function<std::string(const std::string& path)> screenshot;
  // When set, `advance MS` only starts MS of time passing (the window build
  // on the real clock): handle answers null and the caller answers once the
  // time has passed.
  std::function<void(engine::Ms)> startAdvance;
};

// The line protocol of `casino --automation`: one command in, one line of
// JSON out. Errors never end the session.
class Automation {
 public:
  Automation(engine::Runtime& rt, AutomationHooks hooks) : rt_(rt), hooks_(std::move(hooks)) {}
  // Gives the runtime back the generator it had before any `draws`.
  ~Automation();
  Automation(const Automation&) = delete;
  Automation& operator=(const Automation&) = delete;

  nlohmann::json handle(const std::string& line);
  // handle, with a failure in the app answered as an error (and shown to
  // the player as in the window); null while an advance is under way.
  nlohmann::json respond(const std::string& line);
  // Reads commands until "quit", the end of input, or the app asking to end.
  int run(std::istream& in, std::ostream& out);
  bool quitRequested() const { return quit_; }

 private:
  engine::Runtime& rt_;
  AutomationHooks hooks_;
  bool quit_ = false;
  // `draws N ...`: the generator's next answers, ahead of the runtime's own.
  std::unique_ptr<engine::QueuedRandom> queued_;
};

// Every visible object, front-most last, in content units. With the stage,
// the objects a tap at their centre would reach first say "answers": true.
nlohmann::json describeTree(const engine::Group& root, engine::Stage* stage = nullptr);
nlohmann::json toJson(const engine::Value& v);
// One answer as the single line the protocol writes.
std::string answerLine(const nlohmann::json& answer);
// A JSON number, string or boolean as a stored value; nothing for other kinds.
std::optional<engine::Value> fromJson(const nlohmann::json& j);

}  // namespace backend::headless
