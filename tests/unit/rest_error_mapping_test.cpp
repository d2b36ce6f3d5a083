// How server answers become the failures the user sees, and the request trace of each exchange.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "rest_test_support.h"

namespace orvane::cli::rest::testing {
namespace {

using norix::commons::IllegalArgumentException;
using norix::commons::OrvaneException;
using norix::commons::ProcessingException;
using norix::commons::RuntimeException;

// Hands made-up answers to AbstractRestClient and checks which exception or map comes out, then
// runs whole exchanges through the fixture's client and checks the trace. answerOf() builds the
// answers for the direct calls to error(), checkResponseCode() and toMap(); the trace tests script
// a transport and call execute(). Trace text lands in the fixture's err, and only once verbose is
// switched on, so a test that expects entries must do that first.
constexpr const char* kVersioned = "application/vnd.calvost.orvane+json;version=v87";

// An empty content type leaves the header out altogether instead of sending it empty.
HttpResponse answerOf(int status, std::string body, std::string contentType = kVersioned, std::string reason = "") {
  HttpResponse response;
  response.status = status;
  response.body = std::move(body);
  if (!contentType.empty()) response.headers.push_back({"Content-Type", std::move(contentType)});
  response.statusLineReason = std::move(reason);
  return response;
}

// One answer and the failure text it must give. The last field tells whether that text must also
// be in the trace: true where the body was understood as an error report, false where it is quoted
// after "Full error is".
struct ErrorCase {
  const char* name;
  int status;
  const char* body;
  const char* contentType;
  const char* message;
  bool traced;
};
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

// RestFixture is already a test class, so only the parameter interface is added. The TEST_F tests
// on this class have no parameter and must not call GetParam().
class ErrorMessageTest : public RestFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorMessageTest, DescribesTheAnswer) {
  const auto& c = GetParam();
  env().setVerbose(true);
  AbstractRestClient client;
  // Each case passes the reason "Whatever". Codes with a standard phrase must ignore it, and only
  // 599 shows it.
  ProcessingException failure = client.error(answerOf(c.status, c.body, c.contentType, "Whatever"));
  EXPECT_EQ(std::string(failure.kind()), "ProcessingException");
  EXPECT_EQ(failure.what(), std::string(c.message));
  // Compares both ways, so a case also fails when text is traced that should not be.
  EXPECT_EQ(err.str().find(c.message) != std::string::npos, c.traced) << err.str();
}

// An application error goes in parentheses after the code, as in "404 (X) Not Found". Reading is
// strict: one member that the report does not know, such as "detail", makes the whole body count
// as plain text.
INSTANTIATE_TEST_SUITE_P(
    Answers, ErrorMessageTest,
    ::testing::Values(
        ErrorCase{"ReportWithoutApplicationError", 404, R"({"code":404,"exception":"E","message":"M"})", kVersioned,
                  "Server reported 404 Not Found: E: M", true},
        ErrorCase{"ReportWithApplicationError", 404,
                  R"({"exception":"E","message":"M","applicationError":"X","applicationErrorParameters":{"a":"b"}})",
                  kVersioned, "Server reported 404 (X) Not Found: E: M", true},
        ErrorCase{"AbsentPartsAreNull", 409, R"({"code":409})", "application/json",
                  "Server reported 409 Conflict: null: null", true},
        ErrorCase{"PlainTextBody", 500, "oops", "text/plain",
                  "Server reported 500 Internal Server Error. Full error is oops", false},
        // A JSON text in a body whose type is no JSON type is no error report.
        ErrorCase{"JsonUnderAnotherType", 500, R"({"message":"M"})", "text/html",
                  R"(Server reported 500 Internal Server Error. Full error is {"message":"M"})", false},
        ErrorCase{"MemberTheReportLacks", 400, R"({"message":"M","detail":"x"})", kVersioned,
                  R"(Server reported 400 Bad Request. Full error is {"message":"M","detail":"x"})", false},
        ErrorCase{"EmptyBody", 503, "", kVersioned, "Server reported 503 Service Unavailable. Full error is ", false},
        // A code without a standard phrase takes the server's own.
        ErrorCase{"NonStandardCode", 599, R"({"exception":"E","message":"M"})", kVersioned,
                  "Server reported 599 Whatever: E: M", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The failure text is one entry and the stack trace a second one, its lines joined by line feeds,
// so only the first of them carries the entry's prefix.
TEST_F(ErrorMessageTest, TracesTheServerStackTraceAsOneEntry) {
  env().setVerbose(true);
  AbstractRestClient client;
  client.error(answerOf(500, R"({"exception":"E","message":"M","stacktrace":["at a","at b"]})"));
  std::string trace = err.str();
  EXPECT_NE(trace.find(" TRACE Server reported 500 Internal Server Error: E: M\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find(" TRACE at a\nat b\n"), std::string::npos) << trace;
}

// The entry's own line feeds stay between the lines; whatever a line holds itself is shown escaped.
TEST_F(ErrorMessageTest, TracesAHostileStackTraceEscaped) {
  env().setVerbose(true);
  AbstractRestClient client;
  // The raw string leaves the escapes to the JSON reader, which turns them into real control
  // characters. The line feed inside "b\nforged" must then appear as \x0A, or the rest of that
  // line could pass for an entry of its own.
  client.error(answerOf(500, R"({"exception":"E\u001b[2J","message":"M","stacktrace":["at a\u0007","b\nforged"]})"));
  std::string trace = err.str();
  EXPECT_NE(trace.find(" TRACE Server reported 500 Internal Server Error: E\\x1B[2J: M\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find(" TRACE at a\\x07\nb\\x0Aforged\n"), std::string::npos) << trace;
}

// The failure is still built as usual; only the writing depends on verbose.
TEST_F(ErrorMessageTest, TracesNothingWithoutVerbose) {
  AbstractRestClient client;
  client.error(answerOf(500, R"({"exception":"E","message":"M","stacktrace":["at a"]})"));
  EXPECT_EQ(err.str(), "");
}

// 399 and 600 are the outer edges of what passes. The body is no JSON, so a check that judged the
// body of such an answer would show here.
TEST_F(ErrorMessageTest, StatusCheckPassesBelow400AndFrom600) {
  AbstractRestClient client;
  for (int status : {100, 200, 204, 206, 302, 399, 600})
    EXPECT_NO_THROW(client.checkResponseCode(answerOf(status, "not json"))) << status;
}

// 406 has its own exception type and a fixed text, and the report in its body is not quoted. The
// loop covers both ends of the failing range, 400 and 599.
TEST_F(ErrorMessageTest, StatusCheckFailsFrom400To599AndReports406AsVersionMismatch) {
  AbstractRestClient client;
  try {
    client.checkResponseCode(answerOf(406, R"({"exception":"E","message":"M"})"));
    FAIL() << "406 passed";
  } catch (const IllegalArgumentException& e) {
    EXPECT_STREQ(e.what(), "Version mismatch, check if your CLI version matches that of Calvost Orvane.");
  }
  for (int status : {400, 401, 404, 499, 500, 599}) {
    try {
      client.checkResponseCode(answerOf(status, R"({"exception":"E","message":"M"})"));
      FAIL() << status << " passed";
    } catch (const ProcessingException& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Server reported " + std::to_string(status), 0), 0u) << e.what();
    }
  }
}

TEST_F(ErrorMessageTest, AnswerMapKeepsMemberOrderAndTreatsABlankBodyAsEmpty) {
  AbstractRestClient client;
  // A body of blanks, tabs and line feeds gives an empty object and not a parse failure.
  EXPECT_EQ(client.toMap(answerOf(400, " \n\t "), false), AnswerMap::object());
  // With the check off, an answer of status 400 is read like any other, so a caller can get at a
  // member such as "error". The order shows that members are not sorted: "error" stays before "a".
  auto map = client.toMap(answerOf(400, R"({"error":"invalid_grant","a":[1,{"b":null}]})"), false);
  EXPECT_EQ(tokenAnswerText(map), "{error=invalid_grant, a=[1, {b=null}]}");
}

// An array, a broken text and a bare string all fail alike. The text starts with the reader's
// failure name, and the failure itself is kept as the cause.
TEST_F(ErrorMessageTest, AnswerMapThatIsNoObjectFailsWithTheMappingFailureAsCause) {
  AbstractRestClient client;
  for (const char* body : {"[1,2]", "not json", "\"text\""}) {
    try {
      client.toMap(answerOf(200, body), false);
      FAIL() << body;
    } catch (const ProcessingException&) {
      FAIL() << "a mapping failure is no processing failure";
    } catch (const RuntimeException& e) {
      EXPECT_EQ(std::string(e.what()).rfind("JsonReadException: ", 0), 0u) << e.what();
      EXPECT_TRUE(e.cause());
    }
  }
}

// The body is a valid empty object, so only the status can make these calls fail.
TEST_F(ErrorMessageTest, AnswerMapWithCheckAppliesTheStatusRules) {
  AbstractRestClient client;
  EXPECT_THROW(client.toMap(answerOf(406, "{}"), true), IllegalArgumentException);
  EXPECT_THROW(client.toMap(answerOf(500, "{}"), true), ProcessingException);
}

class RequestTraceTest : public RestFixture {};

TEST_F(RequestTraceTest, TracesStartAndEndWithDurationMethodAddressAndStatus) {
  env().setVerbose(true);
  // The answer arrives 42 ms after the request left.
  struct Slow : HttpTransport {
    // Points at the fixture's clock. Moving it inside send() puts the 42 ms between the start
    // entry and the end entry without any real waiting.
    norix::marshalling::Instant* now;
    HttpResponse send(const HttpRequest&) override {
      *now += std::chrono::milliseconds(42);
      HttpResponse r;
      r.status = 404;
      return r;
    }
  };
  auto slow = std::make_unique<Slow>();
  slow->now = &now;
  builder().setTransport(std::move(slow));
  // execute() returns the 404 as an answer; turning a status into a failure is left to the status
  // check.
  builder().getClient().execute(HttpRequest("GET", "https://srv.test/orvane/rest/v1/info?a=%20b"));
  std::string trace = err.str();
  auto firstLineEnd = trace.find('\n');
  ASSERT_NE(firstLineEnd, std::string::npos);
  // The first 23 characters of a line are the time stamp and are skipped. The second line starts
  // after the line feed, hence 24 below; as that comparison runs to the end of the text, it also
  // shows that nothing follows.
  EXPECT_EQ(trace.substr(23, firstLineEnd - 23),
            " TRACE Start of client request: GET on https://srv.test/orvane/rest/v1/info?a=%20b");
  EXPECT_EQ(trace.substr(firstLineEnd + 24),
            " TRACE End of client request (42ms): GET on https://srv.test/orvane/rest/v1/info?a=%20b, status 404\n");
}

TEST_F(RequestTraceTest, WritesNothingWithoutVerboseAndOnlyTheStartWhenNoAnswerCame) {
  // The last field makes the scripted exchange fail instead of answering. The start entry is
  // written before sending, so it remains, while the end entry needs a status and never comes.
  answer({0, "", {}, true});
  EXPECT_THROW(builder().getClient().execute(HttpRequest("GET", "https://srv.test/x")), ProcessingException);
  EXPECT_EQ(err.str(), "");
  env().setVerbose(true);
  answer({0, "", {}, true});
  EXPECT_THROW(builder().getClient().execute(HttpRequest("GET", "https://srv.test/x")), ProcessingException);
  EXPECT_NE(err.str().find("Start of client request: GET on https://srv.test/x"), std::string::npos);
  EXPECT_EQ(err.str().find("End of client request"), std::string::npos);
}

// The query of this address grants access by itself, so the trace must use traceUri, and the key
// may appear nowhere in it.
TEST_F(RequestTraceTest, ShowsTheTraceAddressInPlaceOfOneThatIsItsOwnAuthorization) {
  env().setVerbose(true);
  answer({200, "", {}});
  HttpRequest request("GET", "https://srv.test/export?key=secret");
  request.traceUri = "https://srv.test/export";
  builder().getClient().execute(request);
  EXPECT_EQ(err.str().find("secret"), std::string::npos) << err.str();
}

TEST_F(RequestTraceTest, HeaderThatCouldEndItsLineIsNeverSentNorTraced) {
  env().setVerbose(true);
  using namespace std::string_literals;
  // Covers a line break, a lone line feed, a lone carriage return, NUL, DEL and 0x01. The s suffix
  // matters for "a\0b": as a plain C string it would end at the NUL and lose the character under
  // test.
  for (const std::string& value :
       {"Bearer at-x\r\nX-Injected: yes"s, "Bearer at\nx"s, "vs\rx"s, "a\0b"s, "a\x7f"s, "a\x01"s}) {
    HttpRequest request("GET", "https://srv.test/x");
    request.setHeader("Authorization", value);
    try {
      builder().getClient().execute(request);
      ADD_FAILURE() << "sent";
    } catch (const ProcessingException& e) {
      // The message names the header but not its value, so a token does not get into the failure
      // text.
      EXPECT_STREQ(e.what(),
                   "The request header Authorization holds a character that a header cannot carry; nothing was sent.");
    }
  }
  HttpRequest badName("GET", "https://srv.test/x");
  badName.setHeader("X-A\r\nB", std::string("1"));
  EXPECT_THROW(builder().getClient().execute(badName), ProcessingException);
  // The check comes before the transport and before the start entry, so a refused request leaves
  // no mark in either.
  EXPECT_TRUE(sent->empty());
  EXPECT_EQ(err.str(), "");
  // Blanks, tabs and bytes from 0x80 on stand in a header value as they are.
  answer({200, "", {}});
  HttpRequest fine("GET", "https://srv.test/x");
  // The last two bytes are é in UTF-8.
  fine.setHeader("X-Fine", std::string("a b\tc \xC3\xA9"));
  EXPECT_NO_THROW(builder().getClient().execute(fine));
  EXPECT_EQ(sent->size(), 1u);
}

}  // namespace
}  // namespace orvane::cli::rest::testing
