#pragma once
// The request to change the active status of a provisioned system, with what happens to its accounts.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/provisioning/DeprovisionAction.h"
#include "servicecontract/model/provisioning/ProvisionedSystemStatus.h"

namespace orvane::servicecontract::model::provisioning {

using norix::marshalling::Opt;

#define ORVANE_FIELDS_ChangeProvisionedSystemStatus(F)                                  \
  F(get, NewActiveStatus, newActiveStatus, ORVANE_ABSENT, Opt<ProvisionedSystemStatus>) \
  F(get, DeprovisionAction, deprovisionAction, DeprovisionAction::NONE, Opt<DeprovisionAction>)

class ChangeProvisionedSystemStatus : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(ChangeProvisionedSystemStatus, norix::restcontract::NonLinkable,
                "provisioning.ChangeProvisionedSystemStatus", ORVANE_FIELDS_ChangeProvisionedSystemStatus)
};

}  // namespace orvane::servicecontract::model::provisioning
