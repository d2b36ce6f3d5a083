#pragma once
// The internal directory to which an internal account is to be moved.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/directory/InternalDirectory.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Ref;

#define ORVANE_FIELDS_MoveInternalAccount(F) \
  F(get, InternalDirectory, internalDirectory, ORVANE_ABSENT, Ref<directory::InternalDirectory>)

class MoveInternalAccount : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(MoveInternalAccount, norix::restcontract::NonLinkable, "auth.MoveInternalAccount",
                ORVANE_FIELDS_MoveInternalAccount)
};

}  // namespace orvane::servicecontract::model::auth
