/*
 * Converts stored values to numbers and implements the store that lives in a sorted map. toNumber
 * tries the variant's types in turn and passes only strings to parseNumber, whose failure becomes
 * the caller's fallback.
 */
#include "engine/save_store.h"

#include <string_view>

#include "engine/number_text.h"

namespace engine {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Whole-text decimal numbers only: surrounding blanks are fine, "inf", "nan",
// trailing junk and numbers too large for a double are not.
std::optional<double> parseNumber(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // One sign is already stripped, so "+-5" stops here, as do "inf" and a lone "-", while "-.5"
  // goes on as ".5".
  if (text.empty() || !(text.front() == '.' || (text.front() >= '0' && text.front() <= '9'))) {
    return std::nullopt;
  }
  const auto value = parseDouble(text);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

}  // namespace

double toNumber(const std::optional<Value>& v, double fallback) {
  if (!v) return fallback;
  if (const auto* number = std::get_if<double>(&*v)) return *number;
  if (const auto* flag = std::get_if<bool>(&*v)) return *flag ? 1 : 0;
  // Only the string alternative is left here, so std::get cannot throw.
  return parseNumber(std::get<std::string>(*v)).value_or(fallback);
}

std::optional<Value> MemoryStore::get(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryStore::set(const std::string& key, const Value& value, bool /*saveNow*/) {
  values_.insert_or_assign(key, value);
  // Counts calls, so storing an equal value again still adds one.
  ++writes;
}

std::vector<std::pair<std::string, Value>> MemoryStore::all() const {
  // The map iterates by key, which gives the key order the interface promises.
  return {values_.begin(), values_.end()};
}

}  // namespace engine
