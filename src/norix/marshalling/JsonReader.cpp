#include "norix/marshalling/JsonReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "norix/commons/Exceptions.h"
#include "norix/commons/Text.h"
#include "norix/commons/Utf8.h"
#include "norix/marshalling/OrderedContainers.h"

namespace orvane::norix::marshalling {

namespace {
constexpr int kMaxNesting = 256;

// A text or container of a general JSON value on the heap: the object itself and the allocator's block for it.
constexpr std::size_t kContainerCost = 48;

// Bytes that a string holds as they are: printable ASCII other than the quote and the backslash.
constexpr auto kPlain = [] {
  std::array<bool, 256> t{};
  for (int c = 0x20; c < 0x80; ++c) t[c] = c != '"' && c != '\\';
  return t;
}();

// True when a number that is too small or too large for a double is too small: the power of ten of its leading
// non-zero digit, with the exponent, is negative. (Overflow starts above 1e308, underflow below 1e-323.)
bool belowDoubleRange(const char* p, const char* end) {
  if (*p == '-') ++p;
  long long lead = 0;
  bool found = false;
  for (; p != end && *p >= '0' && *p <= '9'; ++p) {
    if (found || *p != '0') {
      found = true;
      ++lead;
    }
  }
  if (p != end && *p == '.') {
    for (++p; p != end && *p >= '0' && *p <= '9'; ++p) {
      if (found) continue;
      if (*p != '0') found = true;
      --lead;
    }
  }
  long long exponent = 0;
  bool negative = false;
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    for (; p != end; ++p)
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (*p - '0');
  }
  return lead + (negative ? -exponent : exponent) < 0;
}
}  // namespace

void ReadBudget::exceeded() const {
  throw ReadBudgetExceeded("The JSON text takes more than " + commons::sizeText(limit_) +
                           " to hold as values, the most that one read holds.");
}

double JsonValue::number() const {
  switch (kind_) {
    case JsonKind::Integer:
      return static_cast<double>(v_.i);
    case JsonKind::Unsigned:
      return static_cast<double>(v_.u);
    case JsonKind::Float:
      return v_.d;
    default:
      return 0;
  }
}

const JsonValue* JsonValue::find(std::string_view key) const {
  for (const JsonMember& m : members())
    if (m.key == key) return &m.value;
  return nullptr;
}

nlohmann::ordered_json JsonValue::toJson() const {
  using J = nlohmann::ordered_json;
  switch (kind_) {
    case JsonKind::Null:
      return nullptr;
    case JsonKind::Boolean:
      return v_.b;
    case JsonKind::Integer:
      return v_.i;
    case JsonKind::Unsigned:
      return v_.u;
    case JsonKind::Float:
      return v_.d;
    case JsonKind::String:
      ReadBudget::chargeCurrent(kContainerCost + ReadBudget::textCost(size_));
      return std::string(string());
    case JsonKind::Array: {
      // What the general value takes beside the document: its container, and a copy of every text.
      ReadBudget::chargeCurrent(kContainerCost + size_ * sizeof(J));
      J out = J::array();
      out.get_ref<J::array_t&>().reserve(size_);
      for (const JsonValue& e : items()) out.push_back(e.toJson());
      return out;
    }
    case JsonKind::Object: {
      // Member names are unique (the parser refuses one given twice): appended without a look-up each, which
      // would make a large object cost time quadratic in its members.
      ReadBudget::chargeCurrent(kContainerCost + size_ * sizeof(J::object_t::value_type));
      J out = J::object();
      auto& object = out.get_ref<J::object_t&>();
      object.reserve(size_);
      for (const JsonMember& m : members()) {
        ReadBudget::chargeCurrent(ReadBudget::textCost(m.key.size()));
        object.J::object_t::Container::emplace_back(std::string(m.key), m.value.toJson());
      }
      return out;
    }
  }
  return nullptr;
}

// A recursive-descent parser; children are gathered on shared stacks and copied into the arena when their
// container closes, so every container is one contiguous block.
class JsonDocument::Parser {
 public:
  // With `writable` (the text itself, owned by the document), texts with escapes are decoded where they stand;
  // otherwise into the arena.
  Parser(std::string_view text, std::pmr::monotonic_buffer_resource& arena, char* writable, ReadBudget& budget)
      : p_(text.data()),
        begin_(text.data()),
        end_(text.data() + text.size()),
        writable_(writable),
        arena_(arena),
        budget_(budget) {}
  ~Parser() { budget_.release(stacks_); }

