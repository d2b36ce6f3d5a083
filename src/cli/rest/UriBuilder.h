#pragma once
// Builds request addresses: path parts joined with exactly one "/" under a base address, characters that a
// path or a query does not allow percent-encoded, query parameters in the order they are added.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "norix/commons/Exceptions.h"

namespace orvane::cli::rest {

// The ASCII form of an address: every byte outside US-ASCII (the UTF-8 of a character) percent-encoded.
std::string toAsciiUri(std::string_view uri);

// The address as the transport sends it: the host in its A-label form (norix/commons/Idna.h), everything else
// (scheme, user information, port, path, query, fragment) as it is. A host without that form fails with
// ProcessingException naming it.
std::string toALabelUri(std::string_view uri);

// The failure of a request to a host without an A-label form; `host` as the address writes it.
norix::commons::ProcessingException hostWithoutALabel(std::string_view host, std::string_view refusal);

// Percent-encodes a query parameter name or value (a blank becomes %20; "&", "=", "+" and "#" are encoded).
std::string encodeQueryComponent(std::string_view text);

// Percent-encodes a form field (application/x-www-form-urlencoded, UTF-8: a blank becomes "+").
std::string encodeFormComponent(std::string_view text);

class UriBuilder {
 public:
  explicit UriBuilder(std::string_view base);

  // Appends a path part: one "/" between it and what comes before; "/" inside the part stays, characters
  // that a path does not allow are percent-encoded (an existing %XX escape is kept).
  UriBuilder& path(std::string_view part);
  UriBuilder& queryParam(std::string_view name, std::string_view value);

  std::string build() const;

 private:
  std::string prefix_;  // scheme and authority, or the whole base up to its path
  std::string path_;
  std::string query_;  // the base's own query, without "?"
  std::vector<std::pair<std::string, std::string>> params_;
};

}  // namespace orvane::cli::rest
