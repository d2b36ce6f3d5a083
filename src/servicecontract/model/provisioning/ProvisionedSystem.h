/*
 * Adds the settings of a full system record on top of the identity, status and permission fields
 * inherited from ProvisionedSystemPrimer. Each concrete kind derives from this layer and so
 * carries both sets of fields. The field table is the one place where a setting is declared, and
 * the record macro turns it into members and accessors. Because a full record is also a
 * ProvisionedSystemPrimer, it can be passed to that class's reference constructor to get the short
 * form.
 */
#pragma once
// The full record that every kind of provisioned system shares; only its kinds are ever created.
#include <cstdint>

#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/provisioning/GroupOnSystemProvisioning.h"
#include "servicecontract/model/provisioning/ProvisionedSystemPrimer.h"

namespace orvane::servicecontract::model::provisioning {

using group::GroupPrimer;
using norix::marshalling::Opt;
using norix::marshalling::Period;
using norix::marshalling::Ref;
using norix::marshalling::Text;
using norix::marshalling::Uuid;

// Each row gives accessor prefix, accessor name, member name, initial value and type. A new record
// has the four self-service switches on and shouldDestroyUnknownAccounts off. cleanupPeriod starts
// at 14 days but is optional, so it can also be absent, and readers must handle that case.
#define ORVANE_FIELDS_ProvisionedSystem(F)                                                                    \
  F(get, AccountCount, accountCount, 0, std::int32_t)                                                         \
  F(get, UsernamePrefix, usernamePrefix, ORVANE_ABSENT, Text)                                                 \
  F(get, Owner, owner, ORVANE_ABSENT, Ref<GroupPrimer>)                                                       \
  F(get, TechnicalAdministrator, technicalAdministrator, ORVANE_ABSENT, Ref<GroupPrimer>)                     \
  F(get, ContentAdministrator, contentAdministrator, ORVANE_ABSENT, Ref<GroupPrimer>)                         \
  F(get, ExternalUuid, externalUuid, ORVANE_ABSENT, Opt<Uuid>)                                                \
  F(is, ShouldDestroyUnknownAccounts, shouldDestroyUnknownAccounts, false, bool)                              \
  F(is, SelfServiceNewGroups, selfServiceNewGroups, true, bool)                                               \
  F(is, SelfServiceExistingGroups, selfServiceExistingGroups, true, bool)                                     \
  F(is, SelfServiceServiceAccounts, selfServiceServiceAccounts, true, bool)                                   \
  F(is, SelfServiceNewNamespaces, selfServiceNewNamespaces, true, bool)                                       \
  F(get, CleanupPeriod, cleanupPeriod, Period::ofDays(14), Opt<Period>)                                       \
  F(is, TraceLoggingEnabled, traceLoggingEnabled, false, bool)                                                \
  F(get, FullSyncInterval, fullSyncInterval, 0, std::int32_t)                                                 \
  F(get, EffectiveFullSyncInterval, effectiveFullSyncInterval, 0, std::int32_t)                               \
  F(get, GroupOnSystemProvisioning, groupOnSystemProvisioning, GroupOnSystemProvisioning::ALWAYS_PROVISIONED, \
    Opt<GroupOnSystemProvisioning>)

// Its display text, and that of every kind, is the reference form's: the name.
class ProvisionedSystem : public ProvisionedSystemPrimer {
  ORVANE_ABSTRACT_RECORD(ProvisionedSystem, ProvisionedSystemPrimer, "", ORVANE_FIELDS_ProvisionedSystem)

 protected:
  // Declaring the copy constructor suppresses the implicit default constructor, so the kinds need
  // this one spelled out.
  ProvisionedSystem() = default;
  // Copying is protected so that only a kind can copy its base part; outside code cannot slice a
  // kind down to a bare ProvisionedSystem.
  ProvisionedSystem(const ProvisionedSystem&) = default;
  ProvisionedSystem& operator=(const ProvisionedSystem&) = default;
};

}  // namespace orvane::servicecontract::model::provisioning
