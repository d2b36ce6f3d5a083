// The export's two pieces that need no server: where the download goes, and the file that replaces an earlier
// export only once the new one is complete.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/rest/VaultRestClient.h"
#include "cli/vault/ReplacingFile.h"
#include "norix/commons/Exceptions.h"

namespace {

namespace fs = std::filesystem;
using orvane::cli::rest::VaultRestClient;
using orvane::cli::vault::ReplacingFile;
using orvane::norix::commons::IOException;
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
    ::testing::Values(
        AddressCase{"AnotherHostIsIgnored", "https://srv.test:8443/", "https://evil.example:9999/dl/1?t=a",
                    "https://srv.test:8443/dl/1?t=a"},
        AddressCase{"ASchemeOtherThanTheSessionsIsIgnored", "https://srv.test/", "http://srv.test:80/dl/1",
                    "https://srv.test/dl/1"},
        AddressCase{"OnlyPathAndQuery", "https://srv.test/", "/dl/2?t=b", "https://srv.test/dl/2?t=b"},
        AddressCase{"NoQuery", "https://srv.test", "https://srv.test/dl/3", "https://srv.test/dl/3"},
        AddressCase{"EmptyQueryIsNoQuery", "https://srv.test", "https://srv.test/dl/3?", "https://srv.test/dl/3"},
        // The session's own path is not repeated in front of the location's.
        AddressCase{"SessionPathIsNotRepeated", "https://srv.test/base/", "https://srv.test/base/dl/4",
                    "https://srv.test/base/dl/4"},
        // What the server encoded stays encoded: an encoded "&" or "+" is part of a value, no separator.
        AddressCase{"EncodingIsKept", "https://srv.test/", "/dl/a%20b?sig=x%2By%26z=1", "https://srv.test/dl/a%20b?sig=x%2By%26z=1"},
        AddressCase{"Ipv6Host", "https://[::1]:8443/", "https://other/dl", "https://[::1]:8443/dl"},
        AddressCase{"EmptyPath", "https://srv.test/", "https://other?t=1", "https://srv.test/?t=1"}),
    [](const auto& info) { return std::string(info.param.name); });

class ReplacingFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("orvane-replacing-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    target = dir / "export.csv";
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {})); }

  fs::path dir;
  fs::path target;
};

TEST_F(ReplacingFileTest, CommitReplacesTheEarlierFileWithAnOwnerOnlyOne) {
  std::ofstream(target) << "earlier";
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  {
    ReplacingFile file(target);
    file.write("name,color\n");
    file.write("a,GREEN\n");
    // Until the commit the earlier file is all there is at the target.
    EXPECT_EQ(contentOf(target), "earlier");
    file.commit();
  }
  EXPECT_EQ(contentOf(target), "name,color\na,GREEN\n");
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(entries(), 1u);
}

TEST_F(ReplacingFileTest, DroppedWithoutCommitLeavesTheEarlierFileAndNoTemporaryFile) {
  std::ofstream(target) << "earlier";
  {
    ReplacingFile file(target);
    file.write("half of a");
  }
  EXPECT_EQ(contentOf(target), "earlier");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(ReplacingFileTest, NothingWrittenStillGivesAnEmptyFile) {
  ReplacingFile file(target);
  file.commit();
  EXPECT_TRUE(fs::exists(target));
  EXPECT_EQ(fs::file_size(target), 0u);
}

TEST_F(ReplacingFileTest, AMissingDirectoryFailsAsAnInputOutputFailure) {
  ReplacingFile file(dir / "missing" / "export.csv");
  EXPECT_THROW(file.write("x"), IOException);
}

}  // namespace
