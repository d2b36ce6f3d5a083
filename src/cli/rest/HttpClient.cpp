#include "cli/rest/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>

#include "cli/rest/CurlLibrary.h"
#include "cli/rest/UriBuilder.h"
#include "norix/commons/Exceptions.h"
#include "norix/commons/Text.h"

namespace orvane::cli::rest {

using norix::commons::ProcessingException;

namespace {

using norix::commons::equalsIgnoreCase;
using norix::commons::trimHttpField;

}  // namespace

const std::string* findHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
  for (const auto& h : headers)
    if (equalsIgnoreCase(h.name, name)) return &h.value;
  return nullptr;
}

HttpRequest& HttpRequest::setHeader(std::string_view name, std::optional<std::string> value) {
  headers.erase(std::remove_if(headers.begin(), headers.end(),
                               [&](const HttpHeader& h) { return equalsIgnoreCase(h.name, name); }),
                headers.end());
  if (value) headers.push_back({std::string(name), std::move(*value)});
  return *this;
}

ProcessingException AnswerBody::tooLarge(std::size_t limit) {
  return ProcessingException("The server's answer is larger than " + norix::commons::sizeText(limit) +
                             ", the most that this client reads.");
}

void AnswerBody::announce(std::string_view contentLength) {
  std::string_view digits = trimHttpField(contentLength);
  std::size_t length = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return;  // not a length: libcurl itself refuses the answer
    auto digit = static_cast<std::size_t>(c - '0');
    if (length > limit_ / 10 || length * 10 + digit > limit_) throw tooLarge(limit_);
    length = length * 10 + digit;
  }
  if (digits.empty()) return;
  body_.reserve(body_.size() + length);
}

void AnswerBody::append(std::string_view chunk) {
  if (chunk.size() > limit_ - body_.size()) throw tooLarge(limit_);
  body_.append(chunk);
}

std::optional<std::string_view> standardReasonPhrase(int status) {
  switch (status) {
    case 100:
      return "Continue";
    case 101:
      return "Switching Protocols";
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 202:
      return "Accepted";
    case 203:
      return "Non-Authoritative Information";
    case 204:
      return "No Content";
    case 205:
      return "Reset Content";
    case 206:
      return "Partial Content";
    case 300:
      return "Multiple Choices";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 303:
      return "See Other";
    case 304:
      return "Not Modified";
    case 305:
      return "Use Proxy";
    case 307:
      return "Temporary Redirect";
    case 308:
      return "Permanent Redirect";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 402:
      return "Payment Required";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 406:
      return "Not Acceptable";
    case 407:
      return "Proxy Authentication Required";
    case 408:
      return "Request Timeout";
    case 409:
      return "Conflict";
    case 410:
      return "Gone";
    case 411:
      return "Length Required";
    case 412:
      return "Precondition Failed";
    case 413:
      return "Request Entity Too Large";
    case 414:
      return "Request-URI Too Long";
    case 415:
      return "Unsupported Media Type";
    case 416:
      return "Requested Range Not Satisfiable";
    case 417:
      return "Expectation Failed";
    case 428:
      return "Precondition Required";
    case 429:
      return "Too Many Requests";
    case 431:
      return "Request Header Fields Too Large";
    case 451:
      return "Unavailable For Legal Reasons";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
    case 505:
      return "HTTP Version Not Supported";
    case 511:
      return "Network Authentication Required";
    default:
      return std::nullopt;
  }
}

std::optional<std::string> HttpResponse::reasonPhrase() const {
  if (auto standard = standardReasonPhrase(status)) return std::string(*standard);
  if (statusLineReason.empty()) return std::nullopt;
  return statusLineReason;
}

namespace {

// RFC 9110 field values: visible characters, blanks, tabs and bytes from 0x80 on. A control character, above all
// CR or LF, could end the header line and start another one of the sender's choosing.
bool isFieldValue(std::string_view value) {
  for (unsigned char c : value)
    if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
  return true;
}

bool isFieldName(std::string_view name) {
  static constexpr std::string_view kSpecials = "!#$%&'*+-.^_`|~";
  if (name.empty()) return false;
  for (unsigned char c : name)
    if (!std::isalnum(c) && kSpecials.find(static_cast<char>(c)) == std::string_view::npos) return false;
  return true;
}

}  // namespace

