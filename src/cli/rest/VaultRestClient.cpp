/*
 * Reads, writes, removes, transfers and exports vault records over REST. Reads and new records go
 * to the record collection under a vault's address, while changes to an existing record go to the
 * self link the server sent with it; removal and transfer therefore fetch the record first.
 * Transfers and the start of an export can be sent a second time after a new sign-in, so each
 * builds its request in a lambda. An export takes two steps: the start yields a location, and the
 * download then takes that location.
 */
#include "cli/rest/VaultRestClient.h"

#include "cli/rest/AccountRestClient.h"
#include "cli/rest/CredentialProvider.h"
#include "cli/rest/GroupRestClient.h"
#include "cli/storage/StoredCredential.h"
#include "norix/commons/Text.h"
#include "norix/restcontract/ErrorReport.h"
#include "norix/restcontract/RequestRange.h"
#include "servicecontract/model/AdditionalObjectKeys.h"

namespace orvane::cli::rest {

using norix::commons::IllegalArgumentException;
using norix::commons::IllegalStateException;
using norix::commons::NoSuchElementException;
using norix::commons::ServerText;
using norix::restcontract::ErrorReport;
using norix::restcontract::RequestRange;
using servicecontract::model::AdditionalObjectKeys;
using servicecontract::model::vault::MoveVaultRecord;
using servicecontract::model::vault::MoveVaultRecordAction;

namespace {

// Both are compared with the application error of the server's error report: the first when a 409
// is handled, the second when a single-record read is answered with 401.
constexpr std::string_view ACTIVATION_REQUIRED = "VAULT_ACTIVATION_REQUIRED";
constexpr std::string_view NOT_UNLOCKED = "VAULT_NOT_UNLOCKED";

// A single-record read asks for one item only.
std::string oneItem() { return RequestRange(0, 0).toString(); }

// Asks the server to add the records' extra objects under these keys.
template <class... Key>
void askFor(UriBuilder& address, const Key&... keys) {
  (address.queryParam("additional", *keys.name), ...);
}

}  // namespace

UriBuilder VaultRestClient::recordsOf(const Uri& vaultAddress) const {
  UriBuilder builder(vaultAddress.str());
  builder.path("vault").path("record");
  return builder;
}

// A link without an href counts as no link. `purpose` completes the sentence of the message, so it
// has to be a participle such as "removed".
std::string VaultRestClient::selfAddress(const VaultRecord& record, std::string_view purpose) {
  auto self = record.getLink(norix::restcontract::Link::SELF);
  if (!self || !self->getHref())
    throw IllegalStateException("The server sent the record " + ServerText(record.getUuid()) +
                                " without its address, so it cannot be " + std::string(purpose) + ".");
  return self->getHref()->str();
}

// Every path throws, and the callers rely on it: they have no return after the call. The report is
// read once and handed on to the general error when the code is not the activation one.
void VaultRestClient::conflict(const HttpResponse& response) const {
  auto report = read<ErrorReport>(response);
  if (report->getApplicationError() == ACTIVATION_REQUIRED)
    throw IllegalStateException(
        std::string("To read vault records for this group, the group must first be activated."));
  throw error(response, *report);
}

// The secret is not among the extra objects asked for here; getRecord is the read that requests
// it.
std::vector<VaultRestClient::VaultRecordRef> VaultRestClient::getVault(const Uri& vaultAddress) {
  UriBuilder address = recordsOf(vaultAddress);
  askFor(address, AdditionalObjectKeys::AUDIT, AdditionalObjectKeys::VAULTHOLDER, AdditionalObjectKeys::SHARE_SUMMARY,
         AdditionalObjectKeys::PASSWORD_METADATA);
  return readAll<WRAPPER_TYPE>(address.build(), true);
}

// Returns the first record that matches `query`, together with its secret. The vault session goes
// along with the request, and the states of the vault that the user has to change (group not
// activated, vault locked) are told apart from other failures before the general status check.
VaultRestClient::VaultRecordRef VaultRestClient::getRecord(const Uri& vaultAddress, const std::string& query) {
  UriBuilder address = recordsOf(vaultAddress);
  address.queryParam("q", query);
  askFor(address, AdditionalObjectKeys::AUDIT, AdditionalObjectKeys::VAULTHOLDER, AdditionalObjectKeys::SHARE_SUMMARY,
         AdditionalObjectKeys::PASSWORD_METADATA, AdditionalObjectKeys::SECRET);
  HttpRequest request = absolute(address.build());
  addVaultSession(request);
  request.setHeader("Range", oneItem());
  HttpResponse response = execute(std::move(request), "GET");

  if (response.status == 409) conflict(response);
  if (response.status == 401) {
    // A locked vault is reported, not answered with a new sign-in: unlocking is the user's decision.
    auto report = read<ErrorReport>(response);
    const auto& name = report->getApplicationError();
    if (name == NOT_UNLOCKED) throw IllegalStateException(std::string("Vault not unlocked."));
    throw IllegalStateException("Unexpected error: " + ServerText(name));
  }
  // The request carries a Range header, so the expected success is 206 (partial content); a plain
  // 200 is treated as a failure too.
  if (response.status != 206) throw error(response);
  try {
    return readFirst<WRAPPER_TYPE, VaultRecord>(std::move(response));
  } catch (const NoSuchElementException&) {
    // An empty result becomes a message that names the query, with the original exception passed
    // along as its cause.
    throw IllegalStateException("No record with " + query + " exists.", std::current_exception());
  }
}

// A lighter read than getRecord: no vault session is added and no extra objects are asked for.
// That is enough for removeRecord and transferRecord, which use just the self link of the result.
VaultRestClient::VaultRecordRef VaultRestClient::fetchRecord(const Uri& vaultAddress, const Uuid& recordUuid) {
  // The "=" is encoded when the query is added as a parameter, so the server receives
  // q=uuid%3D'...' and the condition stays one value.
  std::string query = "uuid='" + recordUuid.str() + "'";
  UriBuilder address = recordsOf(vaultAddress);
  address.queryParam("q", query);
  HttpRequest request = absolute(address.build());
  request.setHeader("Range", oneItem());
  HttpResponse response = execute(std::move(request), "GET");
  if (response.status != 206) throw error(response);
  try {
    return readFirst<WRAPPER_TYPE, VaultRecord>(std::move(response));
  } catch (const NoSuchElementException&) {
    throw IllegalStateException("No record with " + query + " exists.", std::current_exception());
  }
}

// The self link decides between update and creation. A record that has one is sent bare with PUT
// to that link, and `vaultAddress` plays no part; a record without one is posted to the collection
// inside a wrapper, and the first record of the answer is returned.
VaultRestClient::VaultRecordRef VaultRestClient::writeRecord(const Uri& vaultAddress, const VaultRecordRef& record) {
  auto self = record->getLink(norix::restcontract::Link::SELF);
  if (self && self->getHref()) {
    HttpRequest request = absolute(self->getHref()->str());
    addVaultSession(request);
    json(request, *record);
    HttpResponse response = execute(std::move(request), "PUT");
    return read<VaultRecord>(std::move(response));
  }
  HttpRequest request = absolute(recordsOf(vaultAddress).build());
  addVaultSession(request);
  WRAPPER_TYPE wrapper;
  wrapper.add(record);
  json(request, wrapper);
  HttpResponse response = execute(std::move(request), "POST");
  return readFirst<WRAPPER_TYPE, VaultRecord>(std::move(response));
}

void VaultRestClient::removeRecord(const Uri& vaultAddress, const Uuid& recordUuid) {
  auto record = fetchRecord(vaultAddress, recordUuid);
  HttpRequest request = absolute(selfAddress(*record, "removed"));
  HttpResponse response = execute(std::move(request), "DELETE");
  // A removal the server did not carry out is a failure, never a silent success.
  checkResponseCode(response);
  // Catches whatever status outside 2xx the check before it lets through.
  if (response.status < 200 || response.status >= 300) throw error(response);
}

// The record and its address are resolved before the targets, so an unknown record fails before an
// account or group is looked up and before anything is posted. Each target is looked up only when
// it is given.
void VaultRestClient::transferRecord(const Uri& vaultAddress, const Uuid& recordUuid, MoveVaultRecordAction action,
                                     const std::optional<Uuid>& targetAccount, const std::optional<Uuid>& targetGroup) {
  auto record = fetchRecord(vaultAddress, recordUuid);
  std::string address = selfAddress(*record, "moved, copied or shared");
  MoveVaultRecord move;
  if (targetAccount) move.setAccount(accountClient().get(*targetAccount));
  if (targetGroup) move.setGroup(groupClient().get(*targetGroup));
  move.setAction(action);
  move.setShareDuration(std::nullopt);
  move.setShareEndDate(std::nullopt);
  UriBuilder moveAddress(address);
  // The builder puts "move" on the path even when the self link has a query: ".../record/5?x=1"
  // becomes ".../record/5/move?x=1".
  moveAddress.path("move");
  doTransferRecord(move, moveAddress.build());
}

void VaultRestClient::doTransferRecord(const MoveVaultRecord& move, const std::string& moveAddress) {
  // Each call builds a fresh request, because execute takes the request by move and the vault
  // session has to be added again for the repeat.
  auto send = [&] {
    HttpRequest request = absolute(moveAddress);
    addVaultSession(request);
    json(request, move);
    return execute(std::move(request), "POST");
  };
  HttpResponse response = send();
  if (response.status == 409) conflict(response);
  // A result here means the request was sent again, and from then on only the second answer
  // counts. It needs its own 409 check, as the one above saw the first answer alone. Success is
  // exactly 204.
  if (auto repeated = retryWithReAuth(response, send)) {
    if (repeated->status == 409) conflict(*repeated);
    checkResponseCode(*repeated);
    if (repeated->status != 204) throw error(*repeated);
    return;
  }
  if (response.status != 204) throw error(response);
}

VaultRestClient::Uri VaultRestClient::startExport(const Uri& vaultAddress) {
  UriBuilder builder(vaultAddress.str());
  builder.path("vault/record/export").queryParam("sort", "asc-name");
  const std::string address = builder.build();
  auto send = [&] {
    HttpRequest request = absolute(address);
    addVaultSession(request);
    return execute(std::move(request), "POST");
  };
  HttpResponse response = send();
  auto repeated = retryWithReAuth(response, send);
  if (repeated) checkResponseCode(*repeated);
  // The later answer decides. `location` below points into its headers, so the text has to be
  // parsed before this function returns.
  const HttpResponse& answer = repeated ? *repeated : response;
  if (answer.status != 202) throw error(answer);
  const std::string* location = answer.header("Location");
  if (!location || location->empty())
    throw IllegalStateException(std::string("The server accepted the export but did not say where to fetch it."));
  // The location is the download's own authorization: it is not repeated in messages.
  auto uri = Uri::tryParse(*location);
  if (!uri) throw IllegalArgumentException(std::string("The server's export location is not a valid URI."));
  return *uri;
}

std::string VaultRestClient::exportAddress(const std::string& sessionUri, const Uri& location) {
  auto own = Uri::tryParse(sessionUri);
  if (!own || !own->isAbsolute() || own->host().empty())
    throw IllegalStateException("The session's server address " + ServerText(sessionUri) +
                                " is not an absolute address.");
  std::string host = own->host();
  // A host with a colon is an IPv6 literal; without brackets its colons would run into the port.
  // "::1" with port 8443 has to read "[::1]:8443".
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  std::string address = own->scheme() + "://" + host;
  if (auto port = own->port()) address += ":" + std::to_string(*port);
  // Path and query stay as the server encoded them: decoding them first would turn an encoded "&" or "=" of
  // a query value into a separator.
  std::string path = location.path();
  // Without a leading "/" the path would run into the host or port.
  if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
  address += path;
  if (std::string query = location.query(); !query.empty()) address += "?" + query;
  return toAsciiUri(address);
}

// Streams the export into `sink`. The request goes straight to the HTTP client and no vault
// session is added, since the location carries its own authorization; for the same reason the
// trace shows a fixed text in place of the address.
void VaultRestClient::exportTo(const Uri& location, const ByteSink& sink) {
  const auto session = credentialProvider().getActiveCredential();
  if (!session || !session->getUri()) throw IllegalStateException(std::string("Client is not connected, login first"));
  HttpRequest request("GET", exportAddress(*session->getUri(), location));
  request.setHeader("Accept", std::string("text/csv"));
  request.traceUri = "(the export download)";
  request.bodySink = sink;
  // Restricts the sink to the one status accepted below. Any other answer, another 2xx included,
  // stays in the response, where the error can use it, and does not end up in the exported data.
  request.bodySinkStatus = 200;
  HttpResponse response = http().execute(std::move(request));
  if (response.status != 200) throw error(response);
}

}  // namespace orvane::cli::rest