  JsonValue parseDocument() {
    if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;  // a byte-order mark
    skipBlank();
    JsonValue v = parseValue(0);
    skipBlank();
    if (p_ != end_) fail();
    return v;
  }

 private:
  [[noreturn]] void fail() const {
    throw commons::JsonReadException("Malformed JSON at byte " + std::to_string(p_ - begin_ + 1));
  }
  // A member name given twice in one object fails the read, as a member that a record does not declare does:
  // which of the two counts would otherwise be the reader's choice. The first few members of an object are
  // checked as they come (against each other); a larger object is checked once it closes, through a hash.
  void checkUniqueSoFar(std::size_t mark) const {
    const std::size_t before = members_.size() - 1 - mark;
    if (before >= detail::kIndexedFrom) return;
    const std::string_view key = members_.back().key;
    for (std::size_t i = mark; i < members_.size() - 1; ++i)
      if (members_[i].key == key) duplicate(members_.size() - 1);
  }
  void checkUniqueAll(std::size_t mark) {
    const std::size_t n = members_.size() - mark;
    if (n <= detail::kIndexedFrom) return;
    // The hash's slots: a power of two, at least twice the members.
    const std::size_t slots = std::bit_ceil(std::max<std::size_t>(2 * n, 16)) * sizeof(std::uint64_t);
    budget_.chargeTransient(slots);
    const JsonMember* first = members_.data() + mark;
    std::size_t repeat = seen_.firstRepeat(
        n, [first](std::size_t i) { return std::hash<std::string_view>{}(first[i].key); },
        [first](std::size_t i, std::size_t j) { return first[i].key == first[j].key; });
    // A large object's slots are given back: one large object does not hold its memory for the rest of the read.
    seen_.clear();
    budget_.release(slots);
    if (repeat != detail::PositionIndex::npos) duplicate(mark + repeat);
  }
  // The name quoted as JSON writes it, so that a line feed in it cannot start a line of its own, and where its
  // second mention starts.
  [[noreturn]] void duplicate(std::size_t member) const {
    throw commons::JsonReadException("Duplicate member " +
                                     nlohmann::json(std::string(members_[member].key))
                                         .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                                     " at byte " + std::to_string(keyOffsets_[member] + 1));
  }

  void checkDepth(int depth) const {
    if (depth > kMaxNesting)
      throw commons::JsonReadException("JSON nested too deeply at byte " + std::to_string(p_ - begin_ + 1));
  }