HttpResponse HttpClient::execute(HttpRequest request) {
  for (const auto& h : request.headers) {
    if (!isFieldName(h.name))
      throw ProcessingException(std::string("A request header has a malformed name; nothing was sent."));
    if (!isFieldValue(h.value))
      throw ProcessingException("The request header " + h.name +
                                " holds a character that a header cannot carry; nothing was sent.");
  }
  for (auto& f : filters_) f->filter(request);
  HttpResponse response = transport_->send(request);
  for (auto& f : filters_) f->filter(request, response);
  return response;
}

// --- libcurl ---------------------------------------------------------------------------------------------
// libcurl is loaded on the first request only (see CurlLibrary.h): a run that sends nothing never loads it.

struct CurlTransport::Handle {
  CURL* curl = nullptr;  // set only once the library is loaded
  ~Handle() {
    if (curl) CurlLibrary::instance().easyCleanup(curl);
  }
};

namespace {

struct CurlSlist {
  const CurlLibrary& api;
  curl_slist* list = nullptr;
  explicit CurlSlist(const CurlLibrary& api) : api(api) {}
  ~CurlSlist() { api.slistFreeAll(list); }
  CurlSlist(const CurlSlist&) = delete;
  CurlSlist& operator=(const CurlSlist&) = delete;
  void add(const std::string& line) {
    curl_slist* next = api.slistAppend(list, line.c_str());
    if (!next) throw ProcessingException(std::string("Out of memory building the request headers"));
    list = next;
  }
};

// What the callbacks fill while one exchange runs.
struct Exchange {
  HttpResponse response;
  const HttpRequest* request = nullptr;
  std::exception_ptr failure;  // raised in a callback (a body sink, an answer too large); rethrown after libcurl
};

// Whether the answer's body goes to the request's sink (a download) instead of being kept.
bool streamed(const Exchange& exchange) {
  const HttpRequest& request = *exchange.request;
  if (!request.bodySink) return false;
  int status = exchange.response.status;
  return request.bodySinkStatus ? status == *request.bodySinkStatus : status >= 200 && status < 300;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto* exchange = static_cast<Exchange*>(user);
  std::string_view line(data, size * count);
  std::string_view text = trimHttpField(line);
  if (text.substr(0, 5) == "HTTP/") {
    // A new status line (after an interim 1xx answer) starts a new set of headers.
    exchange->response.headers.clear();
    exchange->response.statusLineReason.clear();
    auto firstSpace = text.find(' ');
    if (firstSpace != std::string_view::npos) {
      auto rest = text.substr(firstSpace + 1);
      auto secondSpace = rest.find(' ');
      if (secondSpace != std::string_view::npos)
        exchange->response.statusLineReason = std::string(trimHttpField(rest.substr(secondSpace + 1)));
      try {
        exchange->response.status = std::stoi(std::string(rest.substr(0, secondSpace)));
      } catch (const std::exception&) {
        exchange->response.status = 0;
      }
    }
    return size * count;
  }
  auto colon = text.find(':');
  if (colon != std::string_view::npos && colon > 0) {
    std::string_view name = text.substr(0, colon);
    std::string_view value = trimHttpField(text.substr(colon + 1));
    // A body that is to be kept and cannot fit fails before any of it arrives; one that fits is reserved whole.
    int status = exchange->response.status;
    if (equalsIgnoreCase(name, "Content-Length") && status >= 200 && !streamed(*exchange) &&
        exchange->request->method != "HEAD") {
      try {
        AnswerBody(exchange->response.body).announce(value);
      } catch (...) {
        exchange->failure = std::current_exception();
        return 0;  // makes libcurl stop the transfer
      }
    }
    exchange->response.headers.push_back({std::string(name), std::string(value)});
  }
  return size * count;
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* exchange = static_cast<Exchange*>(user);
  std::string_view chunk(data, size * count);
  try {
    if (streamed(*exchange))
      exchange->request->bodySink(chunk);
    else
      AnswerBody(exchange->response.body).append(chunk);
  } catch (...) {
    exchange->failure = std::current_exception();
    return 0;  // makes libcurl stop the transfer
  }
  return size * count;
}

// Trust comes from OpenSSL's default verify paths (the system's authorities, or the file that OpenSSL's own
// SSL_CERT_FILE setting names), never from a switch of ours.
CURLcode onSslContext(CURL*, void* sslContext, void*) {
  CurlLibrary::instance().sslCtxSetDefaultVerifyPaths(static_cast<SSL_CTX*>(sslContext));
  return CURLE_OK;
}

template <class T>
void set(CURL* curl, CURLoption option, T value) {
  const CurlLibrary& api = CurlLibrary::instance();
  CURLcode rc = api.easySetopt(curl, option, value);
  if (rc != CURLE_OK)
    throw ProcessingException(std::string("Cannot configure the HTTP client: ") + api.easyStrerror(rc));
}

void configure(CURL* curl, const HttpRequest& request, const std::string& address, Exchange& exchange,
               CurlSlist& headers, char* errorBuffer) {
  set(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  set(curl, CURLOPT_VERBOSE, 0L);
  set(curl, CURLOPT_NOSIGNAL, 1L);
  set(curl, CURLOPT_URL, address.c_str());
  set(curl, CURLOPT_PROTOCOLS_STR, "https");
  set(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  set(curl, CURLOPT_FOLLOWLOCATION, 0L);
  // No proxy, whatever the process environment says.
  set(curl, CURLOPT_PROXY, "");
  set(curl, CURLOPT_NOPROXY, "*");
  set(curl, CURLOPT_CONNECTTIMEOUT_MS,
      static_cast<long>(std::chrono::milliseconds(CurlTransport::CONNECT_TIMEOUT).count()));
  // The read time-out: fail when less than one byte per second arrives for a whole minute.
  set(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  set(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(CurlTransport::READ_TIMEOUT.count()));
  set(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  set(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  set(curl, CURLOPT_CAINFO, static_cast<const char*>(nullptr));
  set(curl, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  set(curl, CURLOPT_SSL_CTX_FUNCTION, onSslContext);
  set(curl, CURLOPT_HEADERFUNCTION, onHeader);
  set(curl, CURLOPT_HEADERDATA, &exchange);
  set(curl, CURLOPT_WRITEFUNCTION, onBody);
  set(curl, CURLOPT_WRITEDATA, &exchange);

  const std::string& method = request.method;
  if (method == "GET") {
    set(curl, CURLOPT_HTTPGET, 1L);
  } else if (method == "HEAD") {
    set(curl, CURLOPT_NOBODY, 1L);
  } else if (method == "POST" && request.body) {
    set(curl, CURLOPT_POST, 1L);
  } else {
    set(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
  }
  if (request.body || method == "POST") {
    const std::string* body = request.body ? &*request.body : nullptr;
    set(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body ? body->size() : 0));
    set(curl, CURLOPT_POSTFIELDS, body ? body->data() : "");
  }

  for (const auto& h : request.headers) headers.add(h.name + ": " + h.value);
  // Nothing but what the request itself says: no default Accept, no Expect handshake, no guessed body type.
  if (!request.header("Accept")) headers.add("Accept:");
  if (!request.header("Content-Type")) headers.add("Content-Type:");
  headers.add("Expect:");
  set(curl, CURLOPT_HTTPHEADER, headers.list);
}

}  // namespace

CurlTransport::CurlTransport() : handle_(std::make_unique<Handle>()) {}

CurlTransport::~CurlTransport() = default;

HttpResponse CurlTransport::send(const HttpRequest& request) {
  // The name is looked up, asked for (Host) and certified (TLS) in its A-label form; the request itself, and so
  // its trace, keeps the address as the session has it.
  std::string address = toALabelUri(request.uri);
  const CurlLibrary& api = CurlLibrary::instance();  // loads libcurl on the first request of the run
  if (!handle_->curl) {
    handle_->curl = api.easyInit();
    if (!handle_->curl) throw ProcessingException(std::string("Cannot start the HTTP client"));
  }
  CURL* curl = handle_->curl;
  // Back to the defaults for every request; the handle keeps its open connections and TLS sessions.
  api.easyReset(curl);

  Exchange exchange;
  exchange.request = &request;
  CurlSlist headers(api);
  char errorBuffer[CURL_ERROR_SIZE] = {0};
  configure(curl, request, address, exchange, headers, errorBuffer);

  CURLcode rc = api.easyPerform(curl);
  // The handle must not point at this call's stack once it returns.
  api.easySetopt(curl, CURLOPT_ERRORBUFFER, static_cast<char*>(nullptr));
  api.easySetopt(curl, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
  if (exchange.failure) std::rethrow_exception(exchange.failure);
  if (rc != CURLE_OK) {
    std::string message = errorBuffer[0] ? std::string(errorBuffer) : std::string(api.easyStrerror(rc));
    throw ProcessingException(message);
  }
  long code = 0;
  if (api.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK && code > 0)
    exchange.response.status = static_cast<int>(code);
  return std::move(exchange.response);
}

}  // namespace orvane::cli::rest
