#include "servicecontract/model/identity/AccountAttributeDefinition.h"

#include <algorithm>
#include <string_view>

#include "norix/commons/Utf8.h"

namespace orvane::servicecontract::model::identity {

namespace {

// The names are ordered by UTF-16 code units, the text form of the server (UTF-8 byte order differs from it
// above U+FFFF). A byte that is not valid UTF-8 stands for itself.
int compareUtf16(std::string_view a, std::string_view b) {
  auto ua = norix::commons::toUtf16(a, norix::commons::Malformed::AsByte);
  auto ub = norix::commons::toUtf16(b, norix::commons::Malformed::AsByte);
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
  if (!m_name || !other.m_name)
    return static_cast<int>(m_name.has_value()) - static_cast<int>(other.m_name.has_value());
  return compareUtf16(*m_name, *other.m_name);
}

}  // namespace orvane::servicecontract::model::identity
