// The account and group clients: the look-ups by UUID that other commands build on, the status rules of the
// provisioning update and of the password rotation, and the error text of a provisioning update.
#include <fstream>

#include <gtest/gtest.h>

#include "cli/BuildSettings.h"
#include "cli/auth/CredentialServiceImpl.h"
#include "cli/provisioning/DeactivateProvisioningCommand.h"
#include "cli/rest/AccountRestClient.h"
#include "cli/rest/GroupRestClient.h"
#include "cli_test_fixture.h"
#include "norix/marshalling/ObjectMapper.h"
#include "rest_test_support.h"

namespace orvane::cli::rest::testing {
namespace {

using norix::commons::IllegalStateException;
using norix::commons::NoSuchElementException;
using norix::commons::OrvaneException;
using norix::commons::ProcessingException;
using norix::marshalling::Uuid;
using servicecontract::model::provisioning::ProvisioningStatus;

// Checks the account and group clients by what they put on the wire and what they make of the
// reply. A test queues an answer, makes a call and then looks at the result, the failure or the
// recorded request; each request uses up one answer, so answers and calls must stay in step. The
// credential that SetUp writes supplies the server address and the bearer token the look-ups
// carry. The last test skips HTTP and hands a parsed status straight to the deactivation command's
// error text.
constexpr const char* kVersioned = "application/vnd.calvost.orvane+json;version=v87";
// Parsed from an upper-case AB, while the expected addresses and messages hold ab, so the tests
// also pin the lower-case text form.
const Uuid kUuid = Uuid::parse("00000000-0000-4000-8000-0000000000AB");

class ClientsTest : public fixture::TemporaryHome<fixture::HomeProperty::ConfigDirectory, RestFixture> {
 protected:
  // The stored token expires at 10:30 and the fixture's clock starts at 09:30, so at-0 has an hour
  // left and the look-ups can send it without first asking for a new one.
  void SetUp() override {
    TemporaryHome::SetUp();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before init() runs.
    std::ofstream(credentialsFile())
        << R"({"lastActive":1,"credentials":{"1":{"index":1,"uri":"https://srv.test/","clientId":")"
        << build::kBuiltInClientId << R"(","accessToken":"at-0","accessTokenExpiresAt":"2026-03-01T10:30:00Z"}}})";
    credentials().init();
  }
  void answerVersioned(int status, std::string body) { answer(jsonAnswer(status, std::move(body), kVersioned)); }

  // The message of the failure `call` raises, with its kind in front.
  template <class F>
  static std::string failureOf(F call) {
    // Turning the failure into text lets one comparison cover both kind and message. An exception
    // outside the OrvaneException family is not caught here and fails the test by itself.
    try {
      call();
    } catch (const OrvaneException& e) {
      return std::string(e.kind()) + ":" + e.message().value_or("null");
    }
    return "no failure";
  }

  AccountRestClient accounts;
  GroupRestClient groups;
};

TEST_F(ClientsTest, LookUpsReturnTheFirstOfTheAnswersRecords) {
  // Two records of different types: the first must win, and its $type must choose the class behind
  // the returned pointer, as the typeId check shows.
  answerVersioned(200, R"({"items":[{"$type":"auth.InternalAccount","username":"first"},)"
                       R"({"$type":"auth.Account","username":"second"}],"segments":[]})");
  auto account = accounts.get(kUuid);
  EXPECT_EQ(account->getUsername(), "first");
  EXPECT_EQ(std::string(account->typeInfo().typeId), "auth.InternalAccount");
  answerVersioned(200, R"({"items":[{"$type":"group.Group","name":"Ops"}]})");
  EXPECT_EQ(groups.get(kUuid)->getName(), "Ops");

  // Two look-ups make exactly two requests, so no token refresh was sent in between.
  ASSERT_EQ(sent->size(), 2u);
  EXPECT_EQ((*sent)[0].uri, "https://srv.test/orvane/rest/v1/account?uuid=00000000-0000-4000-8000-0000000000ab");
  EXPECT_EQ((*sent)[1].uri, "https://srv.test/orvane/rest/v1/group?uuid=00000000-0000-4000-8000-0000000000ab");
  for (const auto& request : *sent) {
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(*request.header("Authorization"), "Bearer at-0");
    // A look-up is no list: no page range and no vault session.
    EXPECT_EQ(request.header("Range"), nullptr);
    EXPECT_EQ(request.header("calvost-Vault-session"), nullptr);
  }
}

TEST_F(ClientsTest, LookUpsThatFindNothing) {
  const std::string id = "00000000-0000-4000-8000-0000000000ab";
  struct Case {
    std::string body;
    int status;
  };
  // An empty list, a list whose first record is null and an answer without a list count as nothing
  // found, although the status is 200 each time.
  for (const Case& c : {Case{R"({"items":[]})", 200}, Case{R"({"items":[null]})", 200}, Case{R"({})", 200}}) {
    answerVersioned(c.status, c.body);
    EXPECT_EQ(failureOf([&] { accounts.get(kUuid); }),
              "NoSuchElementException:No accounts with UUID '" + id + "' exists or permission denied.")
        << c.body;
    // Queued a second time because the accounts call has taken the first copy.
    answerVersioned(c.status, c.body);
    EXPECT_EQ(failureOf([&] { groups.get(kUuid); }),
              "NoSuchElementException:No group with UUID '" + id + "' exists or permission denied.")
        << c.body;
  }
  // An error answer is the server's error, not "nothing found".
  answerVersioned(404, R"({"exception":"E","message":"M"})");
  EXPECT_EQ(failureOf([&] { groups.get(kUuid); }), "ProcessingException:Server reported 404 Not Found: E: M");
}

