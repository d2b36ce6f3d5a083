#include "cli/platform/Terminal.h"

#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace orvane::cli::platform {

namespace {

// The settings to put back when a signal ends the run while echo is off. Written before echo goes off and
// cleared after it is back, so the handler never sees a half-written state.
struct termios gSavedSettings;
volatile std::sig_atomic_t gEchoOffFd = -1;

void writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

bool PosixTerminal::isConsole() { return ::isatty(inputFd_) == 1; }

std::optional<std::string> PosixTerminal::readPassword(std::string_view prompt) {
  int ttyFd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  int readFd = ttyFd >= 0 ? ttyFd : inputFd_;
  int promptFd = ttyFd >= 0 ? ttyFd : 2;

  struct termios settings;
  bool echoOff = false;
  if (::tcgetattr(readFd, &settings) == 0) {
    gSavedSettings = settings;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    gEchoOffFd = readFd;
    struct termios quiet = settings;
    quiet.c_lflag &= static_cast<tcflag_t>(~(ECHO | ECHOE | ECHOK | ECHONL));
    echoOff = ::tcsetattr(readFd, TCSAFLUSH, &quiet) == 0;
    if (!echoOff) gEchoOffFd = -1;
  }
  writeAll(promptFd, prompt);

  std::string line;
  bool gotAny = false;
  for (;;) {
    char c;
    ssize_t n = ::read(readFd, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    gotAny = true;
    if (c == '\n') break;
    line.push_back(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();

  if (echoOff) {
    ::tcsetattr(readFd, TCSAFLUSH, &settings);
    gEchoOffFd = -1;
  }
  writeAll(promptFd, "\n");  // the typed line end was not echoed
  if (ttyFd >= 0) ::close(ttyFd);
  if (!gotAny) return std::nullopt;
  return line;
}

void PosixTerminal::restoreFromSignal() noexcept {
  int fd = gEchoOffFd;
  if (fd < 0) return;
  ::tcsetattr(fd, TCSANOW, &gSavedSettings);
  gEchoOffFd = -1;
  static const char newline = '\n';
  [[maybe_unused]] ssize_t ignored = ::write(fd, &newline, 1);
}

}  // namespace orvane::cli::platform
