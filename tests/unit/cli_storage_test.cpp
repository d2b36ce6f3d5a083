// The credentials file: its JSON form, what reading accepts, owner-only modes, atomic replacement and the
// keeping of an unreadable file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/CLIEnvironment.h"
#include "cli/Services.h"
#include "cli/SystemProperties.h"
#include "cli/storage/StorageEngine.h"
#include "cli_test_fixture.h"
#include "norix/commons/Exceptions.h"

namespace orvane::cli::storage {
namespace {

namespace fs = std::filesystem;
using norix::marshalling::parseInstant;

class Storage : public fixture::TemporaryHome<> {
 protected:
  void SetUp() override {
    TemporaryHome::SetUp();
    Services::instance().getEnv().setStreams(out, err, in);
  }
  fs::path dir() const { return configDirectory(); }
  fs::path file() const { return credentialsFile(); }
  void store(const std::string& text) {
    fs::create_directories(dir());
    std::ofstream(file()) << text;
  }
  std::string contents(const fs::path& path) const {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static unsigned mode(const fs::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
  }

  std::ostringstream out, err;
  std::istringstream in;
  StorageEngine engine;
};

TEST_F(Storage, WritesMembersInOrderAndLeavesAbsentOnesOut) {
  StoredCredentials all;
  auto full = std::make_shared<StoredCredential>();
  full->setIndex(1);
  full->setUri("https://a.example/");
  full->setClientId("c1");
  full->setClientSecret("s1");
  full->setTargetClientId("t1");
  full->setClientCredentialsGrant(true);
  full->setStoreSecret(true);
  full->setUsername("ann");
  full->setAuthPartyUri("https://a.example/account/1");
  full->setAuthPartyId(9007199254740993LL);
  full->setAccessToken("at");
  full->setAccessTokenExpiresAt(parseInstant("2026-12-19T10:37:11.250Z"));
  full->setRefreshToken("rt");
  full->setVaultSession("vs");
  auto bare = std::make_shared<StoredCredential>();
  bare->setIndex(3);
  bare->setAccessTokenExpiresAt(parseInstant("2026-01-01T00:00:00Z"));
  all.getCredentials()->put(1, full);
  all.getCredentials()->put(3, bare);
  all.setLastActive(3);

  engine.writeCredentials(all);
  EXPECT_EQ(contents(file()),
            R"({"lastActive":3,"credentials":{"1":{"index":1,"uri":"https://a.example/","clientId":"c1",)"
            R"("clientSecret":"s1","targetClientId":"t1","clientCredentialsGrant":true,"storeSecret":true,)"
            R"("username":"ann","authPartyUri":"https://a.example/account/1","authPartyId":9007199254740993,)"
            R"("accessToken":"at","accessTokenExpiresAt":"2026-12-19T10:37:11.250Z","refreshToken":"rt",)"
            R"("vaultSession":"vs"},"3":{"index":3,"clientCredentialsGrant":false,"storeSecret":false,)"
            R"("accessTokenExpiresAt":"2026-01-01T00:00:00Z"}}})");
  EXPECT_EQ(mode(dir()), 0700u);
  EXPECT_EQ(mode(file()), 0600u);

  // Read back and written again: the same text.
  auto read = engine.readCredentials();
  ASSERT_TRUE(read);
  std::string first = contents(file());
  engine.writeCredentials(*read);
  EXPECT_EQ(contents(file()), first);
}

TEST_F(Storage, ReadingAcceptsWhatTheFileMayHold) {
  store(R"({"credentials":{"2":null,"5":{"storeSecret":false,"index":5,"accessTokenExpiresAt":"2026-01-01T00:00:00.000001Z"}},"lastActive":9})");
  auto read = engine.readCredentials();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->getLastActive(), 9);
  ASSERT_EQ(read->getCredentials()->size(), 1u);
  auto session = *read->getCredentials()->get(5);
  EXPECT_EQ(session->getIndex(), 5);
  EXPECT_FALSE(session->getAuthPartyId().has_value());
  EXPECT_EQ(norix::marshalling::formatInstant(*session->getAccessTokenExpiresAt()), "2026-01-01T00:00:00.000001Z");

