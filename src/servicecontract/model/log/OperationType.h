#pragma once
// The kinds of operation that the server runs against provisioned systems and identity sources, each in one
// category. A kind travels by its constant name alone; its category is never written.
#include <set>

#include "norix/marshalling/Enum.h"
#include "norix/marshalling/Record.h"

namespace orvane::servicecontract::model::log {

// clang-format off
#define ORVANE_CONSTANTS_OperationType(E)                                                                   \
  E(PROVISIONING_INIT_ACCOUNT) E(PROVISIONING_CHANGE_PASSWORD) E(PROVISIONING_ROTATE_PASSWORDS)             \
  E(PROVISIONING_UPDATE_ACCOUNT_ATTRIBUTES) E(PROVISIONING_PRE_PROVISIONING_CHECK)                          \
  E(PROVISIONING_SYNC_MEMBERSHIP) E(PROVISIONING_SYNC_COLLECTION) E(PROVISIONING_SYNC_ACCOUNT)              \
  E(PROVISIONING_SYNC_SERVICE_ACCOUNT) E(PROVISIONING_SYNC_INCREMENTAL) E(PROVISIONING_SYNC_METADATA)       \
  E(PROVISIONING_SYNC_FULL) E(PROVISIONING_DEACTIVATE_SYSTEM) E(PROVISIONING_UPDATE_SYSTEM)                 \
  E(PROVISIONING_CREATE_GROUP_ON_SYSTEM) E(PROVISIONING_REMOVE_GROUP_ON_SYSTEM)                             \
  E(PROVISIONING_UNLINK_GROUP_ON_SYSTEM) E(PROVISIONING_DESTROY_ACCOUNT)                                    \
  E(PROVISIONING_DESTROY_SERVICE_ACCOUNT) E(PROVISIONING_CLEANUP_OLD_ACCOUNTS) E(IDENTITY_SOURCE_FULL_SYNC) \
  E(IDENTITY_SOURCE_INCREMENTAL_SYNC)
// clang-format on
ORVANE_ENUM(OperationType, ORVANE_CONSTANTS_OperationType)

// The category of an operation kind. ALL is the category of no kind; it selects every kind.
#define ORVANE_CONSTANTS_OperationTypeCategory(E) E(ALL) E(PROVISIONING) E(IDENTITY_SOURCE)
ORVANE_ENUM(OperationTypeCategory, ORVANE_CONSTANTS_OperationTypeCategory)

// Whether the operations of the category show their modifications.
bool isShowModify(OperationTypeCategory category);
OperationTypeCategory getCategory(OperationType type);
// A new set, in declaration order, of the kinds of the category: every kind for ALL, none for an absent category.
std::set<OperationType> forCategory(norix::marshalling::Opt<OperationTypeCategory> category);

}  // namespace orvane::servicecontract::model::log
