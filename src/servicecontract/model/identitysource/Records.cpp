// The descriptors, codecs and registration of the records of the identitysource area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/identitysource/AFASIdentitySource.h"
#include "servicecontract/model/identitysource/CSVImportIdentitySource.h"
#include "servicecontract/model/identitysource/IdentitySource.h"
#include "servicecontract/model/identitysource/IdentitySourceAttributeMapping.h"
#include "servicecontract/model/identitysource/IdentitySourcePrimer.h"
#include "servicecontract/model/identitysource/ImportedDocument.h"
#include "servicecontract/model/identitysource/ImportedRow.h"

namespace orvane::servicecontract::model::identitysource {

// The lines do not follow inheritance: both kinds come before their base. IdentitySource is
// abstract, yet it has a line like the others, because it has a field list of its own.
// SyncedIdentitySource has none, being an interface with just a virtual getter. A new kind of
// source needs an include above and a line here, and IdentitySourceType lists the kinds
// separately.
ORVANE_DEFINE_RECORD(AFASIdentitySource, ORVANE_FIELDS_AFASIdentitySource)
ORVANE_DEFINE_RECORD(CSVImportIdentitySource, ORVANE_FIELDS_CSVImportIdentitySource)
ORVANE_DEFINE_RECORD(IdentitySource, ORVANE_FIELDS_IdentitySource)
ORVANE_DEFINE_RECORD(IdentitySourceAttributeMapping, ORVANE_FIELDS_IdentitySourceAttributeMapping)
ORVANE_DEFINE_RECORD(IdentitySourcePrimer, ORVANE_FIELDS_IdentitySourcePrimer)
ORVANE_DEFINE_RECORD(ImportedDocument, ORVANE_FIELDS_ImportedDocument)
ORVANE_DEFINE_RECORD(ImportedRow, ORVANE_FIELDS_ImportedRow)

}  // namespace orvane::servicecontract::model::identitysource
