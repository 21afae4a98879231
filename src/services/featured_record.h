#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace services {

// The featured-app record: a JSON object whose fields "name", "Android",
// "iPhone", "description", "icon" and "banner" are texts when present.
struct FeaturedRecord {
  nlohmann::json fields;  // an object

  // The field's text, or nothing when absent.
  std::optional<std::string> get(const std::string& field) const;
  bool sameAs(const FeaturedRecord& other) const;
};

// Decodes a record; nothing when the text is not a JSON object or one of the
// six fields is there but not a text.
std::optional<FeaturedRecord> decodeRecord(const std::string& text);

// getAppData: the field of a record, or nothing (logging "Data not available")
// when there is no record.
std::optional<std::string> getAppData(const FeaturedRecord* record, const std::string& field);

// Identifiers that go into store addresses.
bool isPackageName(const std::string& s);
bool isStoreId(const std::string& s);
// http or https address.
bool isWebAddress(const std::string& s);

}  // namespace services
