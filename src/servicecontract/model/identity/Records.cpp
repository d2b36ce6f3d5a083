// The descriptors, codecs and registration of the records of the identity area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/identity/AccountAttributeDefinition.h"
#include "servicecontract/model/identity/AccountAttributeDefinitionProperty.h"
#include "servicecontract/model/identity/AccountAttributeRule.h"
#include "servicecontract/model/identity/AccountAttributeValue.h"
#include "servicecontract/model/identity/AccountAttributeValueSelection.h"
#include "servicecontract/model/identity/AccountAttributeValueSummary.h"
#include "servicecontract/model/identity/AccountAttributeValueUpdate.h"
#include "servicecontract/model/identity/Identity.h"

namespace orvane::servicecontract::model::identity {

// A line names a class and, as with AccountAttributeRule, the field list that its header hands to
// ORVANE_RECORD, so a member added to that list needs no edit here. A new record does need its
// header included above and one line here; expanding the line in a second source file as well
// would define the same things twice. The enums of this area have no line, since their headers use
// ORVANE_ENUM instead.
ORVANE_DEFINE_RECORD(AccountAttributeDefinition, ORVANE_FIELDS_AccountAttributeDefinition)
ORVANE_DEFINE_RECORD(AccountAttributeDefinitionProperty, ORVANE_FIELDS_AccountAttributeDefinitionProperty)
ORVANE_DEFINE_RECORD(AccountAttributeRule, ORVANE_FIELDS_AccountAttributeRule)
ORVANE_DEFINE_RECORD(AccountAttributeValue, ORVANE_FIELDS_AccountAttributeValue)
ORVANE_DEFINE_RECORD(AccountAttributeValueSelection, ORVANE_FIELDS_AccountAttributeValueSelection)
ORVANE_DEFINE_RECORD(AccountAttributeValueSummary, ORVANE_FIELDS_AccountAttributeValueSummary)
ORVANE_DEFINE_RECORD(AccountAttributeValueUpdate, ORVANE_FIELDS_AccountAttributeValueUpdate)
ORVANE_DEFINE_RECORD(Identity, ORVANE_FIELDS_Identity)

}  // namespace orvane::servicecontract::model::identity
