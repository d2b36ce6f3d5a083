#include "norix/commons/Text.h"

#include <ostream>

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

// The length of the character at `at` when it is shown as it is, else 0 (a control, or a byte that starts no
// UTF-8 character).
std::size_t shownAsIs(std::string_view text, std::size_t at, LineFeeds lineFeeds) {
  const auto c = static_cast<unsigned char>(text[at]);
  if (c < 0x80) return isPlainAscii(c, lineFeeds) ? 1 : 0;
  auto decoded = decodeUtf8(text, at);
  return decoded && decoded->codePoint > 0x9F && !reordersOrSplitsLine(decoded->codePoint) ? decoded->length : 0;
}

std::size_t shownAsIsPrefix(std::string_view text, LineFeeds lineFeeds) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t length = shownAsIs(text, at, lineFeeds);
    if (length == 0) break;
    at += length;
  }
  return at;
}

// Hands the escaped text to `write` piece by piece: each run of characters shown as they are in one piece, each
// escape in one of its own, so the text is never copied whole.
template <class Write>
void escapePieces(std::string_view text, LineFeeds lineFeeds, Write write) {
  std::size_t run = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    if (std::size_t length = shownAsIs(text, at, lineFeeds)) {
      at += length;
      continue;
    }
    if (at > run) write(text.substr(run, at - run));
    const auto c = static_cast<unsigned char>(text[at]);
    auto decoded = c < 0x80 ? std::nullopt : decodeUtf8(text, at);
    if (decoded) {  // a C1 control, or a character that reorders or splits the line (all below U+10000)
      const char32_t cp = decoded->codePoint;
      const char escape[] = {'\\',          'u', kHex[(cp >> 12) & 0xF], kHex[(cp >> 8) & 0xF], kHex[(cp >> 4) & 0xF],
                             kHex[cp & 0xF]};
      write(std::string_view(escape, sizeof escape));
      at += decoded->length;
    } else {  // C0, DEL, or a byte that starts no character
      const char escape[] = {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
      write(std::string_view(escape, sizeof escape));
      ++at;
    }
    run = at;
  }
  if (at > run) write(text.substr(run, at - run));
}

// The text escaped from `kept` on, its first `kept` bytes being shown as they are.
std::string escapedFrom(std::string_view text, std::size_t kept, LineFeeds lineFeeds) {
  std::string out;
  out.reserve(text.size() + 8);
  out.append(text.substr(0, kept));
  escapePieces(text.substr(kept), lineFeeds, [&out](std::string_view piece) { out += piece; });
  return out;
}

}  // namespace

bool isBidiControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool reordersOrSplitsLine(char32_t c) { return isBidiControl(c) || c == 0x2028 || c == 0x2029; }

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

std::string sizeText(std::size_t bytes) {
  constexpr std::size_t kMebibyte = std::size_t{1024} * 1024;
  std::string exact = std::to_string(bytes) + " bytes";
  if (bytes % kMebibyte != 0) return exact;
  return std::to_string(bytes / kMebibyte) + " MiB (" + exact + ")";
}

std::string escapeControls(std::string_view text, LineFeeds lineFeeds) {
  const std::size_t kept = shownAsIsPrefix(text, lineFeeds);
  if (kept == text.size()) return std::string(text);  // the usual case: nothing to escape
  return escapedFrom(text, kept, lineFeeds);
}

std::string escapeControls(std::string&& text, LineFeeds lineFeeds) {
  const std::size_t kept = shownAsIsPrefix(text, lineFeeds);
  if (kept == text.size()) return std::move(text);
  return escapedFrom(text, kept, lineFeeds);
}

void escapeControls(std::ostream& out, std::string_view text, LineFeeds lineFeeds) {
  escapePieces(text, lineFeeds,
               [&out](std::string_view piece) { out.write(piece.data(), static_cast<std::streamsize>(piece.size())); });
}

}  // namespace orvane::norix::commons
