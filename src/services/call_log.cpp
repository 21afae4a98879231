/*
 * Keeps a JSON list of service calls until take() hands it over and starts a new one.
 */
#include "services/call_log.h"

#include <cmath>
#include <utility>

namespace services {

nlohmann::json numberJson(double v) {
  // Below 2^53 (about 9.007e15) a double holds whole numbers exactly, so the cast loses nothing.
  if (std::isfinite(v) && std::trunc(v) == v && std::abs(v) < 9e15) {
    return static_cast<std::int64_t>(v);
  }
  return v;
}

void CallLog::record(std::string name, nlohmann::json args) {
  if (!args.is_array()) args = nlohmann::json::array({std::move(args)});
  calls_.push_back({{"name", std::move(name)}, {"args", std::move(args)}});
}

nlohmann::json CallLog::take() {
  nlohmann::json out = std::move(calls_);
  calls_ = nlohmann::json::array();
  return out;
}

}  // namespace services
