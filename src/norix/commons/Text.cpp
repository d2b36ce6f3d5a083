#include "norix/commons/Text.h"

#include "norix/commons/Utf8.h"

namespace orvane::norix::commons {

namespace {

template <class Drop>
std::string_view trimmed(std::string_view text, Drop dropAtStart, Drop dropAtEnd) {
  while (!text.empty() && dropAtStart(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && dropAtEnd(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

bool isBlank(unsigned char c) { return c == ' ' || c == '\t'; }
bool isBlankOrLineEnd(unsigned char c) { return isBlank(c) || c == '\r' || c == '\n'; }
bool isWhitespace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isControlOrSpace(unsigned char c) { return c <= 0x20; }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr char kHex[] = "0123456789ABCDEF";

bool isPlainAscii(unsigned char c, LineFeeds lineFeeds) {
  return (c >= 0x20 && c < 0x7F) || (c == '\n' && lineFeeds == LineFeeds::Kept);
}

void appendByte(std::string& out, unsigned char c) {
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

}  // namespace

std::string_view trimHttpField(std::string_view text) {
  using Rule = bool (*)(unsigned char);
  return trimmed<Rule>(text, isBlank, isBlankOrLineEnd);
}

std::string_view trimWhitespace(std::string_view text) {
  using Rule = bool (*)(unsigned char);
  return trimmed<Rule>(text, isWhitespace, isWhitespace);
}

std::string_view trimControlsAndSpaces(std::string_view text) {
  using Rule = bool (*)(unsigned char);
  return trimmed<Rule>(text, isControlOrSpace, isControlOrSpace);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

std::string toLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lowerAscii(c);
  return out;
}

std::string toUpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upperAscii(c);
  return out;
}

std::string escapeControls(std::string_view text, LineFeeds lineFeeds) {
  std::size_t at = 0;
  while (at < text.size() && isPlainAscii(static_cast<unsigned char>(text[at]), lineFeeds)) ++at;
  if (at == text.size()) return std::string(text);  // the usual case: nothing to escape
  std::string out(text.substr(0, at));
  out.reserve(text.size() + 8);
  while (at < text.size()) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (isPlainAscii(c, lineFeeds)) {
      out += static_cast<char>(c);
      ++at;
    } else if (c < 0x80) {
      appendByte(out, c);  // C0 or DEL
      ++at;
    } else if (auto decoded = decodeUtf8(text, at); !decoded) {
      appendByte(out, c);
      ++at;
    } else if (decoded->codePoint <= 0x9F) {
      out += "\\u00";
      out += kHex[decoded->codePoint >> 4];
      out += kHex[decoded->codePoint & 0xF];
      at += decoded->length;
    } else {
      out.append(text.substr(at, decoded->length));
      at += decoded->length;
    }
  }
  return out;
}

}  // namespace orvane::norix::commons
