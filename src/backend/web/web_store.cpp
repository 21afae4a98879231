/*
 * Keeps a map of typed values in memory and mirrors it as one JSON document under a single key of
 * the browser's storage. Opening decodes that document, and if part of it is damaged, sets the old
 * text aside and plays on with what could be read. Reads come from memory alone, while a write
 * first takes in the stored document, so that changes made by another tab survive. Once the store
 * has stopped playing, writes stay in memory until playAgain drops them for the stored values.
 */
#include "backend/web/web_store.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "backend/web/js_api.h"
#include "engine/store_notice.h"

namespace backend::web {

using nlohmann::json;

namespace {

// decode takes no other number: a document with a different one yields no values and goes through
// the salvage in open. Raising it therefore needs a reader for the old format, or players start
// from nothing.
constexpr int kFormat = 1;

// JSON has no NaN or infinities; they are kept as their names.
json encodeValue(const engine::Value& v) {
  // Each value is a pair of type and content, so 2.5 becomes ["number",2.5]. The type keeps the
  // number NaN, ["number","NaN"], apart from the text ["string","NaN"].
  if (const auto* n = std::get_if<double>(&v)) {
    if (std::isnan(*n)) return {"number", "NaN"};
    if (std::isinf(*n)) return {"number", *n > 0 ? "Infinity" : "-Infinity"};
    return {"number", *n};
  }
  if (const auto* b = std::get_if<bool>(&v)) return {"boolean", *b};
  return {"string", std::get<std::string>(v)};
}

// The type and the content must agree: ["boolean",1] gives nullopt and is not converted.
std::optional<engine::Value> decodeValue(const json& j) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_string()) return std::nullopt;
  const std::string type = j[0].get<std::string>();
  const json& v = j[1];
  if (type == "number" && v.is_number()) return engine::Value{v.get<double>()};
  if (type == "number" && v.is_string()) {
    const std::string s = v.get<std::string>();
    if (s == "NaN") return engine::Value{std::numeric_limits<double>::quiet_NaN()};
    if (s == "Infinity") return engine::Value{std::numeric_limits<double>::infinity()};
    if (s == "-Infinity") return engine::Value{-std::numeric_limits<double>::infinity()};
    return std::nullopt;
  }
  if (type == "boolean" && v.is_boolean()) return engine::Value{v.get<bool>()};
  if (type == "string" && v.is_string()) return engine::Value{v.get<std::string>()};
  return std::nullopt;
}

// The values of a document that decode; `why` says what could not be used.
std::map<std::string, engine::Value> decode(const std::string& text, std::string& why) {
  std::map<std::string, engine::Value> out;
  // With exceptions turned off, bad text comes back as a discarded value instead of throwing.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    why = "it is not JSON";
    return out;
  }
  if (!doc.is_object() || doc.value("format", 0) != kFormat || !doc.contains("values") ||
      !doc["values"].is_object()) {
    why = "it is not a store document";
    return out;
  }
  std::vector<std::string> damaged;
  // One bad entry costs only itself; the others still load. An empty `why` at the end is how open
  // knows that nothing was lost.
  for (const auto& [key, entry] : doc["values"].items()) {
    if (auto v = decodeValue(entry)) {
      out.emplace(key, std::move(*v));
    } else {
      damaged.push_back("\"" + key + "\"");
    }
  }
  if (!damaged.empty()) {
    why = damaged.size() == 1 ? "the value of " + damaged[0] + " is damaged"
                              : std::to_string(damaged.size()) + " values are damaged";
  }
  return out;
}

}  // namespace

TextStorage TextStorage::local() {
  TextStorage s;
  s.get = [](const std::string& key) -> std::optional<std::string> {
    // The returned text is heap memory owned by this call, so it is copied before it is freed.
    // Null means no such key, which differs from an empty text.
    char* text = casino_storage_get(key.c_str());
    if (!text) return std::nullopt;
    std::string out(text);
    std::free(text);
    return out;
  };
  s.set = [](const std::string& key, const std::string& text) {
    return casino_storage_set(key.c_str(), text.c_str()) != 0;
  };
  s.remove = [](const std::string& key) { casino_storage_remove(key.c_str()); };
  return s;
}

