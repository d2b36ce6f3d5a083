// The common request rules of the service clients: headers, the one server that sees the credentials, paging
// through long lists, and the one retry after signing in again.
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/BuildSettings.h"
#include "cli/auth/CredentialServiceImpl.h"
#include "cli_test_fixture.h"
#include "norix/restcontract/LinkableWrapper.h"
#include "rest_test_support.h"
#include "servicecontract/model/auth/Account.h"

namespace orvane::cli::rest::testing {
namespace {

using norix::commons::IllegalArgumentException;
using norix::commons::IllegalStateException;
using norix::commons::ProcessingException;
using servicecontract::model::auth::Account;
using Accounts = norix::restcontract::LinkableWrapper<Account>;

// Serves both ways: the client's Accept header is compared with it, and the scripted answers carry
// it as their content type.
constexpr const char* kVersioned = "application/vnd.calvost.orvane+json;version=v87";

// Opens the base's request rules to the tests.
struct Client : AbstractRestClient {
  using AbstractRestClient::absolute;
  using AbstractRestClient::readAll;
  using AbstractRestClient::relative;
  using AbstractRestClient::retryWithReAuth;
  HttpResponse get(HttpRequest request) const { return execute(std::move(request), "GET"); }
};

// Builds the JSON body of one page with the accounts u<first> onwards. The number in the username
// is the item's place in the whole list, so a test can see whether pages were joined in order. A
// count of 0 gives an empty list.
std::string page(std::int64_t first, std::int64_t count) {
  std::string items;
  for (std::int64_t i = first; i < first + count; ++i) {
    if (!items.empty()) items += ",";
    items += R"({"$type":"auth.Account","username":"u)" + std::to_string(i) + R"("})";
  }
  return R"({"items":[)" + items + "]}";
}

// The range names the last item inclusively: first 100, count 100 and total 250 give "items
// 100-199/250". The count must be at least 1, as 0 would put the last item before the first. The
// empty list is therefore scripted by hand with "items 0-0/0".
ScriptedAnswer pageAnswer(std::int64_t first, std::int64_t count, std::int64_t total, int status = 206) {
  std::string range =
      "items " + std::to_string(first) + "-" + std::to_string(first + count - 1) + "/" + std::to_string(total);
  return {status, page(first, count), {{"Content-Type", kVersioned}, {"Content-Range", range}}};
}

class RequestRulesTest : public fixture::TemporaryHome<fixture::HomeProperty::ConfigDirectory, RestFixture> {
 protected:
  void SetUp() override {
    // Has to come first: the credentials file that signedIn writes lies in the home directory set
    // up here.
    TemporaryHome::SetUp();
    signedIn(R"("vaultSession":"vs-0")");
  }
  // An active session of the built-in client with a token valid for an hour.
  void signedIn(const std::string& extra) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before init reads it. With a named stream still open, init could find the file incomplete.
    std::ofstream(credentialsFile())
        << R"({"lastActive":1,"credentials":{"1":{"index":1,"uri":"https://srv.test:8443/base/","clientId":")"
        << build::kBuiltInClientId << R"(","accessToken":"at-0","accessTokenExpiresAt":"2026-03-01T10:30:00Z")"
        << (extra.empty() ? "" : ",") << extra << "}}}";
    // Reading the file again replaces the session, so a test can call signedIn a second time to
    // change what SetUp prepared.
    credentials().init();
  }
  // The Range header of each request in the order sent, with an empty text for a request that has
  // none, so that places in the result match places in sent.
  std::vector<std::string> ranges() const {
    std::vector<std::string> found;
    for (const auto& r : *sent) found.push_back(r.header("Range") ? *r.header("Range") : "");
    return found;
  }

  Client client;
  const std::string list = "https://srv.test:8443/base/orvane/rest/v1/account";
};

