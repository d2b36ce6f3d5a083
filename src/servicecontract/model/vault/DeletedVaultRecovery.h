/*
 * Combines a private key text, a reference to the target group and a prefix text into one record.
 */
#pragma once
// The body of the recovery of a deleted holder's vault into a group.
#include <cstdint>
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/group/GroupPrimer.h"

namespace orvane::servicecontract::model::vault {

using group::GroupPrimer;
using norix::marshalling::Ref;
using norix::marshalling::Text;

// All three fields start absent and the type checks none of them, so the code that fills the body
// decides which are present, and a reader must test each one.
#define ORVANE_FIELDS_DeletedVaultRecovery(F)                       \
  F(get, PrivateKey, privateKey, ORVANE_ABSENT, Text)               \
  F(get, TargetGroup, targetGroup, ORVANE_ABSENT, Ref<GroupPrimer>) \
  F(get, Prefix, prefix, ORVANE_ABSENT, Text)

class DeletedVaultRecovery : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(DeletedVaultRecovery, norix::restcontract::NonLinkable, "vault.DeletedVaultRecovery",
                ORVANE_FIELDS_DeletedVaultRecovery)
};

}  // namespace orvane::servicecontract::model::vault
