#pragma once
// One session of the credentials file: the server, the client identity, the grant, the signed-in party, the
// tokens with the access token's expiry, and the vault session.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "norix/marshalling/Record.h"

namespace orvane::cli::storage {

using norix::marshalling::Instant;
using norix::marshalling::Opt;
using norix::marshalling::Text;

#define ORVANE_FIELDS_StoredCredential(F)                                         \
  F(get, Index, index, 0, std::int32_t)                                           \
  F(get, Uri, uri, ORVANE_ABSENT, Text)                                           \
  F(get, ClientId, clientId, ORVANE_ABSENT, Text)                                 \
  F(get, ClientSecret, clientSecret, ORVANE_ABSENT, Text)                         \
  F(get, TargetClientId, targetClientId, ORVANE_ABSENT, Text)                     \
  F(is, ClientCredentialsGrant, clientCredentialsGrant, false, bool)              \
  F(is, StoreSecret, storeSecret, false, bool)                                    \
  F(get, Username, username, ORVANE_ABSENT, Text)                                 \
  F(get, AuthPartyUri, authPartyUri, ORVANE_ABSENT, Text)                         \
  F(get, AuthPartyId, authPartyId, ORVANE_ABSENT, Opt<std::int64_t>)              \
  F(get, AccessToken, accessToken, ORVANE_ABSENT, Text)                           \
  F(get, AccessTokenExpiresAt, accessTokenExpiresAt, ORVANE_ABSENT, Opt<Instant>) \
  F(get, RefreshToken, refreshToken, ORVANE_ABSENT, Text)                         \
  F(get, VaultSession, vaultSession, ORVANE_ABSENT, Text)

class StoredCredential : public norix::marshalling::Record {
  ORVANE_RECORD(StoredCredential, norix::marshalling::Record, "", ORVANE_FIELDS_StoredCredential)

 public:
  static constexpr std::string_view TARGET_RESOURCE_PREFIX = "urn:qdl-clientid:";

  // "urn:qdl-clientid:" + the target client id; absent without a target client.
  std::optional<std::string> getTargetResourceURI() const;
  // False only for the client id built into this program (exact text), which the caller passes in; true for
  // any other and for none.
  bool isClientSecretRequired(std::string_view builtInClientId) const;
};

}  // namespace orvane::cli::storage
