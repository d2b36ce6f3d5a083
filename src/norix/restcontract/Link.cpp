/*
 * Creates links, copies them under another relation, compares them, and turns them into text and
 * back. `toString` writes rel, id and href; `parseString` finds these three again in a single
 * scan, with `attributeValue` stripping the syntax and `parseLong` checking the number. Equality,
 * hash and text form all leave out the type text, so a round trip loses it.
 */
#include "norix/restcontract/Link.h"

#include <charconv>

#include "norix/commons/Text.h"

namespace orvane::norix::restcontract {

Link Link::self(std::int64_t id, Uri href) { return build(id, std::string(SELF), std::move(href)); }

Link Link::build(std::int64_t id, std::string rel, Uri href) {
  Link link;
  link.m_id = id;
  link.m_rel = std::move(rel);
  link.m_href = std::move(href);
  return link;
}

// The relation stays absent, so a look-up by relation cannot find this link; `as` gives a copy
// that has one.
Link Link::build(std::int64_t id, Uri href) {
  Link link;
  link.m_id = id;
  link.m_href = std::move(href);
  return link;
}

Link Link::as(std::string rel) const {
  Link link;
  link.m_id = m_id;
  link.m_rel = std::move(rel);
  link.m_href = m_href;
  return link;
}

bool Link::equals(const Record& other) const {
  auto* link = dynamic_cast<const Link*>(&other);
  return link && *this == *link;
}

// Must use no member that operator== ignores, or equal links could get different hashes.
std::size_t Link::hashCode() const {
  std::size_t h = m_id ? std::hash<std::int64_t>{}(*m_id) : 0;
  h = h * 31 + (m_rel ? std::hash<std::string>{}(*m_rel) : 0);
  h = h * 31 + (m_href ? std::hash<std::string>{}(m_href->str()) : 0);
  return h;
}

// An absent member is written as null. Read back, that becomes the relation text "null", whereas a
// null id makes `parseLong` throw.
std::string Link::toString() const {
  std::string out = "<link rel=\"";
  out += m_rel ? *m_rel : "null";
  out += "\" id=\"";
  out += m_id ? std::to_string(*m_id) : "null";
  out += "\" href=\"";
  out += m_href ? m_href->str() : "null";
  out += "\" />";
  return out;
}

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool startsWithIgnoreCase(std::string_view text, std::size_t at, std::string_view prefix) {
  return at <= text.size() && commons::equalsIgnoreCase(text.substr(at, prefix.size()), prefix);
}

// Every occurrence of `name="` removed, then every remaining double quote.
std::string attributeValue(std::string_view match, std::string_view name) {
  // The greedy match may span inner quotes: rel="self"id="7" with no blank between is one match
  // and yields selfid=7.
  std::string value(match);
  std::string prefix = std::string(name) + "=\"";
  for (std::size_t pos; (pos = value.find(prefix)) != std::string::npos;) value.erase(pos, prefix.size());
  std::erase(value, '"');
  return value;
}

std::int64_t parseLong(const std::string& text) {
  std::string_view digits(text);
  // from_chars takes a minus but no plus: "+7" is read as 7, while "+-7" keeps its plus and fails.
  if (digits.starts_with('+') && digits.size() > 1 && digits[1] != '-') digits.remove_prefix(1);
  std::int64_t value = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check rejects trailing characters, as in "12a"; `ec` reports overflow.
  if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size())
    throw commons::NumberFormatException("For input string: \"" + text + "\"");
  return value;
}
}  // namespace

// Scans for rel="\S+" | id="\S+" | href="\S+" (attribute names in any case, the run of non-blank characters taken
// greedily up to its last double quote), left to right, as a regular-expression search would. Written by hand
// because the standard regex engine recurses per character and long input would exhaust the stack.
std::optional<Link> Link::parseString(std::string_view text) {
  static constexpr std::string_view kAttributes[] = {"rel", "id", "href"};
  std::optional<std::int64_t> id;
  std::optional<std::string> rel;
  std::optional<Uri> href;
  std::size_t i = 0;
  while (i < text.size()) {
    std::optional<std::string_view> match;
    for (std::string_view attribute : kAttributes) {
      std::string prefix = std::string(attribute) + "=\"";
      if (!startsWithIgnoreCase(text, i, prefix)) continue;
      std::size_t valueStart = i + prefix.size();
      std::size_t runEnd = valueStart;
      while (runEnd < text.size() && !isSpace(text[runEnd])) ++runEnd;
      // Backs up to just past the last quote, requiring at least one character of value. For
      // id="7" at 0, valueStart is 4 and quote 6, so six characters match; id="" stops at 5 and is
      // no match.
      std::size_t quote = runEnd;
      while (quote > valueStart + 1 && text[quote - 1] != '"') --quote;
      if (quote > valueStart + 1) match = text.substr(i, quote - i);  // ends with the quote at quote - 1
      break;
    }
    if (!match) {
      ++i;
      continue;
    }
    i += match->size();
    if (match->starts_with("id"))
      id = parseLong(attributeValue(*match, "id"));
    else if (match->starts_with("rel"))
      rel = attributeValue(*match, "rel");
    else if (match->starts_with("href"))
      href = Uri::parse(attributeValue(*match, "href"));
  }
  // A repeated attribute has overwritten the earlier value by now; a negative id counts as no
  // link.
  if (rel && href && id && *id >= 0) return build(*id, *rel, *href);
  return std::nullopt;
}

}  // namespace orvane::norix::restcontract
