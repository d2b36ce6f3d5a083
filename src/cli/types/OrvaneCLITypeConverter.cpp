#include "cli/types/OrvaneCLITypeConverter.h"

#include <algorithm>
#include <charconv>
#include <regex>

#include "cli/parser/ParseException.h"
#include "norix/commons/Idna.h"
#include "norix/commons/Text.h"
#include "norix/commons/Utf8.h"

namespace orvane::cli::types {

using norix::marshalling::Instant;
using norix::marshalling::LocalDate;
using norix::marshalling::Uri;
using norix::marshalling::Uuid;

namespace {

[[noreturn]] void invalid(std::string_view option, std::string_view value, std::string_view type) {
  throw parser::ParseException("Invalid value for option '" + std::string(option) + "': '" + std::string(value) +
                               "' is not a valid " + std::string(type));
}

template <class Int>
bool parseDecimal(std::string_view text, Int& out) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

int digits(std::string_view text, std::size_t pos, std::size_t count) {
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

// Strict ISO local date: four-digit year, two-digit month and day, a day that exists.
std::optional<LocalDate> parseLocalDate(std::string_view text) {
  static const std::regex pattern(R"(^\d{4}-\d{2}-\d{2}$)");
  if (!std::regex_match(text.begin(), text.end(), pattern)) return std::nullopt;
  LocalDate date = date::year{digits(text, 0, 4)} / date::month{static_cast<unsigned>(digits(text, 5, 2))} /
                   date::day{static_cast<unsigned>(digits(text, 8, 2))};
  if (!date.ok()) return std::nullopt;
  return date;
}

// "HH:mm", optionally ":ss" and a fraction of up to nine digits.
std::optional<LocalTime> parseLocalTime(std::string_view text) {
  static const std::regex pattern(R"(^(\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,9}))?)?$)");
  std::cmatch m;
  if (!std::regex_match(text.begin(), text.end(), m, pattern)) return std::nullopt;
  LocalTime time;
  time.hour = std::stoi(m[1].str());
  time.minute = std::stoi(m[2].str());
  if (m[3].matched) time.second = std::stoi(m[3].str());
  if (m[4].matched) {
    std::string fraction = m[4].str();
    fraction.resize(9, '0');
    time.nano = std::stoi(fraction);
  }
  if (time.hour > 23 || time.minute > 59 || time.second > 59) return std::nullopt;
  return time;
}

std::optional<LocalDateTime> parseLocalDateTime(std::string_view text) {
  auto t = text.find('T');
  if (t == std::string_view::npos) return std::nullopt;
  auto date = parseLocalDate(text.substr(0, t));
  auto time = parseLocalTime(text.substr(t + 1));
  if (!date || !time) return std::nullopt;
  return LocalDateTime{*date, *time};
}

std::optional<std::int32_t> parseOffset(std::string_view text) {
  if (text == "Z") return 0;
  static const std::regex pattern(R"(^([+-])(\d{2}):(\d{2})$)");
  std::cmatch m;
  if (!std::regex_match(text.begin(), text.end(), m, pattern)) return std::nullopt;
  int hours = std::stoi(m[2].str()), minutes = std::stoi(m[3].str());
  if (hours > 18 || minutes > 59) return std::nullopt;
  int seconds = hours * 3600 + minutes * 60;
  return m[1].str() == "-" ? -seconds : seconds;
}

std::size_t offsetStart(std::string_view text) {
  auto t = text.find('T');
  if (t == std::string_view::npos) return std::string_view::npos;
  auto pos = text.find_first_of("Z+-", t);
  return pos;
}

// --- URI references (RFC 3986), with the characters beyond US-ASCII of RFC 3987 -------------------------------

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isUnreserved(char c) { return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool isSubDelim(char c) { return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos; }

// ucschar of RFC 3987: allowed wherever an unreserved character is (host, user information, path, query,
// fragment). Left out are the controls U+0080-9F, the surrogates, the private-use and the non-characters.
bool isUcsChar(char32_t c) {
  if (c >= 0xA0 && c <= 0xD7FF) return true;
  if ((c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFEF)) return true;
  if (c < 0x10000 || c >= 0xF0000 || (c & 0xFFFF) > 0xFFFD) return false;
  return c < 0xE0000 || c >= 0xE1000;
}

// iprivate of RFC 3987: the private-use characters, allowed in the query only.
bool isPrivateUse(char32_t c) {
  return (c >= 0xE000 && c <= 0xF8FF) || (c >= 0xF0000 && c <= 0xFFFFD) || (c >= 0x100000 && c <= 0x10FFFD);
}

enum class Beyond { Ucs, UcsAndPrivate };

// Every character of `text` is unreserved, a sub-delimiter, one of `extra`, a "%" with two hex digits, or a
// UTF-8 character of the kind `beyond` allows. Bytes that are not UTF-8 are never part of a reference, nor is a
// bidirectional control (RFC 3987, section 4.1): it would show the address in another order than it has.
bool onlyOf(std::string_view text, std::string_view extra, Beyond beyond = Beyond::Ucs) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      auto decoded = norix::commons::decodeUtf8(text, i);
      if (!decoded) return false;
      bool allowed = (isUcsChar(decoded->codePoint) && !norix::commons::isBidiControl(decoded->codePoint)) ||
                     (beyond == Beyond::UcsAndPrivate && isPrivateUse(decoded->codePoint));
      if (!allowed) return false;
      i += decoded->length - 1;
    } else if (c == '%') {
      if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2])) return false;
      i += 2;
    } else if (!isUnreserved(c) && !isSubDelim(c) && extra.find(c) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

bool isAllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c); });
}

