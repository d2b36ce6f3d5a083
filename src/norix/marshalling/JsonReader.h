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

#include "norix/commons/Exceptions.h"

namespace orvane::norix::marshalling {

// What one read may hold: the text, the parsed document and every value built from it, each charged what it takes
// in memory (a member, an element, a scalar's copy, a record of its type) before it is taken. The limit on an
// answer's bytes alone does not bound memory: a text of many small values (empty objects, tiny members) costs up to
// fifty times its size. A read whose charges pass the budget fails with ReadBudgetExceeded, naming the limit.
//
// Three accounts: what the read keeps (the values built), what it holds only while it lasts (the text and the
// parsed document), and what the run builds of the records it read once the read is over (their rows for
// printing). The text and the document are gone before the rows are built, so the peak is what is kept plus the
// larger of the other two.
class ReadBudget {
 public:
  // Room for any answer below the answer limit that is made of ordinary records (a page of a million small
  // accounts, one large text, an object of a million members), while what a run holds stays under 1.5 GiB.
  static constexpr std::size_t kDefault = std::size_t{1408} * 1024 * 1024;

  explicit ReadBudget(std::size_t limit = kDefault) noexcept : limit_(limit) {}
  ReadBudget(const ReadBudget&) = delete;
  ReadBudget& operator=(const ReadBudget&) = delete;

  std::size_t limit() const { return limit_; }
  std::size_t spent() const { return kept_ + (transient_ > later_ ? transient_ : later_); }
  void charge(std::size_t bytes) { add(kept_, bytes); }
  void chargeTransient(std::size_t bytes) { add(transient_, bytes); }
  void chargeLater(std::size_t bytes) { add(later_, bytes); }
  // Gives back what a transient part of the read (the parser's stacks) was charged, once it is freed.
  void release(std::size_t bytes) { transient_ -= bytes < transient_ ? bytes : transient_; }
  // A read is over: its text and document are gone. A budget kept over several reads (the pages of one list)
  // goes on charging what they keep, not what each of them held while it lasted.
  void endRead() { transient_ = 0; }

  // The budget of the read under way on this thread: the codecs charge what they build to it. Charging with no
  // read under way (values built by hand, copies) costs nothing.
  static ReadBudget* current() { return current_; }
  static void chargeCurrent(std::size_t bytes) {
    if (current_) current_->charge(bytes);
  }
  // What a copy of a text of this length takes beyond its string object: none within the short-string room,
  // else the block the allocator gives for it.
  static constexpr std::size_t textCost(std::size_t length) {
    return length < 16 ? 0 : (length + 1 + 8 + 15) / 16 * 16;
  }

  // Makes a budget the current one for as long as the scope lasts.
  class Scope {
   public:
    explicit Scope(ReadBudget& budget) noexcept : previous_(current_) { current_ = &budget; }
    ~Scope() { current_ = previous_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadBudget* previous_;
  };

 private:
  void add(std::size_t& account, std::size_t bytes) {
    // Each charge is at most a few times the text's size: the sum cannot wrap.
    account += bytes;
    if (spent() > limit_) exceeded();
  }
  [[noreturn]] void exceeded() const;
  std::size_t limit_;
  std::size_t kept_ = 0;
  std::size_t transient_ = 0;
  std::size_t later_ = 0;
  static inline thread_local ReadBudget* current_ = nullptr;
};

// A read that would hold more than its budget. Passed on unchanged through the record that was being read, so
// that the message stays the budget's own.
class ReadBudgetExceeded : public commons::JsonReadException {
 public:
  using commons::JsonReadException::JsonReadException;
};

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
  // value). `text` must outlive the document. The text and the document are charged to `budget` (by default the
  // current one, else none).
  explicit JsonDocument(std::string_view text, ReadBudget* budget = ReadBudget::current());
  // Takes the text over and decodes texts with escapes in place, inside it: reading holds no second copy of the
  // text, however many escapes it has (large answers).
  struct InPlace {};
  JsonDocument(std::string&& text, InPlace, ReadBudget* budget = ReadBudget::current());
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
