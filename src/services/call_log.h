#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace services {

// A number as JSON: whole numbers as integers, so a count shows as 3, not 3.0.
nlohmann::json numberJson(double v);

// Every entry point the screens call is noted here, name and arguments, so the
// automation mode can show what the screens asked of the services.
class CallLog {
 public:
  // name like "adsLib.showFullscreenAd"; args a JSON array.
  void record(std::string name, nlohmann::json args = nlohmann::json::array());
  // The calls since the last take(), oldest first: [{"name":..,"args":[..]}].
  nlohmann::json take();
  const nlohmann::json& calls() const { return calls_; }

 private:
  nlohmann::json calls_ = nlohmann::json::array();
};

}  // namespace services
