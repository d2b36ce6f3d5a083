#include "cli/rest/AbstractRestClient.h"

#include <nlohmann/json.hpp>

#include "cli/CLIEnvironment.h"
#include "cli/rest/CliRestClientBuilder.h"
#include "cli/rest/CredentialProvider.h"
#include "cli/storage/StoredCredential.h"
#include "norix/commons/Idna.h"
#include "norix/commons/Text.h"
#include "norix/marshalling/JsonWriter.h"
#include "servicecontract/http/Constants.h"

namespace orvane::cli::rest {

using norix::commons::ProcessingException;

using norix::commons::IllegalArgumentException;
using norix::commons::IllegalStateException;
using norix::commons::JsonReadException;
using norix::commons::OrvaneException;
using norix::commons::RuntimeException;
using norix::commons::ServerText;
using norix::marshalling::Json;
using norix::marshalling::ObjectMapper;
using norix::marshalling::Uri;
using norix::restcontract::ErrorReport;
using norix::restcontract::RequestRange;
using norix::restcontract::ResponseRange;

namespace {

// "application/json" and every media type whose subtype ends in "+json", parameters aside.
bool isJsonMediaType(const std::string* contentType) {
  // An answer without a Content-Type counts as not JSON, so error quotes its body instead of
  // parsing it.
  if (!contentType) return false;
  // Parameters are cut off before comparing: "Application/Problem+JSON; charset=utf-8" becomes
  // "application/problem+json", which passes the suffix test below. Without a semicolon find gives
  // npos and substr keeps the whole value.
  std::string type = norix::commons::toLowerAscii(
      norix::commons::trimHttpField(std::string_view(*contentType).substr(0, contentType->find(';'))));
  if (type == "application/json") return true;
  auto slash = type.find('/');
  if (slash == std::string::npos) return false;
  std::string subtype = type.substr(slash + 1);
  // The length test comes first because size() - 5 would wrap around for a shorter subtype.
  return subtype.size() >= 5 && subtype.compare(subtype.size() - 5, 5, "+json") == 0;
}

// One server by its A-label host, letter case aside: the server's own links carry the name it was reached at,
// which is the A-label of a host that the session writes beyond US-ASCII.
bool sameHost(const Uri& own, const Uri& target) {
  auto ownHost = norix::commons::toALabelHost(own.host());
  auto targetHost = norix::commons::toALabelHost(target.host());
  return ownHost.ok() && targetHost.ok() && norix::commons::equalsIgnoreCase(targetHost.host, ownHost.host);
}

int effectivePort(const Uri& uri) {
  // An unstated port counts as the scheme's default, so in absolute an https address without a
  // port matches one that says 443.
  if (auto port = uri.port()) return *port;
  return uri.scheme() == "http" ? 80 : 443;
}

// A JSON string with "/" written as "\/".
std::string jsonText(std::string_view text) {
  std::string escaped;
  norix::marshalling::JsonWriter::appendEscaped(escaped, text);
  std::string out;
  // Runs over text that is already escaped, so the added backslash is not escaped again: a/b comes
  // out as a\/b.
  for (char c : escaped) {
    if (c == '/') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

// The match is exact and case-sensitive; a 401 with another code, or none, makes retryWithReAuth
// throw without a retry.
bool AbstractRestClient::isReAuthenticationError(std::string_view applicationError) {
  return applicationError == "USERNAME_PASSWORD_TOKEN_LOGIN_REQUIRED" ||
         applicationError == "USERNAME_PASSWORD_LOGIN_REQUIRED" || applicationError == "FEDERATED_LOGIN_REQUIRED" ||
         applicationError == "VAULT_NOT_UNLOCKED";
}

std::string AbstractRestClient::jsonMediaType() {
  return std::string(servicecontract::http::Constants::MEDIA_TYPE_JSON_VERSIONED);
}

HttpClient& AbstractRestClient::http() const { return restClientBuilder().getClient(); }

UriBuilder AbstractRestClient::resolve(std::string_view path) const {
  // Has to come before the next line, which dereferences the active credential without a check.
  credentialProvider().assertAuthenticatedToOrvane();
  return resolve(*credentialProvider().getActiveCredential(), path);
}

UriBuilder AbstractRestClient::resolve(const storage::StoredCredential& credential, std::string_view path) {
  UriBuilder builder(credential.getUri().value_or(""));
  builder.path(API_ROOT).path(path);
  return builder;
}

HttpRequest AbstractRestClient::relative(std::string_view path) const { return absolute(resolve(path).build()); }

HttpRequest AbstractRestClient::absolute(const std::string& address) const {
  auto session = credentialProvider().getActiveCredential();
  if (!session || !session->getUri()) throw IllegalStateException(std::string("Client is not connected, login first"));
  // A stored address passed no parser: a host of it without an A-label form fails here, named as stored.
  toALabelUri(*session->getUri());
  // The bearer token and the vault session are for the session's own server only; an address taken from an
  // answer (a "self" link) could point anywhere.
  auto own = Uri::tryParse(*session->getUri());
  auto target = Uri::tryParse(address);
  if (!own || !target || target->scheme() != "https" || own->scheme() != "https" || target->host().empty() ||
      !sameHost(*own, *target) || effectivePort(*target) != effectivePort(*own))
    throw IllegalStateException("The address " + ServerText(address) + " is not on the server of the active session (" +
                                ServerText(*session->getUri()) + "); its credentials are not sent there.");
  std::string token = credentialProvider().aquireAccessToken();
  HttpRequest request("GET", toAsciiUri(address));
  request.setHeader("Accept", jsonMediaType());
  request.setHeader("Authorization", "Bearer " + token);
  return request;
}

void AbstractRestClient::addVaultSession(HttpRequest& request) const {
  request.setHeader(VAULT_SESSION_HEADER, credentialProvider().getVaultSession(true));
}

HttpResponse AbstractRestClient::execute(HttpRequest request, std::string_view method) const {
  // Replaces the GET that absolute put in, which is how the same builders also serve POST and PUT.
  request.method = std::string(method);
  return http().execute(std::move(request));
}

void AbstractRestClient::checkResponseCode(const HttpResponse& response) const {
  // Tested first because 406 also lies in the range below, where it would get the general error
  // text.
  if (response.status == 406) throw IllegalArgumentException(std::string(VERSION_MISMATCH));
  if (response.status >= 400 && response.status <= 599) throw error(response);
}

// The server's texts join the message escaped: no line of theirs may pass for one of the program's.
ProcessingException AbstractRestClient::errorFromReport(const HttpResponse& response, const ErrorReport& report) const {
  // With status 403, reason Forbidden and application error E the text starts "Server reported 403
  // (E) Forbidden: ", followed by the exception and the message. Without an application error the
  // bracketed part is left out.
  std::string message = "Server reported " + std::to_string(response.status) + " ";
  if (report.getApplicationError()) message += "(" + ServerText(report.getApplicationError()) + ") ";
  message += ServerText(response.reasonPhrase()) + ": " + ServerText(report.getException()) + ": " +
             ServerText(report.getMessage());
  env().vlog(message);
  // The stack trace goes to the verbose log alone; the exception's message does not carry it.
  if (const auto& stack = report.getStacktrace(); stack && !stack->empty()) env().vlogLines(*stack);
  return ProcessingException(message);
}

ProcessingException AbstractRestClient::error(const HttpResponse& response) const {
  // The throws inside this block do not leave the method: the handler below turns them, like a
  // parse failure, into a message that quotes the raw body. The caller thus gets an exception to
  // throw even when the answer holds no usable report.
  try {
    if (!isJsonMediaType(response.header("Content-Type")))
      throw JsonReadException(std::string("The answer holds no JSON"));
    auto report = ObjectMapper::readValue<std::shared_ptr<ErrorReport>>(response.body);
    if (!report) throw JsonReadException(std::string("No error report in the answer"));
    return errorFromReport(response, *report);
  } catch (const OrvaneException&) {
    return ProcessingException("Server reported " + std::to_string(response.status) + " " +
                               ServerText(response.reasonPhrase()) + ". Full error is " + ServerText(response.body));
  }
}

// Call this only inside a catch block: current_exception supplies the cause and would be null
// elsewhere.
RuntimeException AbstractRestClient::mappingFailure(const OrvaneException& e) {
  return RuntimeException(std::string(e.kind()) + ": " + e.what(), std::current_exception());
}

AnswerMap AbstractRestClient::toMap(const HttpResponse& response, bool check) const {
  // With check false the status is ignored, so the caller has to judge it.
  if (check) checkResponseCode(response);
  const std::string& body = response.body;
  if (norix::commons::trimWhitespace(body).empty()) return AnswerMap::object();
  try {
    Json value = ObjectMapper::parse(body);
    // Valid JSON of another kind, such as [], fails here and leaves as the same mapping failure as
    // malformed text.
    if (!value.is_object()) throw JsonReadException(std::string("Expected a JSON object"));
    return value;
  } catch (const OrvaneException& e) {
    throw mappingFailure(e);
  }
}

void AbstractRestClient::readPages(const std::string& address, bool notFoundIsEmpty,
                                   const std::function<std::size_t(HttpResponse&)>& takePage) const {
  // With 250 items and full pages, first runs 0, 100, 200 and then 250, which equals total and
  // ends the loop. The total is taken anew from each answer, so a list that grows or shrinks
  // meanwhile moves the end.
  std::int64_t first = 0;
  std::int64_t total = 0;
  bool firstPage = true;
  // Item numbers near the end of the 64-bit range leave no room for the next page: such paging fails rather
  // than wrapping into a malformed "Range".
  std::string previousRange;
  // Captures previousRange by reference, so the message shows the latest Content-Range at the time
  // of the failure.
  auto beyondRange = [&previousRange] {
    return ProcessingException("The server's paging runs past the largest item number a range can name: " +
                               previousRange);
  };
  do {
    auto range = RequestRange::startingAt(first, PAGE_SIZE);
    if (!range) throw beyondRange();
    // Built anew for each page, so a long listing asks for a current token every time.
    HttpRequest request = absolute(address);
    addVaultSession(request);
    request.setHeader("Range", range->toString());
    HttpResponse page = execute(std::move(request), "GET");
    // A missing list is empty only when the server says so at once; a 404 halfway is a failure.
    if (notFoundIsEmpty && firstPage && page.status == 404) return;
    // Only a partial-content answer is accepted; even a 200 fails here.
    if (page.status != 206) throw error(page);
    // The callback may move the body out, but the headers stay in place, so Content-Range can
    // still be read afterwards.
    std::size_t gathered = takePage(page);
    const std::string* contentRange = page.header("Content-Range");
    if (!contentRange) throw ProcessingException(std::string("The server sent a page without a Content-Range header"));
    ResponseRange answered(*contentRange);
    previousRange = *contentRange;
    auto nextFirst = answered.nextFirst();
    if (!nextFirst) throw beyondRange();
    std::int64_t next = *nextFirst;
    total = answered.getTotal();
    // Guards against an endless loop when more items are promised but the position does not move.
    // An empty list with next 0 and total 0 passes and simply ends the loop.
    if (next <= first && next < total)
      throw ProcessingException("The server's paging does not advance: asked from item " + std::to_string(first) +
                                ", answered " + *contentRange);
    first = next;
    firstPage = false;
    // Reaching the limit only warns; paging goes on to the total.
    if (gathered >= QUERY_LIMIT) env().err() << "Query limit of " << QUERY_LIMIT << " reached" << std::endl;
  } while (first < total);
}

std::optional<HttpResponse> AbstractRestClient::retryWithReAuth(const HttpResponse& response,
                                                                const std::function<HttpResponse()>& retry) const {
  // Any other status is settled here: an error status throws, and the rest returns absent, which
  // tells the caller to go on with the first response.
  if (response.status != 401) {
    checkResponseCode(response);
    return std::nullopt;
  }
  // Reading an ErrorReport skips the status check, which would otherwise throw on this 401. A body
  // that is no report fails as a mapping failure, without a retry.
  auto report = read<ErrorReport>(response);
  const auto& name = report->getApplicationError();
  if (!name || !isReAuthenticationError(*name)) throw errorFromReport(response, *report);

  // One JSON object of texts, compact, with "/" escaped as the server's own writer does.
  std::string parameters = "{";
  // Entries a = "x/y" and b = null give {"a":"x\/y","b":null}; a missing or empty map gives {}.
  if (const auto& map = report->getApplicationErrorParameters()) {
    bool firstEntry = true;
    for (const auto& [key, value] : *map) {
      if (!firstEntry) parameters += ",";
      firstEntry = false;
      parameters += jsonText(key) + ":" + (value ? jsonText(*value) : std::string("null"));
    }
  }
  parameters += "}";
  AuthenticationAttributes attributes;
  attributes["authError"] = {*name};
  attributes["authErrorInfo"] = {parameters};
  // Has to precede the retry, whose closure should build its request anew to pick up the new
  // token.
  credentialProvider().aquireAccessToken(attributes);
  return retry();
}

}  // namespace orvane::cli::rest
