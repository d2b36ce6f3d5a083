// The descriptors, codecs and registration of the records of the profile area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/profile/AccessProfile.h"
#include "servicecontract/model/profile/AccessProfileAccount.h"
#include "servicecontract/model/profile/AccessProfileAccountPrediction.h"
#include "servicecontract/model/profile/AccessProfileClient.h"
#include "servicecontract/model/profile/AccessProfileGroup.h"
#include "servicecontract/model/profile/AccessProfileLifecycleAction.h"
#include "servicecontract/model/profile/AccessProfileLifecycleEvent.h"
#include "servicecontract/model/profile/AccessProfileMailLifecycleAction.h"
#include "servicecontract/model/profile/AccessProfilePrimer.h"
#include "servicecontract/model/profile/AccessProfileProvisioning.h"
#include "servicecontract/model/profile/AccountAccessProfile.h"

namespace orvane::servicecontract::model::profile {

// Each line pairs a class with the field list its header also expands, so the two uses of a list
// cannot drift apart. A list holds just the fields its own class adds: the one for
// AccessProfileMailLifecycleAction has the two templates and the recipients, while name, type,
// anchor and offset belong to the line of AccessProfileLifecycleAction, which is why that abstract
// base is listed too. A new record in this area needs its include above and a line here, with the
// list that carries its own name.
ORVANE_DEFINE_RECORD(AccessProfile, ORVANE_FIELDS_AccessProfile)
ORVANE_DEFINE_RECORD(AccessProfileAccount, ORVANE_FIELDS_AccessProfileAccount)
ORVANE_DEFINE_RECORD(AccessProfileAccountPrediction, ORVANE_FIELDS_AccessProfileAccountPrediction)
ORVANE_DEFINE_RECORD(AccessProfileClient, ORVANE_FIELDS_AccessProfileClient)
ORVANE_DEFINE_RECORD(AccessProfileGroup, ORVANE_FIELDS_AccessProfileGroup)
ORVANE_DEFINE_RECORD(AccessProfileLifecycleAction, ORVANE_FIELDS_AccessProfileLifecycleAction)
ORVANE_DEFINE_RECORD(AccessProfileLifecycleEvent, ORVANE_FIELDS_AccessProfileLifecycleEvent)
ORVANE_DEFINE_RECORD(AccessProfileMailLifecycleAction, ORVANE_FIELDS_AccessProfileMailLifecycleAction)
ORVANE_DEFINE_RECORD(AccessProfilePrimer, ORVANE_FIELDS_AccessProfilePrimer)
ORVANE_DEFINE_RECORD(AccessProfileProvisioning, ORVANE_FIELDS_AccessProfileProvisioning)
ORVANE_DEFINE_RECORD(AccountAccessProfile, ORVANE_FIELDS_AccountAccessProfile)

}  // namespace orvane::servicecontract::model::profile
