/*
 * Describes a group by its name in the system, absent if unset.
 */
#include "servicecontract/model/provisioning/GroupOnSystemPrimer.h"

namespace orvane::servicecontract::model::provisioning {

std::optional<std::string> GroupOnSystemPrimer::toOmschrijving() const { return getNameInSystem(); }

}  // namespace orvane::servicecontract::model::provisioning
