#pragma once
// An identity source into which CSV documents are imported; `identifier` names the attribute that matches a
// row to an account.
#include "servicecontract/model/identity/AccountAttributeDefinition.h"
#include "servicecontract/model/identitysource/IdentitySource.h"

namespace orvane::servicecontract::model::identitysource {

#define ORVANE_FIELDS_CSVImportIdentitySource(F) \
  F(get, Identifier, identifier, ORVANE_ABSENT, Ref<identity::AccountAttributeDefinition>)

class CSVImportIdentitySource : public IdentitySource {
  ORVANE_RECORD(CSVImportIdentitySource, IdentitySource, "identitysource.CSVImportIdentitySource",
                ORVANE_FIELDS_CSVImportIdentitySource)
};

}  // namespace orvane::servicecontract::model::identitysource