TEST_F(ClientsTest, ProvisioningUpdateJudgesItsOwnStatuses) {
  ProvisioningStatus status;
  const std::string refused =
      "IllegalStateException:Server refused provisioning update with a HTTP 401. Please note that if you provision a "
      "group for the first time, you need to do so via the web console.";
  struct Case {
    int status;
    std::string expected;
  };
  // Being a 2xx status is not enough: 201 fails in the same way as 406 and 503. Of these cases,
  // 401 alone has a text of its own.
  for (const Case& c : {Case{401, refused}, Case{406, "IllegalStateException:Server gave HTTP 406"},
                        Case{201, "IllegalStateException:Server gave HTTP 201"},
                        Case{503, "IllegalStateException:Server gave HTTP 503"}}) {
    // Each refusal carries E and M in its body, yet neither appears in the expected texts, unlike
    // the 404 of the group look-up, which reports both.
    answerVersioned(c.status, R"({"exception":"E","message":"M"})");
    EXPECT_EQ(failureOf([&] { accounts.updateProvisioningStatus(status, std::string()); }), c.expected);
  }
  answerVersioned(200, R"({"$type":"provisioning.ProvisioningStatus","groups":[]})");
  EXPECT_TRUE(accounts.updateProvisioningStatus(status, std::string("why & how")));
  // The four cases above sent requests 0 to 3, so the successful update is the last one, and entry
  // 0, checked at the end, belongs to the 401 case.
  const auto& put = sent->back();
  EXPECT_EQ(put.method, "PUT");
  // The space becomes %20 and the ampersand %26; a bare ampersand would end the reason and start
  // another query parameter.
  EXPECT_EQ(put.uri, "https://srv.test/orvane/rest/v1/account/provisioning?reason=why%20%26%20how");
  EXPECT_EQ(*put.header("Content-Type"), kVersioned);
  // A status nobody filled in still writes its type tag, both flags and an empty group list.
  EXPECT_EQ(put.body,
            R"({"$type":"provisioning.ProvisioningStatus","ignoreErrors":false,"allLoaded":false,"groups":[]})");
  // An empty reason is not sent.
  EXPECT_EQ((*sent)[0].uri, "https://srv.test/orvane/rest/v1/account/provisioning");
}

TEST_F(ClientsTest, RotationSucceedsOnlyWith200) {
  // The body is no JSON and has no Content-Type, so success must rest on the status alone.
  answer({200, "ignored", {}});
  EXPECT_TRUE(accounts.rotateTokenPassword());
  EXPECT_EQ(sent->back().method, "POST");
  EXPECT_FALSE(sent->back().body.has_value());
  // 204 is refused although it is a 2xx status, and its empty body leaves nothing after "Full
  // error is ".
  answer({204, "", {}});
  EXPECT_EQ(failureOf([&] { accounts.rotateTokenPassword(); }),
            "ProcessingException:Server reported 204 No Content. Full error is ");
  // The body's "X" does not reach the message; the status alone selects the fixed text.
  answerVersioned(409, R"({"applicationError":"X"})");
  EXPECT_EQ(failureOf([&] { accounts.rotateTokenPassword(); }),
            "IllegalStateException:Rotating password is not enabled.");
  answerVersioned(406, "");
  EXPECT_EQ(failureOf([&] { accounts.rotateTokenPassword(); }),
            "IllegalArgumentException:Version mismatch, check if your CLI version matches that of Calvost Orvane.");
}

// Opens the error text of an update's answer to the test.
struct Deactivate : provisioning::DeactivateProvisioningCommand {
  using DeactivateProvisioningCommand::extractErrorsFromProvisioningStatus;
};

TEST(ProvisioningErrors, OneLinePerFailedSystemAndMissingNamesAsNull) {
  // The empty and the null group add no line, and neither does the OK entry. An ERROR without a
  // provisioningGroup still gets a line, with null for each name. displayName goes before
  // shortNameInSystem: Ops has just the short name and shows "ops", while Dev shows "Dev team" and
  // not "dev".
  auto status = norix::marshalling::ObjectMapper::readValue<std::shared_ptr<ProvisioningStatus>>(R"({"groups":[
    {"statusReport":{"status":[
      {"result":"OK"},
      {"result":"ERROR","provisioningGroup":{"group":{"name":"Ops"},
        "groupOnSystem":{"shortNameInSystem":"ops","system":{"name":"AD"}}}},
      {"result":"ERROR"}]}},
    {},
    null,
    {"statusReport":{"status":[{"result":"ERROR","provisioningGroup":{"group":{"name":"Dev"},
      "groupOnSystem":{"displayName":"Dev team","shortNameInSystem":"dev","system":{}}}}]}}]})");
  Deactivate command;
  EXPECT_EQ(command.extractErrorsFromProvisioningStatus(*status),
            "Could not deactivate all groups.\n"
            "The group Ops (ops) on AD could not be deactivated.\n"
            "The group null (null) on null could not be deactivated.\n"
            "The group Dev (Dev team) on null could not be deactivated.");
  // Without a failed system the result is absent, not the headline by itself.
  ProvisioningStatus clean;
  EXPECT_EQ(command.extractErrorsFromProvisioningStatus(clean), std::nullopt);
}

}  // namespace
}  // namespace orvane::cli::rest::testing
