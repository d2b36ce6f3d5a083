/*
 * Holds the few members that identify a directory, and is the base of AccountDirectory, so a full
 * directory can be used as a primer too. The same field list feeds the class here and the
 * definition in Records.cpp.
 */
#pragma once
// The reference form of an account directory.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/directory/AccountDirectoryType.h"

namespace orvane::servicecontract::model::directory {

using norix::marshalling::Opt;
using norix::marshalling::Text;

// A bare primer starts inactive but with account validity supported; applyNewDirectorySettings
// sets both to true.
#define ORVANE_FIELDS_AccountDirectoryPrimer(F)                \
  F(is, Active, active, false, bool)                           \
  F(get, Uuid, uuid, ORVANE_ABSENT, Text)                      \
  F(get, Name, name, ORVANE_ABSENT, Text)                      \
  F(get, Type, type, ORVANE_ABSENT, Opt<AccountDirectoryType>) \
  F(is, AccountValiditySupported, accountValiditySupported, true, bool)

class AccountDirectoryPrimer : public norix::restcontract::Linkable {
  ORVANE_RECORD(AccountDirectoryPrimer, norix::restcontract::Linkable, "directory.AccountDirectoryPrimer",
                ORVANE_FIELDS_AccountDirectoryPrimer)

 public:
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::directory
