/*
 * Runs one filtered search over the records the signed-in party can reach, across vaults. The
 * address gets the fixed extras, the reach filter, the caller's optional filters and the sort
 * order, in that sequence, and readAll() then collects the pages.
 */
#include "cli/rest/VaultRecordQuery.h"

#include "cli/rest/CredentialProvider.h"
#include "cli/storage/StoredCredential.h"

namespace orvane::cli::rest {

using norix::commons::IllegalStateException;
using norix::marshalling::Uuid;
using servicecontract::model::vault::VaultSecretType;

// The filters are independent: an absent one adds no parameter, and with none given the reach
// filter alone limits the result.
std::vector<VaultRecordQuery::VaultRecordRef> VaultRecordQuery::query(const std::optional<std::string>& name,
                                                                      const std::optional<Uuid>& uuid,
                                                                      const std::optional<std::string>& nameContains,
                                                                      const std::optional<std::string>& query,
                                                                      const std::optional<VaultSecretType>& type) {
  UriBuilder address = resolve("/vaultrecord");
  const auto& session = *credentialProvider().getActiveCredential();
  // The reach filter is what limits the answer to the signed-in party's own records; without its id the
  // query is not sent at all.
  const auto& partyId = session.getAuthPartyId();
  // Checked before the id is dereferenced for the reach filter below.
  if (!partyId)
    throw IllegalStateException(
        std::string("The signed-in account or client application of the active session is not known, login first"));
  address.queryParam("additional", "vaultholder")
      .queryParam("additional", "shareSummary")
      .queryParam("additional", "passwordMetadata")
      .queryParam(session.isClientCredentialsGrant() ? "accessibleByClient" : "accessibleByAccount",
                  std::to_string(*partyId));
  if (name) address.queryParam("name", *name);
  if (uuid) address.queryParam("uuid", uuid->str());
  if (nameContains && !nameContains->empty()) address.queryParam("nameContains", *nameContains);
  if (query) address.queryParam("q", *query);
  if (type) address.queryParam("type", std::string(norix::marshalling::enumName(*type)));
  // Vault name must come first: UriBuilder keeps the order of adding, and record name only orders
  // records within the same vault name.
  address.queryParam("sort", "asc-vaultName").queryParam("sort", "asc-name");
  return readAll<WRAPPER_TYPE>(address.build());
}

}  // namespace orvane::cli::rest
