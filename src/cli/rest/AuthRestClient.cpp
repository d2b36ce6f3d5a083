/*
 * Obtains, exchanges and revokes OAuth tokens and reads the server's version. An OAuth call takes
 * its address and client identity from the session it is handed, collects headers and form fields
 * in a Message, and lets `request` encode and post them; the token calls wrap the resulting map in
 * a TokenAnswer. The device sign-in spans two endpoints: a first post yields a device code, which
 * is then polled at the token endpoint until the user has finished in the browser or the code has
 * expired. A server's OAuth error is handed back as an answer by the token calls, so callers must
 * check for it.
 */
#include "cli/rest/AuthRestClient.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/BuildSettings.h"
#include "cli/CLIEnvironment.h"
#include "cli/storage/StoredCredential.h"
#include "norix/commons/Text.h"
#include "norix/marshalling/ValueTypes.h"
#include "servicecontract/http/Constants.h"

namespace orvane::cli::rest {

using norix::commons::ProcessingException;

using norix::commons::IllegalStateException;
using norix::commons::ServerText;
using norix::marshalling::Json;
using storage::StoredCredential;

namespace {

constexpr std::string_view FORM_CONTENT_TYPE = "application/x-www-form-urlencoded;charset=UTF-8";
constexpr std::string_view DEVICE_CODE_GRANT = "urn:ietf:params:oauth:grant-type:device_code";
constexpr std::string_view TOKEN_EXCHANGE_GRANT = "urn:ietf:params:oauth:grant-type:token-exchange";
constexpr std::string_view ACCESS_TOKEN_TYPE = "urn:ietf:params:oauth:token-type:access_token";

// Extra parameters of the server, named after its authentication attributes.
constexpr std::string_view REQUIRED_LEVEL = "authRequiredLevel";
constexpr std::string_view REQUIRED_LEVEL_HIGH = "high";
constexpr std::string_view VAULT = "authVault";
constexpr std::string_view VAULT_ACCESS = "access";
// The scopes travel as one form value separated by blanks. This set goes with a sign-in to the
// server itself, the shorter one below with a session that names a target resource.
constexpr std::string_view USER_SCOPE = "profile access_vault provisioning";
constexpr std::string_view TARGET_CLIENT_SCOPE = "profile";

// An absent text, an empty one and one of whitespace alone count the same.
bool isBlank(const std::optional<std::string>& text) { return !text || norix::commons::trimWhitespace(*text).empty(); }

// One line "%1$-60s %2$s": the first text padded with blanks to 60 characters, a blank, the second text.
std::string instructionLine(const std::string& left, const std::string& right) {
  // Characters are counted, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
  // skipped, so "é" (C3 A9) counts as one and the columns stay aligned.
  std::size_t characters = 0;
  for (unsigned char c : left)
    if ((c & 0xC0) != 0x80) ++characters;
  std::string line = left;
  // "Using a browser visit" has 21 characters and gets 39 blanks. A longer text is kept whole, and
  // the test also stops the unsigned subtraction from wrapping round.
  if (characters < 60) line.append(60 - characters, ' ');
  return line + " " + right;
}

// The members of a device-authorization answer (RFC 8628 section 3.2) that the sign-in needs.
struct DeviceAuthorization {
  std::string deviceCode;
  std::string userCode;
  std::string verificationUri;
  std::string verificationUriComplete;
  std::int64_t expiresIn = 0;
  // Preset here, so it stays in force when the answer names no interval.
  std::int64_t interval = AuthRestClient::DEFAULT_INTERVAL.count();
};

// Being [[noreturn]], it lets the readers below use a value straight after the check that calls
// it.
[[noreturn]] void invalidDeviceAnswer(std::string_view why) {
  throw IllegalStateException("Authentication failed: the device authorization answer is not valid (" +
                              std::string(why) + ").");
}

// A JSON null or an empty string is refused like a value of another type. The type test has to
// come first, since get_ref throws its own exception on a mismatch.
std::string requiredText(const Json& answer, const char* name) {
  auto it = answer.find(name);
  if (it == answer.end()) invalidDeviceAnswer(std::string("no \"") + name + "\"");
  if (!it->is_string() || it->get_ref<const std::string&>().empty())
    invalidDeviceAnswer(std::string("\"") + name + "\" is not a text");
  return it->get<std::string>();
}

// Absent and null both give nullopt, leaving the caller to decide whether the member is needed. A
// number written as 5.0 is parsed as floating point and therefore refused.
std::optional<std::int64_t> wholeNumber(const Json& answer, const char* name) {
  auto it = answer.find(name);
  if (it == answer.end() || it->is_null()) return std::nullopt;
  if (!it->is_number_integer()) invalidDeviceAnswer(std::string("\"") + name + "\" is not a whole number");
  // Compared while still unsigned, because a value beyond the int64 range would change when
  // converted. The limit of 2147483647 seconds also leaves ample room for the later conversion to
  // milliseconds. Negative numbers pass here and are refused by the caller.
  if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX))
    invalidDeviceAnswer(std::string("\"") + name + "\" is out of range");
  return it->get<std::int64_t>();
}