// The client asks for 100 items at a time and stops when the range just received reaches the
// total. The third request still asks for 200-299 although 50 items remain, and the answer ending
// at 249 of 250 finishes the list.
TEST_F(RequestRulesTest, EveryPageCarriesTheTokenTheVaultSessionAndTheNextRange) {
  answer(pageAnswer(0, 100, 250));
  answer(pageAnswer(100, 100, 250));
  answer(pageAnswer(200, 50, 250));
  auto items = client.readAll<Accounts>(list);
  ASSERT_EQ(items.size(), 250u);
  EXPECT_EQ(items[249]->getUsername(), "u249");
  EXPECT_EQ(ranges(), (std::vector<std::string>{"items=0-99", "items=100-199", "items=200-299"}));
  for (const auto& request : *sent) {
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(*request.header("Authorization"), "Bearer at-0");
    EXPECT_EQ(*request.header("Accept"), kVersioned);
    EXPECT_EQ(*request.header("calvost-Vault-session"), "vs-0");
  }
}

// The next start is the last item received plus one, not the last start plus 100. After "items
// 0-49/120" the client asks for 50-149. Stepping by the page size would lose items 50 to 99.
TEST_F(RequestRulesTest, ShortPagesAreAskedForAgainFromTheFirstItemNotSent) {
  answer(pageAnswer(0, 50, 120));
  answer(pageAnswer(50, 70, 120));
  EXPECT_EQ(client.readAll<Accounts>(list).size(), 120u);
  EXPECT_EQ(ranges(), (std::vector<std::string>{"items=0-99", "items=50-149"}));
}

// A range ending at 99 of 100 is complete, so no further request is made to find that out. A total
// of 0 ends the list too, although "0-0" by itself would name one item. The two requests counted
// are one for each list.
TEST_F(RequestRulesTest, ExactPageAndEmptyListTakeOneRequest) {
  answer(pageAnswer(0, 100, 100));
  EXPECT_EQ(client.readAll<Accounts>(list).size(), 100u);
  answer({206, R"({"items":[]})", {{"Content-Type", kVersioned}, {"Content-Range", "items 0-0/0"}}});
  EXPECT_TRUE(client.readAll<Accounts>(list).empty());
  EXPECT_EQ(sent->size(), 2u);
}

// The warning does not cut the list. It appears once after the tenth page, at 1000 items, and
// again after the eleventh, at 1100, and all 1100 items are returned.
TEST_F(RequestRulesTest, QueryLimitWarnsAfterEveryPageFromThousandItemsOn) {
  for (int i = 0; i < 11; ++i) answer(pageAnswer(i * 100, 100, 1100));
  EXPECT_EQ(client.readAll<Accounts>(list).size(), 1100u);
  EXPECT_EQ(err.str(), "Query limit of 1000 reached\nQuery limit of 1000 reached\n");
}

// The items of every page stay held until the list is complete: the pages share one read budget, so that a
// server sending page after page cannot make the run hold more than one answer may.
TEST_F(RequestRulesTest, ThePagesOfOneListShareOneReadBudget) {
  // The cost of a page is measured here instead of written as a number, so the test still holds if
  // the accounting of values changes.
  norix::marshalling::ReadBudget onePage;
  norix::marshalling::ObjectMapper::readValueInPlace<std::shared_ptr<Accounts>>(page(0, 100), onePage);
  const std::size_t budget = 3 * onePage.spent();

  answer(pageAnswer(0, 100, 100));
  EXPECT_EQ(client.readAll<Accounts>(list, false, budget).size(), 100u);

  sent->clear();
  for (int i = 0; i < 10; ++i) answer(pageAnswer(i * 100, 100, 1000));
  try {
    client.readAll<Accounts>(list, false, budget);
    FAIL() << "ten pages read within the budget of three";
  } catch (const ProcessingException& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("to hold as values, the most that one read holds."));
  }
  // Three pages that cost as much as the first use up the budget exactly, so it may be the third
  // or the fourth page that passes it. Either way the client must stop there and not fetch all
  // ten.
  EXPECT_GE(sent->size(), 3u);
  EXPECT_LE(sent->size(), 4u);
}

