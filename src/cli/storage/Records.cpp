// The descriptors, codecs and registration of the records of the credentials file, compiled here once.
#include "cli/storage/StoredCredential.h"
#include "cli/storage/StoredCredentials.h"
#include "norix/marshalling/RecordCodecs.h"

namespace orvane::cli::storage {

ORVANE_DEFINE_RECORD(StoredCredential, ORVANE_FIELDS_StoredCredential)
ORVANE_DEFINE_RECORD(StoredCredentials, ORVANE_FIELDS_StoredCredentials)

}  // namespace orvane::cli::storage
