/*
 * Signs in through the credential service and, when a target client is named, exchanges the active
 * credential for a token and prints it decoded. Without a target client the work ends after the
 * sign-in. The exchange is tried at most twice, with a fresh sign-in between, and an answer that
 * still holds an error or no token ends in an exception.
 */
#include "cli/LoginCommand.h"

#include <cctype>

#include "cli/CLIEnvironment.h"
#include "cli/auth/CredentialServiceImpl.h"
#include "cli/rest/AuthRestClient.h"
#include "cli/rest/TokenAnswer.h"
#include "norix/commons/Exceptions.h"
#include "norix/commons/Text.h"
#include "norix/marshalling/ValueTypes.h"

namespace orvane::cli {

void LoginCommand::declare(parser::CommandOptions& options) {
  AbstractOrvaneCommand::declare(options);
  options
      .value("--uri", uri_,
             std::string("The root URI of the Orvane instance including protocol (i.e. ") + EXAMPLE_URI + ").")
      .once();
  options
      .value("--client-id", clientId_,
             "The client identifier as issued by Orvane. When the client-id and secret are ommitted, the internal "
             "Orvane Command Line Interface application is used.")
      .once();
  options.value("--client-secret", clientSecret_, "The client secret as issued by Orvane, use '-' for a prompt.")
      .once();
  options.flag("--store-secret", storeSecret_, "Store the client-secret on disk for subsequent calls.").once();
  options.flag("--client-credentials-grant", clientAuthentication_, "Authenticate as a client, rather than as a user.")
      .once();
  options
      .value("--target-client-id", targetClientId_,
             "Produce a login token or assertion for the specified client identifier.")
      .once();
}

namespace {

// RFC 4648 section 5, with the trailing "=" optional.
std::string decodeBase64Url(const std::string& text) {
  std::string standard;
  standard.reserve(text.size() + 3);
  bool valid = true;
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == '=') --end;
  // The cast to unsigned char is needed because isalnum is undefined for negative values. "+" and
  // "/" of the standard alphabet count as invalid here, since only "-" and "_" stand for them in
  // the URL form.
  for (std::size_t i = 0; i < end; ++i) {
    char c = text[i];
    if (std::isalnum(static_cast<unsigned char>(c)))
      standard += c;
    else if (c == '-')
      standard += '+';
    else if (c == '_')
      standard += '/';
    else
      valid = false;
  }
  // A remainder of 1 is impossible in Base64: one character carries 6 bits, less than a byte.
  // Remainders 2 and 3 are padded below, so "YWI" becomes "YWI=" and decodes to "ab".
  if (!valid || standard.size() % 4 == 1 || text.size() - end > 2)
    throw norix::commons::IllegalArgumentException(std::string("The exchanged access token is not valid Base64url."));
  while (standard.size() % 4 != 0) standard += '=';
  try {
    auto bytes = norix::marshalling::base64Decode(standard);
    return std::string(bytes.begin(), bytes.end());
  } catch (const norix::commons::IllegalArgumentException&) {
    // Replaces the decoder's own message, so both kinds of bad input fail with the same text.
    throw norix::commons::IllegalArgumentException(std::string("The exchanged access token is not valid Base64url."));
  }
}

}  // namespace

void LoginCommand::doRun() {
  std::optional<std::string> address;
  if (uri_) {
    // The scheme exactly as typed: lower-case "https" only.
    const std::string& text = uri_->str();
    if (text.rfind("https:", 0) != 0)
      throw norix::commons::IllegalArgumentException("Only https URIs are allowed, not " + text);
    address = text;
  }
  // Kept as a lambda so that the retry signs in with exactly the same options.
  auto login = [&] {
    credentials().login(address, clientId_, clientSecret_, storeSecret_, clientAuthentication_, targetClientId_);
  };
  login();
  if (!targetClientId_) return;

  // Relies on the sign-in having left an active credential, as the pointer is dereferenced
  // directly.
  auto answer = authClient().exchange(*credentials().getActiveCredential());
  if (answer.isError() && credentials().getActiveCredential()->getAccessToken()) {
    // Perhaps the token was revoked at the server: sign in anew and try once more.
    credentials().clearTokens();
    // The tokens are cleared before this call, and the active credential is fetched again after
    // it, because signing in may change which one is active or what it holds.
    login();
    answer = authClient().exchange(*credentials().getActiveCredential());
  }
  if (answer.isError())
    throw norix::commons::IllegalStateException("Authentication failed: " + norix::commons::ServerText(answer.error()) +
                                                ": " + norix::commons::ServerText(answer.errorDescription()));
  if (!answer.accessToken()) throw norix::commons::IllegalStateException("Authentication failed: " + answer.text());
  env().out() << decodeBase64Url(*answer.accessToken()) << '\n';
}

}  // namespace orvane::cli