TEST_F(RequestRulesTest, SessionWithoutVaultSessionSendsNoVaultHeader) {
  signedIn("");
  answer(pageAnswer(0, 1, 1));
  client.readAll<Accounts>(list);
  // A null pointer means that the header was not sent at all, which differs from sending it empty.
  EXPECT_EQ(sent->at(0).header("calvost-Vault-session"), nullptr);
}

TEST_F(RequestRulesTest, NotFoundIsAnEmptyListOnlyOnTheFirstPageAndOnlyWhenAsked) {
  answer(jsonAnswer(404, R"({"exception":"E","message":"M"})", kVersioned));
  EXPECT_TRUE(client.readAll<Accounts>(list, true).empty());
  answer(jsonAnswer(404, R"({"exception":"E","message":"M"})", kVersioned));
  try {
    client.readAll<Accounts>(list, false);
    FAIL();
  } catch (const ProcessingException& e) {
    EXPECT_STREQ(e.what(), "Server reported 404 Not Found: E: M");
  }
  // Once a page has been read, a 404 is an error even with the flag set. Taking it as the end
  // would return 100 of 150 items as if the list were complete.
  answer(pageAnswer(0, 100, 150));
  answer(jsonAnswer(404, R"({"exception":"E","message":"M"})", kVersioned));
  EXPECT_THROW(client.readAll<Accounts>(list, true), ProcessingException);
}

// Each case answers the second request, which asks for items from 50 on, with something that does
// not continue the list: the range 0-49 again, no range at all, status 200 with a range from 100,
// or a range whose end lies before its start.
TEST_F(RequestRulesTest, BrokenPagingFailsInsteadOfLooping) {
  struct Case {
    ScriptedAnswer second;
    const char* why;
  };
  ScriptedAnswer stuck = pageAnswer(0, 50, 120);  // the same range again
  ScriptedAnswer noRange{206, page(100, 1), {{"Content-Type", kVersioned}}};
  ScriptedAnswer notPartial = pageAnswer(100, 20, 120, 200);
  ScriptedAnswer badRange{206, page(100, 1), {{"Content-Type", kVersioned}, {"Content-Range", "items 10-5/20"}}};
  for (const auto& second : {stuck, noRange, notPartial, badRange}) {
    sent->clear();
    answer(pageAnswer(0, 50, 120));
    answer(second);
    // A good last page waits behind the broken one, so a client that carried on would find it and
    // make a third request. The count of two shows that it stopped, and the unused answer is
    // cleared for the next case.
    answer(pageAnswer(50, 70, 120));
    EXPECT_ANY_THROW(client.readAll<Accounts>(list));
    EXPECT_EQ(sent->size(), 2u);
    answers->clear();
  }
}

TEST_F(RequestRulesTest, PagingNearTheLargestItemNumberFailsInsteadOfOverflowing) {
  // The next first item (last + 1), and the end of the next request (first + 99), would pass 2^63 - 1.
  for (const char* range :
       {"items 0-9223372036854775807/9223372036854775807", "items 0-9223372036854775800/9223372036854775807"}) {
    sent->clear();
    answers->clear();
    answer({206, page(0, 1), {{"Content-Type", kVersioned}, {"Content-Range", range}}});
    // Lets a client that wrongly went on finish without an error, so that the checks below notice
    // it instead of a missing answer.
    answer(pageAnswer(0, 1, 1));
    try {
      client.readAll<Accounts>(list);
      ADD_FAILURE() << "accepted " << range;
    } catch (const ProcessingException& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("The server's paging runs past the largest item number a range can name: ") + range);
    }
    EXPECT_EQ(ranges(), std::vector<std::string>{"items=0-99"}) << range;
  }
  // The last page that a range can still name is asked for, and ends the list.
  sent->clear();
  // The next request starts at 9223372036854775708, and adding 99 gives 9223372036854775807,
  // exactly 2^63 - 1, so it can just be named. The second answer ends one before the total and
  // completes the list. One item a page is enough, as the client does not compare the number of
  // items with the range.
  answers->clear();
  answer({206,
          page(0, 1),
          {{"Content-Type", kVersioned}, {"Content-Range", "items 0-9223372036854775707/9223372036854775807"}}});
  answer({206,
          page(1, 1),
          {{"Content-Type", kVersioned},
           {"Content-Range", "items 9223372036854775708-9223372036854775806/9223372036854775807"}}});
  EXPECT_EQ(client.readAll<Accounts>(list).size(), 2u);
  EXPECT_EQ(ranges(), (std::vector<std::string>{"items=0-99", "items=9223372036854775708-9223372036854775807"}));
}

