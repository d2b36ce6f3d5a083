#pragma once
// The short summary of an account directory with its status report.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/directory/AccountDirectoryStatusReport.h"
#include "servicecontract/model/directory/AccountDirectoryType.h"

namespace orvane::servicecontract::model::directory {

class AccountDirectory;

using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_AccountDirectorySummary(F)                           \
  F(get, Name, name, ORVANE_ABSENT, Text)                                  \
  F(is, UsernameCustomizable, usernameCustomizable, false, bool)           \
  F(get, Status, status, ORVANE_ABSENT, Ref<AccountDirectoryStatusReport>) \
  F(get, Type, type, ORVANE_ABSENT, Opt<AccountDirectoryType>)             \
  F(get, FullyResolvedIssuer, fullyResolvedIssuer, ORVANE_ABSENT, Text)    \
  F(get, DomainRestriction, domainRestriction, ORVANE_ABSENT, Text)

class AccountDirectorySummary : public norix::restcontract::Linkable {
  ORVANE_RECORD(AccountDirectorySummary, norix::restcontract::Linkable, "directory.AccountDirectorySummary",
                ORVANE_FIELDS_AccountDirectorySummary)

 public:
  AccountDirectorySummary() = default;
  // Sums up a directory of any kind: its "self" link (required), name, usernameCustomizable and type, the given
  // status, and for a directory of type OIDC (which must be an OIDCDirectory) its resolved issuer and main
  // domain restriction.
  AccountDirectorySummary(const AccountDirectory* directory, Ref<AccountDirectoryStatusReport> status);

  std::optional<std::string> toOmschrijving() const override { return getName(); }
};

}  // namespace orvane::servicecontract::model::directory
