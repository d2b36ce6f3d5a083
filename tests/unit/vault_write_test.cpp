// vault write reads a file secret (a path or standard input) whole, but never more than its limit: an endless
// input ends with a failure that names the limit, before anything is sent.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/vault/VaultWriteCommand.h"
#include "norix/commons/Exceptions.h"

namespace {

using orvane::cli::vault::VaultWriteCommand;
using orvane::norix::commons::OrvaneException;

struct BoundCase {
  const char* name;
  std::size_t size;
  std::size_t limit;
  const char* failure;  // the message of both the failure and its cause; null when the input is read
};
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class ReadBounded : public ::testing::TestWithParam<BoundCase> {};

TEST_P(ReadBounded, ReadsEverythingUpToTheLimit) {
  const auto& c = GetParam();
  std::string input(c.size, '\0');
  for (std::size_t i = 0; i < input.size(); ++i) input[i] = static_cast<char>(i * 7);
  std::istringstream in(input);
  if (!c.failure) {
    EXPECT_EQ(VaultWriteCommand::readBounded(in, "key.bin", c.limit), input);
    return;
  }
  std::vector<std::string> chain;
  try {
    VaultWriteCommand::readBounded(in, "key.bin", c.limit);
  } catch (const OrvaneException& e) {
    chain.push_back(std::string(e.kind()) + ":" + e.what());
    try {
      std::rethrow_exception(e.cause());
    } catch (const OrvaneException& cause) {
      chain.push_back(std::string(cause.kind()) + ":" + cause.what());
    }
  }
  EXPECT_EQ(chain, (std::vector<std::string>{std::string("RuntimeException:") + c.failure,
                                             std::string("IOException:") + c.failure}));
}

constexpr std::size_t MiB = std::size_t{1} << 20;

INSTANTIATE_TEST_SUITE_P(
    Sizes, ReadBounded,
    ::testing::Values(BoundCase{"Empty", 0, 10, nullptr}, BoundCase{"ExactlyTheLimit", 10, 10, nullptr},
                      BoundCase{"OneByteMore", 11, 10,
                                "key.bin: larger than 10 bytes, the most that a secret may hold; nothing was sent."},
                      // Beyond the size of one read, and a limit in whole MiB as the real one is.
                      BoundCase{"ManyReadsExactlyTheLimit", MiB, MiB, nullptr},
                      BoundCase{"ManyReadsOneByteMore", MiB + 1, MiB,
                                "key.bin: larger than 1 MiB (1048576 bytes), the most that a secret may hold; "
                                "nothing was sent."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
