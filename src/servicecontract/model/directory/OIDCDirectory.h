#pragma once
// An account directory that takes its accounts from an OpenID Connect provider.
#include <optional>
#include <string>

#include "servicecontract/model/directory/AccountDirectory.h"
#include "servicecontract/model/directory/OIDCVendor.h"
#include "servicecontract/model/misc/AttributeCustomization.h"
#include "servicecontract/model/misc/AttributesCustomizable.h"

namespace orvane::servicecontract::model::directory {

using norix::marshalling::List;
using norix::marshalling::Text;

#define ORVANE_FIELDS_OIDCDirectory(F)                                  \
  F(get, Issuer, issuer, ORVANE_ABSENT, Text)                           \
  F(get, ClientId, clientId, ORVANE_ABSENT, Text)                       \
  F(get, ClientSecret, clientSecret, ORVANE_ABSENT, Text)               \
  F(is, Enforces2fa, enforces2fa, false, bool)                          \
  F(get, Vendor, vendor, ORVANE_ABSENT, Opt<OIDCVendor>)                \
  F(get, DomainRestriction, domainRestriction, ORVANE_ABSENT, Text)     \
  F(get, LogoutUrl, logoutUrl, ORVANE_ABSENT, Text)                     \
  F(get, AcrValues, acrValues, ORVANE_ABSENT, Text)                     \
  F(is, SendLoginHint, sendLoginHint, false, bool)                      \
  F(get, FullyResolvedIssuer, fullyResolvedIssuer, ORVANE_ABSENT, Text) \
  F(get, Attributes, attributes, ORVANE_EMPTY, List<Ref<misc::AttributeCustomization>>)

class OIDCDirectory : public AccountDirectory, public virtual misc::AttributesCustomizable {
  ORVANE_RECORD(OIDCDirectory, AccountDirectory, "directory.OIDCDirectory", ORVANE_FIELDS_OIDCDirectory)

 public:
  OIDCDirectory() = default;
  // A new OpenID Connect directory under the given unit: the settings of a new directory, the generic vendor
  // and login hints sent.
  static Ref<OIDCDirectory> createDefault(Ref<OrganizationalUnitPrimer> baseOrganizationalUnit);

  // The first of the blank-separated domains of the restriction, its edges trimmed; absent without a
  // restriction, or when the restriction holds nothing but blanks.
  std::optional<std::string> getMainDomainRestriction() const;
};

}  // namespace orvane::servicecontract::model::directory
