// The file a command writes where its path leads: a regular file behind links is replaced in its own directory
// and the links stay, a link to nothing gets its file created (and removed again when the writing fails), and a
// FIFO or a pipe is written directly, never replaced. Every file here is the test's own.
#include <algorithm>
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

TEST_F(DestinationFileTest, ALinkToNothingGetsItsFileCreated) {
  fs::create_symlink("data/new.csv", dir / "link");
  {
    DestinationFile file(dir / "link");
    file.write("complete");
    file.commit();
  }
  EXPECT_EQ(contentOf(data / "new.csv"), "complete");
  EXPECT_EQ(mode(data / "new.csv"), 0600u);
  EXPECT_EQ(fs::read_symlink(dir / "link"), "data/new.csv");
  EXPECT_EQ(entries(data), std::vector<std::string>{"new.csv"});
}

TEST_F(DestinationFileTest, ALinkToNothingStaysSoWhenTheWritingFails) {
  fs::create_symlink(data / "new.csv", dir / "link");
  {
    DestinationFile file(dir / "link");
    file.write("half of it");
    EXPECT_TRUE(fs::exists(data / "new.csv"));  // created, as a plain open would
  }
  EXPECT_EQ(entries(data), std::vector<std::string>{});
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_FALSE(fs::exists(dir / "link"));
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
