#pragma once
// Small text helpers without knowledge of the domain: trimming by each rule the program follows, ASCII letter case,
// sizes as messages give them, the "null" shown for an absent text, and text of the server or a file made harmless for
// the terminal.
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::norix::commons {

// Without the blanks (space, tab) of an HTTP field at both ends and the line end (CR, LF) behind it.
std::string_view trimHttpField(std::string_view text);
// Without the white space of the C locale (space, tab, line feed, vertical tab, form feed, carriage return) at both
// ends.
std::string_view trimWhitespace(std::string_view text);
// Without every control character and space (everything up to U+0020) at both ends, as a value typed or piped on
// the command line is taken.
std::string_view trimControlsAndSpaces(std::string_view text);

// Whether the texts are equal when ASCII letters are compared without their case; no locale is consulted.
bool equalsIgnoreCase(std::string_view a, std::string_view b);
// The text with ASCII letters in lower case (or upper case); every other byte is kept.
std::string toLowerAscii(std::string_view text);
std::string toUpperAscii(std::string_view text);

// A size as the program's messages give it: "256 MiB (268435456 bytes)" for whole mebibytes, else "1000 bytes".
std::string sizeText(std::size_t bytes);

// The text, or "null" when it is absent.
inline std::string orNull(const std::optional<std::string>& text) { return text ? *text : std::string("null"); }

// Whether line feeds are escaped like every other control (text that is one cell, value or line) or kept (a
// message the program built of several lines, whose server parts were escaped when it was built).
enum class LineFeeds { Escaped, Kept };

// Whether the character is a bidirectional control (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069):
// unseen, it reorders the text around it, so that "invoice" U+202E "fdp.exe" shows as "invoiceexe.pdf".
bool isBidiControl(char32_t c);
// Whether it is one of those or a line or paragraph separator (U+2028, U+2029), which splits a line unseen.
bool reordersOrSplitsLine(char32_t c);

// The text with every control character shown in a visible form: a C0 control or DEL (one byte) as "\x" and
// two upper-case hexadecimal digits ("\x1B"), a C1 control (U+0080 to U+009F) or a character of
// `reordersOrSplitsLine` as "\u" and four ("\u009B", "\u202E"), and a byte that starts no UTF-8 character as "\x"
// and its two digits, since a terminal of another encoding may take it for a C1 control. Everything else is kept,
// so text without controls comes back unchanged, and escaped text is never escaped twice. Column widths are
// counted on the escaped text. A name holding "ESC ] 0 ; ... BEL" or "ESC [ 2 J" would otherwise set the window
// title or clear the screen, and a line feed or carriage return in a message could forge lines of its own.
std::string escapeControls(std::string_view text, LineFeeds lineFeeds = LineFeeds::Escaped);
// The same for a text the caller gives up: handed back as it is when nothing needs escaping.
std::string escapeControls(std::string&& text, LineFeeds lineFeeds = LineFeeds::Escaped);
// A literal or a C string (which would fit both forms above).
inline std::string escapeControls(const char* text, LineFeeds lineFeeds = LineFeeds::Escaped) {
  return escapeControls(std::string_view(text), lineFeeds);
}
// The same written straight to the stream, a run of characters or an escape at a time: a huge text is never
// copied.
void escapeControls(std::ostream& out, std::string_view text, LineFeeds lineFeeds = LineFeeds::Escaped);

// Text of the server or a file on its way into one of the program's own messages. It joins a message only
// escaped, line feeds included (the message's own line feeds are the only ones kept on standard error), and an
// absent text joins as "null". There is no other way from it to a plain text.
class ServerText {
 public:
  explicit ServerText(std::string_view text) : shown_(escapeControls(text)) {}
  explicit ServerText(const std::string& text) : ServerText(std::string_view(text)) {}
  explicit ServerText(const std::optional<std::string>& text) : shown_(text ? escapeControls(*text) : "null") {}

  const std::string& shown() const { return shown_; }

  friend std::string operator+(std::string message, const ServerText& text) { return message += text.shown_; }
  friend std::string operator+(const ServerText& text, std::string_view message) {
    return text.shown_ + std::string(message);
  }

 private:
  std::string shown_;
};

}  // namespace orvane::norix::commons
