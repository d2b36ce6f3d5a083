// The vault client's answers that the end-to-end tests cannot easily provoke: bodies that are no error report,
// records without their own address, export answers without a usable location, and paging of a vault.
#include <fstream>

#include <gtest/gtest.h>

#include "cli/auth/CredentialServiceImpl.h"
#include "cli/rest/VaultRestClient.h"
#include "cli_test_fixture.h"
#include "rest_test_support.h"

namespace orvane::cli::rest::testing {
namespace {

using norix::commons::OrvaneException;
using norix::marshalling::Uri;
using norix::marshalling::Uuid;
using servicecontract::model::vault::MoveVaultRecordAction;

constexpr const char* kMedia = "application/vnd.calvost.orvane+json;version=v87";
const Uri kVault = Uri::parse("https://srv.test/orvane/rest/v1/account/a1");
const Uuid kRecord = Uuid::parse("11111111-1111-4111-8111-111111111111");

// With withSelf false the links array is empty, which leaves the client no address for changing
// the record.
std::string recordJson(bool withSelf) {
  std::string links =
      withSelf ? R"([{"id":1,"rel":"self","href":"https://srv.test/orvane/rest/v1/account/a1/vault/record/r1"}])"
               : "[]";
  return R"({"$type":"vault.VaultRecord","links":)" + links + R"(,"uuid":"r1","name":"Mail"})";
}

// The range has the form first-last/total, counted from 0, and has to agree with the number of
// items, as the client derives its next request from it.
ScriptedAnswer page(const std::string& items, const std::string& range) {
  return {206, R"({"items":[)" + items + "]}", {{"Content-Type", kMedia}, {"Content-Range", range}}};
}

class VaultRestClientTest : public fixture::TemporaryHome<fixture::HomeProperty::ConfigDirectory, RestFixture> {
 protected:
  void SetUp() override {
    TemporaryHome::SetUp();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before init() runs. Its authPartyUri equals kVault, and vs-0 is the session that the paging
    // test expects in the requests.
    std::ofstream(credentialsFile())
        << R"({"lastActive":1,"credentials":{"1":{"index":1,"uri":"https://srv.test/","clientId":"app",)"
           R"("clientSecret":"s","clientCredentialsGrant":true,"authPartyUri":"https://srv.test/orvane/rest/v1/account/a1",)"
           R"("authPartyId":42,"accessToken":"at-0","accessTokenExpiresAt":"2026-03-01T10:30:00Z","vaultSession":"vs-0"}}})";
    credentials().init();
  }

  // The failure chain as "Kind:message" lines.
  template <class F>
  std::vector<std::string> failureOf(F&& call) {
    std::vector<std::string> lines;
    try {
      call();
    } catch (...) {
      // Each round rethrows one link of the chain and moves on to its cause until that is null. A
      // call that does not throw gives an empty list; an exception of another type leaves this
      // function and fails the test.
      for (std::exception_ptr current = std::current_exception(); current;) {
        try {
          std::rethrow_exception(current);
        } catch (const OrvaneException& e) {
          lines.push_back(std::string(e.kind()) + ":" + e.what());
          current = e.cause();
        }
      }
    }
    return lines;
  }