// dec-octet "." dec-octet "." dec-octet "." dec-octet, each 0 to 255 without leading zeros.
bool isIpv4Address(std::string_view text) {
  for (int part = 0; part < 4; ++part) {
    std::size_t end = part < 3 ? text.find('.') : text.size();
    if (end == std::string_view::npos) return false;
    std::string_view octet = text.substr(0, end);
    if (octet.empty() || octet.size() > 3 || !isAllDigits(octet) || (octet.size() > 1 && octet[0] == '0')) return false;
    if (std::stoi(std::string(octet)) > 255) return false;
    text.remove_prefix(part < 3 ? end + 1 : end);
  }
  return text.empty();
}

// Groups of one to four hex digits separated by ":", of which the last two may be an IPv4 address; one "::"
// stands for one or more groups of zeros. Eight groups in all.
bool isIpv6Address(std::string_view text) {
  auto groupsOf = [](std::string_view part, bool mayEndInIpv4, int& count) {
    if (part.empty()) return true;
    for (;;) {
      std::size_t colon = part.find(':');
      std::string_view group = part.substr(0, colon);
      if (colon == std::string_view::npos && mayEndInIpv4 && group.find('.') != std::string_view::npos) {
        if (!isIpv4Address(group)) return false;
        count += 2;
        return true;
      }
      if (group.empty() || group.size() > 4 ||
          !std::all_of(group.begin(), group.end(), [](char c) { return isHexDigit(c); }))
        return false;
      ++count;
      if (colon == std::string_view::npos) return true;
      part.remove_prefix(colon + 1);
    }
  };
  int count = 0;
  std::size_t gap = text.find("::");
  if (gap == std::string_view::npos) return groupsOf(text, true, count) && count == 8;
  std::string_view before = text.substr(0, gap), after = text.substr(gap + 2);
  if (after.find("::") != std::string_view::npos) return false;
  return groupsOf(before, false, count) && groupsOf(after, true, count) && count <= 7;
}

// authority = [ userinfo "@" ] host [ ":" port ], the host a registered name (a dotted IPv4 address is one
// too) or an IPv6 address in brackets, the port digits only. `needsHost`: the scheme allows no empty host.
bool isAuthority(std::string_view authority, bool needsHost) {
  if (std::size_t at = authority.find('@'); at != std::string_view::npos) {
    if (!onlyOf(authority.substr(0, at), ":")) return false;
    authority.remove_prefix(at + 1);
  }
  std::string_view port;
  if (authority.starts_with('[')) {
    std::size_t close = authority.find(']');
    if (close == std::string_view::npos || !isIpv6Address(authority.substr(1, close - 1))) return false;
    std::string_view rest = authority.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return false;
    if (!rest.empty()) port = rest.substr(1);
  } else {
    std::size_t colon = authority.find(':');
    if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    std::string_view host = authority.substr(0, colon);
    if (!onlyOf(host, "") || (needsHost && host.empty())) return false;
  }
  return isAllDigits(port);
}

