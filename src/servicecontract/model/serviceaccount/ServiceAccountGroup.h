#pragma once
// A group on the service account's system that the service account belongs to.
#include "servicecontract/model/provisioning/GroupOnSystemPrimer.h"

namespace orvane::servicecontract::model::serviceaccount {

class ServiceAccountGroup : public provisioning::GroupOnSystemPrimer {
  ORVANE_RECORD(ServiceAccountGroup, provisioning::GroupOnSystemPrimer, "serviceaccount.ServiceAccountGroup",
                ORVANE_NO_FIELDS)
};

}  // namespace orvane::servicecontract::model::serviceaccount
