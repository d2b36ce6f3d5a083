/*
 * Asserts a signed-in user, then requests the rotation; success prints nothing, and a refusal
 * surfaces as an exception.
 */
#include "cli/provisioning/RotatePasswordCommand.h"

#include "cli/auth/CredentialServiceImpl.h"
#include "cli/rest/AccountRestClient.h"

namespace orvane::cli::provisioning {

void RotatePasswordCommand::doRun() {
  credentials().assertUserAuthenticatedToOrvane();
  accountClient().rotateTokenPassword();
}

}  // namespace orvane::cli::provisioning
