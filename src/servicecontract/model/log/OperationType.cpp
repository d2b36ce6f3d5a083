/*
 * Maps operation kinds to categories, and builds the set for a category by putting every kind
 * through that same mapping, so the two directions cannot disagree.
 */
#include "servicecontract/model/log/OperationType.h"

namespace orvane::servicecontract::model::log {

bool isShowModify(OperationTypeCategory category) { return category != OperationTypeCategory::PROVISIONING; }

OperationTypeCategory getCategory(OperationType type) {
  switch (type) {
    case OperationType::IDENTITY_SOURCE_FULL_SYNC:
    case OperationType::IDENTITY_SOURCE_INCREMENTAL_SYNC:
      return OperationTypeCategory::IDENTITY_SOURCE;
    // A kind without a case of its own counts as provisioning, so a new identity source kind must
    // be listed above.
    default:
      return OperationTypeCategory::PROVISIONING;
  }
}

std::set<OperationType> forCategory(norix::marshalling::Opt<OperationTypeCategory> category) {
  std::set<OperationType> out;
  for (OperationType type : norix::marshalling::enumValues<OperationType>())
    if (category == OperationTypeCategory::ALL || category == getCategory(type)) out.insert(type);
  return out;
}

}  // namespace orvane::servicecontract::model::log
