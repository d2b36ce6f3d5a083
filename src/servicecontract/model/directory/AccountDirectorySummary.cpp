/*
 * Fills a summary from a directory and a status report, and looks at the concrete class of the
 * directory only when its type is OIDC.
 */
#include "servicecontract/model/directory/AccountDirectorySummary.h"

#include <utility>

#include "servicecontract/model/PrimerSupport.h"
#include "servicecontract/model/directory/AccountDirectory.h"
#include "servicecontract/model/directory/OIDCDirectory.h"

namespace orvane::servicecontract::model::directory {

AccountDirectorySummary::AccountDirectorySummary(const AccountDirectory* directory,
                                                 Ref<AccountDirectoryStatusReport> status) {
  // Must come first, since every later step but the status reads through d.
  const AccountDirectory& d = requireReferenceSource(directory, "AccountDirectorySummary");
  setLink(requireSelfLink(d, "AccountDirectorySummary"));
  setName(d.getName());
  setUsernameCustomizable(d.isUsernameCustomizable());
  setType(d.getType());
  // Stored as given, without a check here, so an absent report stays absent.
  setStatus(std::move(status));
  // The type member decides, not the record's kind.
  if (d.getType() == AccountDirectoryType::OIDC) {
    // A record that claims type OIDC but is of another class throws, rather than giving a summary
    // without issuer. An OIDCDirectory whose type is absent or different never gets here.
    const auto* oidc = dynamic_cast<const OIDCDirectory*>(&d);
    if (!oidc) throw norix::commons::ClassCastException("A directory of type OIDC must be an OpenID Connect directory");
    setFullyResolvedIssuer(oidc->getFullyResolvedIssuer());
    setDomainRestriction(oidc->getMainDomainRestriction());
  }
}

}  // namespace orvane::servicecontract::model::directory
