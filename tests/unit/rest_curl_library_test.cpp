// The HTTP library is loaded by soname on the first request; a library that cannot be had fails the request
// with a text that names it.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "cli/rest/CurlLibrary.h"
#include "norix/commons/Exceptions.h"

namespace orvane::cli::rest {
namespace {

using norix::commons::ProcessingException;

// Checks CurlLibrary by handing load() sonames that do not exist and by going through the
// functions of the shared instance. Each missing case breaks one of the two names and keeps the
// real one for the other, so the failure text can be tied to the library that was not found.
struct MissingCase {
  const char* name;
  const char* curl;
  const char* ssl;
  const char* named;  // the soname the failure text must name
};
// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

class CurlLibraryMissingTest : public ::testing::TestWithParam<MissingCase> {};

TEST_P(CurlLibraryMissingTest, FailsNamingTheLibrary) {
  const auto& c = GetParam();
  try {
    CurlLibrary::load(c.curl, c.ssl);
    FAIL() << "loaded without " << c.named;
  } catch (const ProcessingException& e) {
    std::string message = e.message().value_or("");
    // Only the start of the text is compared, since what follows the colon is the reason and may
    // differ between systems.
    EXPECT_EQ(message.rfind("Cannot load the HTTP client library " + std::string(c.named) + ": ", 0), 0u) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurlLibraryMissingTest,
    ::testing::Values(MissingCase{"http", "libno-such-http.so.4", CurlLibrary::SSL_SONAME, "libno-such-http.so.4"},
                      MissingCase{"tls", CurlLibrary::CURL_SONAME, "libno-such-tls.so.3", "libno-such-tls.so.3"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

// Needs both libraries installed on the machine that runs the tests. The two calls must return the
// same object.
TEST(CurlLibraryTest, InstalledLibrariesProvideEveryFunction) {
  const CurlLibrary& api = CurlLibrary::instance();
  EXPECT_EQ(&api, &CurlLibrary::instance());
  for (bool resolved :
       {api.globalInit != nullptr, api.easyStrerror != nullptr, api.easyInit != nullptr, api.easyCleanup != nullptr,
        api.easyReset != nullptr, api.easySetopt != nullptr, api.easyPerform != nullptr, api.easyGetinfo != nullptr,
        api.slistAppend != nullptr, api.slistFreeAll != nullptr, api.sslCtxSetDefaultVerifyPaths != nullptr})
    EXPECT_TRUE(resolved);
  // Calls through one of the resolved pointers, which shows more than that it is not null.
  EXPECT_STREQ(api.easyStrerror(CURLE_OK), "No error");
}

}  // namespace
}  // namespace orvane::cli::rest
