#pragma once
// A parsed media type: type, subtype and its parameters in order ("application/vnd.x+json;version=v87").
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane::servicecontract::http {

class MediaType {
 public:
  using Parameter = std::pair<std::string, std::string>;

  MediaType(std::string type, std::string subtype, std::vector<Parameter> parameters = {})
      : type_(std::move(type)), subtype_(std::move(subtype)), parameters_(std::move(parameters)) {}
  // "type/subtype" followed by ";name=value" parameters; blanks around the parts are dropped. A text without
  // "/" or with an empty part fails with IllegalArgumentException.
  static MediaType valueOf(std::string_view text);

  const std::string& getType() const { return type_; }
  const std::string& getSubtype() const { return subtype_; }
  const std::vector<Parameter>& getParameters() const { return parameters_; }
  // The parameter's value, or null when the media type has no parameter of that name (names ignore case).
  const std::string* getParameter(std::string_view name) const;
  // type/subtype;name=value;... without blanks.
  std::string toString() const;
  friend bool operator==(const MediaType&, const MediaType&) = default;

 private:
  std::string type_;
  std::string subtype_;
  std::vector<Parameter> parameters_;
};

}  // namespace orvane::servicecontract::http
