// The descriptors, codecs and registration of the records of the directory area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/directory/AccountDirectory.h"
#include "servicecontract/model/directory/AccountDirectoryPrimer.h"
#include "servicecontract/model/directory/AccountDirectoryStatusReport.h"
#include "servicecontract/model/directory/AccountDirectorySummary.h"
#include "servicecontract/model/directory/InternalDirectory.h"
#include "servicecontract/model/directory/LDAPDirectory.h"
#include "servicecontract/model/directory/MaintenanceDirectory.h"
#include "servicecontract/model/directory/OIDCDirectory.h"
#include "servicecontract/model/directory/PendingAccountsDirectory.h"

namespace orvane::servicecontract::model::directory {

// Each record declared in the directory headers has one line here, the abstract AccountDirectory
// included. The field list must be the one its class uses, or ORVANE_NO_FIELDS where the class
// adds none. A list names only the fields that the class itself adds; LDAPDirectory's line, for
// instance, leaves out host-independent ones such as active, which stand in the primer's list. A
// field added to a list macro reaches class and definition together, but a new record needs its
// own include and line.
ORVANE_DEFINE_RECORD(AccountDirectory, ORVANE_FIELDS_AccountDirectory)
ORVANE_DEFINE_RECORD(AccountDirectoryPrimer, ORVANE_FIELDS_AccountDirectoryPrimer)
ORVANE_DEFINE_RECORD(AccountDirectoryStatusReport, ORVANE_FIELDS_AccountDirectoryStatusReport)
ORVANE_DEFINE_RECORD(AccountDirectorySummary, ORVANE_FIELDS_AccountDirectorySummary)
ORVANE_DEFINE_RECORD(InternalDirectory, ORVANE_FIELDS_InternalDirectory)
ORVANE_DEFINE_RECORD(LDAPDirectory, ORVANE_FIELDS_LDAPDirectory)
ORVANE_DEFINE_RECORD(MaintenanceDirectory, ORVANE_NO_FIELDS)
ORVANE_DEFINE_RECORD(OIDCDirectory, ORVANE_FIELDS_OIDCDirectory)
ORVANE_DEFINE_RECORD(PendingAccountsDirectory, ORVANE_NO_FIELDS)

}  // namespace orvane::servicecontract::model::directory
