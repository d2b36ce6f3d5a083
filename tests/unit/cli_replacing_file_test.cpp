// The file that replaces an earlier one only once it is complete (the export and the credentials file), with an
// unnamed temporary file and with a named one, and the signals that end a run while such a file is open.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli/platform/ReplacingFile.h"
#include "cli/platform/Signals.h"
#include "norix/commons/Exceptions.h"
#include "scratch_files.h"

namespace orvane::cli::platform {
namespace {

namespace fs = std::filesystem;
using norix::commons::IOException;
using Temporary = ReplacingFile::Temporary;

// Temporary names from a fixed list, so that a test can put something in the way of the first one.
class ScriptedNames : public ReplacingFile {
 public:
  ScriptedNames(fs::path target, Temporary kind, std::vector<std::string> suffixes)
      : ReplacingFile(std::move(target), kind), suffixes_(std::move(suffixes)) {}

 protected:
  std::string nextSuffix() override { return suffixes_.at(next_++ % suffixes_.size()); }

 private:
  std::vector<std::string> suffixes_;
  std::size_t next_ = 0;
};

bool unnamedFilesWork(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

class TemporaryDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/orvane-replacing-XXXXXX";
    dir = ::mkdtemp(pattern);
    target = dir / "export.csv";
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string contentOf(const fs::path& path) { return scratch::contentOf(path); }
  std::vector<std::string> entries() const { return scratch::entriesOf(dir); }
  static unsigned mode(const fs::path& path) { return scratch::modeOf(path); }
  fs::path dir;
  fs::path target;
};

class ReplacingFileTest : public TemporaryDirectory, public ::testing::WithParamInterface<Temporary> {
 protected:
  bool unnamed() const { return GetParam() == Temporary::UnnamedWherePossible && unnamedFilesWork(dir); }
};

TEST_P(ReplacingFileTest, CommitReplacesTheEarlierFileWithAnOwnerOnlyOne) {
  std::ofstream(target) << "earlier";
  fs::permissions(target,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  {
    ReplacingFile file(target, GetParam());
    file.write("name,color\n");
    file.write("a,GREEN\n");
    // Until the commit the earlier file is all there is at the target, and an unnamed file is nowhere at all.
    EXPECT_EQ(contentOf(target), "earlier");
    EXPECT_EQ(entries().size(), unnamed() ? 1u : 2u);
    EXPECT_EQ(file.temporaryName().empty(), unnamed());
    file.commit();
    EXPECT_TRUE(file.temporaryName().empty());
  }
  EXPECT_EQ(contentOf(target), "name,color\na,GREEN\n");
  EXPECT_EQ(mode(target), 0600u);
  EXPECT_EQ(entries(), std::vector<std::string>{"export.csv"});
}

TEST_P(ReplacingFileTest, IsOwnerOnlyWhateverTheUmask) {
  mode_t previous = ::umask(0777);
  {
    ReplacingFile file(target, GetParam());
    file.write("x");
    file.commit();
  }
  ::umask(previous);
  EXPECT_EQ(mode(target), 0600u);
  EXPECT_EQ(contentOf(target), "x");
}

TEST_P(ReplacingFileTest, DroppedWithoutCommitLeavesTheEarlierFileAndNoTemporaryFile) {
  std::ofstream(target) << "earlier";
  {
    ReplacingFile file(target, GetParam());
    file.write("half of a");
  }
  EXPECT_EQ(contentOf(target), "earlier");
  EXPECT_EQ(entries(), std::vector<std::string>{"export.csv"});
}

TEST_P(ReplacingFileTest, NothingWrittenStillGivesAnEmptyFile) {
  ReplacingFile file(target, GetParam());
  file.commit();
  EXPECT_TRUE(fs::exists(target));
  EXPECT_EQ(fs::file_size(target), 0u);
}

TEST_P(ReplacingFileTest, AMissingDirectoryFailsAsAnInputOutputFailure) {
  ReplacingFile file(dir / "missing" / "export.csv", GetParam());
  try {
    file.write("x");
    FAIL();
  } catch (const IOException& e) {
    EXPECT_EQ(e.message().value_or(""), (dir / "missing" / "export.csv").string() + ": No such file or directory");
  }
}

TEST_P(ReplacingFileTest, ANameThatExistsAlreadyIsNeverTouched) {
  const fs::path theirs = dir / ".export.csv.AAAAAA";
  std::ofstream(theirs) << "not ours";
  {
    ScriptedNames file(target, GetParam(), {"AAAAAA", "BBBBBB"});
    file.write("new");
    if (!unnamed()) {
      EXPECT_EQ(file.temporaryName(), dir / ".export.csv.BBBBBB");
    }
    file.commit();
  }
  {
    // Dropped after the first name failed: still only its own name is removed.
    ScriptedNames file(dir / "other.csv", GetParam(), {"AAAAAA", "CCCCCC"});
    std::ofstream(dir / ".other.csv.AAAAAA") << "not ours either";
    file.write("partial");
  }
  EXPECT_EQ(contentOf(theirs), "not ours");
  EXPECT_EQ(contentOf(dir / ".other.csv.AAAAAA"), "not ours either");
  EXPECT_EQ(contentOf(target), "new");
  EXPECT_EQ(entries(), (std::vector<std::string>{".export.csv.AAAAAA", ".other.csv.AAAAAA", "export.csv"}));
}

// A child process opens the file, writes part of it and is ended by the signal: the earlier file is all that
// is left, and the child ends with 128 plus the signal number (or by the signal, where no handler runs).
struct SignalCase {
  const char* name;
  int signal;
  Temporary kind;
};
void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

class EndedBySignal : public TemporaryDirectory, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(EndedBySignal, LeavesNoTemporaryFile) {
  const auto& c = GetParam();
  if (c.signal == SIGKILL && !unnamedFilesWork(dir)) GTEST_SKIP() << "this file system has no unnamed files";
  std::ofstream(target) << "earlier";
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    installSignalHandlers();
    ReplacingFile file(target, c.kind);
    file.write(std::string(1 << 20, 's'));
    ::kill(::getpid(), c.signal);
    ::_exit(99);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (c.signal == SIGKILL) {
    ASSERT_TRUE(WIFSIGNALED(status));
  } else {
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal);
  }
  EXPECT_EQ(contentOf(target), "earlier");
  EXPECT_EQ(entries(), std::vector<std::string>{"export.csv"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReplacingFileTest, ::testing::Values(Temporary::UnnamedWherePossible, Temporary::Named),
                         [](const auto& info) {
                           return std::string(info.param == Temporary::Named ? "Named" : "UnnamedWherePossible");
                         });

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal,
                         ::testing::Values(SignalCase{"HangUpNamed", SIGHUP, Temporary::Named},
                                           SignalCase{"InterruptNamed", SIGINT, Temporary::Named},
                                           SignalCase{"TerminateNamed", SIGTERM, Temporary::Named},
                                           SignalCase{"TerminateUnnamed", SIGTERM, Temporary::UnnamedWherePossible},
                                           SignalCase{"KillUnnamed", SIGKILL, Temporary::UnnamedWherePossible}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TemporaryFilesTable, TakesWhatFitsAndFreesItsSlots) {
  std::vector<int> slots;
  for (int i = 0; i < TemporaryFiles::SLOTS; ++i) {
    int slot = TemporaryFiles::add(("/nonexistent/" + std::to_string(i)).c_str());
    ASSERT_GE(slot, 0);
    slots.push_back(slot);
  }
  EXPECT_EQ(TemporaryFiles::add("/nonexistent/one-too-many"), -1);
  TemporaryFiles::remove(slots.back());
  EXPECT_EQ(TemporaryFiles::add(std::string(TemporaryFiles::PATH_BYTES, 'x').c_str()), -1);
  int again = TemporaryFiles::add("/nonexistent/again");
  EXPECT_EQ(again, slots.back());
  slots.back() = again;
  for (int slot : slots) TemporaryFiles::remove(slot);
  TemporaryFiles::remove(-1);  // no effect
}

}  // namespace
}  // namespace orvane::cli::platform
