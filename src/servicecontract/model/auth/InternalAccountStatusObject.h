/*
 * Wraps the activation state in a record of its own, so that it can be passed without a whole
 * InternalAccount. The state is given on construction or left absent.
 */
#pragma once
// A record that carries the activation state of an internal account.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/InternalAccountStatus.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Opt;

// Each entry gives the accessor prefix, the accessor name, the field name, the default and the
// type; the member behind this one is m_status. Absent is a state apart from the five constants,
// so it must not be read as UNVERIFIED.
#define ORVANE_FIELDS_InternalAccountStatusObject(F) F(get, Status, status, ORVANE_ABSENT, Opt<InternalAccountStatus>)

class InternalAccountStatusObject : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(InternalAccountStatusObject, norix::restcontract::NonLinkable, "auth.InternalAccountStatusObject",
                ORVANE_FIELDS_InternalAccountStatusObject)

 public:
  // Must be declared because the constructor below suppresses the implicit one.
  InternalAccountStatusObject() = default;
  // Being explicit, it stops a bare status from turning silently into a record.
  explicit InternalAccountStatusObject(Opt<InternalAccountStatus> status) : m_status(status) {}
};

}  // namespace orvane::servicecontract::model::auth
