#pragma once
// The one JSON emitter of the program. Compact mode for the wire and the credentials file; pretty mode for the
// "json" output form: two spaces per record level, `"name" : value`, arrays on one line as `[ a, b ]`, a record
// inside an array opening its own indented block, and `[ ]` / `{ }` for empty ones.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace orvane::norix::marshalling {

class JsonWriter {
 public:
  explicit JsonWriter(bool pretty = false) : pretty_(pretty) {}

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  void key(std::string_view name);
  void string(std::string_view text);
  void boolean(bool value);
  void integer(std::int64_t value);
  void number(double value);
  void null();
  // A plain JSON value (for example an additional object without a record type).
  void json(const nlohmann::ordered_json& value);

  const std::string& str() const { return out_; }
  std::string take() { return std::move(out_); }

  static void appendEscaped(std::string& out, std::string_view text);

 private:
  struct Level {
    bool object;
    int entries;
  };
  void beforeValue();

  bool pretty_;
  int nesting_ = 0;  // record levels, which alone indent in pretty mode
  std::vector<Level> stack_;
  bool afterKey_ = false;
  std::string out_;
};

}  // namespace orvane::norix::marshalling
