#include "norix/marshalling/JsonWriter.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <nlohmann/json.hpp>

namespace orvane::norix::marshalling {

namespace {
// For each byte: 0 when it is written as it is, otherwise the letter after the backslash ('u' for \u00XX).
constexpr auto kEscapes = [] {
  std::array<char, 256> t{};
  for (int c = 0; c < 0x20; ++c) t[c] = 'u';
  t['"'] = '"';
  t['\\'] = '\\';
  t['\n'] = 'n';
  t['\r'] = 'r';
  t['\t'] = 't';
  t['\b'] = 'b';
  t['\f'] = 'f';
  return t;
}();
}  // namespace

namespace {
// High bit set in each byte of `x` that needs an escape: a quote, a backslash or a control character. The lowest
// byte flagged is always exact (a borrow only spreads upwards from a byte that is flagged).
std::uint64_t escapeFlags(std::uint64_t x) {
  constexpr std::uint64_t ones = 0x0101010101010101ULL;
  constexpr std::uint64_t high = 0x8080808080808080ULL;
  std::uint64_t quote = x ^ (ones * '"');
  std::uint64_t backslash = x ^ (ones * '\\');
  return (((quote - ones) & ~quote) | ((backslash - ones) & ~backslash) | ((x - ones * 0x20) & ~x)) & high;
}

// The offset of the byte of the lowest flag (the first of the text's bytes loaded into the word).
std::size_t firstFlagged(std::uint64_t flags) {
  if constexpr (std::endian::native == std::endian::little)
    return static_cast<std::size_t>(std::countr_zero(flags)) / 8;
  else
    return static_cast<std::size_t>(std::countl_zero(flags)) / 8;
}

std::uint64_t load8(const char* p) {
  std::uint64_t x;
  std::memcpy(&x, p, 8);
  return x;
}

// The length of the start of `text` that needs no escape, looked at eight bytes at a time: names and short values
// of four to eight bytes in one word made of two overlapping halves, longer texts word by word with a last word
// that ends with the text.
std::size_t plainPrefix(std::string_view text) {
  const char* d = text.data();
  std::size_t n = text.size();
  auto bytewise = [&] {
    std::size_t i = 0;
    while (i < n && kEscapes[static_cast<unsigned char>(d[i])] == 0) ++i;
    return i;
  };
  if (n < 4) return bytewise();
  if (n <= 8) {
    std::uint32_t lo, hi;
    std::memcpy(&lo, d, 4);
    std::memcpy(&hi, d + n - 4, 4);
    return escapeFlags(lo | (static_cast<std::uint64_t>(hi) << 32)) ? bytewise() : n;
  }
  std::size_t i = 0;
  for (; n - i >= 8; i += 8)
    if (std::uint64_t flags = escapeFlags(load8(d + i))) return i + firstFlagged(flags);
  if (i == n) return n;
  // The bytes of the last word before `i` are known to need none, so its first flagged byte is past them.
  if (std::uint64_t flags = escapeFlags(load8(d + n - 8))) return n - 8 + firstFlagged(flags);
  return n;
}

// Copies n bytes with fixed-size moves of overlapping halves for up to sixteen (names and most values), sparing a
// library call per text.
void copyShort(char* to, const char* from, std::size_t n) {
  if (n >= 8 && n <= 16) {
    std::uint64_t a, b;
    std::memcpy(&a, from, 8);
    std::memcpy(&b, from + n - 8, 8);
    std::memcpy(to, &a, 8);
    std::memcpy(to + n - 8, &b, 8);
  } else if (n >= 4 && n < 8) {
    std::uint32_t a, b;
    std::memcpy(&a, from, 4);
    std::memcpy(&b, from + n - 4, 4);
    std::memcpy(to, &a, 4);
    std::memcpy(to + n - 4, &b, 4);
  } else if (n < 4) {
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
  } else {
    std::memcpy(to, from, n);
  }
}

// Short texts without escapes, the most common by far, go out in one append with their quotes and what precedes
// them (`before`, up to two characters) and follows them (`after`, one character or none).
constexpr std::size_t kShortText = 120;
bool appendShort(std::string& out, std::string_view before, std::string_view text, char after) {
  if (text.size() > kShortText || plainPrefix(text) != text.size()) return false;
  char buf[kShortText + 8];
  char* p = buf;
  for (char c : before) *p++ = c;
  *p++ = '"';
  copyShort(p, text.data(), text.size());
  p += text.size();
  *p++ = '"';
  if (after) *p++ = after;
  out.append(buf, static_cast<std::size_t>(p - buf));
  return true;
}
}  // namespace

void JsonWriter::appendEscaped(std::string& out, std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  if (appendShort(out, {}, text, 0)) return;
  out += '"';
  // Runs of bytes that need no escape are copied whole.
  while (!text.empty()) {
    std::size_t n = plainPrefix(text);
    out.append(text.data(), n);
    if (n == text.size()) break;
    auto c = static_cast<unsigned char>(text[n]);
    char e = kEscapes[c];
    if (e == 'u') {
      const char u[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
      out.append(u, sizeof u);
    } else {
      const char pair[2] = {'\\', e};
      out.append(pair, sizeof pair);
    }
    text.remove_prefix(n + 1);
  }
  out += '"';
}

void JsonWriter::beforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (stack_.empty()) return;
  Level& level = stack_.back();
  if (!level.object) {
    if (level.entries > 0) {
      if (pretty_)
        out_.append(", ", 2);
      else
        out_ += ',';
    } else if (pretty_) {
      out_ += ' ';
    }
    ++level.entries;
  }
}

void JsonWriter::beginObject() {
  beforeValue();
  out_ += '{';
  ++nesting_;
  stack_.push_back({true, 0});
}

void JsonWriter::endObject() {
  int entries = stack_.back().entries;
  stack_.pop_back();
  --nesting_;
  if (pretty_) {
    if (entries > 0) {
      out_ += '\n';
      out_.append(static_cast<std::size_t>(nesting_) * 2, ' ');
    } else {
      out_ += ' ';
    }
  }
  out_ += '}';
}

void JsonWriter::beginArray() {
  beforeValue();
  out_ += '[';
  stack_.push_back({false, 0});
}

void JsonWriter::endArray() {
  stack_.pop_back();
  if (pretty_) out_ += ' ';
  out_ += ']';
}

void JsonWriter::key(std::string_view name) {
  Level& level = stack_.back();
  bool comma = level.entries > 0;
  ++level.entries;
  afterKey_ = true;
  if (!pretty_ && appendShort(out_, comma ? std::string_view(",", 1) : std::string_view(), name, ':')) return;
  if (comma) out_ += ',';
  if (pretty_) {
    out_ += '\n';
    out_.append(static_cast<std::size_t>(nesting_) * 2, ' ');
  }
  appendEscaped(out_, name);
  if (pretty_)
    out_.append(" : ", 3);
  else
    out_ += ':';
}

void JsonWriter::string(std::string_view text) {
  beforeValue();
  appendEscaped(out_, text);
}

void JsonWriter::boolean(bool value) {
  beforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::integer(std::int64_t value) {
  beforeValue();
  char buf[24];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out_.append(buf, static_cast<std::size_t>(ptr - buf));
}

void JsonWriter::number(double value) {
  beforeValue();
  if (!std::isfinite(value)) {
    appendEscaped(out_, std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity"));
    return;
  }
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
  std::string_view text(buf, static_cast<std::size_t>(ptr - buf));
  out_ += text;
  if (text.find_first_of(".eE") == std::string_view::npos) out_ += ".0";
}

void JsonWriter::null() {
  beforeValue();
  out_ += "null";
}

void JsonWriter::json(const nlohmann::ordered_json& value) {
  switch (value.type()) {
    case nlohmann::ordered_json::value_t::object:
      beginObject();
      for (auto it = value.begin(); it != value.end(); ++it) {
        key(it.key());
        json(it.value());
      }
      endObject();
      break;
    case nlohmann::ordered_json::value_t::array:
      beginArray();
      for (const auto& e : value) json(e);
      endArray();
      break;
    case nlohmann::ordered_json::value_t::string:
      string(value.get_ref<const std::string&>());
      break;
    case nlohmann::ordered_json::value_t::boolean:
      boolean(value.get<bool>());
      break;
    case nlohmann::ordered_json::value_t::number_integer:
      integer(value.get<std::int64_t>());
      break;
    case nlohmann::ordered_json::value_t::number_unsigned: {
      beforeValue();
      char buf[24];
      auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value.get<std::uint64_t>());
      out_.append(buf, static_cast<std::size_t>(ptr - buf));
      break;
    }
    case nlohmann::ordered_json::value_t::number_float:
      number(value.get<double>());
      break;
    default:
      null();
      break;
  }
}

}  // namespace orvane::norix::marshalling