  void skipBlank() {
    const char* p = p_;
    while (p != end_ && static_cast<unsigned char>(*p) <= ' ' && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
      ++p;
    p_ = p;
  }

  bool literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0)
      return false;
    p_ += word.size();
    return true;
  }

  static JsonValue make(JsonKind kind) {
    JsonValue v;
    v.kind_ = kind;
    return v;
  }
  static JsonValue text(std::string_view t) {
    JsonValue v;
    v.kind_ = JsonKind::String;
    v.v_.s = t.data();
    v.size_ = static_cast<std::uint32_t>(t.size());
    return v;
  }

  JsonValue parseValue(int depth) {
    if (p_ == end_) fail();
    switch (*p_) {
      case '{':
        return parseObject(depth + 1);
      case '[':
        return parseArray(depth + 1);
      case '"':
        return text(parseString());
      case 't': {
        if (!literal("true")) fail();
        JsonValue v = make(JsonKind::Boolean);
        v.v_.b = true;
        return v;
      }
      case 'f': {
        if (!literal("false")) fail();
        JsonValue v = make(JsonKind::Boolean);
        v.v_.b = false;
        return v;
      }
      case 'n':
        if (!literal("null")) fail();
        return make(JsonKind::Null);
      default:
        return parseNumber();
    }
  }

  // Room for one more child on a stack: a stack that grows is charged its new block (the old one is given back
  // at once, but its charge stays until the parse ends: a bound on the stack's peak, whatever its history).
  template <class T>
  void makeRoom(std::vector<T>& stack) {
    if (stack.size() < stack.capacity()) return;
    const std::size_t next = std::max<std::size_t>(2 * stack.capacity(), 64);
    budget_.chargeTransient(next * sizeof(T));
    stacks_ += next * sizeof(T);
    stack.reserve(next);
  }

  // Moves the children gathered since `mark` into one block of the arena.
  template <class T>
  const T* close(std::vector<T>& stack, std::size_t mark, JsonValue& container) {
    std::size_t n = stack.size() - mark;
    container.size_ = count(n);
    if (n == 0) return nullptr;
    static_assert(std::is_trivially_copyable_v<T>);
    budget_.chargeTransient(n * sizeof(T));
    auto* block = static_cast<T*>(arena_.allocate(n * sizeof(T), alignof(T)));
    std::memcpy(static_cast<void*>(block), stack.data() + mark, n * sizeof(T));
    stack.resize(mark);
    return block;
  }

  JsonValue parseArray(int depth) {
    checkDepth(depth);
    ++p_;
    std::size_t mark = values_.size();
    skipBlank();
    if (p_ != end_ && *p_ == ']') {
      ++p_;
    } else {
      while (true) {
        skipBlank();
        makeRoom(values_);
        values_.push_back(parseValue(depth));
        skipBlank();
        if (p_ == end_) fail();
        if (*p_ == ',') {
          ++p_;
          continue;
        }
        if (*p_ != ']') fail();
        ++p_;
        break;
      }
    }
    JsonValue v = make(JsonKind::Array);
    v.v_.a = close(values_, mark, v);
    return v;
  }

  JsonValue parseObject(int depth) {
    checkDepth(depth);
    ++p_;
    std::size_t mark = members_.size();
    skipBlank();
    if (p_ != end_ && *p_ == '}') {
      ++p_;
    } else {
      while (true) {
        skipBlank();
        if (p_ == end_ || *p_ != '"') fail();
        const char* keyAt = p_;
        std::string_view key = parseString();
        skipBlank();
        if (p_ == end_ || *p_ != ':') fail();
        ++p_;
        skipBlank();
        // The member goes on the stack first and its value is filled in after: building the pair on the side
        // and copying it cost a store-forwarding stall per member.
        std::size_t slot = members_.size();
        makeRoom(members_);
        makeRoom(keyOffsets_);
        members_.emplace_back().key = key;
        keyOffsets_.push_back(static_cast<std::size_t>(keyAt - begin_));
        checkUniqueSoFar(mark);
        JsonValue value = parseValue(depth);
        members_[slot].value = value;
        skipBlank();
        if (p_ == end_) fail();
        if (*p_ == ',') {
          ++p_;
          continue;
        }
        if (*p_ != '}') fail();
        ++p_;
        break;
      }
    }
    checkUniqueAll(mark);
    keyOffsets_.resize(mark);
    JsonValue v = make(JsonKind::Object);
    v.v_.m = close(members_, mark, v);
    return v;
  }

  std::uint32_t count(std::size_t n) const {
    if (n > UINT32_MAX) fail();
    return static_cast<std::uint32_t>(n);
  }

  // Length of a valid UTF-8 sequence starting at `s` (RFC 3629: no overlong forms, no surrogates, at most
  // U+10FFFF), or 0.
  std::size_t utf8Length(const char* s) const {
    auto byte = [&](std::ptrdiff_t i) -> unsigned { return i < end_ - s ? static_cast<unsigned char>(s[i]) : 0x100; };
    auto cont = [&](std::ptrdiff_t i) { return (byte(i) & 0xC0) == 0x80; };
    unsigned c = byte(0);
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
      unsigned c1 = byte(1);
      if (c == 0xE0 && (c1 < 0xA0 || c1 > 0xBF)) return 0;
      if (c == 0xED && (c1 < 0x80 || c1 > 0x9F)) return 0;
      return cont(1) && cont(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
      unsigned c1 = byte(1);
      if (c == 0xF0 && (c1 < 0x90 || c1 > 0xBF)) return 0;
      if (c == 0xF4 && (c1 < 0x80 || c1 > 0x8F)) return 0;
      return cont(1) && cont(2) && cont(3) ? 4 : 0;
    }
    return 0;
  }

  // Skips the bytes that a string holds as they are: eight at a time, stopping at the first quote, backslash,
  // control character or byte of a multi-byte character, then one by one near the end of the text.
  void skipPlain() {
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t high = 0x8080808080808080ULL;
    const char* p = p_;  // a local: stores into the stacks could otherwise alias the member
    while (end_ - p >= 8) {
      std::uint64_t x;
      std::memcpy(&x, p, 8);
      std::uint64_t quote = x ^ (ones * '"');
      std::uint64_t backslash = x ^ (ones * '\\');
      // High bit set in each byte that needs a look (the lowest one flagged is always exact).
      std::uint64_t special =
          (((quote - ones) & ~quote) | ((backslash - ones) & ~backslash) | ((x - ones * 0x20) & ~x) | x) & high;
      if (special) {
        if constexpr (std::endian::native == std::endian::little)
          p_ = p + std::countr_zero(special) / 8;
        else
          p_ = p + std::countl_zero(special) / 8;
        return;
      }
      p += 8;
    }
    while (p != end_ && kPlain[static_cast<unsigned char>(*p)]) ++p;
    p_ = p;
  }

  // A string's text: in the source when it holds no escape, otherwise decoded into the arena.
  std::string_view parseString() {
    ++p_;  // the opening quote
    const char* start = p_;
    while (true) {
      skipPlain();
      if (p_ == end_) fail();
      unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') break;
      if (c == '\\') return parseEscapedString(start);
      if (c < 0x20) fail();
      std::size_t n = utf8Length(p_);
      if (n == 0) fail();
      p_ += n;
    }
    std::string_view t(start, static_cast<std::size_t>(p_ - start));
    count(t.size());
    ++p_;
    return t;
  }

  unsigned hex4() {
    if (end_ - p_ < 4) fail();
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
      char c = *p_++;
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        v |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        v |= static_cast<unsigned>(c - 'A' + 10);
      else
        fail();
    }
    return v;
  }

  // Bytes from `from` up to the closing quote, escapes counted whole: no decoded text is longer.
  std::size_t rawLength(const char* from) const {
    const char* q = from;
    while (q < end_ && *q != '"') q += *q == '\\' ? 2 : 1;
    return static_cast<std::size_t>(std::min(q, end_) - from);
  }

  // The slow path for texts with escapes (`p_` at the first backslash): decoded in place when the text is
  // writable, else into a block of the arena as long as the raw text. Every step writes no more bytes than it
  // reads, so the decoded text never overtakes the bytes still to be read.
  std::string_view parseEscapedString(const char* start) {
    char* text;
    char* w;
    if (writable_) {
      text = writable_ + (start - begin_);
      w = writable_ + (p_ - begin_);
    } else {
      std::size_t prefix = static_cast<std::size_t>(p_ - start);
      std::size_t room = prefix + rawLength(p_) + 1;
      budget_.chargeTransient(room);
      text = static_cast<char*>(arena_.allocate(room, 1));
      std::memcpy(text, start, prefix);
      w = text + prefix;
    }
    while (true) {
      const char* run = p_;
      skipPlain();
      if (std::size_t n = static_cast<std::size_t>(p_ - run)) {
        std::memmove(w, run, n);
        w += n;
      }
      if (p_ == end_) fail();
      unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') break;
      if (c < 0x20) fail();
      if (c == '\\') {
        ++p_;
        if (p_ == end_) fail();
        char e = *p_++;
        switch (e) {
          case '"':
            *w++ = '"';
            break;
          case '\\':
            *w++ = '\\';
            break;
          case '/':
            *w++ = '/';
            break;
          case 'b':
            *w++ = '\b';
            break;
          case 'f':
            *w++ = '\f';
            break;
          case 'n':
            *w++ = '\n';
            break;
          case 'r':
            *w++ = '\r';
            break;
          case 't':
            *w++ = '\t';
            break;
          case 'u': {
            unsigned cp = hex4();
            if (cp >= 0xD800 && cp <= 0xDBFF) {
              if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') fail();
              p_ += 2;
              unsigned low = hex4();
              if (low < 0xDC00 || low > 0xDFFF) fail();
              cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
              fail();
            }
            std::string encoded;  // at most four bytes: no allocation
            commons::appendUtf8(encoded, static_cast<char32_t>(cp));
            std::memcpy(w, encoded.data(), encoded.size());
            w += encoded.size();
            break;
          }
          default:
            fail();
        }
      } else {
        std::size_t n = utf8Length(p_);
        if (n == 0) fail();
        std::memmove(w, p_, n);
        w += n;
        p_ += n;
      }
    }
    ++p_;
    std::size_t size = static_cast<std::size_t>(w - text);
    count(size);
    return std::string_view(text, size);
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?; whole numbers that fit 64 bits stay integers.
  JsonValue parseNumber() {
    const char* start = p_;
    auto digit = [&] { return p_ != end_ && *p_ >= '0' && *p_ <= '9'; };
    bool negative = false;
    if (p_ != end_ && *p_ == '-') {
      negative = true;
      ++p_;
    }
    if (!digit()) fail();
    // The value of the integer part, exact while it has at most 19 digits.
    std::uint64_t magnitude = 0;
    const char* digits = p_;
    if (*p_ == '0') {
      ++p_;
    } else {
      while (digit()) magnitude = magnitude * 10 + static_cast<unsigned>(*p_++ - '0');
    }
    bool exact = p_ - digits <= 19;
    bool whole = true;
    if (p_ != end_ && *p_ == '.') {
      whole = false;
      ++p_;
      if (!digit()) fail();
      while (digit()) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      whole = false;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (!digit()) fail();
      while (digit()) ++p_;
    }
    JsonValue v;
    if (whole && exact) {
      if (!negative) {
        v.kind_ = JsonKind::Unsigned;
        v.v_.u = magnitude;
        return v;
      }
      if (magnitude <= static_cast<std::uint64_t>(INT64_MAX) + 1) {
        v.kind_ = JsonKind::Integer;
        v.v_.i = static_cast<std::int64_t>(0 - magnitude);  // two's complement: INT64_MIN included
        return v;
      }
    }
    if (whole) {
      if (negative) {
        std::int64_t i = 0;
        auto [ptr, ec] = std::from_chars(start, p_, i);
        if (ec == std::errc() && ptr == p_) {
          v.kind_ = JsonKind::Integer;
          v.v_.i = i;
          return v;
        }
      } else {
        std::uint64_t u = 0;
        auto [ptr, ec] = std::from_chars(start, p_, u);
        if (ec == std::errc() && ptr == p_) {
          v.kind_ = JsonKind::Unsigned;
          v.v_.u = u;
          return v;
        }
      }
    }
    double d = 0;
    auto [ptr, ec] = std::from_chars(start, p_, d);
    if (ec == std::errc::result_out_of_range && belowDoubleRange(start, p_)) {
      d = negative ? -0.0 : 0.0;  // too small for a double: zero, as strtod reads it
    } else if (ec != std::errc() || ptr != p_) {
      p_ = start;
      fail();  // beyond the range of a double
    }
    v.kind_ = JsonKind::Float;
    v.v_.d = d;
    return v;
  }

  const char* p_;
  const char* begin_;
  const char* end_;
  char* writable_;
  std::pmr::monotonic_buffer_resource& arena_;
  ReadBudget& budget_;
  std::size_t stacks_ = 0;  // what the stacks below were charged
  std::vector<JsonValue> values_;
  std::vector<JsonMember> members_;
  std::vector<std::size_t> keyOffsets_;  // beside members_: where each member's name starts in the text
  detail::PositionIndex seen_;           // the member names of a large object, while it is checked
};

JsonDocument::JsonDocument(std::string_view text, ReadBudget* budget) : arena_(text.size() + 256) {
  ReadBudget unbounded(SIZE_MAX);  // where no budget is given: as much as the machine has
  ReadBudget& b = budget ? *budget : unbounded;
  b.chargeTransient(text.size());
  Parser parser(text, arena_, nullptr, b);
  root_ = parser.parseDocument();
}

// The arena holds only the values here, no texts: a quarter of the text is room for a page of short members.
JsonDocument::JsonDocument(std::string&& text, InPlace, ReadBudget* budget)
    : text_(std::move(text)), arena_(text_.size() / 4 + 256) {
  ReadBudget unbounded(SIZE_MAX);
  ReadBudget& b = budget ? *budget : unbounded;
  b.chargeTransient(text_.capacity());
  Parser parser(text_, arena_, text_.data(), b);
  root_ = parser.parseDocument();
}

}  // namespace orvane::norix::marshalling
