// The environment: trace lines, the browser launch, run-time properties, the secret prompt on a terminal and
// on piped input, and the terminal echo coming back when a signal ends the run.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "cli/CLIEnvironment.h"
#include "cli/platform/FdStream.h"
#include "cli/platform/Signals.h"
#include "cli/platform/SystemProperties.h"
#include "cli_test_fixture.h"
#include "local_zone_support.h"
#include "norix/commons/Exceptions.h"

namespace orvane::cli {
namespace {

namespace fs = std::filesystem;

class Environment : public fixture::CleanProperties<> {
 protected:
  void SetUp() override {
    CleanProperties::SetUp();
    env.setStreams(out, err, in);
  }
  CLIEnvironment env;
  std::ostringstream out, err;
  std::istringstream in;
};

TEST_F(Environment, TraceLinesOnlyWhenVerbose) {
  env.vlog("Need to fetch new access token");
  EXPECT_EQ(err.str(), "");
  env.setVerbose(true);
  // The fixed time ends in .089999, so the expected .089 shows that the rest is cut off; rounding
  // would give .090.
  env.setClock([] { return norix::marshalling::parseInstant("2026-03-04T05:06:07.089999Z"); });
  env.vlog("Need to fetch new access token");
  // An absent message still gives a line, with the word null as its text.
  env.vlog(std::optional<std::string>());
  // The machine's zone decides the hours; the shape and the milliseconds do not depend on it.
  std::regex line(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:07\.089 TRACE Need to fetch new access token
\d{4}-\d{2}-\d{2} \d{2}:\d{2}:07\.089 TRACE null
)");
  // regex_match must cover the whole buffer, so this also shows that the call made before
  // setVerbose left nothing behind.
  EXPECT_TRUE(std::regex_match(err.str(), line)) << err.str();
}

// The stamp is the printers' local time: TZ decides it, whatever zone the machine itself has.
TEST_F(Environment, TraceStampsFollowTheProcesssZoneAndMessagesAreEscaped) {
  env.setVerbose(true);
  env.setClock([] { return norix::marshalling::parseInstant("2026-03-04T19:06:07.089999Z"); });
  // The clock stands at 19:06 UTC. Kolkata at +5:30 reaches 00:36 of the next day, Kiritimati at
  // +14 reaches 09:06 of the next day, and Pago Pago at -11 falls back to 08:06 of the same day,
  // so the date has to follow the zone as well.
  struct Case {
    const char* zone;
    const char* stamp;
  } cases[] = {{"UTC", "2026-03-04 19:06:07.089"},
               {"Asia/Kolkata", "2026-03-05 00:36:07.089"},
               {"Pacific/Kiritimati", "2026-03-05 09:06:07.089"},
               {"Pacific/Pago_Pago", "2026-03-04 08:06:07.089"}};
  for (const auto& c : cases) {
    // The whole buffer is compared below, so the line of the previous zone has to go first.
    err.str("");
    orvane::testsupport::ScopedZone zone(c.zone);
    // Printed raw, the escape sequence would clear the screen and the newline would begin a line
    // that looks like a separate entry. Both come out as visible text, and the one real newline is
    // the line's own end.
    env.vlog("Server said \x1b[2J\nforged");
    EXPECT_EQ(err.str(), std::string(c.stamp) + " TRACE Server said \\x1B[2J\\x0Aforged\n") << c.zone;
  }
}

TEST_F(Environment, BrowserProgramByOperatingSystem) {
  std::vector<std::pair<std::string, std::string>> started;
  env.setLauncher([&](const std::string& p, const std::string& a) { started.emplace_back(p, a); });
  const std::string url = "https://orvane.example.com/device?code=AB CD";
  struct Case {
    const char* os;
    // Null means that no program may be started on that system.
    const char* program;
  } cases[] = {{"Mac OS X", "open"}, {"Linux", "xdg-open"}, {"SunOS Unix", "xdg-open"}, {"Windows 11", nullptr}};
  for (const auto& c : cases) {
    started.clear();
    // The property changes while env stays the same, so browse has to look at it on each call.
    platform::SystemProperties::instance().set("os.name", c.os);
    env.browse("https://orvane.example.com/device?user_code=ABCD-EFGH");
    if (c.program) {
      ASSERT_EQ(started.size(), 1u) << c.os;
      EXPECT_EQ(started[0].first, c.program);
      EXPECT_EQ(started[0].second, "https://orvane.example.com/device?user_code=ABCD-EFGH");
    } else {
      EXPECT_TRUE(started.empty()) << c.os;
    }
  }
  // Verbose is off here, so neither a launch nor a system without a program leaves any text.
  EXPECT_EQ(out.str() + err.str(), "");
}

TEST_F(Environment, OnlyAbsoluteWebAddressesReachTheBrowser) {
  std::vector<std::string> started;
  env.setLauncher([&](const std::string&, const std::string& a) { started.push_back(a); });
  platform::SystemProperties::instance().set("os.name", "Linux");
  // These fail for a leading dash, which the started program could take for an option, for a
  // scheme other than http and https, for a missing scheme or host, for a blank in the host, or
  // for being empty.
  for (const char* refused : {"-https://x.example", "--help", "file:///etc/passwd", "javascript:alert(1)",
                              "/relative/path", "https:///no-host", "https://bad host/", ""})
    env.browse(refused);
  EXPECT_TRUE(started.empty());
  env.browse("http://127.0.0.1:8080/device");
  env.browse("HTTPS://Orvane.Example.com/device");
  EXPECT_EQ(started.size(), 2u);
}

TEST_F(Environment, ALauncherFailureIsSwallowed) {
  platform::SystemProperties::instance().set("os.name", "Linux");
  env.setLauncher(
      [](const std::string&, const std::string&) { throw norix::commons::RuntimeException(std::string("boom")); });
  EXPECT_NO_THROW(env.browse("https://x.example/"));
}

TEST(Browse, StartsTheProgramDirectlyWithTheAddressAsOneArgument) {
  fixture::TemporaryDirectory temporary("cli_browse");
  const fs::path& dir = temporary.path();
  fs::path record = dir / "record";
  {
    std::ofstream script(dir / "xdg-open");
    // The script notes its argument count, its first argument and whether standard input is a
    // terminal. It writes to record.tmp and renames that at the end, so the waiting loop below
    // can't find a half-written record.
    script << "#!/bin/sh\nprintf '%s|%s|' \"$#\" \"$1\" > " << record.string() << ".tmp\n"
           << "[ -t 0 ] || printf 'stdin-not-tty|' >> " << record.string() << ".tmp\n"
           << "mv " << record.string() << ".tmp " << record.string() << "\n";
  }
  // A new file has no execute permission, and without it the script could not be started through
  // PATH.
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
  // If a shell read this address, the blank and the semicolon would split it and the touch command
  // would create the file pwned. The count of 1 and the unchanged text show that it arrives as it
  // is.
  spawnDetached("xdg-open", "https://x.example/a b;$(touch " + (dir / "pwned").string() + ")");
  spawnDetached("no-such-program-anywhere", "https://x.example/");  // swallowed
  setenv("PATH", oldPath.c_str(), 1);
  // The script may finish after the call has returned, so look for its record up to 200 times, 10
  // ms apart, for about two seconds.
  for (int i = 0; i < 200 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(record);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "1|https://x.example/a b;$(touch " + (dir / "pwned").string() + ")|stdin-not-tty|");
  EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST(Properties, DashDWordsAreTakenOutAnywhere) {
  auto& p = platform::SystemProperties::instance();
  p.clear();
  // A word is taken out only when it has both a name and an equals sign, so -Dnoequals and -D=v
  // stay among the rest. The first equals sign ends the name: -Duser.home=/h=1 stores /h=1.
  auto rest = p.extract(
      {"-Dorvane.config=/tmp/x", "status", "-Dempty=", "-Dnoequals", "-D=v", "--verbose", "-Duser.home=/h=1"});
  EXPECT_EQ(rest, (std::vector<std::string>{"status", "-Dnoequals", "-D=v", "--verbose"}));
  EXPECT_EQ(p.get("orvane.config"), "/tmp/x");
  // An empty value is stored and differs from a property that was never given.
  EXPECT_EQ(p.get("empty"), "");
  EXPECT_EQ(p.get("user.home"), "/h=1");
  p.clear();
  // Supplied by the system when not given.
  EXPECT_TRUE(p.get("user.home").has_value());
  EXPECT_EQ(p.get("os.name"), "Linux");
  EXPECT_FALSE(p.get("orvane.config").has_value());
}

// Each read records its prompt and hands out the next scripted answer, with nullopt for the end of
// input. front() needs an entry, so a test must supply an answer for every read it causes; tests
// with console set to false pass none, as the secret then comes from the input stream.
struct FakeTerminal : platform::Terminal {
  bool console;
  std::vector<std::optional<std::string>> answers;
  std::vector<std::string> prompts;
  FakeTerminal(bool c, std::vector<std::optional<std::string>> a) : console(c), answers(std::move(a)) {}
  bool isConsole() override { return console; }
  std::optional<std::string> readPassword(std::string_view prompt) override {
    prompts.emplace_back(prompt);
    auto a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
};

TEST_F(Environment, SecretAtTheTerminalIsAskedOncePerRun) {
  // A second prompt would return other, so s3cret twice means that the first answer was kept.
  auto terminal = std::make_unique<FakeTerminal>(true, std::vector<std::optional<std::string>>{"s3cret", "other"});
  auto* fake = terminal.get();
  env.setTerminal(std::move(terminal));
  EXPECT_EQ(env.readSecret(), "s3cret");
  EXPECT_EQ(env.readSecret(), "s3cret");
  EXPECT_EQ(fake->prompts, std::vector<std::string>{"Secret: "});
  // The prompt went through the terminal, which leaves standard output free for results.
  EXPECT_EQ(out.str(), "");
}

TEST_F(Environment, SecretFromPipedInputAfterThePromptOnStandardOutput) {
  env.setTerminal(std::make_unique<FakeTerminal>(false, std::vector<std::optional<std::string>>{}));
  // The carriage return belongs to the line end and must not become part of the secret. The second
  // line is there to show that a repeated call doesn't read on.
  in.str("piped value\r\nsecond line\n");
  EXPECT_EQ(env.readSecret(), "piped value");
  EXPECT_EQ(env.readSecret(), "piped value");
  EXPECT_EQ(out.str(), "Secret: ");
}

TEST_F(Environment, SecretFailsAtTheEndOfInput) {
  env.setTerminal(std::make_unique<FakeTerminal>(false, std::vector<std::optional<std::string>>{}));
  EXPECT_THROW(env.readSecret(), norix::commons::IllegalStateException);
  // The failure above stored no secret, so the same environment has to ask the new terminal and
  // fail again.
  env.setTerminal(std::make_unique<FakeTerminal>(true, std::vector<std::optional<std::string>>{std::nullopt}));
  EXPECT_THROW(env.readSecret(), norix::commons::IllegalStateException);

  // The fixture's input is already used up, so the last line without a line end needs an
  // environment of its own.
  CLIEnvironment last;
  std::ostringstream o, e;
  std::istringstream lastLine("no line end");
  last.setStreams(o, e, lastLine);
  last.setTerminal(std::make_unique<FakeTerminal>(false, std::vector<std::optional<std::string>>{}));
  EXPECT_EQ(last.readSecret(), "no line end");
}

// The echo setting belongs to the terminal, not to a process, so the parent sees through its own
// slave descriptor what the child changed. If tcgetattr fails, the zeroed structure makes the
// answer false.
bool echoOn(int fd) {
  termios t{};
  tcgetattr(fd, &t);
  return (t.c_lflag & ECHO) != 0;
}

TEST(PosixTerminalTest, ReadsWithoutEchoAndPutsEchoBack) {
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  ASSERT_TRUE(echoOn(slave));
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A session of its own with the pty as controlling terminal, so /dev/tty is the pty.
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    dup2(slave, 0);
    platform::PosixTerminal terminal(0);
    if (!terminal.isConsole()) _exit(10);
    auto line = terminal.readPassword("Secret: ");
    // The exit code carries the child's result to the parent: 10 for no console, 11 for a wrong
    // text or echo still off. _exit keeps the forked copy of the test runner from doing its own
    // clean-up.
    _exit(line == std::optional<std::string>("typed secret") && echoOn(0) ? 0 : 11);
  }
  // Wait for the prompt, then check echo is off while the prompt is open.
  std::string seen;
  char buf[64];
  // The prompt may arrive in several pieces, so they are gathered until it is complete.
  while (seen.find("Secret: ") == std::string::npos) {
    ssize_t n = read(master, buf, sizeof buf);
    ASSERT_GT(n, 0);
    seen.append(buf, static_cast<std::size_t>(n));
  }
  // This relies on echo being switched off before the prompt is written; in the other order the
  // parent could look too early.
  EXPECT_FALSE(echoOn(slave));
  ASSERT_EQ(write(master, "typed secret\n", 13), 13);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(echoOn(slave));
  // The typed text was never echoed back.
  for (int i = 0; i < 5; ++i) {
    // The parent still holds the slave open, so a blocking read with nothing pending would wait
    // forever instead of reporting an end.
    fcntl(master, F_SETFL, O_NONBLOCK);
    ssize_t n = read(master, buf, sizeof buf);
    if (n > 0) seen.append(buf, static_cast<std::size_t>(n));
  }
  EXPECT_EQ(seen.find("typed secret"), std::string::npos) << seen;
  close(master);
  close(slave);
}

TEST(PosixTerminalTest, ASignalDuringThePromptEndsTheRunWithEchoBack) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    int master = -1, slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      setsid();
      ioctl(slave, TIOCSCTTY, 0);
      dup2(slave, 0);
      // Installed after the fork, so the test runner's own signal handling stays as it was.
      platform::installSignalHandlers();
      platform::PosixTerminal(0).readPassword("Secret: ");
      // Reached only if readPassword returns in spite of the signal; 99 equals none of the codes
      // expected below.
      _exit(99);
    }
    std::string seen;
    char buf[64];
    while (seen.find("Secret: ") == std::string::npos) {
      ssize_t n = read(master, buf, sizeof buf);
      ASSERT_GT(n, 0);
      seen.append(buf, static_cast<std::size_t>(n));
    }
    EXPECT_FALSE(echoOn(slave));
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    // The child has to exit by itself. Ended by the signal's default action, it would have no
    // chance to restore echo, and WIFEXITED would be false.
    ASSERT_TRUE(WIFEXITED(status)) << signal;
    // On Linux this gives 130 for SIGINT, 143 for SIGTERM and 129 for SIGHUP.
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    EXPECT_TRUE(echoOn(slave)) << signal;
    close(master);
    close(slave);
  }
}

