#pragma once
// Two codes of a TOTP authenticator that confirm a change of its time offset.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Text;

#define ORVANE_FIELDS_TotpOffsetChangeConfirmation(F) \
  F(get, FirstToken, firstToken, ORVANE_ABSENT, Text) \
  F(get, SecondToken, secondToken, ORVANE_ABSENT, Text)

class TotpOffsetChangeConfirmation : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(TotpOffsetChangeConfirmation, norix::restcontract::NonLinkable, "auth.TotpOffsetChangeConfirmation",
                ORVANE_FIELDS_TotpOffsetChangeConfirmation)
};

}  // namespace orvane::servicecontract::model::auth