  store(R"({"lastActive":1,"credentials":null})");
  read = engine.readCredentials();
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->getCredentials()->empty());
}

TEST_F(Storage, NothingUsableGivesNoSessions) {
  const char* unusable[] = {
      R"({"credentials":{"1":{"index":1,"extra":true}}})",
      R"({"credentials":{},"other":1})",
      R"({"credentials":{"one":{"index":1}}})",
      R"({"credentials":{"1":{"index":"1"}}})",
      R"({"credentials":{"1":{"accessTokenExpiresAt":"yesterday"}}})",
      R"({"credentials":{"1":{"$type":"StoredCredential"}}})",
      R"({"credentials":)",
      R"([])",
  };
  for (const char* text : unusable) {
    store(text);
    EXPECT_FALSE(engine.readCredentials()) << text;
  }
  store("null");
  EXPECT_FALSE(engine.readCredentials());
  store("");
  EXPECT_FALSE(engine.readCredentials());
  fs::remove(file());
  EXPECT_FALSE(engine.readCredentials());
  EXPECT_EQ(err.str(), "");
}

TEST_F(Storage, AnUnreadableFileIsKeptBeforeItIsReplaced) {
  const std::string broken = R"({"credentials":{"1":{"index":1,"accessToken":"keep-me","extra":1}}})";
  store(broken);
  EXPECT_FALSE(engine.readCredentials());
  engine.writeCredentials(StoredCredentials{});
  fs::path kept = dir() / "credentials.json.corrupt";
  EXPECT_EQ(contents(kept), broken);
  EXPECT_EQ(mode(kept), 0600u);
  EXPECT_EQ(contents(file()), R"({"credentials":{}})");
  EXPECT_EQ(err.str(), "The credentials file " + file().string() + " could not be read; it was kept as " +
                           kept.string() + "\n");

  // Kept once: the next run reads the new file and says nothing.
  err.str("");
  EXPECT_TRUE(engine.readCredentials());
  engine.writeCredentials(StoredCredentials{});
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(contents(kept), broken);
}

TEST_F(Storage, AnUnreadableFileIsKeptBeforeItIsDeleted) {
  store("{not json");
  EXPECT_FALSE(engine.readCredentials());
  engine.wipe();
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(contents(dir() / "credentials.json.corrupt"), "{not json");
}

TEST_F(Storage, AFileReplacedByAnotherRunMeanwhileIsNotKeptAside) {
  store("{not json");
  EXPECT_FALSE(engine.readCredentials());
  fs::remove(file());
  store(R"({"credentials":{}})");  // a new file, another inode
  engine.writeCredentials(StoredCredentials{});
  EXPECT_FALSE(fs::exists(dir() / "credentials.json.corrupt"));
  EXPECT_EQ(err.str(), "");
}

TEST_F(Storage, WriteLeavesNoTemporaryFileAndTightensAnOldFile) {
  store(R"({"credentials":{}})");
  fs::permissions(file(), fs::perms::all);
  engine.writeCredentials(StoredCredentials{});
  EXPECT_EQ(mode(file()), 0600u);
  int entries = 0;
  for (const auto& e : fs::directory_iterator(dir())) {
    ++entries;
    EXPECT_EQ(e.path().filename(), "credentials.json");
  }
  EXPECT_EQ(entries, 1);
}

TEST_F(Storage, AnUnchangedStoreLeavesTheFileAlone) {
  const std::string text = R"({"lastActive":1,"credentials":{"1":{"index":1,"clientCredentialsGrant":false,"storeSecret":false}}})";
  store(text);
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
  struct stat before {};
  stat(file().c_str(), &before);
  auto read = engine.readCredentials();
  ASSERT_TRUE(read);
  engine.writeCredentials(*read);
  struct stat after {};
  stat(file().c_str(), &after);
  EXPECT_EQ(after.st_ino, before.st_ino);  // not replaced
  EXPECT_EQ(contents(file()), text);

  // A change is written.
  read = engine.readCredentials();
  read->setLastActive(std::nullopt);
  engine.writeCredentials(*read);
  EXPECT_EQ(contents(file()), R"({"credentials":{"1":{"index":1,"clientCredentialsGrant":false,"storeSecret":false}}})");

  // The same text in another form of the file (members in another order) is written in the program's form.
  store(R"({"credentials":{"1":{"storeSecret":false,"index":1,"clientCredentialsGrant":false}}})");
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
  engine.writeCredentials(*engine.readCredentials());
  EXPECT_EQ(contents(file()), R"({"credentials":{"1":{"index":1,"clientCredentialsGrant":false,"storeSecret":false}}})");
}

TEST_F(Storage, ConfigurationDirectoryFromTheProperty) {
  fs::path config = home / "nested" / "config";
  SystemProperties::instance().set("orvane.config", config.string());
  EXPECT_EQ(engine.getStoragePath(), config);
  EXPECT_EQ(mode(config), 0700u);
  EXPECT_EQ(mode(home / "nested"), 0700u);
  engine.writeCredentials(StoredCredentials{});
  EXPECT_TRUE(fs::exists(config / "credentials.json"));
  EXPECT_FALSE(fs::exists(home / ".orvane"));
}

TEST_F(Storage, WipeOfAMissingFileIsNoFailure) {
  EXPECT_NO_THROW(engine.wipe());
  store(R"({"credentials":{}})");
  engine.wipe();
  EXPECT_FALSE(fs::exists(file()));
}

TEST_F(Storage, WriteFailuresAreRuntimeExceptionsWithTheirCause) {
  fs::create_directories(dir());
  fs::permissions(dir(), fs::perms::owner_read | fs::perms::owner_exec);
  if (::geteuid() == 0) {
    // The superuser writes anywhere; a directory that cannot be created is the failure then.
    fs::permissions(dir(), fs::perms::owner_all);
    std::ofstream(home / "file") << "x";
    SystemProperties::instance().set("orvane.config", (home / "file" / "sub").string());
  }
  try {
    engine.writeCredentials(StoredCredentials{});
    FAIL();
  } catch (const norix::commons::RuntimeException& e) {
    EXPECT_STREQ(std::string(e.kind()).c_str(), "RuntimeException");
    EXPECT_TRUE(e.cause());
  }
  fs::permissions(dir(), fs::perms::owner_all);
}

}  // namespace
}  // namespace orvane::cli::storage