DeviceAuthorization readDeviceAuthorization(const Json& answer) {
  DeviceAuthorization device;
  device.deviceCode = requiredText(answer, "device_code");
  device.userCode = requiredText(answer, "user_code");
  device.verificationUri = requiredText(answer, "verification_uri");
  auto expiresIn = wholeNumber(answer, "expires_in");
  if (!expiresIn) invalidDeviceAnswer("no \"expires_in\"");
  if (*expiresIn < 1) invalidDeviceAnswer("\"expires_in\" is less than one second");
  device.expiresIn = *expiresIn;
  if (auto interval = wholeNumber(answer, "interval")) {
    if (*interval < 0) invalidDeviceAnswer("\"interval\" is negative");
    device.interval = *interval;
  }
  // RFC 8628 makes this member optional, but the sign-in needs it: it is both printed and opened
  // in the browser.
  device.verificationUriComplete = requiredText(answer, "verification_uri_complete");
  return device;
}

}  // namespace

AuthRestClient::Message AuthRestClient::message(const StoredCredential& session, std::string_view path) {
  Message m;
  m.endpoint = UriBuilder(session.getUri().value_or("")).path(path).build();
  return m;
}

// Encoding before joining keeps a colon in the client id apart from the separator: id "a:b" with
// secret "c" becomes "a%3Ab:c".
void AuthRestClient::basicAuthentication(Message& message, const std::string& clientId, const std::string& secret) {
  // RFC 6749 section 2.3.1: both parts form-encoded before they are joined and Base64-encoded.
  std::string pair = encodeFormComponent(clientId) + ":" + encodeFormComponent(secret);
  std::vector<std::uint8_t> bytes(pair.begin(), pair.end());
  message.headers.push_back({"Authorization", "Basic " + norix::marshalling::base64Encode(bytes)});
}

void AuthRestClient::deviceClientAuthentication(Message& message, const StoredCredential& session) {
  if (session.isClientSecretRequired(build::kBuiltInClientId))
    basicAuthentication(message, session.getClientId().value_or(""), session.getClientSecret().value_or(""));
  else
    message.form.emplace_back("client_id", session.getClientId().value_or(""));
}

// The HTTP status is not judged here: OAuth errors such as "authorization_pending" normally come
// with status 400, and the poll loop has to read them from the answer.
AnswerMap AuthRestClient::request(const Message& message) {
  HttpRequest request("POST", message.endpoint);
  for (const auto& header : message.headers) request.setHeader(header.name, header.value);
  std::string body;
  for (const auto& [name, value] : message.form) {
    // A written field holds at least its "=", so an empty body reliably marks the first field,
    // even if that one has an empty name and value.
    if (!body.empty()) body += '&';
    body += encodeFormComponent(name) + "=" + encodeFormComponent(value);
  }
  request.body = std::move(body);
  request.setHeader("Content-Type", std::string(FORM_CONTENT_TYPE));
  HttpResponse response = http().execute(std::move(request));
  return toMap(response, false);
}

