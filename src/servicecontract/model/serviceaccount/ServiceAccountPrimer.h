#pragma once
// The reference form of a service account on a provisioned system.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/provisioning/ProvisionedSystemPrimer.h"

namespace orvane::servicecontract::model::serviceaccount {

using norix::marshalling::Ref;
using norix::marshalling::Text;
using provisioning::ProvisionedSystemPrimer;

#define ORVANE_FIELDS_ServiceAccountPrimer(F)     \
  F(is, Active, active, false, bool)              \
  F(get, Uuid, uuid, ORVANE_ABSENT, Text)         \
  F(get, Name, name, ORVANE_ABSENT, Text)         \
  F(get, Username, username, ORVANE_ABSENT, Text) \
  F(get, System, system, ORVANE_ABSENT, Ref<ProvisionedSystemPrimer>)

class ServiceAccountPrimer : public norix::restcontract::Linkable {
  ORVANE_RECORD(ServiceAccountPrimer, norix::restcontract::Linkable, "serviceaccount.ServiceAccountPrimer",
                ORVANE_FIELDS_ServiceAccountPrimer)

 public:
  ServiceAccountPrimer() = default;
  // Reference constructor: the source's "self" link (required), active, name and username.
  explicit ServiceAccountPrimer(const ServiceAccountPrimer* source);

  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::serviceaccount
