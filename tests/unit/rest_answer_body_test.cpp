// The body of an answer kept in memory: bounded whether or not its length is announced, and reserved once from an
// announced length.
#include <string>

#include <gtest/gtest.h>

#include "cli/rest/HttpClient.h"
#include "norix/commons/Exceptions.h"

namespace orvane::cli::rest {
namespace {

using norix::commons::ProcessingException;

TEST(AnswerBody, GrowsUpToTheLimitAndFailsOneBytePastIt) {
  std::string body;
  AnswerBody answer(body, 10);
  answer.append("12345");
  answer.append("");
  answer.append("67890");
  EXPECT_EQ(body, "1234567890");
  try {
    answer.append("x");
    FAIL() << "passed the limit";
  } catch (const ProcessingException& e) {
    EXPECT_STREQ(e.what(), "The server's answer is larger than 10 bytes, the most that this client reads.");
  }
  EXPECT_EQ(body, "1234567890");  // nothing of the chunk that did not fit
  // A chunk larger than the whole limit fails as well, however little is kept.
  std::string other;
  EXPECT_THROW(AnswerBody(other, 10).append(std::string(11, 'x')), ProcessingException);
  EXPECT_TRUE(other.empty());
}

TEST(AnswerBody, AnnouncedLengthOverTheLimitFailsAndOneWithinIsReserved) {
  struct Case {
    const char* contentLength;
    bool fails;
    std::size_t reserved;  // at least
  };
  for (const Case& c : {Case{"10", false, 10}, Case{" 7 ", false, 7}, Case{"0", false, 0}, Case{"11", true, 0},
                        Case{"100000000000000000000000000000", true, 0}, Case{"", false, 0}, Case{"1x", false, 0},
                        Case{"-5", false, 0}}) {
    std::string body;
    AnswerBody answer(body, 10);
    if (c.fails) {
      EXPECT_THROW(answer.announce(c.contentLength), ProcessingException) << c.contentLength;
    } else {
      EXPECT_NO_THROW(answer.announce(c.contentLength)) << c.contentLength;
      EXPECT_GE(body.capacity(), c.reserved) << c.contentLength;
    }
  }
  // The length reserved is the length announced: appending it whole moves the text nowhere.
  std::string body;
  AnswerBody answer(body, 1 << 20);
  answer.announce("100000");
  const char* block = body.data();
  for (int i = 0; i < 100; ++i) answer.append(std::string(1000, 'x'));
  EXPECT_EQ(body.data(), block);
}

TEST(AnswerBody, TheRunsLimitIs256MiBAndTheMessageNamesIt) {
  EXPECT_EQ(AnswerBody::LIMIT, 268435456u);
  EXPECT_STREQ(AnswerBody::tooLarge(AnswerBody::LIMIT).what(),
               "The server's answer is larger than 256 MiB (268435456 bytes), the most that this client reads.");
  std::string body;
  EXPECT_THROW(AnswerBody(body).announce("268435457"), ProcessingException);
}

}  // namespace
}  // namespace orvane::cli::rest
