// The credentials file: its JSON form, what reading accepts, owner-only modes, atomic replacement, the keeping
// of unreadable files, the refused directories, and overlapping runs that each apply just their own changes.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/Services.h"
#include "cli/platform/SystemProperties.h"
#include "cli/storage/StorageEngine.h"
#include "norix/commons/Exceptions.h"
#include "scratch_files.h"

namespace orvane::cli::storage {
namespace {

namespace fs = std::filesystem;
using norix::commons::IllegalStateException;
using norix::commons::RuntimeException;
using norix::marshalling::parseInstant;

// A session as a login would leave it, with the fixed client id c. Without a token the member
// stays absent and is not written to the file.
std::shared_ptr<StoredCredential> session(std::int32_t index, const std::string& uri,
                                          const std::optional<std::string>& token = std::nullopt) {
  auto s = std::make_shared<StoredCredential>();
  s->setIndex(index);
  s->setUri(uri);
  s->setClientId("c");
  s->setAccessToken(token);
  return s;
}

// What a run does at its end: its active session goes into the store under its index.
void activate(StoredCredentials& store, const std::shared_ptr<StoredCredential>& s) {
  // The key is the index at this moment. The write may have to give the session another index,
  // which it then sets on this same object.
  store.getCredentials()->put(s->getIndex(), s);
  store.setLastActive(s->getIndex());
}

// Gives each test a home directory of its own. The engines ask for the directory and report their
// lines through callbacks into this object, so a test can move location between two calls and read
// in err what a user would have been told.
class Storage : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the name it chose over the X characters, so this has to be an array that can
    // be changed and not a pointer to a literal.
    char pattern[] = "/tmp/cli_storage_XXXXXX";
    home = mkdtemp(pattern);
    location = home / ".orvane";
  }
  void TearDown() override {
    std::error_code ignored;
    // A directory can only be emptied with the owner's rights, so these are added back first. The
    // error code keeps a missing .orvane, as in tests that use another location, from throwing
    // here.
    fs::permissions(home / ".orvane", fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(home, ignored);
  }
  // One run of the program: an engine of its own, with what it read.
  StorageEngine run() {
    // Both callbacks hold this, so an engine must not outlive the test object. The location is
    // read when the engine asks for it, not when the engine is made.
    return StorageEngine([this] { return location; }, [this](const std::string& line) { err << line << '\n'; });
  }
  fs::path dir() const { return location; }
  fs::path file() const { return dir() / "credentials.json"; }
  // Writes the file past the engine, as another program would. The modes are set explicitly
  // because the umask could otherwise leave a directory that the engine refuses. An existing file
  // is overwritten in place and keeps its inode; a test that needs a different file removes the
  // old one first.
  void store(const std::string& text) {
    fs::create_directories(dir());
    fs::permissions(dir(), fs::perms::owner_all);
    std::ofstream(file()) << text;
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
  }
  std::string contents(const fs::path& path) const { return scratch::contentOf(path); }
  static unsigned mode(const fs::path& path) { return scratch::modeOf(path); }
  // Tells a replaced file from an untouched one: a new file moved over the old name brings its own
  // inode, even when the text is the same. A path that cannot be examined gives 0.
  static ino_t inode(const fs::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_ino;
  }
  std::vector<std::string> entries() const { return scratch::entriesOf(dir()); }

  fs::path home;
  fs::path location;
  std::ostringstream err;
  // Made before SetUp has chosen the location, which works because the callback looks it up at
  // each call. It also has to stay below err and location, since members are initialized in the
  // order of declaration.
  StorageEngine engine = run();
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
  // This is 2^53 + 1, which a double cannot hold: a reader or writer that went through one would
  // give 9007199254740992.
  full->setAuthPartyId(9007199254740993LL);
  full->setAccessToken("at");
  full->setAccessTokenExpiresAt(parseInstant("2026-12-19T10:37:11.250Z"));
  full->setRefreshToken("rt");
  full->setVaultSession("vs");
  // Shows what is written for members that were never set: the two booleans appear as false, while
  // absent texts, numbers and times are left out.
  auto bare = std::make_shared<StoredCredential>();
  bare->setIndex(3);
  bare->setAccessTokenExpiresAt(parseInstant("2026-01-01T00:00:00Z"));
  all.getCredentials()->put(1, full);
  all.getCredentials()->put(3, bare);
  all.setLastActive(3);

  engine.writeCredentials(all);
  // The exact text matters and not only its meaning, as the engine compares texts to decide
  // whether a write is needed at all.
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
  // Session 2 is null and is dropped, the members of session 5 are in another order than the
  // program writes, and the active index 9 names no session at all. None of this makes the file
  // unreadable.
  store(
      R"({"credentials":{"2":null,"5":{"storeSecret":false,"index":5,"accessTokenExpiresAt":"2026-01-01T00:00:00.000001Z"}},"lastActive":9})");
  auto read = engine.readCredentials();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->getLastActive(), 9);
  ASSERT_EQ(read->getCredentials()->size(), 1u);
  auto session = *read->getCredentials()->get(5);
  EXPECT_EQ(session->getIndex(), 5);
  EXPECT_FALSE(session->getAuthPartyId().has_value());
  // The fraction keeps its six digits, so a time does not lose precision by being read.
  EXPECT_EQ(norix::marshalling::formatInstant(*session->getAccessTokenExpiresAt()), "2026-01-01T00:00:00.000001Z");

  store(R"({"lastActive":1,"credentials":null})");
  read = engine.readCredentials();
  ASSERT_TRUE(read);
  // A null in place of the sessions gives an empty map that can be used at once, not a missing
  // one.
  EXPECT_TRUE(read->getCredentials()->empty());
}

