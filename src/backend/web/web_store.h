#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/save_store.h"

namespace backend::web {

// Where the store's text lives: the page's localStorage in the browser.
struct TextStorage {
  std::function<std::optional<std::string>(const std::string& key)> get;
  std::function<bool(const std::string& key, const std::string& text)> set;
  std::function<void(const std::string& key)> remove;
  static TextStorage local();
};

// The SaveStore of the browser: every value with its type in one JSON
// document under one storage key. A set reads the document again and writes
// it back with only its own key changed, in one synchronous storage write, so
// a save is whole or not made at all and never carries back a value another
// tab wrote since; when the browser refuses it (quota, storage off) the call
// throws and the value stays as it was. A document with values that do not
// decode is copied aside under a new key and the store keeps the rest.
//
// Only one tab plays the store at a time: a tab that does not play keeps
// its writes in memory, until it plays again and reads the store afresh.
class WebStore final : public engine::SaveStore {
 public:
  static constexpr const char* kKey = "casino-collection/store";

  struct Opened {
    std::unique_ptr<WebStore> store;
    std::string notice;  // set when damaged data was moved aside
  };
  static Opened open(TextStorage storage, std::int64_t nowSeconds);

  std::optional<engine::Value> get(const std::string& key) const override;
  void set(const std::string& key, const engine::Value& value, bool saveNow = true) override;
  std::vector<std::pair<std::string, engine::Value>> all() const override;

  bool playing() const { return playing_; }
  void stopPlaying() { playing_ = false; }
  // Reads the document afresh: what another tab played since is the truth.
  void playAgain();
  // Another tab saved: its values are read again.
  void changedElsewhere() { values_ = current(); }

  // The same kind of document for the local leaderboard's scores.
  TextStorage& storage() { return storage_; }

 private:
  // Only open() can name this, so only open() builds a store.
  struct Token {
    explicit Token() = default;
  };

 public:
  WebStore(Token, TextStorage storage) : storage_(std::move(storage)) {}

 private:
  std::string encode(const std::map<std::string, engine::Value>& values) const;

  // The document's values as they are in storage now.
  std::map<std::string, engine::Value> current() const;

  TextStorage storage_;
  std::map<std::string, engine::Value> values_;
  bool playing_ = true;
};

}  // namespace backend::web
