/*
 * Holds one instance of each service and lets commands reach it through the ServiceAccess getters.
 * Each getter goes through Services::instance(), whose first call builds the registry, and returns
 * a reference to the registry's own object, so callers share its state and must not delete it.
 * init() has to run before the stored sessions are used.
 */
#include "cli/Services.h"

#include "cli/CLIEnvironment.h"
#include "cli/ServiceAccess.h"
#include "cli/auth/CredentialServiceImpl.h"
#include "cli/platform/SystemProperties.h"
#include "cli/rest/AccountRestClient.h"
#include "cli/rest/AuthRestClient.h"
#include "cli/rest/CliRestClientBuilder.h"
#include "cli/rest/ClientRestClient.h"
#include "cli/rest/GroupRestClient.h"
#include "cli/rest/VaultRestClient.h"
#include "cli/storage/StorageEngine.h"
#include "norix/commons/Exceptions.h"

namespace orvane::cli {

// The storage engine gets the directory look-up as a function, not as a finished path. The message
// callback must not run during this constructor: it would call instance() again while the static
// is still being initialized, and env_ is created after storage_.
Services::Services()
    : credentials_(std::make_unique<auth::CredentialServiceImpl>()),
      storage_(std::make_unique<storage::StorageEngine>(
          configurationDirectory,
          [](const std::string& line) { Services::instance().getEnv().err() << line << '\n'; })),
      accountClient_(std::make_unique<rest::AccountRestClient>()),
      authClient_(std::make_unique<rest::AuthRestClient>()),
      clientClient_(std::make_unique<rest::ClientRestClient>()),
      groupClient_(std::make_unique<rest::GroupRestClient>()),
      vaultClient_(std::make_unique<rest::VaultRestClient>()),
      env_(std::make_unique<CLIEnvironment>()),
      restClientBuilder_(std::make_unique<rest::CliRestClientBuilder>()) {}

// Defined here, where the service types are complete; the header only declares them, and
// unique_ptr needs the full type to delete its object.
Services::~Services() = default;

Services& Services::instance() {
  static Services services;
  return services;
}

void Services::init() { credentials_->init(); }

std::filesystem::path Services::configurationDirectory() {
  auto& properties = platform::SystemProperties::instance();
  // A property that is set but empty still wins over the home directory and means the working
  // directory, while a value such as "conf" is used as it stands.
  if (auto config = properties.get("orvane.config"))
    return config->empty() ? std::filesystem::path(".") : std::filesystem::path(*config);
  auto home = properties.get("user.home");
  if (!home) throw norix::commons::IOException(std::string("The home directory is not known"));
  return std::filesystem::path(*home) / ".orvane";
}

auth::CredentialServiceImpl& ServiceAccess::credentials() const { return Services::instance().getCredentials(); }

rest::CredentialProvider& ServiceAccess::credentialProvider() const { return Services::instance().getCredentials(); }

CLIEnvironment& ServiceAccess::env() const { return Services::instance().getEnv(); }

storage::StorageEngine& ServiceAccess::storage() const { return Services::instance().getStorage(); }

rest::CliRestClientBuilder& ServiceAccess::restClientBuilder() const {
  return Services::instance().getRestClientBuilder();
}

rest::AccountRestClient& ServiceAccess::accountClient() const { return Services::instance().getAccountClient(); }

rest::AuthRestClient& ServiceAccess::authClient() const { return Services::instance().getAuthClient(); }

rest::ClientRestClient& ServiceAccess::clientClient() const { return Services::instance().getClientClient(); }

rest::GroupRestClient& ServiceAccess::groupClient() const { return Services::instance().getGroupClient(); }

rest::VaultRestClient& ServiceAccess::vaultClient() const { return Services::instance().getVaultClient(); }

const norix::marshalling::ObjectMapper& ServiceAccess::objectMapper() const {
  return Services::instance().getObjectMapper();
}

}  // namespace orvane::cli