WebStore::Opened WebStore::open(TextStorage storage, std::int64_t nowSeconds) {
  Opened o;
  o.store = std::make_unique<WebStore>(Token{}, std::move(storage));
  auto& s = *o.store;
  const auto text = s.storage_.get(kKey);
  // Without a document the store starts empty, with no notice to the player.
  if (!text) return o;
  std::string why;
  s.values_ = decode(*text, why);
  if (why.empty()) return o;
  // The whole document is kept for a look later, never deleted; a name that
  // is taken gets a number. What decodes plays on.
  std::string aside = std::string(kKey) + ".damaged-" + std::to_string(nowSeconds);
  // With nowSeconds 500, the name ends in ".damaged-500", then ".damaged-500-2", then
  // ".damaged-500-3", until one is free.
  for (int n = 2; s.storage_.get(aside); ++n) {
    aside = std::string(kKey) + ".damaged-" + std::to_string(nowSeconds) + "-" + std::to_string(n);
  }
  engine::Salvaged told;
  told.why = why;
  const bool copied = s.storage_.set(aside, *text);
  if (copied) {
    told.where = "The old copy lies in this browser's storage under \"" + aside + "\".";
    o.notice = "The saved data could not be used (" + why + "); it was copied to \"" + aside +
               "\" and " + std::to_string(s.values_.size()) + " values were kept.";
  } else {
    o.notice = "The saved data could not be used (" + why + ") and could not be copied aside.";
  }
  // With the old copy safe, the kept values replace the document, so that
  // what is shown is what is saved; without it the next save does.
  if (copied) s.storage_.set(kKey, s.encode(s.values_));
  told.kept = s.values_.size();
  if (auto cs = s.values_.find("cs"); cs != s.values_.end()) {
    // NaN stands for "no usable number" here, and then the notice is given no balance.
    const double v = engine::toNumber(cs->second, std::numeric_limits<double>::quiet_NaN());
    if (!std::isnan(v)) told.balance = v;
  }
  s.setStartNotice(engine::salvageNotice(told));
  return o;
}

std::optional<engine::Value> WebStore::get(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string WebStore::encode(const std::map<std::string, engine::Value>& values) const {
  // "values" starts as an object so that an empty map still writes {}, which decode requires.
  json doc = {{"format", kFormat}, {"values", json::object()}};
  for (const auto& [k, v] : values) doc["values"][k] = encodeValue(v);
  return doc.dump();
}

std::map<std::string, engine::Value> WebStore::current() const {
  const auto text = storage_.get(kKey);
  if (!text) return {};
  std::string why;
  return decode(*text, why);
}

void WebStore::playAgain() {
  // Replaces the whole map, so anything set while not playing is forgotten.
  values_ = current();
  playing_ = true;
}

void WebStore::set(const std::string& key, const engine::Value& value, bool /*saveNow*/) {
  if (!playing_) {
    values_.insert_or_assign(key, value);
    return;
  }
  // Every write is saved: a later failed one must not carry this one away.
  // The document is read again first, so that only this key changes in it.
  values_ = current();
  // The change is made on a copy, which becomes values_ only after storage accepts it. If saving
  // fails, memory still matches the document just read, without the new value.
  auto next = values_;
  next.insert_or_assign(key, value);
  if (!storage_.set(kKey, encode(next))) {
    throw std::runtime_error("The browser refused to save \"" + key + "\"");
  }
  values_ = std::move(next);
}

// A copy in key order, as std::map keeps it.
std::vector<std::pair<std::string, engine::Value>> WebStore::all() const {
  return {values_.begin(), values_.end()};
}

}  // namespace backend::web
