/*
 * Builds new OpenID Connect directories and picks the main domain out of a restriction, which
 * AccountDirectorySummary takes over as its own restriction.
 */
#include "servicecontract/model/directory/OIDCDirectory.h"

#include <memory>
#include <string_view>
#include <utility>

namespace orvane::servicecontract::model::directory {

Ref<OIDCDirectory> OIDCDirectory::createDefault(Ref<OrganizationalUnitPrimer> baseOrganizationalUnit) {
  auto directory = std::make_shared<OIDCDirectory>();
  directory->applyNewDirectorySettings(std::move(baseOrganizationalUnit), AccountDirectoryType::OIDC);
  directory->setVendor(OIDCVendor::GENERIC);
  // Needed because the field starts false in a bare record.
  directory->setSendLoginHint(true);
  return directory;
}

std::optional<std::string> OIDCDirectory::getMainDomainRestriction() const {
  const Text& restriction = getDomainRestriction();
  // The presence test has to precede the dereference; absent and empty give the same result.
  if (!restriction || restriction->empty()) return std::nullopt;
  std::string_view text = *restriction;
  // A restriction of blanks only names no domain at all.
  if (text.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
  // For "a.org b.org" find gives 5, so first is "a.org"; without a blank it gives npos and substr
  // takes the whole text.
  std::string_view first = text.substr(0, text.find(' '));
  // Only blanks split the text, so other whitespace can be left at an edge. With a tab and a blank
  // after "a.org", first has length 6 and end drops to 5, which removes the tab.
  std::size_t begin = 0;
  std::size_t end = first.size();
  while (begin < end && static_cast<unsigned char>(first[begin]) <= 0x20) ++begin;
  while (end > begin && static_cast<unsigned char>(first[end - 1]) <= 0x20) --end;
  return std::string(first.substr(begin, end - begin));
}

}  // namespace orvane::servicecontract::model::directory
