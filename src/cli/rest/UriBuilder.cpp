/*
 * Builds a request address from a base, path parts and query parameters, escaping each piece as it
 * is added. The constructor splits the base into prefix, path and query; path and queryParam
 * extend those pieces, and build joins them without changing the builder. Because everything is
 * stored encoded, build must not encode again. The free functions serve the same escaping to other
 * callers, with separate rules for queries and form bodies.
 */
#include "cli/rest/UriBuilder.h"

#include <cctype>

namespace orvane::cli::rest {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool isUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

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
    // Both digits must be present: "%2F" is copied as it stands, while "100%" becomes "100%25" and
    // a trailing "%4" becomes "%254".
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

bool isPathChar(unsigned char c) {
  static constexpr std::string_view subDelims = "!$&'()*+,;=:@/";
  return isUnreserved(c) || subDelims.find(static_cast<char>(c)) != std::string_view::npos;
}

// Leaves out '&', '=' and '+', so that a name or value cannot split or join pairs: "a&b=c" becomes
// "a%26b%3Dc".
bool isQueryChar(unsigned char c) {
  static constexpr std::string_view allowed = "!$'()*,;:@/?";
  return isUnreserved(c) || allowed.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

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

// The text is taken as raw, so a '%' is always escaped: "%41" becomes "%2541".
std::string encodeQueryComponent(std::string_view text) { return encode(text, isQueryChar, false); }

// Here a blank becomes '+', so a real plus has to be escaped: "a b+c" gives "a+b%2Bc".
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
  // Searched after the fragment is gone, so a '?' behind the '#' is not mistaken for a query.
  if (auto question = ascii.find('?'); question != std::string::npos) {
    query_ = ascii.substr(question + 1);
    ascii.erase(question);
  }
  std::size_t pathStart = 0;
  if (auto scheme = ascii.find("://"); scheme != std::string::npos) {
    pathStart = ascii.find('/', scheme + 3);
    if (pathStart == std::string::npos) pathStart = ascii.size();
  }
  prefix_ = ascii.substr(0, pathStart);
  path_ = ascii.substr(pathStart);
}

UriBuilder& UriBuilder::path(std::string_view part) {
  std::string encoded = encode(part, isPathChar, true);
  if (encoded.empty()) return *this;
  bool endsWithSlash = !path_.empty() && path_.back() == '/';
  bool startsWithSlash = encoded.front() == '/';
  // Exactly one slash joins the two: "/a/" and "/b" give "/a/b", as do "/a" and "b". An empty path
  // gains a leading slash.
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

std::string UriBuilder::build() const {
  std::string out = prefix_ + path_;
  std::string query = query_;
  for (const auto& [name, value] : params_) {
    // Parameters follow the base's own query: "x=1" with y and 2 gives "x=1&y=2". Repeated names
    // are all kept, in the order added.
    if (!query.empty()) query += '&';
    query += name + "=" + value;
  }
  if (!query.empty()) out += "?" + query;
  return out;
}

}  // namespace orvane::cli::rest
