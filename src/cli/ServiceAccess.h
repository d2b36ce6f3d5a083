#pragma once
// How every command, client and service reaches the one instance of each service of the run.
namespace orvane::norix::marshalling {
class ObjectMapper;
}

namespace orvane::cli {

class CLIEnvironment;
namespace auth {
class CredentialServiceImpl;
}
namespace storage {
class StorageEngine;
}
namespace rest {
class CredentialProvider;
class CliRestClientBuilder;
class AccountRestClient;
class AuthRestClient;
class ClientRestClient;
class GroupRestClient;
class VaultRestClient;
}  // namespace rest

class ServiceAccess {
 public:
  virtual ~ServiceAccess() = default;

  auth::CredentialServiceImpl& credentials() const;
  // The same service as the REST layer sees it.
  rest::CredentialProvider& credentialProvider() const;
  CLIEnvironment& env() const;
  storage::StorageEngine& storage() const;
  const norix::marshalling::ObjectMapper& objectMapper() const;
  rest::CliRestClientBuilder& restClientBuilder() const;
  rest::AccountRestClient& accountClient() const;
  rest::AuthRestClient& authClient() const;
  rest::ClientRestClient& clientClient() const;
  rest::GroupRestClient& groupClient() const;
  rest::VaultRestClient& vaultClient() const;
};

}  // namespace orvane::cli
