/*
 * Holds the fields that identify a provisioned system, its state, and what may be done with it.
 * Full records inherit them through ProvisionedSystem, while requests hold this type by Ref to
 * point at a system. The pointer constructor accepts any kind, since each derives from this class,
 * and produces a reduced copy.
 */
#pragma once
// The reference form of a provisioned system, the base of every kind of system.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/organization/OrganizationalUnitPrimer.h"
#include "servicecontract/model/provisioning/ProvisionedSystemStatus.h"
#include "servicecontract/model/provisioning/ProvisionedSystemType.h"

namespace orvane::servicecontract::model::provisioning {

using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;
using organization::OrganizationalUnitPrimer;

// The permission flags start false, so nothing is granted until it is set. The type starts absent
// and must be checked before it is passed to getTypeId or getType.
#define ORVANE_FIELDS_ProvisionedSystemPrimer(F)                                               \
  F(get, ActiveStatus, activeStatus, ORVANE_ABSENT, Opt<ProvisionedSystemStatus>)              \
  F(get, Uuid, uuid, ORVANE_ABSENT, Text)                                                      \
  F(get, Name, name, ORVANE_ABSENT, Text)                                                      \
  F(get, Type, type, ORVANE_ABSENT, Opt<ProvisionedSystemType>)                                \
  F(get, OrganizationalUnit, organizationalUnit, ORVANE_ABSENT, Ref<OrganizationalUnitPrimer>) \
  F(is, OwnerPermissions, ownerPermissions, false, bool)                                       \
  F(is, AdminPermissions, adminPermissions, false, bool)                                       \
  F(is, ContentAdminPermissions, contentAdminPermissions, false, bool)                         \
  F(is, CanWriteAccounts, canWriteAccounts, false, bool)

class ProvisionedSystemPrimer : public norix::restcontract::Linkable {
  ORVANE_RECORD(ProvisionedSystemPrimer, norix::restcontract::Linkable, "provisioning.ProvisionedSystemPrimer",
                ORVANE_FIELDS_ProvisionedSystemPrimer)

 public:
  // Needed because the reference constructor below suppresses the implicit one.
  ProvisionedSystemPrimer() = default;
  // Reference constructor: the source's "self" link (required), activeStatus, name and type.
  explicit ProvisionedSystemPrimer(const ProvisionedSystemPrimer* source);

  // Returns the name, so the result is absent as long as no name has been set.
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::provisioning
