#pragma once
// The HTTP client of the run. A request is a plain value (method, absolute address, headers, optional body);
// the answer is read whole into memory (up to `AnswerBody::LIMIT`), so nothing stays open once `execute`
// returns, on any path. Filters
// see every exchange before it is sent and after its answer arrived (the request trace). The transport
// underneath is replaceable so that tests can answer requests without a network.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "norix/commons/Exceptions.h"

namespace orvane::cli::rest {

using norix::commons::ProcessingException;

struct HttpHeader {
  std::string name;
  std::string value;
};

// Case-insensitive header look-up shared by requests and answers.
const std::string* findHeader(const std::vector<HttpHeader>& headers, std::string_view name);

class HttpRequest {
 public:
  HttpRequest() = default;
  HttpRequest(std::string method, std::string uri) : method(std::move(method)), uri(std::move(uri)) {}

  std::string method = "GET";
  // Absolute, in ASCII form (percent-encoded, with the query); the transport sends it to its host's A-label.
  std::string uri;
  std::vector<HttpHeader> headers;
  std::optional<std::string> body;  // sent as is; the caller sets its Content-Type header
  // Shown in traces in place of `uri` (an address that is its own authorization is not traced).
  std::optional<std::string> traceUri;
  // When set, the body of an answer with a 2xx status is handed over in pieces instead of being kept (a
  // download straight to a file); other answers are kept in `HttpResponse::body` as usual.
  std::function<void(std::string_view)> bodySink;
  // When set, only an answer with exactly this status goes to `bodySink`; any other is kept as usual.
  std::optional<int> bodySinkStatus;
  // Values that a filter leaves for itself between the two hooks of one exchange.
  std::map<std::string, std::string> properties;

  // Sets a header, replacing any earlier value of that name; an absent value removes it (never sent empty).
  HttpRequest& setHeader(std::string_view name, std::optional<std::string> value);
  const std::string* header(std::string_view name) const { return findHeader(headers, name); }
  const std::string& addressForTrace() const { return traceUri ? *traceUri : uri; }
};

class HttpResponse {
 public:
  int status = 0;
  std::string statusLineReason;  // the reason phrase of the server's status line, possibly empty
  std::vector<HttpHeader> headers;
  std::string body;

  const std::string* header(std::string_view name) const { return findHeader(headers, name); }
  // The standard phrase of the status code, else the server's own (absent when it sent none).
  std::optional<std::string> reasonPhrase() const;
};

// The standard reason phrase of an HTTP status code, or absent for a code without one.
std::optional<std::string_view> standardReasonPhrase(int status);

// The body of an answer kept in memory. It never grows past a limit, announced or not (a chunked answer has no
// length), and an announced length within the limit is reserved at once, so the text is never copied to grow.
class AnswerBody {
 public:
  // The most that one answer may hold: room for any real list page, and for a record whose file secret holds a
  // file of up to 192 MiB (Base64 takes four bytes for three).
  static constexpr std::size_t LIMIT = std::size_t{256} * 1024 * 1024;

  explicit AnswerBody(std::string& body, std::size_t limit = LIMIT) : body_(body), limit_(limit) {}
  // The "Content-Length" the server announced: over the limit fails at once, before any of the body arrives.
  void announce(std::string_view contentLength);
  // Fails once the body would pass the limit.
  void append(std::string_view chunk);
  // The failure of an answer over the limit.
  static ProcessingException tooLarge(std::size_t limit);

 private:
  std::string& body_;
  std::size_t limit_;
};

class HttpFilter {
 public:
  virtual ~HttpFilter() = default;
  virtual void filter(HttpRequest& request) = 0;
  virtual void filter(const HttpRequest& request, const HttpResponse& response) = 0;
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  // Sends the request and reads the whole answer; a request that gets no answer fails with
  // ProcessingException.
  virtual HttpResponse send(const HttpRequest& request) = 0;
};

// The transport over libcurl. One handle serves the whole run, so consecutive requests to one server (the
// pages of a list) share one TLS connection. libcurl itself is loaded on the first request (CurlLibrary.h).
class CurlTransport final : public HttpTransport {
 public:
  static constexpr std::chrono::seconds CONNECT_TIMEOUT{30};
  static constexpr std::chrono::seconds READ_TIMEOUT{60};

  CurlTransport();
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  HttpResponse send(const HttpRequest& request) override;

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
};

class HttpClient {
 public:
  explicit HttpClient(std::unique_ptr<HttpTransport> transport) : transport_(std::move(transport)) {}

  void addFilter(std::shared_ptr<HttpFilter> filter) { filters_.push_back(std::move(filter)); }
  void setTransport(std::unique_ptr<HttpTransport> transport) { transport_ = std::move(transport); }

  // Runs the request hooks, sends, then runs the response hooks; a failed send runs no response hook. A header
  // whose name is no token or whose value holds a control character (CR, LF, ...) fails the request before
  // anything is traced or sent.
  HttpResponse execute(HttpRequest request);

 private:
  std::unique_ptr<HttpTransport> transport_;
  std::vector<std::shared_ptr<HttpFilter>> filters_;
};

}  // namespace orvane::cli::rest