TokenAnswer AuthRestClient::fetchAccessTokenUsingClientCredentials(const StoredCredential& session) {
  if (!session.getClientSecret()) throw IllegalStateException(std::string(NO_SECRET));
  Message m = message(session, TOKEN_PATH);
  basicAuthentication(m, session.getClientId().value_or(""), *session.getClientSecret());
  m.form = {{"grant_type", "client_credentials"}, {std::string(VAULT), std::string(VAULT_ACCESS)}};
  return TokenAnswer(request(m));
}

TokenAnswer AuthRestClient::fetchAccessTokenUsingRefreshToken(const StoredCredential& session) {
  // Both are checked before anything is sent: the secret goes into the Basic header, the refresh
  // token into the form.
  if (!session.getClientSecret() || !session.getRefreshToken()) throw IllegalStateException(std::string(NO_SECRET));
  Message m = message(session, TOKEN_PATH);
  basicAuthentication(m, session.getClientId().value_or(""), *session.getClientSecret());
  m.form = {{"grant_type", "refresh_token"},
            {"refresh_token", *session.getRefreshToken()},
            {std::string(VAULT), std::string(VAULT_ACCESS)}};
  return TokenAnswer(request(m));
}

TokenAnswer AuthRestClient::exchange(const StoredCredential& session) {
  Message m = message(session, TOKEN_PATH);
  // This assignment replaces the whole form, so it must come before "client_id" is appended below.
  m.form = {{"grant_type", std::string(TOKEN_EXCHANGE_GRANT)},
            {"subject_token", session.getAccessToken().value_or("")},
            {"subject_token_type", std::string(ACCESS_TOKEN_TYPE)},
            {"resource", session.getTargetResourceURI().value_or("")}};
  if (session.getClientSecret())
    basicAuthentication(m, session.getClientId().value_or(""), *session.getClientSecret());
  else
    m.form.emplace_back("client_id", session.getClientId().value_or(""));
  return TokenAnswer(request(m));
}

// Makes a single poll without waiting; the pauses and the deadline belong to the loop in
// `fetchAccessTokenUsingDeviceAuthorization`.
TokenAnswer AuthRestClient::tryFetchAccessTokenForDeviceGrant(const StoredCredential& session,
                                                              const std::string& deviceCode) {
  Message m = message(session, TOKEN_PATH);
  m.form = {{"grant_type", std::string(DEVICE_CODE_GRANT)}, {"device_code", deviceCode}};
  // Has to follow the form assignment, which would otherwise wipe out the "client_id" this may
  // append.
  deviceClientAuthentication(m, session);
  return TokenAnswer(request(m));
}

