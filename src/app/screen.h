#pragma once

#include "app/app.h"
#include "engine/scenes.h"

namespace app {

// A scene of this app: it reaches the shared state through app().
class Screen : public engine::Scene {
 public:
  explicit Screen(App& a) : app_(a) {}
  App& app() { return app_; }
  Globals& g() { return app_.g; }
  engine::SaveStore& store() { return rt().store(); }
  // An alert that closes, unanswered, when the screen is left.
  int alert(const std::string& title, const std::string& text,
            const std::vector<std::string>& buttons, std::function<void(int)> listener = {}) {
    const int id = rt().alerts.show(title, text, buttons, std::move(listener));
    scope().onCancel([this, id] { rt().alerts.cancel(id); });
    return id;
  }

 private:
  App& app_;
};

}  // namespace app