TEST(FdStreams, AFailedWriteIsRemembered) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);
  // Writing to a pipe without a reader raises SIGPIPE, which by default would end the test process
  // before EPIPE could be seen.
  std::signal(SIGPIPE, SIG_IGN);
  platform::FdOStream out(fds[1], false);
  out << "lost";
  out.flush();
  EXPECT_EQ(out.error(), EPIPE);
  EXPECT_FALSE(out.good());
  close(fds[1]);
}

TEST(FdStreams, AnEmptyPieceWithoutAddressWritesNothing) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  {
    platform::FdOStream out(fds[1], false);
    // A default string_view has a null address and length 0, which must neither reach the output
    // nor count as a failure.
    out << std::string_view() << "a" << std::string_view();
    out.flush();
    EXPECT_TRUE(out.good());
  }
  // With the write end closed, the read below returns 0 instead of waiting if nothing arrived.
  close(fds[1]);
  char buf[4];
  EXPECT_EQ(read(fds[0], buf, sizeof buf), 1);
  close(fds[0]);
}

TEST(FdStreams, AFailedReadIsNoEndOfInput) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_EQ(write(fds[1], "ab", 2), 2);
  close(fds[1]);
  {
    platform::FdIStream ended(fds[0]);
    std::string all((std::istreambuf_iterator<char>(ended)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "ab");
    // Running out of input is a normal end and must stay distinct from the failed read below.
    EXPECT_FALSE(ended.bad());
  }
  // The write end of a pipe cannot be read: the stream goes bad with the cause in errno.
  ASSERT_EQ(pipe(fds), 0);
  platform::FdIStream unreadable(fds[1]);
  char buffer[8];
  // Cleared first, so that EBADF can only come from what follows.
  errno = 0;
  unreadable.read(buffer, sizeof buffer);
  EXPECT_TRUE(unreadable.bad());
  EXPECT_EQ(unreadable.gcount(), 0);
  EXPECT_EQ(errno, EBADF);
  close(fds[0]);
  close(fds[1]);
}

TEST(FdStreams, LargeAndLineBufferedWritesArriveWhole) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::string big(20000, 'x');
  {
    platform::FdOStream out(fds[1], true);
    // No flush is called: the newline alone must push out these five bytes, or the read below
    // would wait without end.
    out << "line\n";
    char buf[16];
    EXPECT_EQ(read(fds[0], buf, sizeof buf), 5);  // flushed at the line end
    // A write to a full pipe waits for a reader, so writing and reading on one thread could hang.
    // A second thread makes the test independent of the pipe's capacity.
    std::thread writer([&] {
      out << big;
      out.flush();
    });
    std::string got;
    while (got.size() < big.size()) {
      char chunk[4096];
      ssize_t n = read(fds[0], chunk, sizeof chunk);
      ASSERT_GT(n, 0);
      got.append(chunk, static_cast<std::size_t>(n));
    }
    // Both threads are done with the stream only after the join, so its error state is read after
    // it.
    writer.join();
    EXPECT_EQ(got, big);
    EXPECT_EQ(out.error(), 0);
  }
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
}  // namespace orvane::cli