TEST_F(RequestRulesTest, CredentialsGoOnlyToTheSessionsOwnServer) {
  for (const char* address : {"https://other.test:8443/base/x", "http://srv.test:8443/base/x", "https://srv.test/x",
                              "https://srv.test:8444/x", "//srv.test:8443/x"}) {
    EXPECT_THROW(client.absolute(address), IllegalStateException) << address;
  }
  EXPECT_NO_THROW(client.absolute("https://SRV.test:8443/elsewhere/on/the/server"));
  EXPECT_TRUE(sent->empty());
}

// A host beyond US-ASCII is one server by its A-label, whatever form an address writes it in; the request keeps
// the address it was given (the trace shows it), and a stored host without an A-label fails naming it.
TEST_F(RequestRulesTest, AnInternationalHostIsOneServerByItsALabel) {
  // The stored host is percent-encoded UTF-8. The same host is then accepted as an A-label in
  // small or capital letters, percent-encoded with a capital letter, and as raw UTF-8. A plain
  // "bucher" is another host, and another port is still another server.
  std::ofstream(credentialsFile())
      << R"({"lastActive":1,"credentials":{"1":{"index":1,"uri":"https://b%C3%BCcher.test:8443/base/","clientId":")"
      << build::kBuiltInClientId << R"(","accessToken":"at-0","accessTokenExpiresAt":"2026-03-01T10:30:00Z"}}})";
  credentials().init();
  for (const char* address :
       {"https://xn--bcher-kva.test:8443/x", "https://XN--BCHER-KVA.TEST:8443/x", "https://B%C3%9CCHER.test:8443/x",
        "https://b\xC3\xBC"
        "cher.test:8443/x"})
    EXPECT_EQ(client.absolute(address).uri, toAsciiUri(address)) << address;
  for (const char* address : {"https://xn--bcher-kva.other:8443/x", "https://bucher.test:8443/x",
                              "https://%CC%81b.test:8443/x", "https://xn--bcher-kva.test:8444/x"})
    EXPECT_THROW(client.absolute(address), IllegalStateException) << address;

  std::ofstream(credentialsFile())
      << R"({"lastActive":1,"credentials":{"1":{"index":1,"uri":"https://%CC%81b.test/","clientId":")"
      << build::kBuiltInClientId << R"(","accessToken":"at-0","accessTokenExpiresAt":"2026-03-01T10:30:00Z"}}})";
  credentials().init();
  try {
    // The address has the same host text as the session, yet comparing the texts is not enough:
    // without an A-label there is no host to send to. The failure is a ProcessingException with a
    // message for the user, not the IllegalStateException for a foreign server.
    client.absolute("https://%CC%81b.test/x");
    FAIL() << "sent to a host without an A-label";
  } catch (const ProcessingException& e) {
    EXPECT_EQ(e.message().value_or(""),
              "The host %CC%81b.test has no IDNA A-label form (string contains a forbidden leading combining "
              "character); nothing was sent to it.");
  }
  EXPECT_TRUE(sent->empty());
}

TEST_F(RequestRulesTest, RelativeAddressesHangUnderTheApiRoot) {
  // The API root is joined to the session's base address, whose path "/base/" is kept, with a
  // single slash at each joint.
  EXPECT_EQ(client.relative("/account/me").uri, "https://srv.test:8443/base/orvane/rest/v1/account/me");
}

