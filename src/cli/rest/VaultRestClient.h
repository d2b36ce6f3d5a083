#pragma once
// The server's vault-record endpoints: the records of one vault, one record with its secrets, creating,
// replacing and removing a record, moving, copying or sharing it to another vault, and the CSV export of a
// vault. (The record query across vaults is VaultRecordQuery.)
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/rest/AbstractRestClient.h"
#include "norix/marshalling/ValueTypes.h"
#include "norix/restcontract/LinkableWrapper.h"
#include "servicecontract/model/vault/MoveVaultRecord.h"
#include "servicecontract/model/vault/MoveVaultRecordAction.h"
#include "servicecontract/model/vault/VaultRecord.h"

namespace orvane::cli::rest {

class VaultRestClient : public AbstractRestClient {
 public:
  using VaultRecord = servicecontract::model::vault::VaultRecord;
  using VaultRecordRef = std::shared_ptr<VaultRecord>;
  using WRAPPER_TYPE = norix::restcontract::LinkableWrapper<VaultRecord>;
  using Uri = norix::marshalling::Uri;
  using Uuid = norix::marshalling::Uuid;
  // Receives the downloaded bytes piece by piece, in order; a failure it raises stops the download.
  using ByteSink = std::function<void(std::string_view)>;

  // Every record of the vault (pages of 100), without secrets; a vault the server does not know is empty.
  std::vector<VaultRecordRef> getVault(const Uri& vaultAddress);
  // The first record that the query selects, with its secrets under "secret".
  VaultRecordRef getRecord(const Uri& vaultAddress, const std::string& query);
  // The record with the UUID, without additional objects (to learn its own address).
  VaultRecordRef fetchRecord(const Uri& vaultAddress, const Uuid& recordUuid);
  // Replaces the record at its "self" address, or creates it in the vault when it has none; the stored record.
  VaultRecordRef writeRecord(const Uri& vaultAddress, const VaultRecordRef& record);
  // Removes the record; a record that does not exist, or a removal the server refuses, fails.
  void removeRecord(const Uri& vaultAddress, const Uuid& recordUuid);
  // Moves, copies or shares the record to the vault of the target account or group (exactly one is given).
  void transferRecord(const Uri& vaultAddress, const Uuid& recordUuid,
                      servicecontract::model::vault::MoveVaultRecordAction action,
                      const std::optional<Uuid>& targetAccount, const std::optional<Uuid>& targetGroup);
  void doTransferRecord(const servicecontract::model::vault::MoveVaultRecord& move, const std::string& moveAddress);
  // Has the server prepare the vault's CSV export; the address it can be fetched from.
  Uri startExport(const Uri& vaultAddress);
  // Downloads the prepared export from the session's own server, handing the bytes to the sink as they arrive;
  // nothing of the file is kept here. No credentials go with it: the address is its own authorization.
  void exportTo(const Uri& location, const ByteSink& sink);

  // The address of the download: the location's path and query under the scheme, host and port of the
  // session's server address.
  static std::string exportAddress(const std::string& sessionUri, const Uri& location);

 private:
  UriBuilder recordsOf(const Uri& vaultAddress) const;
  // The "self" address of a record, which removing and transferring need.
  static std::string selfAddress(const VaultRecord& record, std::string_view purpose);
  // The failure of a 409 answer: activation required, or the server's error.
  [[noreturn]] void conflict(const HttpResponse& response) const;
};

}  // namespace orvane::cli::rest
