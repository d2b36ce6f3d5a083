/*
 * A non-linkable data record that IdentitySource keeps in its attributeMappings list. The mappings
 * therefore belong to the full record of a source and are not part of its reference form,
 * IdentitySourcePrimer.
 */
#pragma once
// One item of an identity source's data and the account attribute that it fills.
#include <cstdint>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/identity/AccountAttributeDefinition.h"

namespace orvane::servicecontract::model::identitysource {

using norix::marshalling::Ref;
using norix::marshalling::Text;

// Index is a plain integer that starts at 0, so an index never set cannot be told from one set to
// 0. An unset selector or attribute is absent and can be recognised.
#define ORVANE_FIELDS_IdentitySourceAttributeMapping(F)                                  \
  F(get, Attribute, attribute, ORVANE_ABSENT, Ref<identity::AccountAttributeDefinition>) \
  F(get, Index, index, 0, std::int32_t)                                                  \
  F(get, Selector, selector, ORVANE_ABSENT, Text)                                        \
  F(is, MultiValued, multiValued, false, bool)                                           \
  F(is, FetchSeparately, fetchSeparately, false, bool)

class IdentitySourceAttributeMapping : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(IdentitySourceAttributeMapping, norix::restcontract::NonLinkable,
                "identitysource.IdentitySourceAttributeMapping", ORVANE_FIELDS_IdentitySourceAttributeMapping)
};

}  // namespace orvane::servicecontract::model::identitysource
