#pragma once
// The base of the service clients: every request of the server contract is built here under the active
// session's server address and API root, carries the versioned media type and the bearer token (and the vault
// session where the request needs it), long lists are read page by page, and failed answers become the
// messages the user sees. The token client uses only the address forming and `toMap`.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "cli/ServiceAccess.h"
#include "cli/rest/HttpClient.h"
#include "cli/rest/TokenAnswer.h"
#include "cli/rest/UriBuilder.h"
#include "norix/commons/Exceptions.h"
#include "norix/marshalling/ObjectMapper.h"
#include "norix/restcontract/ErrorReport.h"
#include "norix/restcontract/RequestRange.h"
#include "norix/restcontract/ResponseRange.h"

namespace orvane::cli::storage {
class StoredCredential;
}

namespace orvane::cli::rest {

using norix::commons::ProcessingException;

class CliRestClientBuilder;

class AbstractRestClient : public ServiceAccess {
 public:
  // From this many gathered list items on, a warning is written after every page.
  static constexpr std::size_t QUERY_LIMIT = 1000;
  static constexpr std::int64_t PAGE_SIZE = 100;
  static constexpr std::string_view API_ROOT = "orvane/rest/v1";
  static constexpr std::string_view VAULT_SESSION_HEADER = "calvost-Vault-session";
  static constexpr std::string_view VERSION_MISMATCH =
      "Version mismatch, check if your CLI version matches that of Calvost Orvane.";

  // The sign-in errors after which a request is sent once more, once the user or client signed in again.
  static bool isReAuthenticationError(std::string_view applicationError);

  // Failure unless the status is below 400 (406 fails with the version-mismatch message), or 600 and above.
  void checkResponseCode(const HttpResponse& response) const;
  // The failure that describes a server's error answer; returned for the caller to throw.
  ProcessingException error(const HttpResponse& response) const;
  // The same failure for an answer whose error report the caller has already read.
  ProcessingException error(const HttpResponse& response, const norix::restcontract::ErrorReport& report) const {
    return errorFromReport(response, report);
  }
  // The answer body as an ordered map of its members; an empty or blank body gives an empty map.
  AnswerMap toMap(const HttpResponse& response, bool check) const;

 protected:
  HttpClient& http() const;

  // An address under the active session's server and the API root; fails before anything is sent when no
  // session may talk to the server.
  UriBuilder resolve(std::string_view path) const;
  // An address under any session's server and the API root, without the assertion.
  static UriBuilder resolve(const storage::StoredCredential& credential, std::string_view path);
  // A GET request for `resolve(path)` with the common headers.
  HttpRequest relative(std::string_view path) const;
  // A GET request for a full address with "Accept" (the versioned media type) and the bearer token. The
  // address must lie on the active session's own server (https, same host and port): the token goes nowhere
  // else.
  HttpRequest absolute(const std::string& address) const;
  // Adds "calvost-Vault-session" when the session holds a vault session (taken after the token is current).
  void addVaultSession(HttpRequest& request) const;
  // Makes the request send the record as its JSON body, in the versioned media type.
  template <class T>
  static HttpRequest& json(HttpRequest& request, const T& record) {
    request.body = norix::marshalling::ObjectMapper::writeValueAsString(record);
    request.setHeader("Content-Type", jsonMediaType());
    return request;
  }
  static std::string jsonMediaType();

  HttpResponse execute(HttpRequest request, std::string_view method) const;

  // A record of the given type from a successful answer (status checked; an ErrorReport is read from any).
  // A body that does not fit the type fails with RuntimeException naming the mapping failure. An answer handed
  // over (an rvalue) has its body taken and read in place, so that reading holds the answer and the record read
  // from it, and nothing more; any other answer is left as it is (small answers such as error reports).
  template <class T, class Response>
  requires std::is_same_v<std::remove_cvref_t<Response>, HttpResponse> std::shared_ptr<T> read(Response&& response)
  const {
    if constexpr (!std::is_same_v<T, norix::restcontract::ErrorReport>) checkResponseCode(response);
    try {
      if constexpr (std::is_lvalue_reference_v<Response>)
        return present(norix::marshalling::ObjectMapper::readValue<std::shared_ptr<T>>(response.body));
      else
        return present(norix::marshalling::ObjectMapper::readValueInPlace<std::shared_ptr<T>>(takeBody(response)));
    } catch (const norix::commons::OrvaneException& e) {
      throw mappingFailure(e);
    }
  }

