// The descriptors, codecs and registration of the records of the notification area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/notification/CertificateExpiredNotification.h"
#include "servicecontract/model/notification/GroupAuditRequiredNotification.h"
#include "servicecontract/model/notification/GroupEditRequiredNotification.h"
#include "servicecontract/model/notification/InvalidSignatureOwner.h"
#include "servicecontract/model/notification/InvalidSignaturesDetectedNotification.h"
#include "servicecontract/model/notification/ModificationRequestNotification.h"
#include "servicecontract/model/notification/Notification.h"
#include "servicecontract/model/notification/Notifications.h"
#include "servicecontract/model/notification/OldApiVersionUsageNotification.h"
#include "servicecontract/model/notification/ProvisionConfigRequiredNotification.h"
#include "servicecontract/model/notification/RotatingPasswordRequiredNotification.h"
#include "servicecontract/model/notification/SystemWideInvalidSignaturesDetectedNotification.h"
#include "servicecontract/model/notification/UpdateAvailableNotification.h"
#include "servicecontract/model/notification/VaultRecordExpiredNotification.h"

namespace orvane::servicecontract::model::notification {

// The second argument has to name the same field list that the record's header passes to
// ORVANE_RECORD, as with ORVANE_FIELDS_UpdateAvailableNotification. A list holds just the fields
// the record adds itself: ProvisionConfigRequiredNotification names systems and orvanePassword,
// while the fields of its base stand in the separate line for Notification. A record that adds
// none passes ORVANE_NO_FIELDS, so giving InvalidSignaturesDetectedNotification a first field
// means changing its line here too. A new record of this area needs both its header among the
// includes and a line in this list, which is kept in alphabetical order.
ORVANE_DEFINE_RECORD(CertificateExpiredNotification, ORVANE_FIELDS_CertificateExpiredNotification)
ORVANE_DEFINE_RECORD(GroupAuditRequiredNotification, ORVANE_FIELDS_GroupAuditRequiredNotification)
ORVANE_DEFINE_RECORD(GroupEditRequiredNotification, ORVANE_FIELDS_GroupEditRequiredNotification)
ORVANE_DEFINE_RECORD(InvalidSignatureOwner, ORVANE_FIELDS_InvalidSignatureOwner)
ORVANE_DEFINE_RECORD(InvalidSignaturesDetectedNotification, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(ModificationRequestNotification, ORVANE_FIELDS_ModificationRequestNotification)
ORVANE_DEFINE_RECORD(Notification, ORVANE_FIELDS_Notification)
ORVANE_DEFINE_RECORD(Notifications, ORVANE_FIELDS_Notifications)
ORVANE_DEFINE_RECORD(OldApiVersionUsageNotification, ORVANE_FIELDS_OldApiVersionUsageNotification)
ORVANE_DEFINE_RECORD(ProvisionConfigRequiredNotification, ORVANE_FIELDS_ProvisionConfigRequiredNotification)
ORVANE_DEFINE_RECORD(RotatingPasswordRequiredNotification, ORVANE_FIELDS_RotatingPasswordRequiredNotification)
ORVANE_DEFINE_RECORD(SystemWideInvalidSignaturesDetectedNotification,
                     ORVANE_FIELDS_SystemWideInvalidSignaturesDetectedNotification)
ORVANE_DEFINE_RECORD(UpdateAvailableNotification, ORVANE_FIELDS_UpdateAvailableNotification)
ORVANE_DEFINE_RECORD(VaultRecordExpiredNotification, ORVANE_FIELDS_VaultRecordExpiredNotification)

}  // namespace orvane::servicecontract::model::notification
