#pragma once
// The terminal seam: whether a person types at a terminal, and reading a secret there without echo.
// Tests put their own Terminal into the environment to drive both the terminal and the piped path.
#include <optional>
#include <string>
#include <string_view>

namespace orvane::cli::platform {

class Terminal {
 public:
  virtual ~Terminal() = default;
  // True when standard input is a terminal, so a secret is typed by a person and must not be echoed.
  virtual bool isConsole() = 0;
  // Shows the prompt on the terminal and reads one line without echo; nullopt at the end of input.
  virtual std::optional<std::string> readPassword(std::string_view prompt) = 0;
};

// The real terminal, through termios. The prompt and the line go through the controlling terminal
// (/dev/tty), or through standard input and standard error when it cannot be opened.
class PosixTerminal final : public Terminal {
 public:
  explicit PosixTerminal(int inputFd = 0) : inputFd_(inputFd) {}
  bool isConsole() override;
  std::optional<std::string> readPassword(std::string_view prompt) override;

  // Puts back the terminal settings of an open secret prompt; async-signal-safe, for the signal handlers.
  static void restoreFromSignal() noexcept;

 private:
  int inputFd_;
};

}  // namespace orvane::cli::platform
