#pragma once
// Text from the server or a file, made harmless for the terminal it is shown on. A name holding "ESC ] 0 ; ... BEL"
// or "ESC [ 2 J" would otherwise set the window title or clear the screen, and a line feed or carriage return in
// a message could forge lines of its own.
#include <string>
#include <string_view>

namespace orvane::cli::print {

// Whether line feeds are escaped like every other control (text that is one cell, value or line) or kept (a
// message the program built of several lines, whose server parts were escaped when it was built).
enum class LineFeeds { Escaped, Kept };

// The text with every control character shown in a visible form: a C0 control or DEL (one byte) as "\x" and
// two upper-case hexadecimal digits ("\x1B"), a C1 control (U+0080 to U+009F) as "\u" and four ("\u009B"), and a
// byte that starts no UTF-8 character as "\x" and its two digits, since a terminal of another encoding may take
// it for a C1 control. Everything else is kept, so text without controls comes back unchanged, and escaped text
// is never escaped twice. Column widths are counted on the escaped text.
std::string escapeControls(std::string_view text, LineFeeds lineFeeds = LineFeeds::Escaped);

}  // namespace orvane::cli::print
