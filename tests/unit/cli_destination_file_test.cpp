// The file a command writes where its path leads: a regular file behind links is replaced in its own directory
// and the links stay, a link to nothing gets its file only at the commit (never over one that appeared there), a
// FIFO or a pipe is written directly, never replaced, and a path that names a closed standard descriptor is
// refused. Every file here is the test's own.
#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli/platform/DestinationFile.h"
#include "cli/platform/Signals.h"
#include "cli/platform/StandardDescriptors.h"
#include "norix/commons/Exceptions.h"
#include "scratch_files.h"

namespace orvane::cli::platform {
namespace {

namespace fs = std::filesystem;
using norix::commons::IOException;

class DestinationFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/orvane-destination-XXXXXX";
    dir = ::mkdtemp(pattern);
    data = dir / "data";
    fs::create_directory(data);
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string contentOf(const fs::path& path) { return scratch::contentOf(path); }
  static std::vector<std::string> entries(const fs::path& directory) { return scratch::entriesOf(directory); }
  static unsigned mode(const fs::path& path) { return scratch::modeOf(path); }
  static std::string message(const IOException& e) { return e.message().value_or(""); }

  fs::path dir;
  fs::path data;
};

TEST_F(DestinationFileTest, AFileBehindLinksGetsTheContentAndTheLinksStay) {
  std::ofstream(data / "real.csv") << "earlier";
  fs::create_symlink("data/real.csv", dir / "second");  // relative, as links usually are
  fs::create_symlink(dir / "second", dir / "first");
  {
    DestinationFile file(dir / "first");
    file.write("name,color\n");
    EXPECT_EQ(contentOf(data / "real.csv"), "earlier");
    file.commit();
  }
  EXPECT_EQ(contentOf(data / "real.csv"), "name,color\n");
  EXPECT_EQ(mode(data / "real.csv"), 0600u);
  EXPECT_EQ(fs::read_symlink(dir / "first"), dir / "second");
  EXPECT_EQ(fs::read_symlink(dir / "second"), "data/real.csv");
  // The temporary file was in the file's own directory, and is gone.
  EXPECT_EQ(entries(data), std::vector<std::string>{"real.csv"});
  EXPECT_EQ(entries(dir), (std::vector<std::string>{"data", "first", "second"}));
}

TEST_F(DestinationFileTest, AFailureBehindALinkLeavesTheEarlierFile) {
  std::ofstream(data / "real.csv") << "earlier";
  fs::create_symlink(data / "real.csv", dir / "link");
  {
    DestinationFile file(dir / "link");
    file.write("half of it");
  }
  EXPECT_EQ(contentOf(data / "real.csv"), "earlier");
  EXPECT_EQ(entries(data), std::vector<std::string>{"real.csv"});
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
}

TEST_F(DestinationFileTest, ALinkToNothingGetsItsFileOnlyAtTheCommit) {
  // Each link is read relative to its own directory, and ".." goes up from where the kernel is, not from the text.
  struct Row {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // name under dir -> text, made in this order
  };
  std::vector<std::pair<std::string, std::string>> forty;
  for (int i = 38; i > 0; --i) forty.emplace_back("hops/" + std::to_string(i), std::to_string(i + 1));
  forty.emplace_back("hops/39", "../data/new.csv");
  forty.emplace_back("link", "hops/1");
  const std::vector<Row> rows = {
      {"absolute", {{"link", (dir / "data/new.csv").string()}}},
      {"relative", {{"link", "data/new.csv"}}},
      {"a second link in another directory", {{"hops/second", "../data/new.csv"}, {"link", "hops/second"}}},
      {"up from a linked directory", {{"alias", "hops/deeper"}, {"link", "alias/../../data/new.csv"}}},
      {"forty links, the kernel's limit", forty},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::create_directories(dir / "hops/deeper");
    for (const auto& [name, text] : row.links) fs::create_symlink(text, dir / name);
    {
      DestinationFile file(dir / "link");
      file.write("complete");
      EXPECT_FALSE(fs::exists(data / "new.csv"));
      file.commit();
    }
    EXPECT_EQ(contentOf(data / "new.csv"), "complete");
    EXPECT_EQ(mode(data / "new.csv"), 0600u);
    EXPECT_EQ(entries(data), std::vector<std::string>{"new.csv"});
    EXPECT_EQ(fs::read_symlink(dir / "link"), row.links.back().second);
    fs::remove(data / "new.csv");
    fs::remove(dir / "link");
    fs::remove(dir / "alias");
    fs::remove_all(dir / "hops");
  }
}

TEST_F(DestinationFileTest, ALinkPastTheKernelsLimitFails) {
  fs::create_symlink(data / "new.csv", dir / "0");
  for (int i = 1; i <= 40; ++i) fs::create_symlink(std::to_string(i - 1), dir / std::to_string(i));
  DestinationFile file(dir / "40");
  try {
    file.write("x");
    ADD_FAILURE() << "a chain of 41 links was followed";
  } catch (const IOException& e) {
    EXPECT_EQ(message(e), (dir / "40").string() + ": Too many levels of symbolic links");
  }
  EXPECT_EQ(entries(data), std::vector<std::string>{});
}

TEST_F(DestinationFileTest, ALinkToNothingStaysSoWhenTheWritingFails) {
  fs::create_symlink(data / "new.csv", dir / "link");
  {
    DestinationFile file(dir / "link");
    file.write("half of it");
    EXPECT_FALSE(fs::exists(data / "new.csv"));  // nothing is at the end before the commit
  }
  EXPECT_EQ(entries(data), std::vector<std::string>{});
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_FALSE(fs::exists(dir / "link"));
}

TEST_F(DestinationFileTest, AFileThatAppearsAtTheLinksEndMeanwhileStaysUntouched) {
  fs::create_symlink("data/new.csv", dir / "link");
  for (bool asLink : {false, true}) {
    SCOPED_TRACE(asLink ? "a link" : "a regular file");
    {
      DestinationFile file(dir / "link");
      file.write("the export");
      if (asLink) {
        std::ofstream(data / "theirs") << "theirs";
        fs::create_symlink("theirs", data / "new.csv");
      } else {
        std::ofstream(data / "new.csv") << "theirs";
      }
      try {
        file.commit();
        ADD_FAILURE() << "the commit went through";
      } catch (const IOException& e) {
        EXPECT_EQ(message(e), (dir / "data/new.csv").string() + ": File exists");
      }
    }
    EXPECT_EQ(fs::is_symlink(data / "new.csv"), asLink);
    EXPECT_EQ(contentOf(data / "new.csv"), "theirs");
    EXPECT_EQ(entries(data),
              asLink ? (std::vector<std::string>{"new.csv", "theirs"}) : std::vector<std::string>{"new.csv"});
    fs::remove(data / "new.csv");
    fs::remove(data / "theirs");
  }
}

TEST_F(DestinationFileTest, ALinkToNothingStaysSoWhenASignalEndsTheRun) {
  fs::create_symlink(data / "new.csv", dir / "link");
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    installSignalHandlers();
    DestinationFile file(dir / "link");
    file.write(std::string(1 << 20, 's'));
    ::kill(::getpid(), SIGTERM);
    ::_exit(99);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
  EXPECT_EQ(entries(data), std::vector<std::string>{});
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
}

TEST_F(DestinationFileTest, AFifoIsWrittenDirectlyAndStaysAFifo) {
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::string received;
  // The reader comes after the writer has started: the open waits for it.
  std::thread reader([&] {
    ::usleep(50 * 1000);
    std::ifstream in(fifo, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    received = text.str();
  });
  const std::string content = std::string(200000, 'x') + "end";
  {
    DestinationFile file(fifo);
    file.write(content);
    file.commit();
  }
  reader.join();
  EXPECT_EQ(received, content);
  struct stat info {};
  ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(info.st_mode & 07777, 0644u);
  EXPECT_EQ(entries(dir), (std::vector<std::string>{"data", "fifo"}));
}

// Whether the thread waits in the open of a FIFO for its other end; where the kernel does not tell, a pause
// stands in.
bool waitsForTheOtherEnd(pid_t thread) {
  std::ifstream in("/proc/self/task/" + std::to_string(thread) + "/wchan");
  std::string where;
  if (!std::getline(in, where) || where == "0" || where.empty()) {
    ::usleep(200 * 1000);
    return true;
  }
  return where == "wait_for_partner";
}

TEST_F(DestinationFileTest, DroppedBeforeItsFirstByteLetsAFifosWaitingReaderGo) {
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  fs::create_symlink("fifo", dir / "link");
  for (const fs::path& path : {fifo, dir / "link"}) {
    SCOPED_TRACE(path);
    std::atomic<pid_t> thread{0};
    std::atomic<bool> done{false};
    ssize_t got = -1;
    std::thread reader([&] {
      thread = ::gettid();
      int fd = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
      char byte;
      got = fd < 0 ? -2 : ::read(fd, &byte, 1);
      if (fd >= 0) ::close(fd);
      done = true;
    });
    while (thread == 0 || !waitsForTheOtherEnd(thread)) ::usleep(1000);
    { DestinationFile file(path); }
    for (int i = 0; i < 2000 && !done; ++i) ::usleep(1000);
    EXPECT_TRUE(done) << "the reader still waits";
    if (!done) ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    reader.join();
    EXPECT_EQ(got, 0);  // the end of its input
  }
  // Without a reader nothing waits, and the FIFO stays as it is.
  { DestinationFile file(fifo); }
  struct stat info {};
  ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(info.st_mode & 07777, 0644u);
  EXPECT_EQ(entries(dir), (std::vector<std::string>{"data", "fifo", "link"}));
}

TEST_F(DestinationFileTest, APathToAStandardDescriptorClosedAtStartIsRefused) {
  // Each row in a child whose standard input and output were closed, then occupied as the program does at start;
  // its standard error stays open. Paths are relative to the test's directory.
  fs::create_symlink("/dev/stdout", dir / "to-stdout");
  fs::create_symlink("data/../to-stdout", dir / "via");
  fs::create_symlink("/dev/fd", dir / "fds");
  fs::create_symlink("/dev/null", dir / "to-null");
  fs::create_symlink("fds/2", dir / "to-stderr");
  struct Row {
    std::string path;
    bool refused;
  };
  const std::vector<Row> rows = {
      {"/dev/stdout", true},
      {"/dev/stdin", true},
      {"/dev/fd/0", true},
      {"/proc/self/fd/1", true},
      {"/proc/thread-self/fd/1", true},
      {"/proc/PID/fd/0", true},
      {"to-stdout", true},
      {"via", true},
      {"fds/1", true},
      {"fds/../fd/0", true},
      {"/dev/stderr", false},
      {"to-stderr", false},
      {"/dev/null", false},
      {"to-null", false},
      {"data/new.csv", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(0);
      ::close(1);
      occupyClosedStandardDescriptors();
      if (::chdir(dir.c_str()) != 0) ::_exit(3);
      std::string path = row.path;
      if (auto at = path.find("PID"); at != std::string::npos) path.replace(at, 3, std::to_string(::getpid()));
      try {
        DestinationFile(path).checkNotAClosedDescriptor();
        ::_exit(0);
      } catch (const IOException& e) {
        ::_exit(message(e) == path + ": Bad file descriptor" ? 1 : 2);
      }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), row.refused ? 1 : 0);
  }
  // Where nothing was occupied, the names of the standard descriptors are files like any other.
  EXPECT_NO_THROW(DestinationFile("/dev/stdout").checkNotAClosedDescriptor());
}

// A pipe named through /proc/self/fd: a file that is neither regular nor a directory, behind a link.
class PipeDestination : public DestinationFileTest {
 protected:
  void SetUp() override {
    DestinationFileTest::SetUp();
    ASSERT_EQ(::pipe(ends), 0);
    name = "/proc/self/fd/" + std::to_string(ends[1]);
  }
  void TearDown() override {
    for (int fd : ends)
      if (fd >= 0) ::close(fd);
    DestinationFileTest::TearDown();
  }
  std::string drain() {
    ::close(ends[1]);
    ends[1] = -1;
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    return text;
  }
  int ends[2] = {-1, -1};
  std::string name;
};

TEST_F(PipeDestination, GetsTheBytes) {
  {
    DestinationFile file(name);
    file.write("name,");
    file.write("color\n");
    file.commit();
  }
  EXPECT_EQ(drain(), "name,color\n");
}

TEST_F(PipeDestination, AReaderGoneMidwayIsAFailure) {
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  DestinationFile file(name);
  file.write("first");
  ::close(ends[0]);
  ends[0] = -1;
  try {
    file.write("second");
    ADD_FAILURE() << "the write went through";
  } catch (const IOException& e) {
    EXPECT_EQ(message(e), name + ": Broken pipe");
  }
  ::sigaction(SIGPIPE, &previous, nullptr);
}

TEST_F(DestinationFileTest, ADirectoryFails) {
  // The option's check refuses one it sees; this is one that appeared after the check, also behind a link.
  fs::create_symlink(data, dir / "link");
  for (const fs::path& path : {data, dir / "link"}) {
    DestinationFile file(path);
    try {
      file.write("x");
      ADD_FAILURE() << path;
    } catch (const IOException& e) {
      EXPECT_EQ(message(e), path.string() + ": Is a directory");
    }
  }
  EXPECT_EQ(entries(data), std::vector<std::string>{});
}

}  // namespace
}  // namespace orvane::cli::platform
