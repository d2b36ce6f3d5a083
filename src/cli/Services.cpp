#include "cli/Services.h"

#include "cli/CLIEnvironment.h"
#include "cli/ServiceAccess.h"
#include "cli/auth/CredentialServiceImpl.h"
#include "cli/storage/StorageEngine.h"

namespace orvane::cli {

Services::Services()
    : credentials_(std::make_unique<auth::CredentialServiceImpl>()),
      storage_(std::make_unique<storage::StorageEngine>()),
      env_(std::make_unique<CLIEnvironment>()) {}

Services::~Services() = default;

Services& Services::instance() {
  static Services services;
  return services;
}

void Services::init() { credentials_->init(); }

auth::CredentialServiceImpl& ServiceAccess::credentials() const { return Services::instance().getCredentials(); }

CLIEnvironment& ServiceAccess::env() const { return Services::instance().getEnv(); }

storage::StorageEngine& ServiceAccess::storage() const { return Services::instance().getStorage(); }

const norix::marshalling::ObjectMapper& ServiceAccess::objectMapper() const {
  return Services::instance().getObjectMapper();
}

}  // namespace orvane::cli
