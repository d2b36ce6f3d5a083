#include "servicecontract/model/identity/AccountAttributeDefinition.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace orvane::servicecontract::model::identity {

namespace {

// The names are ordered by UTF-16 code units, the text form of the server. UTF-8 byte order equals code point
// order, which differs from that for characters above U+FFFF, so the text is decoded here; no library at hand
// offers a plain UTF-8 to UTF-16 decoder without deprecated facets. A byte that is not valid UTF-8 stands for
// itself.
std::vector<std::uint16_t> utf16Units(std::string_view text) {
  std::vector<std::uint16_t> out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    auto b0 = static_cast<unsigned char>(text[i]);
    std::uint32_t cp = b0;
    std::size_t len = 1;
    if (b0 >= 0xC0 && b0 < 0xE0)
      len = 2, cp = b0 & 0x1F;
    else if (b0 >= 0xE0 && b0 < 0xF0)
      len = 3, cp = b0 & 0x0F;
    else if (b0 >= 0xF0 && b0 < 0xF8)
      len = 4, cp = b0 & 0x07;
    bool valid = len > 1 && i + len <= text.size();
    for (std::size_t k = 1; valid && k < len; ++k) {
      auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80)
        valid = false;
      else
        cp = (cp << 6) | (b & 0x3F);
    }
    if (!valid) {
      out.push_back(b0);
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<std::uint16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<std::uint16_t>(cp));
    }
    i += len;
  }
  return out;
}

int compareUtf16(std::string_view a, std::string_view b) {
  auto ua = utf16Units(a);
  auto ub = utf16Units(b);
  std::size_t n = std::min(ua.size(), ub.size());
  for (std::size_t i = 0; i < n; ++i)
    if (ua[i] != ub[i]) return static_cast<int>(ua[i]) - static_cast<int>(ub[i]);
  return static_cast<int>(ua.size()) - static_cast<int>(ub.size());
}

}  // namespace

std::optional<std::string> AccountAttributeDefinition::toOmschrijving() const {
  if (!m_systemDefinition) return std::nullopt;
  if (*m_systemDefinition == AccountAttributeSystemDefinition::CUSTOM) return m_name;
  return std::string(norix::marshalling::enumName(*m_systemDefinition));
}

int AccountAttributeDefinition::compareTo(const AccountAttributeDefinition& other) const {
  // An absent member comes before every present one, so incomplete definitions still sort.
  if (m_systemDefinition != other.m_systemDefinition) {
    if (!m_systemDefinition) return -1;
    if (!other.m_systemDefinition) return 1;
    return static_cast<int>(*m_systemDefinition) < static_cast<int>(*other.m_systemDefinition) ? -1 : 1;
  }
  if (!m_name || !other.m_name) return static_cast<int>(m_name.has_value()) - static_cast<int>(other.m_name.has_value());
  return compareUtf16(*m_name, *other.m_name);
}

}  // namespace orvane::servicecontract::model::identity
