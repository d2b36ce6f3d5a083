#pragma once
// A parameter value that is itself a message key: it stands for the catalogue's text of that key, not for
// literal text.
#include <string>
#include <utility>

namespace orvane::servicecontract::model::notification {

class I18NResourceKey {
 public:
  explicit I18NResourceKey(std::string key) : key_(std::move(key)) {}
  const std::string& getKey() const { return key_; }

 private:
  std::string key_;
};

}  // namespace orvane::servicecontract::model::notification
