#pragma once
// The root of the credentials file: every session by its index, and the index of the session that was active
// at the end of the last run.
#include <cstdint>
#include <memory>

#include "cli/storage/StoredCredential.h"

namespace orvane::cli::storage {

using CredentialMap = norix::marshalling::OrderedMap<std::int32_t, std::shared_ptr<StoredCredential>>;

#define ORVANE_FIELDS_StoredCredentials(F)                         \
  F(get, LastActive, lastActive, ORVANE_ABSENT, Opt<std::int32_t>) \
  F(get, Credentials, credentials, ORVANE_EMPTY, std::optional<CredentialMap>)

class StoredCredentials : public norix::marshalling::Record {
  ORVANE_RECORD(StoredCredentials, norix::marshalling::Record, "", ORVANE_FIELDS_StoredCredentials)
};

// The index for a new session among these: one above the highest in use (keys and index members alike), 1 for
// none; where that would overflow, the lowest positive index not in use.
std::int32_t nextSessionIndex(const CredentialMap& sessions);

}  // namespace orvane::cli::storage
