#include "norix/marshalling/JsonReader.h"

#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "norix/commons/Exceptions.h"

namespace orvane::norix::marshalling {

namespace {
constexpr int kMaxNesting = 256;
}

double JsonValue::number() const {
  switch (kind_) {
    case JsonKind::Integer: return static_cast<double>(v_.i);
    case JsonKind::Unsigned: return static_cast<double>(v_.u);
    case JsonKind::Float: return v_.d;
    default: return 0;
  }
}

const JsonValue* JsonValue::find(std::string_view key) const {
  const JsonValue* found = nullptr;
  for (const JsonMember& m : members())
    if (m.key == key) found = &m.value;
  return found;
}

nlohmann::ordered_json JsonValue::toJson() const {
  using J = nlohmann::ordered_json;
  switch (kind_) {
    case JsonKind::Null: return nullptr;
    case JsonKind::Boolean: return v_.b;
    case JsonKind::Integer: return v_.i;
    case JsonKind::Unsigned: return v_.u;
    case JsonKind::Float: return v_.d;
    case JsonKind::String: return std::string(string());
    case JsonKind::Array: {
      J out = J::array();
      for (const JsonValue& e : items()) out.push_back(e.toJson());
      return out;
    }
    case JsonKind::Object: {
      J out = J::object();
      for (const JsonMember& m : members()) out[std::string(m.key)] = m.value.toJson();
      return out;
    }
  }
  return nullptr;
}

// A recursive-descent parser; children are gathered on shared stacks and copied into the arena when their
// container closes, so every container is one contiguous block.
class JsonDocument::Parser {
 public:
  Parser(std::string_view text, std::pmr::monotonic_buffer_resource& arena)
      : p_(text.data()), begin_(text.data()), end_(text.data() + text.size()), arena_(arena) {}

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
  void checkDepth(int depth) const {
    if (depth > kMaxNesting)
      throw commons::JsonReadException("JSON nested too deeply at byte " + std::to_string(p_ - begin_ + 1));
  }

  void skipBlank() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) return false;
    p_ += word.size();
    return true;
  }

  JsonValue parseValue(int depth) {
    if (p_ == end_) fail();
    JsonValue v;
    switch (*p_) {
      case '{': return parseObject(depth + 1);
      case '[': return parseArray(depth + 1);
      case '"':
        v.kind_ = JsonKind::String;
        parseString(v);
        return v;
      case 't':
        if (!literal("true")) fail();
        v.kind_ = JsonKind::Boolean;
        v.v_.b = true;
        return v;
      case 'f':
        if (!literal("false")) fail();
        v.kind_ = JsonKind::Boolean;
        v.v_.b = false;
        return v;
      case 'n':
        if (!literal("null")) fail();
        return v;
      default: return parseNumber();
    }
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
        JsonValue item = parseValue(depth);
        values_.push_back(item);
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
    JsonValue v;
    v.kind_ = JsonKind::Array;
    std::size_t n = values_.size() - mark;
    v.size_ = count(n);
    if (n > 0) {
      auto* block = static_cast<JsonValue*>(arena_.allocate(n * sizeof(JsonValue), alignof(JsonValue)));
      std::uninitialized_copy(values_.begin() + static_cast<std::ptrdiff_t>(mark), values_.end(), block);
      v.v_.a = block;
    }
    values_.resize(mark);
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
        JsonValue key;
        parseString(key);
        skipBlank();
        if (p_ == end_ || *p_ != ':') fail();
        ++p_;
        skipBlank();
        JsonValue value = parseValue(depth);
        members_.push_back(JsonMember{key.string(), value});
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
    JsonValue v;
    v.kind_ = JsonKind::Object;
    std::size_t n = members_.size() - mark;
    v.size_ = count(n);
    if (n > 0) {
      auto* block = static_cast<JsonMember*>(arena_.allocate(n * sizeof(JsonMember), alignof(JsonMember)));
      std::uninitialized_copy(members_.begin() + static_cast<std::ptrdiff_t>(mark), members_.end(), block);
      v.v_.m = block;
    }
    members_.resize(mark);
    return v;
  }

  std::uint32_t count(std::size_t n) const {
    if (n > UINT32_MAX) fail();
    return static_cast<std::uint32_t>(n);
  }

  // Length of a valid UTF-8 sequence starting at `s` (RFC 3629: no overlong forms, no surrogates, at most
  // U+10FFFF), or 0.
  std::size_t utf8Length(const char* s) const {
    auto byte = [&](std::ptrdiff_t i) -> unsigned { return s + i < end_ ? static_cast<unsigned char>(s[i]) : 0x100; };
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

  void parseString(JsonValue& out) {
    ++p_;  // the opening quote
    const char* start = p_;
    while (true) {
      if (p_ == end_) fail();
      unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') break;
      if (c == '\\') return parseEscapedString(out, start);
      if (c < 0x20) fail();
      if (c < 0x80) {
        ++p_;
      } else {
        std::size_t n = utf8Length(p_);
        if (n == 0) fail();
        p_ += n;
      }
    }
    out.v_.s = start;
    out.size_ = count(static_cast<std::size_t>(p_ - start));
    ++p_;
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

  static void appendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // The slow path for texts with escapes: decoded into the arena.
  void parseEscapedString(JsonValue& out, const char* start) {
    scratch_.assign(start, p_);
    while (true) {
      if (p_ == end_) fail();
      unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') break;
      if (c < 0x20) fail();
      if (c == '\\') {
        ++p_;
        if (p_ == end_) fail();
        char e = *p_++;
        switch (e) {
          case '"': scratch_ += '"'; break;
          case '\\': scratch_ += '\\'; break;
          case '/': scratch_ += '/'; break;
          case 'b': scratch_ += '\b'; break;
          case 'f': scratch_ += '\f'; break;
          case 'n': scratch_ += '\n'; break;
          case 'r': scratch_ += '\r'; break;
          case 't': scratch_ += '\t'; break;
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
            appendUtf8(scratch_, cp);
            break;
          }
          default: fail();
        }
      } else if (c < 0x80) {
        scratch_ += static_cast<char>(c);
        ++p_;
      } else {
        std::size_t n = utf8Length(p_);
        if (n == 0) fail();
        scratch_.append(p_, n);
        p_ += n;
      }
    }
    ++p_;
    char* copy = static_cast<char*>(arena_.allocate(scratch_.size() + 1, 1));
    std::memcpy(copy, scratch_.data(), scratch_.size());
    out.v_.s = copy;
    out.size_ = count(scratch_.size());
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
    if (*p_ == '0') {
      ++p_;
    } else {
      while (digit()) ++p_;
    }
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
    if (ec != std::errc() || ptr != p_) {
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
  std::pmr::monotonic_buffer_resource& arena_;
  std::vector<JsonValue> values_;
  std::vector<JsonMember> members_;
  std::string scratch_;
};

JsonDocument::JsonDocument(std::string_view text) : arena_(text.size() + 256) {
  Parser parser(text, arena_);
  root_ = parser.parseDocument();
}

}  // namespace orvane::norix::marshalling