TEST_F(Storage, NothingUsableGivesNoSessions) {
  // Unknown members, keys that are no numbers, wrong types and text that breaks off are all
  // refused. One bad session makes the whole file unusable; the others in it are not taken alone.
  const char* unusable[] = {
      R"({"credentials":{"1":{"index":1,"extra":true}}})",
      R"({"credentials":{},"other":1})",
      R"({"credentials":{"one":{"index":1}}})",
      R"({"credentials":{"1":{"index":"1"}}})",
      R"({"credentials":{"1":{"accessTokenExpiresAt":"yesterday"}}})",
      R"({"credentials":{"1":{"$type":"StoredCredential"}}})",
      R"({"credentials":)",
      R"([])",
      // A member given twice: neither value is taken.
      R"({"credentials":{"1":{"index":1,"accessToken":"a","accessToken":"b"}}})",
      R"({"credentials":{"1":{"index":1},"1":{"index":1}}})",
      R"({"lastActive":1,"lastActive":2,"credentials":{}})",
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
  // Reading reports nothing. The user is told when a later write or wipe sets the file aside,
  // because only then has it got a new name.
  EXPECT_EQ(err.str(), "");
}

TEST_F(Storage, EveryUnreadableFileIsKeptUnderTheFirstFreeName) {
  const std::string kept = (dir() / "credentials.json.corrupt").string();
  std::string expectedLines;
  // The third name is taken by something else already: it is left alone and the next one is used.
  fs::create_directories(dir());
  std::ofstream(kept + ".2") << "not ours";
  // The names tried are the bare one, then .1, .2 and so on. As .2 is taken beforehand, the third
  // round must arrive at .3.
  const char* names[] = {"", ".1", ".3"};
  for (int i = 0; i < 3; ++i) {
    // The member named extra makes the file unreadable, and the number in the token makes each
    // round's text different, so a copy that overwrote an earlier one would be noticed.
    const std::string broken =
        R"({"credentials":{"1":{"index":1,"accessToken":"keep-me-)" + std::to_string(i) + R"(","extra":1}}})";
    store(broken);
    // Readable by the group before, so that the check for 0600 below shows that the kept copy,
    // which still holds a token, is closed to others.
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    StorageEngine next = run();
    EXPECT_FALSE(next.readCredentials());
    StoredCredentials none;
    // The unreadable file is set aside before the new one takes its name. Without that order the
    // only copy of its sessions would be lost.
    next.writeCredentials(none);
    std::string copy = kept + names[i];
    EXPECT_EQ(contents(copy), broken) << copy;
    EXPECT_EQ(mode(copy), 0600u) << copy;
    EXPECT_EQ(contents(file()), R"({"credentials":{}})");
    expectedLines += "The credentials file " + file().string() + " could not be read; it was kept as " + copy + "\n";
  }
  EXPECT_EQ(err.str(), expectedLines);
  EXPECT_EQ(contents(kept + ".2"), "not ours");

  // Kept once: the next run reads the new file and says nothing.
  err.str("");
  // The file is now one the program wrote itself. Writing the same empty store finds nothing to
  // do, so no further copy appears.
  EXPECT_TRUE(engine.readCredentials());
  StoredCredentials none;
  engine.writeCredentials(none);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(entries(),
            (std::vector<std::string>{"credentials.json", "credentials.json.corrupt", "credentials.json.corrupt.1",
                                      "credentials.json.corrupt.2", "credentials.json.corrupt.3"}));
}

TEST_F(Storage, AnUnreadableFileIsKeptBeforeItIsDeleted) {
  store("{not json");
  EXPECT_FALSE(engine.readCredentials());
  // Wiping is a logout of all sessions, but what could not be read may still hold some, so the
  // text is moved to the kept name and not deleted.
  engine.wipe();
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(contents(dir() / "credentials.json.corrupt"), "{not json");
}

TEST_F(Storage, AFileReplacedByAnotherRunMeanwhileIsNotKeptAside) {
  store("{not json");
  EXPECT_FALSE(engine.readCredentials());
  // Removed first, so that store creates another file and does not refill the one that was read.
  // By the time of the write a readable file stands at the path, and the earlier failure no longer
  // concerns it.
  fs::remove(file());
  store(R"({"credentials":{}})");  // what another run wrote
  StoredCredentials none;
  engine.writeCredentials(none);
  EXPECT_FALSE(fs::exists(dir() / "credentials.json.corrupt"));
  EXPECT_EQ(err.str(), "");
}

TEST_F(Storage, WriteLeavesNoTemporaryFileAndTightensAnOldFile) {
  store(R"({"credentials":{}})");
  // The text is already what would be written. The mode alone makes the write necessary, and the
  // replacement is then created as 0600.
  fs::permissions(file(), fs::perms::all);
  StoredCredentials none;
  engine.writeCredentials(none);
  EXPECT_EQ(mode(file()), 0600u);
  EXPECT_EQ(entries(), std::vector<std::string>{"credentials.json"});
}

// A copy that a run killed in its commit left behind is removed by the next run that writes under the lock; no
// name of another shape, and nothing but a regular file of that shape, is touched.
TEST_F(Storage, ARunThatWritesRemovesLeftoverCopiesOfItsOwnShapeOnly) {
  // In the program's own form, so that the first write below has nothing to change and really is a
  // run that writes nothing.
  const std::string text = R"({"lastActive":1,"credentials":{"1":{"index":1,"clientCredentialsGrant":false,)"
                           R"("storeSecret":false}}})";
  store(text);
  // The shape is a dot, the file's name, .being-written- and six letters or digits. Each name in
  // the list that follows misses it in one respect or is a different name altogether.
  const std::string leftover = ".credentials.json.being-written-Ab3dE9";
  const std::vector<std::string> kept = {
      ".credentials.json.backup",                 // a user's copy: the shape temporary copies once had
      ".credentials.json.Xy12Z9",                 // one of that shape
      ".credentials.json.being-written-Ab3dE",    // a suffix too short
      ".credentials.json.being-written-Ab3dE90",  // and too long
      ".credentials.json.being-written-Ab_dE9",   // a character no temporary name holds
      "credentials.json.being-written-Ab3dE9",    // not hidden
      "credentials.json.corrupt",
  };
  for (const auto& name : kept) std::ofstream(dir() / name) << name;
  std::ofstream(dir() / leftover) << R"({"credentials":{"1":{"accessToken":"secret"}}})";
  // The link and the directory below have names of the right shape, so only their type protects
  // them. The file behind the link is checked as well, in case the link were followed.
  std::ofstream(home / "target") << "linked";
  fs::create_symlink(home / "target", dir() / ".credentials.json.being-written-Link01");
  fs::create_directory(dir() / ".credentials.json.being-written-Dir001");
  std::vector<std::string> before = entries();

  // A run that writes nothing takes no lock and removes nothing.
  auto read = engine.readCredentials();
  ASSERT_TRUE(read);
  engine.writeCredentials(*read);
  EXPECT_EQ(entries(), before);

  // One that writes does.
  read = engine.readCredentials();
  // Clearing the active choice is the smallest change that makes a write necessary, and with it
  // the lock under which leftovers are removed.
  read->setLastActive(std::nullopt);
  engine.writeCredentials(*read);
  // Everything else must still be there, so the expected listing is the earlier one less this
  // single name.
  before.erase(std::find(before.begin(), before.end(), leftover));
  EXPECT_EQ(entries(), before);
  for (const auto& name : kept) EXPECT_EQ(contents(dir() / name), name);
  EXPECT_EQ(contents(home / "target"), "linked");
  EXPECT_TRUE(fs::is_symlink(dir() / ".credentials.json.being-written-Link01"));
  EXPECT_TRUE(fs::is_directory(dir() / ".credentials.json.being-written-Dir001"));
}

TEST_F(Storage, AnUnchangedStoreLeavesTheFileAlone) {
  const std::string text =
      R"({"lastActive":1,"credentials":{"1":{"index":1,"clientCredentialsGrant":false,"storeSecret":false}}})";
  store(text);
  // Taken before the write: equal text alone could not show whether the file was replaced by an
  // identical one.
  auto before = inode(file());
  auto read = engine.readCredentials();
  ASSERT_TRUE(read);
  engine.writeCredentials(*read);
  EXPECT_EQ(inode(file()), before);  // not replaced
  EXPECT_EQ(contents(file()), text);

  // A change is written.
  read = engine.readCredentials();
  read->setLastActive(std::nullopt);
  engine.writeCredentials(*read);
  EXPECT_EQ(contents(file()),
            R"({"credentials":{"1":{"index":1,"clientCredentialsGrant":false,"storeSecret":false}}})");

  // The same sessions in another form of the file (members in another order) are written in the program's form.
  store(R"({"credentials":{"1":{"storeSecret":false,"index":1,"clientCredentialsGrant":false}}})");
  // Nothing changed in the sessions, yet the text differs from the program's form, so the file is
  // rewritten. The comparison goes by the text and not by the parsed values.
  engine.writeCredentials(*engine.readCredentials());
  EXPECT_EQ(contents(file()),
            R"({"credentials":{"1":{"index":1,"clientCredentialsGrant":false,"storeSecret":false}}})");
}

TEST_F(Storage, TheConfigurationDirectoryComesFromThePropertiesOfTheRun) {
  auto& properties = platform::SystemProperties::instance();
  // The properties are one object for the whole process. They are cleared here and again after
  // use, so that neither an earlier test nor a later one is affected.
  properties.clear();
  properties.set("user.home", home.string());
  EXPECT_EQ(Services::configurationDirectory(), home / ".orvane");
  fs::path config = home / "nested" / "config";
  // Once set, this property wins over the directory below user.home.
  properties.set("orvane.config", config.string());
  EXPECT_EQ(Services::configurationDirectory(), config);
  properties.set("orvane.config", "");
  EXPECT_EQ(Services::configurationDirectory(), fs::path("."));
  properties.clear();

  location = config;
  // Asking for the path already creates the directory together with its missing parents; both
  // modes are checked before anything is written.
  EXPECT_EQ(engine.getStoragePath(), config);
  EXPECT_EQ(mode(config), 0700u);
  EXPECT_EQ(mode(home / "nested"), 0700u);
  StoredCredentials none;
  engine.writeCredentials(none);
  EXPECT_TRUE(fs::exists(config / "credentials.json"));
  location = home / ".orvane";
}

TEST_F(Storage, DirectoriesItCreatesAreOwnerOnlyWhateverTheUmask) {
  location = home / "a" / "b";
  // With this umask a new directory or file would get no permission bits at all, and nothing could
  // be created inside the first directory. The modes must therefore be set explicitly after
  // creation, for the parent a as well as for b.
  mode_t previous = ::umask(0777);
  StoredCredentials none;
  // The umask belongs to the whole process. Catching an exception here makes sure that the line
  // restoring it is reached.
  EXPECT_NO_THROW(engine.writeCredentials(none));
  ::umask(previous);
  EXPECT_EQ(mode(home / "a"), 0700u);
  EXPECT_EQ(mode(location), 0700u);
  EXPECT_EQ(mode(file()), 0600u);
  EXPECT_EQ(contents(file()), R"({"credentials":{}})");
}

// The message is the part that follows the directory's path. A case with another owner needs the
// superuser and is skipped otherwise.
struct RefusedCase {
  const char* name;
  fs::perms perms;
  bool otherOwner;
  const char* message;
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedDirectory : public Storage, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDirectory, IsNeitherReadNorWrittenNorChanged) {
  const auto& c = GetParam();
  store(R"({"credentials":{}})");
  if (c.otherOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give the directory to another user";
    ASSERT_EQ(::chown(dir().c_str(), 65534, 65534), 0);
  }
  // Set only after store, which puts the directory back to owner-only.
  fs::permissions(dir(), c.perms);
  const unsigned before = mode(dir());
  try {
    engine.readCredentials();
    FAIL() << "read";
  } catch (const IllegalStateException& e) {
    EXPECT_EQ(e.message().value_or(""), "The configuration directory " + dir().string() + c.message);
  }
  StoredCredentials none;
  // With a session in it the store differs from the file, so there is something to write and the
  // refusal cannot be missed for lack of a change.
  activate(none, session(1, "https://a.example"));
  try {
    engine.writeCredentials(none);
    FAIL() << "write";
  } catch (const RuntimeException& e) {
    // The handler would also take a class derived from this one; comparing kind pins down the
    // exact exception. The refusal itself travels as its cause.
    EXPECT_EQ(e.kind(), std::string_view("RuntimeException"));
    EXPECT_TRUE(e.cause());
  }
  EXPECT_THROW(engine.wipe(), RuntimeException);
  // The engine must not repair the mode by itself, and neither a temporary copy nor a .corrupt
  // file may appear beside the untouched one.
  EXPECT_EQ(mode(dir()), before);
  EXPECT_EQ(contents(file()), R"({"credentials":{}})");
  EXPECT_EQ(entries(), std::vector<std::string>{"credentials.json"});
}

constexpr const char* kWritable = " can be written by other users; it is not used. Make it writable by its owner only.";

// The first three cases differ in who may write, and the sticky bit changes nothing: it restricts
// deleting and renaming, but others can still create files there. The fourth has an owner-only
// mode and is refused for its owner alone.
INSTANTIATE_TEST_SUITE_P(
    Directories, RefusedDirectory,
    ::testing::Values(
        RefusedCase{"GroupWritable", fs::perms::owner_all | fs::perms::group_all, false, kWritable},
        RefusedCase{"WorldWritable", fs::perms::owner_all | fs::perms::others_all, false, kWritable},
        RefusedCase{"WorldWritableWithStickyBit", fs::perms::all | fs::perms::sticky_bit, false, kWritable},
        RefusedCase{"OwnedByAnotherUser", fs::perms::owner_all, true, " belongs to another user; it is not used."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Storage, AnExistingDirectoryThatOthersMayOnlyReadIsUsedAsItIs) {
  store(R"({"credentials":{}})");
  // Mode 0755: others can look inside but cannot change anything. The engine makes directories of
  // its own 0700, but leaves the mode of an existing one alone.
  fs::permissions(dir(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
  EXPECT_TRUE(engine.readCredentials());
  EXPECT_EQ(mode(dir()), 0755u);
}

TEST_F(Storage, ADirectoryInTheFilesPlaceIsLeftAsItIs) {
  // The directory at the file's path has content, so removing or replacing it would destroy
  // something. Mode 0750 is neither of the modes the engine sets itself, so a change to it would
  // show.
  fs::create_directories(file() / "inside");
  fs::permissions(dir(), fs::perms::owner_all);
  fs::permissions(file(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  try {
    engine.readCredentials();
    FAIL();
  } catch (const IllegalStateException& e) {
    EXPECT_EQ(e.message().value_or(""), "The credentials file " + file().string() +
                                            " is a directory; nothing was read or written. Move it "
                                            "out of the way.");
  }
  StoredCredentials none;
  // Unlike an unreadable file, this is not moved to a .corrupt name; the user is asked to move it,
  // and each call fails until then.
  EXPECT_THROW(engine.writeCredentials(none), RuntimeException);
  EXPECT_THROW(engine.wipe(), RuntimeException);
  EXPECT_EQ(mode(file()), 0750u);
  EXPECT_TRUE(fs::exists(file() / "inside"));
  EXPECT_EQ(entries(), std::vector<std::string>{"credentials.json"});
  EXPECT_EQ(err.str(), "");
}

TEST_F(Storage, WipeOfAMissingFileIsNoFailure) {
  // Nothing was read and not even the directory exists yet, and there is still nothing to complain
  // about.
  EXPECT_NO_THROW(engine.wipe());
  EXPECT_FALSE(fs::exists(file()));
  store(R"({"credentials":{}})");
  // Wiping removes the sessions this engine has read, so the file is read first, as a run would
  // do.
  engine.readCredentials();
  engine.wipe();
  EXPECT_FALSE(fs::exists(file()));
}

TEST_F(Storage, WriteFailuresAreRuntimeExceptionsWithTheirCause) {
  std::ofstream(home / "file") << "x";
  // The parent is a regular file, so the directory can neither exist nor be created.
  location = home / "file" / "sub";
  EXPECT_FALSE(engine.readCredentials());  // quietly: the end of the run reports it
  try {
    StoredCredentials none;
    engine.writeCredentials(none);
    FAIL();
  } catch (const RuntimeException& e) {
    EXPECT_EQ(e.kind(), std::string_view("RuntimeException"));
    // Only the bare name of the file appears, as no usable directory was found to put before it.
    // Once the directory is usable, the message holds the full path.
    EXPECT_EQ(e.message().value_or(""), "Cannot write the credentials file credentials.json");
    EXPECT_TRUE(e.cause());
  }
  location = home / ".orvane";
  fs::create_directories(location);
}

// --- overlapping runs -------------------------------------------------------------------------------------

class OverlappingRuns : public Storage {
 protected:
  void SetUp() override {
    Storage::SetUp();
    begin();
  }
  // Both runs read the same two sessions, the first one active.
  void begin() {
    // Written in the program's own form, so that a view without changes has nothing to write.
    // Calling begin again in the middle of a test resets the file and both engines' knowledge of
    // it.
    store(R"({"lastActive":1,"credentials":{"1":{"index":1,"uri":"https://a.example","clientId":"c",)"
          R"("clientCredentialsGrant":false,"storeSecret":false,"accessToken":"t1"},)"
          R"("2":{"index":2,"uri":"https://b.example","clientId":"c","clientCredentialsGrant":false,)"
          R"("storeSecret":false,"accessToken":"t2"}}})");
    a = first.readCredentials();
    b = second.readCredentials();
  }
  // A fresh engine reads the file, so the result shows what is stored and not what one of the runs
  // believes.
  std::shared_ptr<StoredCredentials> reread() { return run().readCredentials(); }
  std::shared_ptr<StoredCredential> at(StoredCredentials& store, std::int32_t index) {
    return *store.getCredentials()->get(index);
  }
  static std::vector<std::int32_t> indexes(const StoredCredentials& store) {
    std::vector<std::int32_t> found;
    for (const auto& [key, s] : *store.getCredentials()) {
      // Checked on each reading: the key in the map and the index inside the session have to agree
      // after any merge.
      EXPECT_EQ(key, s->getIndex());
      found.push_back(key);
    }
    return found;
  }
  void logout(StoredCredentials& store, std::int32_t index) {
    store.getCredentials()->erase(index);
    // The active choice is cleared only if it pointed at the removed session; a choice of another
    // one stays.
    if (store.getLastActive() == index) store.setLastActive(std::nullopt);
  }

  StorageEngine first = run();
  StorageEngine second = run();
  std::shared_ptr<StoredCredentials> a, b;
};

TEST_F(OverlappingRuns, NewSessionsOfBothAreKeptUnderDistinctIndexes) {
  auto mine = session(3, "https://c.example");
  auto theirs = session(3, "https://d.example");
  activate(*a, mine);
  activate(*b, theirs);
  first.writeCredentials(*a);
  // The second run finds index 3 taken by a session it never read. Its own moves to the highest
  // index plus one, 3 + 1 = 4, and its active choice moves along.
  second.writeCredentials(*b);
  EXPECT_EQ(mine->getIndex(), 3);
  EXPECT_EQ(theirs->getIndex(), 4);  // the run's own object carries the index that was stored
  auto now = reread();
  EXPECT_EQ(indexes(*now), (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(at(*now, 3)->getUri(), "https://c.example");
  EXPECT_EQ(at(*now, 4)->getUri(), "https://d.example");
  EXPECT_EQ(now->getLastActive(), 4);
}

TEST_F(OverlappingRuns, ALoggedOutSessionStaysOutEvenWhenTheOtherRunRenewedItsToken) {
  logout(*b, 1);
  second.writeCredentials(*b);
  // The renewal is a change to a session the file no longer holds, so it is dropped. Writing the
  // first run's whole view would bring the logged-out session back.
  at(*a, 1)->setAccessToken("renewed");
  first.writeCredentials(*a);
  auto now = reread();
  EXPECT_EQ(indexes(*now), std::vector<std::int32_t>{2});
  EXPECT_FALSE(now->getLastActive());
  EXPECT_EQ(contents(file()).find("renewed"), std::string::npos);
}

TEST_F(OverlappingRuns, ARunThatChangedNothingRewritesNothing) {
  logout(*b, 2);
  activate(*b, session(3, "https://c.example"));
  second.writeCredentials(*b);
  const std::string after = contents(file());
  auto written = inode(file());
  // This view is out of date: it still has session 2 and knows nothing of 3. Since this run
  // changed nothing, the old view must not count as a wish to restore it.
  first.writeCredentials(*a);
  EXPECT_EQ(inode(file()), written);
  EXPECT_EQ(contents(file()), after);
  EXPECT_EQ(indexes(*reread()), (std::vector<std::int32_t>{1, 3}));
}

TEST_F(OverlappingRuns, AChangedSessionReplacesOnlyTheSameSession) {
  // Meanwhile session 2 was logged out and another session took its number.
  logout(*b, 2);
  second.writeCredentials(*b);
  StorageEngine third = run();
  auto c = third.readCredentials();
  // Takes the number that has become free, but with another server, so an equal index does not
  // mean an equal session.
  activate(*c, session(2, "https://other.example", "t-other"));
  third.writeCredentials(*c);

  at(*a, 2)->setAccessToken("renewed");
  // Two changes in one write are judged separately: this one is applied although the one to
  // session 2 is dropped.
  at(*a, 1)->setAccessToken("renewed-1");
  first.writeCredentials(*a);
  auto now = reread();
  EXPECT_EQ(at(*now, 2)->getUri(), "https://other.example");
  EXPECT_EQ(at(*now, 2)->getAccessToken(), "t-other");
  EXPECT_EQ(at(*now, 1)->getAccessToken(), "renewed-1");
}

TEST_F(OverlappingRuns, TheActiveChoice) {
  // A switch survives another run's logout of the session that was active when both began.
  a->setLastActive(2);
  first.writeCredentials(*a);
  // This run read 1 as the active session and clears that choice with the logout. The file says 2
  // by now, so clearing it would undo the switch of the first run.
  logout(*b, 1);
  second.writeCredentials(*b);
  auto now = reread();
  EXPECT_EQ(now->getLastActive(), 2);
  EXPECT_EQ(indexes(*now), std::vector<std::int32_t>{2});

  // A switch to a session that another run removed meanwhile is not made.
  begin();
  logout(*a, 2);
  first.writeCredentials(*a);
  b->setLastActive(2);
  // Session 2 is gone from the file, so the choice of it is dropped and the stored 1 remains. An
  // active index that names no session would be the result otherwise.
  second.writeCredentials(*b);
  now = reread();
  EXPECT_EQ(now->getLastActive(), 1);
  EXPECT_EQ(indexes(*now), std::vector<std::int32_t>{1});
}

TEST_F(OverlappingRuns, LogoutOfAllLeavesWhatAnotherRunAddedMeanwhile) {
  StorageEngine third = run();
  auto c = third.readCredentials();
  activate(*b, session(3, "https://c.example"));
  second.writeCredentials(*b);
  // Removes sessions 1 and 2, which this run had read. Session 3 was added later and stays,
  // together with the active choice that points at it.
  first.wipe();
  auto now = reread();
  EXPECT_EQ(indexes(*now), std::vector<std::int32_t>{3});
  EXPECT_EQ(now->getLastActive(), 3);

  // With nothing left, the file goes.
  first.readCredentials();
  // The engine has just read the file again, so session 3 now counts as seen and the wipe leaves
  // nothing behind.
  first.wipe();
  EXPECT_FALSE(fs::exists(file()));
  // A run that read the sessions before and renewed a token does not bring them back.
  at(*c, 1)->setAccessToken("renewed");
  // This run had read sessions 1 and 2 before they were removed. Its renewal finds no session to
  // apply to, and a file without sessions is written.
  third.writeCredentials(*c);
  EXPECT_EQ(contents(file()), R"({"credentials":{}})");
}

TEST_F(OverlappingRuns, TheWriteWaitsForAnotherRunsLock) {
  // The lock is taken on the directory itself, so no lock file appears among the entries. flock
  // ties it to this opening of the directory, which is why it holds back an engine in the same
  // process as well.
  int held = ::open(dir().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  std::thread release([held] {
    // Closing the only descriptor of this opening releases the lock; no separate unlock is needed.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::close(held);
  });
  auto started = std::chrono::steady_clock::now();
  activate(*a, session(3, "https://c.example"));
  first.writeCredentials(*a);
  release.join();
  // The clock is started after the thread, so a little less than its 300 milliseconds may be
  // measured. The limit of 250 leaves room for that.
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250));
  EXPECT_EQ(indexes(*reread()), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(entries(), std::vector<std::string>{"credentials.json"});
}

TEST_F(OverlappingRuns, ARunWithNothingToWriteNeverWaitsForTheLock) {
  int held = ::open(dir().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // The first time is how long a run waits before it tells the user, the second how long before it
  // gives up. Had the write waited here, there would be a line in err after 50 milliseconds and an
  // exception only after 2000.
  first.setLockWait(std::chrono::milliseconds(50), std::chrono::milliseconds(2000));
  auto started = std::chrono::steady_clock::now();
  first.writeCredentials(*a);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1000));
  EXPECT_EQ(err.str(), "");

  // The same text in a file that others may read is no longer "nothing to write": it waits for the lock.
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The lock is held until the end of the test, so short times let the write give up after 100
  // milliseconds.
  first.setLockWait(std::chrono::milliseconds(20), std::chrono::milliseconds(100));
  EXPECT_THROW(first.writeCredentials(*a), RuntimeException);
  ::close(held);
}

TEST_F(OverlappingRuns, ARunThatMustWriteSaysOnceThatItWaitsAndGivesUpLater) {
  const std::string before = contents(file());
  const fs::path leftover = dir() / ".credentials.json.being-written-Ab3dE9";
  std::ofstream(leftover) << "left by a run killed in its commit";
  int held = ::open(dir().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  first.setLockWait(std::chrono::milliseconds(50), std::chrono::milliseconds(400));
  // A real change, without which the write would return at once and never ask for the lock.
  a->setLastActive(2);
  auto started = std::chrono::steady_clock::now();
  try {
    first.writeCredentials(*a);
    FAIL();
  } catch (const RuntimeException& e) {
    EXPECT_EQ(e.message().value_or(""), "Cannot write the credentials file " + file().string());
    try {
      // The outer exception names the file; the reason is the exception stored inside it and can
      // be looked at only by throwing it again. An exception of another type would leave this
      // handler and fail the test.
      std::rethrow_exception(e.cause());
    } catch (const norix::commons::IOException& cause) {
      EXPECT_EQ(cause.message().value_or(""),
                dir().string() + ": another process has held its lock for 400 milliseconds; nothing was written");
    }
  }
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(400));
  EXPECT_EQ(err.str(), "Waiting for the lock on the configuration directory " + dir().string() +
                           ", which another process holds, to write the credentials file\n");
  // Giving up comes before any change: the file still holds its earlier text and the change is
  // lost with this run.
  EXPECT_EQ(contents(file()), before);
  EXPECT_TRUE(fs::exists(leftover));  // only a run that holds the lock removes it

  // Released before the give-up: the write goes ahead.
  err.str("");
  // The lock is released after about 300 milliseconds, later than the notice at 50 and well before
  // the limit of 5000.
  second.setLockWait(std::chrono::milliseconds(50), std::chrono::milliseconds(5000));
  std::thread release([held] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::close(held);
  });
  b->setLastActive(2);
  second.writeCredentials(*b);
  release.join();
  EXPECT_EQ(reread()->getLastActive(), 2);
  // This run obtained the lock, so it also removed the leftover that the first run had to leave.
  EXPECT_EQ(entries(), std::vector<std::string>{"credentials.json"});
  const std::string told = err.str();
  // One line break means one notice, however long the wait went on after it.
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
}

// --- the merge ------------------------------------------------------------------------------------------

// A session in the program's own form.
std::string S(std::int32_t index, const std::string& uri, const std::string& token, const std::string& vault = "") {
  // Builds the exact text that the engine would write, with the members in its order. An empty
  // vault leaves the member out, as a locked session has none. The values are put in without
  // escaping, so they must not contain quotes or backslashes.
  return R"({"index":)" + std::to_string(index) + R"(,"uri":")" + uri +
         R"(","clientId":"c","clientCredentialsGrant":false,"storeSecret":false,"accessToken":")" + token + '"' +
         (vault.empty() ? "" : R"(,"vaultSession":")" + vault + '"') + "}";
}

// Puts the sessions into the text of a whole file, in the order given. The key is separate from
// the index inside the session text, so a case can let the two disagree.
std::string doc(std::optional<std::int32_t> lastActive, const std::vector<std::pair<std::int32_t, std::string>>& all) {
  std::string text = "{";
  if (lastActive) text += R"("lastActive":)" + std::to_string(*lastActive) + ",";
  text += R"("credentials":{)";
  for (std::size_t i = 0; i < all.size(); ++i)
    text += (i ? "," : "") + ('"' + std::to_string(all[i].first) + "\":") + all[i].second;
  return text + "}}";
}

using RunChange = std::function<void(StoredCredentials&, StorageEngine&)>;

// The key must be in the store: the result is dereferenced without a check. It is the key of the
// view as read, even where the session's own index differs.
StoredCredential& in(StoredCredentials& store, std::int32_t key) { return **store.getCredentials()->get(key); }

RunChange renew(std::int32_t key, const std::string& token) {
  // Copies its arguments, as the change is carried out long after this function has returned. A
  // renewal is the weakest change: if the stored session is no longer as it was read, the stored
  // one stays.
  return [=](StoredCredentials& store, StorageEngine&) { in(store, key).setAccessToken(token); };
}
RunChange signIn(std::int32_t key, const std::string& token) {
  return [=](StoredCredentials& store, StorageEngine& engine) {
    in(store, key).setAccessToken(token);
    // The mark sets a login apart from a renewal. New tokens from a login are not dropped when the
    // stored session was changed or removed meanwhile; they are stored under a new index.
    engine.markSignedIn(in(store, key));
    store.setLastActive(key);
  };
}
RunChange lock(std::int32_t key) {
  return [=](StoredCredentials& store, StorageEngine& engine) {
    in(store, key).setVaultSession(std::nullopt);
    // The mark is needed because the change alone may not show: a session that was already locked
    // when read has no vault session to take away, yet it must be locked if another run has
    // unlocked it since.
    engine.markVaultLocked(in(store, key));
  };
}
RunChange logout(std::int32_t key) {
  return [=](StoredCredentials& store, StorageEngine&) {
    // Only the view is changed. The engine finds out at the write that a session it had read is
    // missing, and removes it from the file if it is still the same there.
    store.getCredentials()->erase(key);
    if (store.getLastActive() == key) store.setLastActive(std::nullopt);
  };
}
// Changes nothing but still leads to a write, which puts keys and indexes in order where they
// disagree.
const RunChange nothing = [](StoredCredentials&, StorageEngine&) {};
// An empty function, which the test takes as the sign to call wipe in place of writeCredentials.
const RunChange logoutOfAll = nullptr;

// One merge of three states: the file as this run read it, the file as another run left it, and
// this run's change. The expected outcome is the exact text of the file and the reason for any
// logout that was not made.
struct MergeCase {
  const char* name;
  std::string read;       // the file when this run began
  std::string meanwhile;  // what another run left before this run's end; empty: nothing changed
  RunChange change;
  std::string written;  // empty: no file
  std::string failure;  // of the logout, or empty
};
void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

// Objects at namespace scope in one file are initialized in the order of their definitions, so
// these two have to stand before the documents built from them.
const std::string kA = S(1, "https://a", "t1", "v1");
const std::string kB = S(2, "https://b", "t2");
const std::string kRead = doc(1, {{1, kA}, {2, kB}});
const std::string kRenewedByOther = doc(1, {{1, S(1, "https://a", "other", "v1")}, {2, kB}});
const std::string kLoggedOut = doc(std::nullopt, {{2, kB}});
const std::string kChanged1 = "Session 1 was changed by another run meanwhile and was not logged out; log out again.";

class Merge : public Storage, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(Merge, AppliesOnlyWhatTheFileStillHoldsAsRead) {
  const auto& c = GetParam();
  store(c.read);
  StorageEngine mine = run();
  // Has to come before the other run's text is stored, as this reading is what later changes are
  // compared with.
  auto view = mine.readCredentials();
  ASSERT_TRUE(view);
  if (!c.meanwhile.empty()) store(c.meanwhile);
  std::string failure;
  try {
    // An empty function stands for logging out of everything. A failure of either call is
    // collected and does not end the test, because the file is checked in that case too.
    if (c.change) {
      c.change(*view, mine);
      mine.writeCredentials(*view);
    } else {
      mine.wipe();
    }
  } catch (const RuntimeException& e) {
    EXPECT_EQ(e.message().value_or(""), "Not every session was logged out of the credentials file " + file().string());
    try {
      std::rethrow_exception(e.cause());
    } catch (const IllegalStateException& cause) {
      failure = cause.message().value_or("");
    }
  }
  // A partial logout still writes what it could do, so the failure and the resulting file are both
  // compared.
  EXPECT_EQ(failure, c.failure);
  EXPECT_EQ(fs::exists(file()), !c.written.empty());
  EXPECT_EQ(contents(file()), c.written);
}

// Example of a login on a changed session: index 1 now holds the other run's tokens and 2 is
// taken, so the new login gets 2 + 1 = 3 and becomes active. Example of a shared index: the
// sessions under keys 2 and 5 both say 2. The first keeps it, the second goes above the highest
// number in use, 5 + 1 = 6, and the active choice 5 becomes 6. A logout fails only if the same
// session is still there in changed form; one that is gone, or whose index went to another
// server's session, needs nothing more.
INSTANTIATE_TEST_SUITE_P(
    Sessions, Merge,
    ::testing::Values(
        MergeCase{"Renewal", kRead, "", renew(1, "r1"), doc(1, {{1, S(1, "https://a", "r1", "v1")}, {2, kB}}), ""},
        MergeCase{"RenewalOfASessionAnotherRunRenewed", kRead, kRenewedByOther, renew(1, "r1"), kRenewedByOther, ""},
        // Logged out and signed in again meanwhile: the same index, server and client, other tokens.
        MergeCase{"RenewalOfASessionSignedInAgain", kRead, doc(1, {{1, S(1, "https://a", "new", "vnew")}, {2, kB}}),
                  renew(1, "r1"), doc(1, {{1, S(1, "https://a", "new", "vnew")}, {2, kB}}), ""},
        MergeCase{"RenewalOfASessionRemovedMeanwhile", kRead, kLoggedOut, renew(1, "r1"), kLoggedOut, ""},
        MergeCase{"ReLogin", kRead, "", signIn(1, "s1"), doc(1, {{1, S(1, "https://a", "s1", "v1")}, {2, kB}}), ""},
        MergeCase{"ReLoginOfASessionAnotherRunChanged", kRead, kRenewedByOther, signIn(1, "s1"),
                  doc(3, {{1, S(1, "https://a", "other", "v1")}, {2, kB}, {3, S(3, "https://a", "s1", "v1")}}), ""},
        MergeCase{"ReLoginOfASessionRemovedMeanwhile", kRead, kLoggedOut, signIn(1, "s1"),
                  doc(3, {{2, kB}, {3, S(3, "https://a", "s1", "v1")}}), ""},
        MergeCase{"Logout", kRead, "", logout(1), kLoggedOut, ""},
        MergeCase{"LogoutOfASessionAnotherRunChanged", kRead, kRenewedByOther, logout(1), kRenewedByOther, kChanged1},
        MergeCase{"LogoutOfASessionRemovedMeanwhile", kRead, kLoggedOut, logout(1), kLoggedOut, ""},
        MergeCase{"LogoutWhereAnotherServersSessionTookTheIndex", kRead,
                  doc(1, {{1, S(1, "https://z", "tz")}, {2, kB}}), logout(1),
                  doc(1, {{1, S(1, "https://z", "tz")}, {2, kB}}), ""},
        MergeCase{"LogoutOfAllOfWhichOneWasChanged", kRead, kRenewedByOther, logoutOfAll,
                  doc(1, {{1, S(1, "https://a", "other", "v1")}}), kChanged1},
        MergeCase{"LogoutOfAllOfWhichOneWasRemoved", kRead, kLoggedOut, logoutOfAll, "", ""},
        MergeCase{"Lock", kRead, "", lock(1), doc(1, {{1, S(1, "https://a", "t1")}, {2, kB}}), ""},
        MergeCase{"LockOfASessionAnotherRunChanged", kRead, doc(1, {{1, S(1, "https://a", "other", "v2")}, {2, kB}}),
                  lock(1), doc(1, {{1, S(1, "https://a", "other")}, {2, kB}}), ""},
        MergeCase{"LockOfASessionRemovedMeanwhile", kRead, kLoggedOut, lock(1), kLoggedOut, ""},
        // Locked already when this run read it, unlocked by another run meanwhile: locked all the same.
        MergeCase{"LockOfASessionAnotherRunUnlocked", doc(1, {{1, S(1, "https://a", "t1")}, {2, kB}}),
                  doc(1, {{1, S(1, "https://a", "other", "v2")}, {2, kB}}), lock(1),
                  doc(1, {{1, S(1, "https://a", "other")}, {2, kB}}), ""},
        // Keys that are not the session's index: every session moves to its index, once, and the active
        // choice follows it.
        MergeCase{"KeyIsNotIndex", doc(5, {{5, S(2, "https://a", "t1")}}), "", nothing,
                  doc(2, {{2, S(2, "https://a", "t1")}}), ""},
        MergeCase{"TwoSessionsOfOneIndex", doc(5, {{2, S(2, "https://a", "t1")}, {5, S(2, "https://b", "t2")}}), "",
                  nothing, doc(6, {{2, S(2, "https://a", "t1")}, {6, S(6, "https://b", "t2")}}), ""},
        MergeCase{"TwoSessionsOfOneIndexTheMovedOneRenewed",
                  doc(5, {{2, S(2, "https://a", "t1")}, {5, S(2, "https://b", "t2")}}), "", renew(5, "r2"),
                  doc(6, {{2, S(2, "https://a", "t1")}, {6, S(6, "https://b", "r2")}}), ""},
        MergeCase{"NoIndexMember", doc(5, {{5, R"({"uri":"https://a"})"}}), "", nothing,
                  doc(5, {{5, R"({"index":5,"uri":"https://a","clientCredentialsGrant":false,"storeSecret":false})"}}),
                  ""},
        // A switch to a session that another run renewed meanwhile is made all the same.
        MergeCase{"SwitchToASessionAnotherRunRenewed", kRead, doc(1, {{1, kA}, {2, S(2, "https://b", "other")}}),
                  [](StoredCredentials& store, StorageEngine&) { store.setLastActive(2); },
                  doc(2, {{1, kA}, {2, S(2, "https://b", "other")}}), ""},
        MergeCase{"KeyIsNotIndexAndAnotherRunMovedIt", doc(5, {{5, S(2, "https://a", "t1")}}),
                  doc(2, {{2, S(2, "https://a", "t1")}}), renew(5, "r1"), doc(2, {{2, S(2, "https://a", "r1")}}), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// --- what stands in the file's place ----------------------------------------------------------------------

TEST_F(Storage, OnlyABoundedRegularFileIsRead) {
  fs::create_directories(dir());
  fs::permissions(dir(), fs::perms::owner_all);
  const std::string kept = file().string() + ".corrupt";

  // A FIFO is neither waited for nor replaced without being kept; nor is a link to one.
  ASSERT_EQ(::mkfifo((home / "fifo").c_str(), 0600), 0);
  // Opening a FIFO for reading normally blocks until somebody opens it for writing, so an engine
  // that simply opened the file would hang here.
  fs::create_symlink(home / "fifo", file());
  EXPECT_FALSE(engine.readCredentials());
  StoredCredentials none;
  engine.writeCredentials(none);
  // The link itself was moved to the kept name and not what it points to; is_fifo follows the link
  // and so shows that it still leads to the FIFO.
  EXPECT_TRUE(fs::is_symlink(kept));
  EXPECT_TRUE(fs::is_fifo(kept));
  EXPECT_EQ(contents(file()), R"({"credentials":{}})");
  // Clears the first kept name, so that the next round can expect its file there again and not
  // under .1.
  fs::remove(kept);
  fs::remove(file());
  ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
  EXPECT_FALSE(engine.readCredentials());
  engine.writeCredentials(none);
  EXPECT_TRUE(fs::is_fifo(kept));
  fs::remove(kept);

  // A store of as many sessions as a run takes is read (texts that look like members are no sessions); one more
  // and it is not.
  std::string many = R"({"credentials":{"1":{"uri":"https://a/\":{\"2\":[{\"3\":4}]}"})";
  // Null entries count towards the limit although they give no session, so the store is accepted
  // at exactly MOST_SESSIONS entries and yet holds just one. The first session's uri contains
  // quotes, braces and colons, which a count by the look of the text would take for more entries.
  for (std::size_t i = 2; i <= StorageEngine::MOST_SESSIONS; ++i) many += ",\"" + std::to_string(i) + "\":null";
  store(many + "}}");
  auto sessions = engine.readCredentials();
  ASSERT_TRUE(sessions);
  EXPECT_EQ(sessions->getCredentials()->size(), 1u);
  // Key 0 has not been used above, so this is one entry over the limit and not a repeated key,
  // which would be refused for another reason.
  store(many + R"(,"0":null}})");
  EXPECT_FALSE(engine.readCredentials());
  engine.writeCredentials(none);
  EXPECT_EQ(contents(kept), many + R"(,"0":null}})");
  EXPECT_EQ(contents(file()), R"({"credentials":{}})");
  fs::remove(kept);

  // A store of 64 MiB is read; one byte more and it is not.
  const std::string text = R"({"lastActive":1,"credentials":{}})";
  // Blanks after the closing brace are valid JSON, so the file reaches exactly the limit without a
  // change of its meaning.
  store(text + std::string(StorageEngine::MOST_FILE_BYTES - text.size(), ' '));
  EXPECT_TRUE(engine.readCredentials());
  // Appends one more blank. The text is still valid JSON, so its size is the only reason for the
  // refusal.
  std::ofstream(file(), std::ios::app) << ' ';
  EXPECT_FALSE(engine.readCredentials());
  engine.writeCredentials(none);
  // The kept file has its full size: it is set aside whole and not cut to the limit.
  EXPECT_EQ(fs::file_size(kept), StorageEngine::MOST_FILE_BYTES + 1);
  EXPECT_EQ(contents(file()), R"({"credentials":{}})");
}

// The sessions are pairs of key and index member, since the two can differ in a file and both
// count as taken.
struct IndexCase {
  const char* name;
  std::vector<std::pair<std::int32_t, std::int32_t>> sessions;  // key and index member
  std::int32_t next;
};
void PrintTo(const IndexCase& c, std::ostream* out) { *out << c.name; }

class NextIndex : public ::testing::TestWithParam<IndexCase> {};

TEST_P(NextIndex, IsHighestPlusOneOrTheLowestFreeWhereThatWouldOverflow) {
  CredentialMap sessions;
  for (auto [key, index] : GetParam().sessions) {
    auto s = std::make_shared<StoredCredential>();
    s->setIndex(index);
    sessions.put(key, s);
  }
  // The result must be free as a key and as an index: a session under key 2 with index 7 leads to
  // 8, not to 3.
  EXPECT_EQ(nextSessionIndex(sessions), GetParam().next);
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Adding one to the highest 32-bit value would overflow, so the search starts from 1 there: with
// 1, 2 and 4 taken the answer is 3. If that highest value is only an index member under key 1, the
// key is taken as well and the answer is 2. Negative numbers do not pull the result down: a lone
// -5 gives 1 and not -4.
INSTANTIATE_TEST_SUITE_P(
    Sessions, NextIndex,
    ::testing::Values(IndexCase{"None", {}, 1}, IndexCase{"OneAndFour", {{1, 1}, {4, 4}}, 5},
                      IndexCase{"OnlyNegative", {{-5, -5}}, 1}, IndexCase{"KeyAndIndexDiffer", {{2, 7}}, 8},
                      IndexCase{"HighestPossible", {{kMax, kMax}}, 1},
                      IndexCase{"HighestPossibleAndAFewLow", {{kMax, kMax}, {1, 1}, {2, 2}, {4, 4}}, 3},
                      IndexCase{"HighestPossibleAsIndexOnly", {{1, kMax}}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvane::cli::storage