TokenAnswer AuthRestClient::fetchAccessTokenUsingDeviceAuthorization(const StoredCredential& session,
                                                                     const Attributes& attributes) {
  // Checked up front because `deviceClientAuthentication` would send an absent secret as empty
  // text.
  if (session.isClientSecretRequired(build::kBuiltInClientId) && !session.getClientSecret())
    throw IllegalStateException(std::string("Cannot sign in, no secret stored/given."));

  // Works on a copy, and the assignments below replace a caller's values of the same name: a
  // passed "authRequiredLevel" of any other value still goes out as "high".
  Attributes all = attributes;
  all[std::string(REQUIRED_LEVEL)] = {std::string(REQUIRED_LEVEL_HIGH)};
  std::string_view scope = USER_SCOPE;
  if (auto resource = session.getTargetResourceURI()) {
    all["resource"] = {*resource};
    scope = TARGET_CLIENT_SCOPE;
  } else {
    all[std::string(VAULT)] = {std::string(VAULT_ACCESS)};
  }

  Message m = message(session, DEVICE_AUTHORIZATION_PATH);
  m.headers.push_back({"Accept", "application/json"});
  m.form.emplace_back("scope", std::string(scope));
  // A name with several values becomes a repeated field, x=a&x=b; a name with an empty list sends
  // nothing.
  for (const auto& [name, values] : all)
    for (const auto& value : values) m.form.emplace_back(name, value);
  deviceClientAuthentication(m, session);

  const TokenAnswer answer(request(m));
  // Tested before the members are read, so the user sees the server's own error rather than a
  // complaint about a missing "device_code".
  if (answer.isError()) throw IllegalStateException("Authentication failed: " + answer.text());
  DeviceAuthorization device = readDeviceAuthorization(answer.members());

  auto& err = env().err();
  err << "Authentication is required" << '\n'
      << '\n'
      << instructionLine("Using a browser visit", "And enter the code") << '\n'
      << instructionLine(ServerText(device.verificationUri).shown(), ServerText(device.userCode).shown()) << '\n'
      << '\n'
      << "Or directly visit" << '\n'
      << ServerText(device.verificationUriComplete).shown() << '\n'
      << '\n';
  // Flushed before the browser opens and the waiting starts, so the code is visible while the user
  // needs it.
  err.flush();
  env().browse(device.verificationUriComplete);

  // RFC 8628 section 3.5: wait the interval before every poll, five seconds more after each "slow_down",
  // and give up once the device code has expired. No wait runs past the code's deadline, however long the
  // interval the server names.
  std::chrono::milliseconds interval{std::chrono::seconds(device.interval)};
  auto deadline = env().now() + std::chrono::seconds(device.expiresIn);
  auto expired = [] {
    return IllegalStateException(
        std::string("Authentication failed: the code expired before the sign-in in the browser was completed."));
  };
  for (;;) {
    // Rounded up so that a remainder of 0.4 ms counts as 1 ms; zero then means that the deadline
    // has really been reached.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - env().now());
    if (left <= std::chrono::milliseconds::zero()) throw expired();
    // With an interval of 5 s and a code valid for 12 s, and ignoring request time, the waits are
    // 5, 5 and 2 s: polls happen at 5 and 10 s, and the third wait ends in expiry.
    env().sleep(std::min(interval, left));
    // The clock is read again because the wait may have used up the remaining time; an expired
    // code is not polled.
    if (!(env().now() < deadline)) throw expired();
    TokenAnswer poll = tryFetchAccessTokenForDeviceGrant(session, device.deviceCode);
    const auto& error = poll.error();
    if (error == "authorization_pending") continue;
    if (error == "slow_down") {
      // The increase lasts for the later polls too: from 5 s, two "slow_down" answers lead to 15
      // s.
      interval += SLOW_DOWN_STEP;
      continue;
    }
    return poll;
  }
}

void AuthRestClient::logout(const StoredCredential& session) {
  if (isBlank(session.getAccessToken())) {
    env().err() << "Error while parsing accesstoken in order to logout, continuing with logout locally." << std::endl;
    return;
  }
  Message m = message(session, REVOCATION_PATH);
  // Basic authentication needs both parts. Otherwise the client is only named, with the built-in
  // id standing in when the session has none.
  if (session.getClientId() && session.getClientSecret())
    basicAuthentication(m, *session.getClientId(), *session.getClientSecret());
  else
    m.form.emplace_back("client_id", session.getClientId().value_or(build::kBuiltInClientId));
  m.form.emplace_back("token", *session.getAccessToken());
  m.form.emplace_back("token_type_hint", "access_token");
  // The answer itself is not examined. A ProcessingException is reported and swallowed so that the
  // local logout can go on; other exceptions reach the caller.
  try {
    request(m);
  } catch (const ProcessingException&) {
    env().err() << "Error while logging out at orvane, continuing with logout locally." << std::endl;
  }
}

// Bypasses `request`, which is made for form posts, and passes true to `toMap` where the OAuth
// calls pass false.
std::string AuthRestClient::readVersion(const StoredCredential& session) {
  HttpRequest request("GET", resolve(session, "info").build());
  request.setHeader("Accept", std::string(servicecontract::http::Constants::MEDIA_TYPE_JSON));
  const AnswerMap answer = toMap(http().execute(std::move(request)), true);
  auto version = answer.find("orvaneVersion");
  if (version == answer.end())
    throw IllegalStateException(std::string("The server's version answer holds no \"orvaneVersion\"."));
  return valueText(*version);
}

}  // namespace orvane::cli::rest