// URI-reference = [ scheme ":" ] [ "//" authority ] path [ "?" query ] [ "#" fragment ], every part of its
// own characters; scheme, port and IP literals stay ASCII. A colon before the first "/", "?" or "#" always
// ends a scheme: a relative reference cannot have one in its first segment. An http or https address must
// name its host (RFC 9110, section 4.2) in an authority: the transport would otherwise take a host from the
// path, and the session would be kept under an address that names none.
bool isUriReference(std::string_view text) {
  std::string scheme;
  std::size_t end = text.find_first_of(":/?#");
  if (end != std::string_view::npos && text[end] == ':') {
    scheme = std::string(text.substr(0, end));
    if (scheme.empty() || !isAlpha(scheme[0])) return false;
    for (char c : scheme)
      if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return false;
    scheme = norix::commons::toLowerAscii(scheme);
    text.remove_prefix(end + 1);
  }
  bool web = scheme == "http" || scheme == "https";
  if (web && !text.starts_with("//")) return false;
  if (text.starts_with("//")) {
    text.remove_prefix(2);
    end = std::min(text.find_first_of("/?#"), text.size());
    if (!isAuthority(text.substr(0, end), web)) return false;
    text.remove_prefix(end);
  }
  end = std::min(text.find_first_of("?#"), text.size());
  if (!onlyOf(text.substr(0, end), ":@/")) return false;
  text.remove_prefix(end);
  if (text.starts_with('?')) {
    end = std::min(text.find('#'), text.size());
    if (!onlyOf(text.substr(1, end - 1), ":@/?", Beyond::UcsAndPrivate)) return false;
    text.remove_prefix(end);
  }
  return text.empty() || onlyOf(text.substr(1), ":@/?");
}

// The host of an http or https address is looked up by its A-label form (norix/commons/Idna.h): one without it
// could never be reached.
bool hasReachableHost(const Uri& uri) {
  std::string scheme = uri.scheme();
  if (scheme != "http" && scheme != "https") return true;
  return norix::commons::toALabelHost(uri.host()).ok();
}

}  // namespace

template <>
std::string OrvaneCLITypeConverter::convert<std::string>(std::string_view, std::string_view value) {
  return std::string(value);
}

template <>
std::int32_t OrvaneCLITypeConverter::convert<std::int32_t>(std::string_view option, std::string_view value) {
  std::int32_t out = 0;
  if (!parseDecimal(value, out)) invalid(option, value, "integer");
  return out;
}

template <>
std::int64_t OrvaneCLITypeConverter::convert<std::int64_t>(std::string_view option, std::string_view value) {
  std::int64_t out = 0;
  if (!parseDecimal(value, out)) invalid(option, value, "integer");
  return out;
}

template <>
bool OrvaneCLITypeConverter::convert<bool>(std::string_view option, std::string_view value) {
  std::string lower = norix::commons::toLowerAscii(value);
  if (lower == "true") return true;
  if (lower == "false") return false;
  invalid(option, value, "boolean (true or false)");
}

template <>
Uuid OrvaneCLITypeConverter::convert<Uuid>(std::string_view option, std::string_view value) {
  auto uuid = Uuid::tryParse(value);
  if (!uuid) invalid(option, value, "UUID");
  return *uuid;
}

template <>
Uri OrvaneCLITypeConverter::convert<Uri>(std::string_view option, std::string_view value) {
  // Checked as a whole, so that an address that could never be reached is refused before anything is
  // done or stored with it.
  auto uri = isUriReference(value) ? Uri::tryParse(value) : std::nullopt;
  if (!uri || !hasReachableHost(*uri)) invalid(option, value, "URI");
  return *uri;
}

template <>
std::filesystem::path OrvaneCLITypeConverter::convert<std::filesystem::path>(std::string_view option,
                                                                             std::string_view value) {
  // Any word is a path of this file system except one holding a NUL, which no word can; relative stays relative.
  if (value.find('\0') != std::string_view::npos) invalid(option, value, "path");
  return std::filesystem::path(std::string(value));
}

template <>
LocalDate OrvaneCLITypeConverter::convert<LocalDate>(std::string_view option, std::string_view value) {
  auto date = parseLocalDate(value);
  if (!date) invalid(option, value, "date (yyyy-MM-dd)");
  return *date;
}

