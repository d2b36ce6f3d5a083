#pragma once
// The full record of an identity source; only its kinds are ever created.
#include "servicecontract/model/identitysource/IdentitySourceAttributeMapping.h"
#include "servicecontract/model/identitysource/IdentitySourcePrimer.h"

namespace orvane::servicecontract::model::identitysource {

using norix::marshalling::List;

#define ORVANE_FIELDS_IdentitySource(F) \
  F(get, AttributeMappings, attributeMappings, ORVANE_EMPTY, List<Ref<IdentitySourceAttributeMapping>>)

class IdentitySource : public IdentitySourcePrimer {
  ORVANE_ABSTRACT_RECORD(IdentitySource, IdentitySourcePrimer, "", ORVANE_FIELDS_IdentitySource)

 protected:
  IdentitySource() = default;
  IdentitySource(const IdentitySource&) = default;
  IdentitySource& operator=(const IdentitySource&) = default;
};

}  // namespace orvane::servicecontract::model::identitysource
