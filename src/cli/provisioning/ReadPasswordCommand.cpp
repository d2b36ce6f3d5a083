#include "cli/provisioning/ReadPasswordCommand.h"

#include "cli/auth/CredentialServiceImpl.h"
#include "cli/print/SimpleValuePrinter.h"
#include "cli/rest/AccountRestClient.h"
#include "norix/commons/Exceptions.h"

namespace orvane::cli::provisioning {

using servicecontract::model::provisioning::TokenPassword;

void ReadPasswordCommand::doRun() {
  credentials().assertUserAuthenticatedToOrvane();
  std::shared_ptr<TokenPassword> password = accountClient().getTokenPassword();
  if (!password || !password->getPassword())
    throw norix::commons::IllegalStateException(std::string("The server sent no rotating password."));
  print(password, print::SimpleValuePrinter<std::shared_ptr<TokenPassword>>::ofExact(
                      [](const std::shared_ptr<TokenPassword>& record) { return record->getPassword(); }));
}

}  // namespace orvane::cli::provisioning