  // Constructed together with the fixture, hence before SetUp() writes the credentials.
  VaultRestClient client;
};

TEST_F(VaultRestClientTest, VaultPagesCarryTheSessionAndA404LaterIsAFailure) {
  std::string items;
  // One hundred records, to match the range 0-99 of the first page.
  for (int i = 0; i < 100; ++i) items += (i ? "," : "") + recordJson(true);
  answer(page(items, "items 0-99/150"));
  answer(page(recordJson(true), "items 100-100/150"));
  answer(jsonAnswer(404, R"({"exception":"E","message":"gone"})", kMedia));
  EXPECT_EQ(failureOf([&] { client.getVault(kVault); }),
            std::vector<std::string>{"ProcessingException:Server reported 404 Not Found: E: gone"});
  // Fatal on purpose, since the lines below index three requests.
  ASSERT_EQ(sent->size(), 3u);
  EXPECT_EQ(sent->at(0).uri,
            "https://srv.test/orvane/rest/v1/account/a1/vault/record?additional=audit&"
            "additional=vaultholder&additional=shareSummary&additional=passwordMetadata");
  // The next request starts one past the last item received, not one past the last requested:
  // after 100-100 it asks from 101, although 100-199 was requested. The total of 150 is not
  // reached, so a third request follows and meets the 404.
  EXPECT_EQ(*sent->at(1).header("Range"), "items=100-199");
  EXPECT_EQ(*sent->at(2).header("Range"), "items=101-200");
  for (const auto& request : *sent) EXPECT_EQ(*request.header("calvost-Vault-session"), "vs-0");
}

TEST_F(VaultRestClientTest, RefusalsWhoseBodyIsNoErrorReport) {
  for (int status : {401, 409}) {
    answer({status, "<html>no</html>", {{"Content-Type", "text/html"}}});
    auto chain = failureOf([&] { client.getRecord(kVault, "uuid='x'"); });
    // Stops here when nothing was thrown, because chain[0] would not exist. Only the 17 characters
    // of the kind and its colon are compared, not the message.
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain[0].substr(0, 17), "RuntimeException:") << chain[0];
  }
}

TEST_F(VaultRestClientTest, ARecordWithoutItsOwnAddressIsNeitherRemovedNorMoved) {
  // The message names r1, the uuid in the answer, not kRecord, which the caller passed.
  const std::string message =
      "IllegalStateException:The server sent the record r1 without its address, so it cannot be ";
  answer(page(recordJson(false), "items 0-0/1"));
  EXPECT_EQ(failureOf([&] { client.removeRecord(kVault, kRecord); }), std::vector<std::string>{message + "removed."});
  answer(page(recordJson(false), "items 0-0/1"));
  EXPECT_EQ(failureOf([&] {
              client.transferRecord(kVault, kRecord, MoveVaultRecordAction::MOVE, std::nullopt,
                                    Uuid::parse("22222222-2222-4222-8222-222222222222"));
            }),
            std::vector<std::string>{message + "moved, copied or shared."});
  // Only the two look-ups went out: no removal, no group look-up, no move.
  EXPECT_EQ(sent->size(), 2u);
}

TEST_F(VaultRestClientTest, ExportStartNeedsAUsableLocation) {
  struct Case {
    std::vector<HttpHeader> headers;
    std::vector<std::string> chain;
  } cases[] = {
      {{}, {"IllegalStateException:The server accepted the export but did not say where to fetch it."}},
      {{{"Location", "https://srv.test/dl/<secret ticket>"}},
       {"IllegalArgumentException:The server's export location is not a valid URI."}},
  };
  // The whole chain is compared, so the invalid location, with its ticket, may appear neither in
  // the message nor in a further cause.
  for (const auto& c : cases) {
    answer({202, "", c.headers});
    EXPECT_EQ(failureOf([&] { client.startExport(kVault); }), c.chain);
  }
  // A relative location is returned as it came, with %2B still encoded; exportTo() is what puts it
  // on the session's server.
  answer({202, "", {{"Location", "/dl/7?t=a%2Bb"}}});
  EXPECT_EQ(client.startExport(kVault).str(), "/dl/7?t=a%2Bb");
  EXPECT_EQ(sent->back().uri, "https://srv.test/orvane/rest/v1/account/a1/vault/record/export?sort=asc-name");
  EXPECT_EQ(sent->back().method, "POST");
  EXPECT_FALSE(sent->back().body.has_value());
}

TEST_F(VaultRestClientTest, ExportDownloadCarriesNoCredentialsAndIsNotTraced) {
  // Without verbose output the check on err below would prove nothing.
  env().setVerbose(true);
  answer({200, "name,color\n", {{"Content-Type", "text/csv"}}});
  client.exportTo(Uri::parse("https://elsewhere.test:9/dl/7?t=secret-ticket"), [](std::string_view) {});
  const HttpRequest& download = sent->back();
  EXPECT_EQ(download.uri, "https://srv.test/dl/7?t=secret-ticket");
  // With Accept as the sole header, neither the access token nor the vault session can have been
  // sent along.
  EXPECT_EQ(download.headers.size(), 1u);
  EXPECT_EQ(*download.header("Accept"), "text/csv");
  EXPECT_EQ(err.str().find("secret-ticket"), std::string::npos) << err.str();
  // A 204 is a failure for a download even though it is a 2xx status; with an empty body, nothing
  // follows "Full error is ".
  answer({204, "", {}});
  EXPECT_EQ(failureOf([&] { client.exportTo(Uri::parse("/dl/8"), [](std::string_view) {}); }),
            std::vector<std::string>{"ProcessingException:Server reported 204 No Content. Full error is "});
}

}  // namespace
}  // namespace orvane::cli::rest::testing
