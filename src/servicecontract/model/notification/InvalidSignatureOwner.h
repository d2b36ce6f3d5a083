#pragma once
// The owner of invalid signatures: a group, an account or a client application, and the version in which it was
// retired, if it was.
#include <cstdint>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/AccountPrimer.h"
#include "servicecontract/model/client/ClientApplicationPrimer.h"
#include "servicecontract/model/group/GroupPrimer.h"

namespace orvane::servicecontract::model::notification {

using norix::marshalling::Opt;
using norix::marshalling::Ref;

#define ORVANE_FIELDS_InvalidSignatureOwner(F)                                \
  F(get, Group, group, ORVANE_ABSENT, Ref<group::GroupPrimer>)                \
  F(get, Account, account, ORVANE_ABSENT, Ref<auth::AccountPrimer>)           \
  F(get, Client, client, ORVANE_ABSENT, Ref<client::ClientApplicationPrimer>) \
  F(get, RetiredInVersion, retiredInVersion, ORVANE_ABSENT, Opt<std::int32_t>)

class InvalidSignatureOwner : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(InvalidSignatureOwner, norix::restcontract::NonLinkable, "notification.InvalidSignatureOwner",
                ORVANE_FIELDS_InvalidSignatureOwner)

 public:
  // The first present of the group, the account and the client application.
  Ref<norix::restcontract::Linkable> getOwner() const {
    if (getGroup()) return getGroup();
    if (getAccount()) return getAccount();
    return getClient();
  }
};

}  // namespace orvane::servicecontract::model::notification