  // A list envelope from a successful answer, whose body it takes; a body that does not fit fails as the HTTP
  // layer's ProcessingException with the mapping failure as its cause.
  template <class W>
  std::shared_ptr<W> readList(HttpResponse&& response) const {
    norix::marshalling::ReadBudget budget;
    return readList<W>(std::move(response), budget);
  }
  // The same, charged to a budget that the caller keeps over the pages of one list.
  template <class W>
  std::shared_ptr<W> readList(HttpResponse&& response, norix::marshalling::ReadBudget& budget) const {
    checkResponseCode(response);
    try {
      return present(
          norix::marshalling::ObjectMapper::readValueInPlace<std::shared_ptr<W>>(takeBody(response), budget));
    } catch (const norix::commons::OrvaneException& e) {
      throw ProcessingException(std::string(e.kind()) + ": " + e.what(), std::current_exception());
    }
  }

  // The first item of a list envelope answer, whose body it takes; an empty list fails with
  // NoSuchElementException.
  template <class W, class T>
  std::shared_ptr<T> readFirst(HttpResponse&& response) const {
    auto wrapper = read<W>(std::move(response));
    const auto& items = wrapper->getItems();
    if (!items || items->empty()) throw norix::commons::NoSuchElementException();
    auto first = std::dynamic_pointer_cast<T>(items->front());
    if (!first) throw norix::commons::ClassCastException(std::string("Unexpected item type in the answer"));
    return first;
  }

  // Every item of a paged list, in the server's order. With `notFoundIsEmpty` a 404 to the first page is an
  // empty list. The pages share one read budget of `budget` bytes: the run holds the items of every page, so a
  // server cannot spend more memory over many pages than one answer may.
  template <class W>
  auto readAll(const std::string& address, bool notFoundIsEmpty = false,
               std::size_t budget = norix::marshalling::ReadBudget::kDefault) const {
    using Items = std::remove_cvref_t<decltype(*std::declval<W&>().getItems())>;
    Items result;
    norix::marshalling::ReadBudget pages(budget);
    readPages(address, notFoundIsEmpty, [&](HttpResponse& page) {
      auto wrapper = readList<W>(std::move(page), pages);
      if (const auto& items = wrapper->getItems())
        for (const auto& item : *items) result.push_back(item);
      return result.size();
    });
    return result;
  }

  // After a 401 that names a sign-in error: a new token with the error as authentication attributes, then
  // the retry's answer, not yet examined. Absent when the answer passed the status check.
  std::optional<HttpResponse> retryWithReAuth(const HttpResponse& response,
                                              const std::function<HttpResponse()>& retry) const;

 private:
  // The paging loop; `takePage` reads one 206 answer (and may take its body) and returns how many items have
  // been gathered.
  void readPages(const std::string& address, bool notFoundIsEmpty,
                 const std::function<std::size_t(HttpResponse&)>& takePage) const;
  template <class P>
  static P present(P value) {
    if (!value) throw norix::commons::JsonReadException(std::string("No value in the answer"));
    return value;
  }
  static std::string takeBody(HttpResponse& response) {
    std::string body = std::move(response.body);
    response.body.clear();
    return body;
  }
  ProcessingException errorFromReport(const HttpResponse& response,
                                      const norix::restcontract::ErrorReport& report) const;
  static norix::commons::RuntimeException mappingFailure(const norix::commons::OrvaneException& e);
};

}  // namespace orvane::cli::rest
