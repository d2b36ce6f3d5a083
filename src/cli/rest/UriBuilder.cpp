/*
 * Turns text into addresses that hold only ASCII and puts request addresses together from a base,
 * path parts and query parameters. The encoders differ in which characters they keep, and each
 * escapes the rest byte by byte. The builder splits its base once, into prefix, path and query,
 * then grows path and parameters separately, so path parts and parameters may be added in any
 * relative order before they are joined. Mapping the host to its A-label is a separate step on a
 * finished address.
 */
#include "cli/rest/UriBuilder.h"

#include <algorithm>
#include <cctype>

#include "norix/commons/Idna.h"
#include "norix/commons/Text.h"

namespace orvane::cli::rest {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool isUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Writes one byte as "%" and two upper-case hex digits, high half first: 0xE4 gives "%E4". A
// character of several UTF-8 bytes becomes several escapes, so "ä" (C3 A4) gives "%C3%A4".
void appendEscape(std::string& out, unsigned char c) {
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 0x0f];
}

// Encodes every byte that `keep` does not accept; a '%' that starts a valid escape is kept when asked.
template <class Keep>
std::string encode(std::string_view text, Keep keep, bool keepEscapes) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    // With escapes kept, "a%20b" passes unchanged, while the "%" of "50%" or "%zz" starts no
    // escape and becomes "%25". The length test keeps both look-aheads inside the text.
    if (c == '%' && keepEscapes && i + 2 < text.size() && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2])) {
      out += text.substr(i, 3);
      i += 2;
    } else if (c < 0x80 && keep(c)) {
      out += static_cast<char>(c);
    } else {
      appendEscape(out, c);
    }
  }
  return out;
}

// "/" is accepted, so one part may span several segments; "?" and "#" are not, as they would end
// the path.
bool isPathChar(unsigned char c) {
  static constexpr std::string_view subDelims = "!$&'()*+,;=:@/";
  return isUnreserved(c) || subDelims.find(static_cast<char>(c)) != std::string_view::npos;
}

// "&", "=" and "+" are left out because they separate or stand for something else inside a query.
bool isQueryChar(unsigned char c) {
  static constexpr std::string_view allowed = "!$'()*,;:@/?";
  return isUnreserved(c) || allowed.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

// ASCII stays untouched, "%" and blanks included, so a second pass changes nothing.
std::string toAsciiUri(std::string_view uri) {
  std::string out;
  out.reserve(uri.size());
  for (char ch : uri) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 0x80)
      appendEscape(out, c);
    else
      out += ch;
  }
  return out;
}

std::string toALabelUri(std::string_view uri) {
  std::size_t scheme = uri.find_first_of(":/?#");
  if (scheme == std::string_view::npos || uri[scheme] != ':' || uri.substr(scheme + 1, 2) != "//")
    return std::string(uri);
  std::size_t start = scheme + 3;
  std::size_t end = std::min(uri.find_first_of("/?#", start), uri.size());
  std::string_view authority = uri.substr(start, end - start);
  // The last "@" ends the user information, so an earlier one stays part of it.
  std::size_t at = authority.rfind('@');
  std::size_t hostStart = at == std::string_view::npos ? 0 : at + 1;
  std::string_view rest = authority.substr(hostStart);
  // An IP literal's colons are its own; a name's first colon starts the port.
  std::size_t hostLength = rest.starts_with('[') ? std::min(rest.find(']'), rest.size() - 1) + 1 : rest.find(':');
  std::string_view host = rest.substr(0, hostLength);
  auto mapped = norix::commons::toALabelHost(host);
  if (!mapped.ok()) throw hostWithoutALabel(host, mapped.refusal);
  std::string out(uri.substr(0, start + hostStart));
  out += mapped.host;
  out += uri.substr(start + hostStart + host.size());
  return out;
}

norix::commons::ProcessingException hostWithoutALabel(std::string_view host, std::string_view refusal) {
  return norix::commons::ProcessingException("The host " + norix::commons::ServerText(host) +
                                             " has no IDNA A-label form (" + std::string(refusal) +
                                             "); nothing was sent to it.");
}

// Escapes are not kept here: the text is taken as raw, so "%20" becomes "%2520" and decodes back
// to "%20".
std::string encodeQueryComponent(std::string_view text) { return encode(text, isQueryChar, false); }

std::string encodeFormComponent(std::string_view text) {
  std::string out;
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (c == ' ')
      out += '+';
    else if (c < 0x80 && (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '*'))
      out += ch;
    else
      appendEscape(out, c);
  }
  return out;
}

UriBuilder::UriBuilder(std::string_view base) {
  std::string ascii = toAsciiUri(base);
  // Split off a fragment (dropped) and a query (kept), then scheme and authority from the path.
  if (auto hash = ascii.find('#'); hash != std::string::npos) ascii.erase(hash);
  // The fragment must be gone by now, or a "?" inside it would pass for the start of a query. The
  // query goes before the search for "://", which it may contain itself.
  if (auto question = ascii.find('?'); question != std::string::npos) {
    query_ = ascii.substr(question + 1);
    ascii.erase(question);
  }
  // A base without "://" leaves the prefix empty and counts as path from its first character.
  std::size_t pathStart = 0;
  if (auto scheme = ascii.find("://"); scheme != std::string::npos) {
    pathStart = ascii.find('/', scheme + 3);
    if (pathStart == std::string::npos) pathStart = ascii.size();
  }
  prefix_ = ascii.substr(0, pathStart);
  path_ = ascii.substr(pathStart);
}

// An empty part adds nothing, not even a "/". "/a/" with "/b", "/a" with "b" and "/a" with "/b"
// all give "/a/b".
UriBuilder& UriBuilder::path(std::string_view part) {
  std::string encoded = encode(part, isPathChar, true);
  if (encoded.empty()) return *this;
  bool endsWithSlash = !path_.empty() && path_.back() == '/';
  bool startsWithSlash = encoded.front() == '/';
  if (endsWithSlash && startsWithSlash)
    path_ += encoded.substr(1);
  else if (!endsWithSlash && !startsWithSlash)
    path_ += "/" + encoded;
  else
    path_ += encoded;
  return *this;
}

UriBuilder& UriBuilder::queryParam(std::string_view name, std::string_view value) {
  params_.emplace_back(encodeQueryComponent(name), encodeQueryComponent(value));
  return *this;
}

// The base's own query comes first: "?a=1" with the parameter b=2 ends in "?a=1&b=2". Without
// either, no "?" is written.
std::string UriBuilder::build() const {
  std::string out = prefix_ + path_;
  std::string query = query_;
  for (const auto& [name, value] : params_) {
    if (!query.empty()) query += '&';
    query += name + "=" + value;
  }
  if (!query.empty()) out += "?" + query;
  return out;
}

}  // namespace orvane::cli::rest
