#pragma once
// The registry of the services of the run, created with all its members on first use. None of the members
// does any input or output when it is created; init() loads what the run needs before the command runs.
#include <filesystem>
#include <memory>

#include "norix/marshalling/ObjectMapper.h"

namespace orvane::cli {

class CLIEnvironment;
namespace auth {
class CredentialServiceImpl;
}
namespace storage {
class StorageEngine;
}
namespace rest {
class CliRestClientBuilder;
class AccountRestClient;
class AuthRestClient;
class ClientRestClient;
class GroupRestClient;
class VaultRestClient;
}  // namespace rest

class Services {
 public:
  static Services& instance();
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // Once per run, before the command line is parsed: the credential service reads the stored sessions. A
  // second call (another run in the same process, as in tests) loads them afresh. The HTTP client is made
  // by the REST client builder on the first request, so a run that sends none (help, status) never pays
  // for setting it up.
  void init();

  // The configuration directory of the credentials file: the run-time property "orvane.config" (a relative
  // value is taken from the working directory), else ".orvane" in "user.home". Fails with IOException when
  // neither is known.
  static std::filesystem::path configurationDirectory();

  auth::CredentialServiceImpl& getCredentials() { return *credentials_; }
  storage::StorageEngine& getStorage() { return *storage_; }
  CLIEnvironment& getEnv() { return *env_; }
  rest::CliRestClientBuilder& getRestClientBuilder() { return *restClientBuilder_; }
  rest::AccountRestClient& getAccountClient() { return *accountClient_; }
  rest::AuthRestClient& getAuthClient() { return *authClient_; }
  rest::ClientRestClient& getClientClient() { return *clientClient_; }
  rest::GroupRestClient& getGroupClient() { return *groupClient_; }
  rest::VaultRestClient& getVaultClient() { return *vaultClient_; }
  // The JSON mapper of the run; the REST client builder hands out this same mapper.
  const norix::marshalling::ObjectMapper& getObjectMapper() const { return mapper_; }

 private:
  Services();

  // In the order of creation.
  std::unique_ptr<auth::CredentialServiceImpl> credentials_;
  std::unique_ptr<storage::StorageEngine> storage_;
  std::unique_ptr<rest::AccountRestClient> accountClient_;
  std::unique_ptr<rest::AuthRestClient> authClient_;
  std::unique_ptr<rest::ClientRestClient> clientClient_;
  std::unique_ptr<rest::GroupRestClient> groupClient_;
  std::unique_ptr<rest::VaultRestClient> vaultClient_;
  std::unique_ptr<CLIEnvironment> env_;
  std::unique_ptr<rest::CliRestClientBuilder> restClientBuilder_;
  norix::marshalling::ObjectMapper mapper_;
};

}  // namespace orvane::cli