template <>
LocalTime OrvaneCLITypeConverter::convert<LocalTime>(std::string_view option, std::string_view value) {
  auto time = parseLocalTime(value);
  if (!time) invalid(option, value, "time (HH:mm[:ss[.fraction]])");
  return *time;
}

template <>
LocalDateTime OrvaneCLITypeConverter::convert<LocalDateTime>(std::string_view option, std::string_view value) {
  auto dateTime = parseLocalDateTime(value);
  if (!dateTime) invalid(option, value, "date and time (yyyy-MM-ddTHH:mm[:ss[.fraction]])");
  return *dateTime;
}

template <>
Instant OrvaneCLITypeConverter::convert<Instant>(std::string_view option, std::string_view value) {
  auto pos = offsetStart(value);
  if (pos == std::string_view::npos) invalid(option, value, "instant");
  auto local = parseLocalDateTime(value.substr(0, pos));
  auto offset = parseOffset(value.substr(pos));
  if (!local || !offset) invalid(option, value, "instant");
  std::int64_t seconds = std::int64_t{date::sys_days(local->date).time_since_epoch().count()} * 86400 +
                         local->time.hour * 3600 + local->time.minute * 60 + local->time.second - *offset;
  if (seconds < Instant::MIN_SECOND || seconds > Instant::MAX_SECOND) invalid(option, value, "instant");
  return Instant::ofEpochSecond(seconds, local->time.nano);
}

template <>
ZonedDateTime OrvaneCLITypeConverter::convert<ZonedDateTime>(std::string_view option, std::string_view value) {
  std::string_view rest = value;
  std::optional<std::string> zone;
  if (auto open = rest.find('['); open != std::string_view::npos) {
    if (rest.back() != ']' || open + 2 > rest.size() - 1) invalid(option, value, "zoned date and time");
    zone = std::string(rest.substr(open + 1, rest.size() - open - 2));
    rest = rest.substr(0, open);
  }
  auto pos = offsetStart(rest);
  if (pos == std::string_view::npos) invalid(option, value, "zoned date and time");
  auto local = parseLocalDateTime(rest.substr(0, pos));
  auto offset = parseOffset(rest.substr(pos));
  if (!local || !offset) invalid(option, value, "zoned date and time");
  return ZonedDateTime{*local, *offset, zone};
}

std::string OrvaneCLITypeConverter::convertEnum(std::string_view option, std::string_view value,
                                                const std::vector<std::string>& constants) {
  for (const auto& c : constants)
    if (c == value) return c;
  std::string upper = norix::commons::toUpperAscii(value);
  for (const auto& c : constants)
    if (c == upper) return c;
  std::string names;
  for (const auto& c : constants) names += (names.empty() ? "" : ", ") + c;
  throw parser::ParseException("Invalid value for option '" + std::string(option) + "': '" + std::string(value) +
                               "' is not one of " + names);
}

template <>
std::string_view OrvaneCLITypeConverter::typeName<std::string>() {
  return "text";
}
template <>
std::string_view OrvaneCLITypeConverter::typeName<std::int32_t>() {
  return "integer";
}
template <>
std::string_view OrvaneCLITypeConverter::typeName<std::int64_t>() {
  return "integer";
}
template <>
std::string_view OrvaneCLITypeConverter::typeName<bool>() {
  return "true|false";
}
template <>
std::string_view OrvaneCLITypeConverter::typeName<Uuid>() {
  return "uuid";
}
template <>
std::string_view OrvaneCLITypeConverter::typeName<Uri>() {
  return "uri";
}
template <>
std::string_view OrvaneCLITypeConverter::typeName<std::filesystem::path>() {
  return "path";
}
template <>
std::string_view OrvaneCLITypeConverter::typeName<LocalDate>() {
  return "yyyy-mm-dd";
}
template <>
std::string_view OrvaneCLITypeConverter::typeName<LocalTime>() {
  return "HH:mm[:ss]";
}
template <>
std::string_view OrvaneCLITypeConverter::typeName<LocalDateTime>() {
  return "yyyy-mm-ddTHH:mm[:ss]";
}
template <>
std::string_view OrvaneCLITypeConverter::typeName<Instant>() {
  return "instant";
}
template <>
std::string_view OrvaneCLITypeConverter::typeName<ZonedDateTime>() {
  return "zoned date-time";
}

}  // namespace orvane::cli::types
