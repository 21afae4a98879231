/*
 * Decodes the featured-app record and checks the texts that go into addresses. decodeRecord admits
 * only objects whose known fields are texts, and get repeats the type test, so a record built
 * another way yields nothing rather than throwing.
 */
#include "services/featured_record.h"

#include <array>
#include <iostream>
#include <regex>

namespace services {

namespace {
constexpr std::array<const char*, 6> kFields = {"name",        "Android", "iPhone",
                                                "description", "icon",    "banner"};
}

std::optional<std::string> FeaturedRecord::get(const std::string& field) const {
  const auto it = fields.find(field);
  if (it == fields.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// Compares the six known fields only, so extra ones make no difference. An absent field differs
// from an empty text.
bool FeaturedRecord::sameAs(const FeaturedRecord& other) const {
  for (const char* f : kFields) {
    if (get(f) != other.get(f)) return false;
  }
  return true;
}

std::optional<FeaturedRecord> decodeRecord(const std::string& text) {
  // With exceptions turned off, malformed text comes back as a discarded value.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  for (const char* f : kFields) {
    const auto it = j.find(f);
    // A field that is present as null also rejects the whole record.
    if (it != j.end() && !it->is_string()) return std::nullopt;
  }
  return FeaturedRecord{std::move(j)};
}

std::optional<std::string> getAppData(const FeaturedRecord* record, const std::string& field) {
  if (!record) {
    std::cerr << "Data not available\n";
    return std::nullopt;
  }
  return record->get(field);
}

bool isPackageName(const std::string& s) {
  // At least one dot is required: "com.game" passes, "game" and "com.1game" do not.
  static const std::regex form(R"(^[A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+$)");
  return s.size() <= 255 && std::regex_match(s, form);
}

bool isStoreId(const std::string& s) {
  static const std::regex form(R"(^[0-9]{1,12}$)");
  return std::regex_match(s, form);
}

bool isWebAddress(const std::string& s) {
  static const std::regex form(R"(^https?://[^\s]+$)", std::regex::icase);
  return s.size() <= 2048 && std::regex_match(s, form);
}

}  // namespace services
