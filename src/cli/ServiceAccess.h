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

class ServiceAccess {
 public:
  virtual ~ServiceAccess() = default;

  auth::CredentialServiceImpl& credentials() const;
  CLIEnvironment& env() const;
  storage::StorageEngine& storage() const;
  const norix::marshalling::ObjectMapper& objectMapper() const;
  // The REST client builder and the five service clients join here with the transport.
};

}  // namespace orvane::cli
