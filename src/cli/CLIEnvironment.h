#pragma once
// The environment of one run: the output, error and input streams, the verbose flag with its trace lines,
// the browser, the terminal for secrets, and the clock and sleep (both replaceable, so tests never wait).
#include <chrono>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/platform/Terminal.h"
#include "norix/marshalling/ValueTypes.h"

namespace orvane::cli {

class CLIEnvironment {
 public:
  // Starts a program with one argument, not waited for; failures are swallowed.
  using Launcher = std::function<void(const std::string& program, const std::string& argument)>;
  using Clock = std::function<norix::marshalling::Instant()>;
  using Sleeper = std::function<void(std::chrono::milliseconds)>;

  static constexpr std::string_view TRACE_TIMESTAMP_PATTERN = "yyyy-MM-dd HH:mm:ss.SSS";
  static constexpr std::string_view SECRET_PROMPT = "Secret: ";

  CLIEnvironment();
  ~CLIEnvironment();
  CLIEnvironment(const CLIEnvironment&) = delete;
  CLIEnvironment& operator=(const CLIEnvironment&) = delete;

  std::ostream& out() { return *out_; }
  std::ostream& err() { return *err_; }
  std::istream& in() { return *in_; }
  // Replaces the three streams (the caller keeps them alive for the run).
  void setStreams(std::ostream& out, std::ostream& err, std::istream& in);
  // Back to the process's own streams.
  void useProcessStreams();

  bool isVerbose() const { return verbose_; }
  void setVerbose(bool verbose) { verbose_ = verbose; }

  // One trace line "yyyy-MM-dd HH:mm:ss.SSS TRACE message" in local time on the error stream, only when verbose.
  void vlog(std::string_view message);
  void vlog(const std::string& message) { vlog(std::string_view(message)); }
  void vlog(const char* message) { vlog(message ? std::string_view(message) : std::string_view("null")); }
  void vlog(const std::optional<std::string>& message);
  // One trace entry of several lines (a server's stack trace): the stamp before the first, a line feed between.
  void vlogLines(const std::vector<std::string>& lines);

  // Opens the address in the desktop's browser ("open" on macOS, "xdg-open" on Linux and Unix, nothing
  // elsewhere). Only an absolute https or http address is handed over; nothing is reported either way.
  void browse(const std::string& url);
  void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

  // The secret for an option given as "-": asked once per run (at the terminal without echo, or, with no
  // terminal, after the prompt on standard output from one line of standard input) and the same answer
  // reused afterwards. Fails when the input ends before a line.
  std::string readSecret();
  void setTerminal(std::unique_ptr<platform::Terminal> terminal);

  norix::marshalling::Instant now() const;
  void setClock(Clock clock) { clock_ = std::move(clock); }
  void sleep(std::chrono::milliseconds duration) const;
  void setSleeper(Sleeper sleeper) { sleeper_ = std::move(sleeper); }

  // Flushes standard output and fails (IOException with the system's reason as cause) when any write to it
  // failed during the run.
  void checkOutput();

  // Back to the state of a new environment with the process streams (for a new run in the same process).
  void reset();

 private:
  struct ProcessStreams;
  std::unique_ptr<ProcessStreams> process_;
  std::ostream* out_;
  std::ostream* err_;
  std::istream* in_;
  bool verbose_ = false;
  Launcher launcher_;
  std::unique_ptr<platform::Terminal> terminal_;
  std::optional<std::string> secret_;
  Clock clock_;
  Sleeper sleeper_;
};

// Starts the program directly (no shell) in its own process group with its standard streams on the null
// device and default signal dispositions; does not wait for it. Failures are swallowed.
void spawnDetached(const std::string& program, const std::string& argument);

// Whether an address may be handed to the browser: absolute, https or http, and not looking like an option.
bool isBrowsableAddress(const std::string& url);

}  // namespace orvane::cli