class ReAuthenticationTest : public RequestRulesTest, public ::testing::WithParamInterface<const char*> {};

// The scripted answers are used in order, so they must follow the sign-in: the device
// authorization, the token, then the account. The caller's retry runs after that and needs no
// scripted answer, because the lambda makes its own response.
TEST_P(ReAuthenticationTest, SignsInAgainWithTheErrorThenRetriesOnce) {
  std::string name = GetParam();
  HttpResponse refused;
  refused.status = 401;
  refused.headers = {{"Content-Type", kVersioned}};
  refused.body = R"({"applicationError":")" + name + R"(","applicationErrorParameters":{"path":"a/b","n":"1"}})";
  // The interval is the number of seconds between two polls for the token. With 0 the test does
  // not wait.
  answerJson(200, R"({"device_code":"dc","user_code":"U","verification_uri":"https://srv.test:8443/d",)"
                  R"("verification_uri_complete":"https://srv.test:8443/d?u","expires_in":60,"interval":0})");
  answerJson(200, R"({"access_token":"at-1","expires_in":60})");
  answerJson(200, R"({"$type":"auth.Account","links":[{"id":1,"rel":"self","href":"https://srv.test:8443/a/1"}]})");
  int retries = 0;
  auto result = client.retryWithReAuth(refused, [&] {
    ++retries;
    HttpResponse again;
    // The second 401 is returned as it is. If it started another sign-in, a server that keeps
    // refusing would hold the client in a loop, so the retries are counted too.
    again.status = 401;  // a second refusal is the caller's to judge
    return again;
  });
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 401);
  EXPECT_EQ(retries, 1);
  const auto& device = sent->at(0);
  EXPECT_EQ(device.uri, "https://srv.test:8443/base/login/oauth2/authorizedevice");
  EXPECT_EQ(formValue(device, "authError"), name);
  // The parameters of the refusal are passed on to the sign-in as a JSON text in one form field,
  // with the slash written as "\/". The comparison is by text, so the order of the members and
  // this escape both matter.
  EXPECT_EQ(formValue(device, "authErrorInfo"), R"({"path":"a\/b","n":"1"})");
}

INSTANTIATE_TEST_SUITE_P(SignInErrors, ReAuthenticationTest,
                         ::testing::Values("USERNAME_PASSWORD_TOKEN_LOGIN_REQUIRED", "USERNAME_PASSWORD_LOGIN_REQUIRED",
                                           "FEDERATED_LOGIN_REQUIRED", "VAULT_NOT_UNLOCKED"),
                         [](const auto& info) { return std::string(info.param); });

// A 401 with an error that signing in cannot answer, and a 403, are thrown as the server's error.
// A successful answer gives an empty result, which tells the caller to go on with the response it
// already has.
TEST_F(RequestRulesTest, OtherRefusalsFailWithoutRetry) {
  bool retried = false;
  auto retry = [&] {
    retried = true;
    return HttpResponse{};
  };
  HttpResponse other;
  other.status = 401;
  other.headers = {{"Content-Type", kVersioned}};
  other.body = R"({"applicationError":"VAULT_ACTIVATION_REQUIRED","exception":"E","message":"M"})";
  try {
    client.retryWithReAuth(other, retry);
    FAIL();
  } catch (const ProcessingException& e) {
    EXPECT_STREQ(e.what(), "Server reported 401 (VAULT_ACTIVATION_REQUIRED) Unauthorized: E: M");
  }
  HttpResponse forbidden = other;
  forbidden.status = 403;
  EXPECT_THROW(client.retryWithReAuth(forbidden, retry), ProcessingException);
  HttpResponse ok;
  ok.status = 200;
  EXPECT_EQ(client.retryWithReAuth(ok, retry), std::nullopt);
  EXPECT_FALSE(retried);
  // Nothing was sent, so no sign-in was begun for these answers either. The flag above shows just
  // that the retry itself did not run.
  EXPECT_TRUE(sent->empty());
}

}  // namespace
}  // namespace orvane::cli::rest::testing
