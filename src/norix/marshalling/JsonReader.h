#pragma once
// The reader behind ObjectMapper::readValue: a strict JSON (RFC 8259) parser into a compact document whose values
// live in one arena, texts without escapes pointing into the source. Records are read from it directly; building
// a general-purpose DOM first cost several times more than reading the records themselves (a list page of 100
// vault records took milliseconds).
#include <cstdint>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace orvane::norix::marshalling {

enum class JsonKind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

struct JsonMember;

class JsonValue {
 public:
  JsonKind kind() const { return kind_; }
  bool isNull() const { return kind_ == JsonKind::Null; }
  bool isBoolean() const { return kind_ == JsonKind::Boolean; }
  bool isString() const { return kind_ == JsonKind::String; }
  bool isArray() const { return kind_ == JsonKind::Array; }
  bool isObject() const { return kind_ == JsonKind::Object; }
  // A number without fraction or exponent that fits 64 bits: Integer when negative, Unsigned otherwise.
  bool isInteger() const { return kind_ == JsonKind::Integer || kind_ == JsonKind::Unsigned; }
  bool isUnsigned() const { return kind_ == JsonKind::Unsigned; }
  bool isNumber() const { return isInteger() || kind_ == JsonKind::Float; }

  bool boolean() const { return v_.b; }
  std::int64_t integer() const { return v_.i; }
  std::uint64_t unsignedInteger() const { return v_.u; }
  double number() const;
  std::string_view string() const { return {v_.s, size_}; }
  std::span<const JsonValue> items() const;
  std::span<const JsonMember> members() const;
  // The value of the member with this name (names are unique in an object), or null.
  const JsonValue* find(std::string_view key) const;
  // The value as a general JSON value, for places that keep plain JSON.
  nlohmann::ordered_json toJson() const;

 private:
  friend class JsonDocument;
  JsonKind kind_ = JsonKind::Null;
  std::uint32_t size_ = 0;
  union {
    bool b;
    std::int64_t i;
    std::uint64_t u;
    double d;
    const char* s;
    const JsonValue* a;
    const JsonMember* m;
  } v_{};
};

struct JsonMember {
  std::string_view key;
  JsonValue value;
};

class JsonDocument {
 public:
  // Parses a whole text; malformed text, or nesting deeper than 256 levels, fails with JsonReadException
  // ("Malformed JSON at byte N"), never quoting the input. A member name given twice in one object fails too
  // ("Duplicate member "name" at byte N", naming the member as an undeclared member's failure does, never a
  // value). `text` must outlive the document.
  explicit JsonDocument(std::string_view text);
  // Takes the text over and decodes texts with escapes in place, inside it: reading holds no second copy of the
  // text, however many escapes it has (large answers).
  struct InPlace {};
  JsonDocument(std::string&& text, InPlace);
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;
  const JsonValue& root() const { return root_; }

 private:
  class Parser;
  std::string text_;  // the text taken over, when read in place
  std::pmr::monotonic_buffer_resource arena_;
  JsonValue root_;
};

inline std::span<const JsonValue> JsonValue::items() const {
  return kind_ == JsonKind::Array ? std::span<const JsonValue>(v_.a, size_) : std::span<const JsonValue>();
}
inline std::span<const JsonMember> JsonValue::members() const {
  return kind_ == JsonKind::Object ? std::span<const JsonMember>(v_.m, size_) : std::span<const JsonMember>();
}

}  // namespace orvane::norix::marshalling
