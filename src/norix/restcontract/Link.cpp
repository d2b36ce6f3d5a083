#include "norix/restcontract/Link.h"

#include <charconv>
#include <regex>

namespace orvane::norix::restcontract {

Link Link::self(std::int64_t id, Uri href) { return build(id, std::string(SELF), std::move(href)); }

Link Link::build(std::int64_t id, std::string rel, Uri href) {
  Link link;
  link.m_id = id;
  link.m_rel = std::move(rel);
  link.m_href = std::move(href);
  return link;
}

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

std::size_t Link::hashCode() const {
  std::size_t h = m_id ? std::hash<std::int64_t>{}(*m_id) : 0;
  h = h * 31 + (m_rel ? std::hash<std::string>{}(*m_rel) : 0);
  h = h * 31 + (m_href ? std::hash<std::string>{}(m_href->str()) : 0);
  return h;
}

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

std::optional<Link> Link::parseString(std::string_view text) {
  static const std::regex pattern(R"rx(rel="\S+"|id="\S+"|href="\S+")rx", std::regex::icase);
  std::optional<std::int64_t> id;
  std::optional<std::string> rel;
  std::optional<Uri> href;
  std::string input(text);
  auto strip = [](std::string match, std::string_view attribute) {
    std::string prefix = std::string(attribute) + "=\"";
    for (std::size_t pos; (pos = match.find(prefix)) != std::string::npos;) match.erase(pos, prefix.size());
    std::erase(match, '"');
    return match;
  };
  for (std::sregex_iterator it(input.begin(), input.end(), pattern), end; it != end; ++it) {
    std::string match = it->str();
    if (match.starts_with("id")) {
      std::string value = strip(match, "id");
      std::int64_t parsed = 0;
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
      if (ec != std::errc() || ptr != value.data() + value.size() || value.empty())
        throw commons::NumberFormatException("For input string: \"" + value + "\"");
      id = parsed;
    } else if (match.starts_with("rel")) {
      rel = strip(match, "rel");
    } else if (match.starts_with("href")) {
      href = Uri::parse(strip(match, "href"));
    }
  }
  if (rel && href && id && *id >= 0) return build(*id, *rel, *href);
  return std::nullopt;
}

}  // namespace orvane::norix::restcontract
