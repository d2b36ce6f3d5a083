// Where the export's download goes (the file that replaces an earlier export is tested with ReplacingFile).
#include <string>

#include <gtest/gtest.h>

#include "cli/rest/VaultRestClient.h"

namespace {

using orvane::cli::rest::VaultRestClient;
using orvane::norix::marshalling::Uri;

struct AddressCase {
  const char* name;
  const char* session;
  const char* location;
  const char* download;
};
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class ExportAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ExportAddress, IsTheLocationsPathAndQueryOnTheSessionsServer) {
  const auto& c = GetParam();
  EXPECT_EQ(VaultRestClient::exportAddress(c.session, Uri::parse(c.location)), c.download);
}

INSTANTIATE_TEST_SUITE_P(
    Locations, ExportAddress,
    ::testing::Values(AddressCase{"AnotherHostIsIgnored", "https://srv.test:8443/",
                                  "https://evil.example:9999/dl/1?t=a", "https://srv.test:8443/dl/1?t=a"},
                      AddressCase{"ASchemeOtherThanTheSessionsIsIgnored", "https://srv.test/",
                                  "http://srv.test:80/dl/1", "https://srv.test/dl/1"},
                      AddressCase{"OnlyPathAndQuery", "https://srv.test/", "/dl/2?t=b", "https://srv.test/dl/2?t=b"},
                      AddressCase{"NoQuery", "https://srv.test", "https://srv.test/dl/3", "https://srv.test/dl/3"},
                      AddressCase{"EmptyQueryIsNoQuery", "https://srv.test", "https://srv.test/dl/3?",
                                  "https://srv.test/dl/3"},
                      // The session's own path is not repeated in front of the location's.
                      AddressCase{"SessionPathIsNotRepeated", "https://srv.test/base/", "https://srv.test/base/dl/4",
                                  "https://srv.test/base/dl/4"},
                      // What the server encoded stays encoded: an encoded "&" or "+" is part of a value, no separator.
                      AddressCase{"EncodingIsKept", "https://srv.test/", "/dl/a%20b?sig=x%2By%26z=1",
                                  "https://srv.test/dl/a%20b?sig=x%2By%26z=1"},
                      AddressCase{"Ipv6Host", "https://[::1]:8443/", "https://other/dl", "https://[::1]:8443/dl"},
                      AddressCase{"EmptyPath", "https://srv.test/", "https://other?t=1", "https://srv.test/?t=1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
