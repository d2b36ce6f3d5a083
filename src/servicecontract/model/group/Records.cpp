// The descriptors, codecs and registration of the records of the group area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/group/AccountGroup.h"
#include "servicecontract/model/group/Group.h"
#include "servicecontract/model/group/GroupAccount.h"
#include "servicecontract/model/group/GroupAccountNesting.h"
#include "servicecontract/model/group/GroupAccountStatus.h"
#include "servicecontract/model/group/GroupAuditConfig.h"
#include "servicecontract/model/group/GroupAuditingInfo.h"
#include "servicecontract/model/group/GroupClassification.h"
#include "servicecontract/model/group/GroupClassificationInfo.h"
#include "servicecontract/model/group/GroupClassificationPrimer.h"
#include "servicecontract/model/group/GroupClassificationUpdate.h"
#include "servicecontract/model/group/GroupClient.h"
#include "servicecontract/model/group/GroupFolder.h"
#include "servicecontract/model/group/GroupGlobalRoleInfo.h"
#include "servicecontract/model/group/GroupInfo.h"
#include "servicecontract/model/group/GroupMail.h"
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/group/GroupsAuditStats.h"
#include "servicecontract/model/group/ProvisioningGroup.h"

namespace orvane::servicecontract::model::group {

// Each line pairs a record with the field list that its own header passes to ORVANE_RECORD, so a
// field added to ORVANE_FIELDS_GroupFolder, say, reaches both the class and its definition with no
// change here. A new record needs its include above and one line in this block, inside the
// namespace because the classes are named without a qualifier. Base and derived records have
// separate lines: the list of GroupClassification leaves out the fields of
// GroupClassificationPrimer, which has its own. Enums such as GroupRights have no line, as
// ORVANE_ENUM is used in their own headers.
ORVANE_DEFINE_RECORD(AccountGroup, ORVANE_FIELDS_AccountGroup)
ORVANE_DEFINE_RECORD(Group, ORVANE_FIELDS_Group)
ORVANE_DEFINE_RECORD(GroupAccount, ORVANE_FIELDS_GroupAccount)
ORVANE_DEFINE_RECORD(GroupAccountNesting, ORVANE_FIELDS_GroupAccountNesting)
ORVANE_DEFINE_RECORD(GroupAccountStatus, ORVANE_FIELDS_GroupAccountStatus)
ORVANE_DEFINE_RECORD(GroupAuditConfig, ORVANE_FIELDS_GroupAuditConfig)
ORVANE_DEFINE_RECORD(GroupAuditingInfo, ORVANE_FIELDS_GroupAuditingInfo)
ORVANE_DEFINE_RECORD(GroupClassification, ORVANE_FIELDS_GroupClassification)
ORVANE_DEFINE_RECORD(GroupClassificationInfo, ORVANE_FIELDS_GroupClassificationInfo)
ORVANE_DEFINE_RECORD(GroupClassificationPrimer, ORVANE_FIELDS_GroupClassificationPrimer)
ORVANE_DEFINE_RECORD(GroupClassificationUpdate, ORVANE_FIELDS_GroupClassificationUpdate)
ORVANE_DEFINE_RECORD(GroupClient, ORVANE_FIELDS_GroupClient)
ORVANE_DEFINE_RECORD(GroupFolder, ORVANE_FIELDS_GroupFolder)
ORVANE_DEFINE_RECORD(GroupGlobalRoleInfo, ORVANE_FIELDS_GroupGlobalRoleInfo)
ORVANE_DEFINE_RECORD(GroupInfo, ORVANE_FIELDS_GroupInfo)
ORVANE_DEFINE_RECORD(GroupMail, ORVANE_FIELDS_GroupMail)
ORVANE_DEFINE_RECORD(GroupPrimer, ORVANE_FIELDS_GroupPrimer)
ORVANE_DEFINE_RECORD(GroupsAuditStats, ORVANE_FIELDS_GroupsAuditStats)
ORVANE_DEFINE_RECORD(ProvisioningGroup, ORVANE_FIELDS_ProvisioningGroup)

}  // namespace orvane::servicecontract::model::group
