#include "cli/CLIEnvironment.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include "cli/platform/FdStream.h"
#include "cli/platform/SystemProperties.h"
#include "norix/commons/Exceptions.h"
#include "norix/commons/LocalZone.h"
#include "norix/commons/Text.h"

extern char** environ;

namespace orvane::cli {

using norix::commons::IllegalStateException;
using norix::commons::IOException;
using norix::marshalling::Instant;
using norix::marshalling::Uri;

struct CLIEnvironment::ProcessStreams {
  // Standard output is line-buffered on a terminal, so what a person reads appears at once; standard error
  // is written through at every operation.
  platform::FdOStream out{1, ::isatty(1) == 1};
  platform::FdOStream err{2, true};
  platform::FdIStream in{0};
  ProcessStreams() { err.setf(std::ios::unitbuf); }
};

// The stream pointers are taken from process_, so that member must stay declared before them:
// members are initialised in declaration order.
CLIEnvironment::CLIEnvironment()
    : process_(std::make_unique<ProcessStreams>()),
      out_(&process_->out),
      err_(&process_->err),
      in_(&process_->in),
      launcher_(spawnDetached) {}

// The process streams flush what they still hold when they go; streams handed in belong to their caller.
CLIEnvironment::~CLIEnvironment() = default;

void CLIEnvironment::setStreams(std::ostream& out, std::ostream& err, std::istream& in) {
  out_ = &out;
  err_ = &err;
  in_ = &in;
}

void CLIEnvironment::useProcessStreams() {
  out_ = &process_->out;
  err_ = &process_->err;
  in_ = &process_->in;
}

// Dropping the secret makes the next run ask again. An empty clock or sleeper selects the
// system's, and readSecret creates a new terminal when it needs one.
void CLIEnvironment::reset() {
  useProcessStreams();
  verbose_ = false;
  launcher_ = spawnDetached;
  terminal_.reset();
  secret_.reset();
  clock_ = nullptr;
  sleeper_ = nullptr;
}

namespace {

// "yyyy-MM-dd HH:mm:ss.SSS" in the local zone.
std::string traceStamp(const Instant& moment) {
  const norix::commons::LocalDateTime local = norix::commons::toLocalDateTime(moment.epochSecond(), moment.nano());
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "%04lld-%02u-%02u %02d:%02d:%02d.%03d", static_cast<long long>(local.year),
                local.month, local.day, local.hour, local.minute, local.second, local.nano / 1'000'000);
  return stamp;
}

}  // namespace

// Messages carry server text: its control characters, line feeds included, are shown escaped.
void CLIEnvironment::vlog(std::string_view message) {
  if (!verbose_) return;
  err() << traceStamp(now()) << " TRACE " << norix::commons::escapeControls(message) << '\n';
}

// Each line is escaped by itself, so the raw line feeds in the entry are just those added here.
// With no lines the stamp is still written.
void CLIEnvironment::vlogLines(const std::vector<std::string>& lines) {
  if (!verbose_) return;
  std::string entry = traceStamp(now()) + " TRACE ";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) entry += '\n';
    entry += norix::commons::escapeControls(lines[i]);
  }
  err() << entry << '\n';
}

void CLIEnvironment::vlog(const std::optional<std::string>& message) {
  vlog(message ? std::string_view(*message) : std::string_view("null"));
}

bool isBrowsableAddress(const std::string& url) {
  if (url.empty() || url.front() == '-') return false;
  auto uri = Uri::tryParse(url);
  if (!uri) return false;
  auto scheme = uri->scheme();
  return (scheme == "https" || scheme == "http") && !uri->host().empty();
}

void CLIEnvironment::browse(const std::string& url) {
  try {
    if (!isBrowsableAddress(url)) return;
    // Lower-casing lets "Linux" match through "nux" and "Mac OS X" through "mac". An unset
    // property becomes an empty string, which matches no branch.
    std::string os = norix::commons::toLowerAscii(platform::SystemProperties::instance().get("os.name").value_or(""));
    if (os.find("mac") != std::string::npos)
      launcher_("open", url);
    else if (os.find("nix") != std::string::npos || os.find("nux") != std::string::npos)
      launcher_("xdg-open", url);
  } catch (const std::exception&) {
    // The caller has already shown the address; a browser that cannot be started changes nothing.
  }
}

void spawnDetached(const std::string& program, const std::string& argument) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return;
  posix_spawnattr_t attributes;
  // From here on, each way out must destroy what has been initialised so far.
  if (posix_spawnattr_init(&attributes) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return;
  }
  // Descriptors 0 to 2 are replaced in the child only, so the program can neither read our input
  // nor mix its messages into our output.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // Its own process group keeps an interrupt at our terminal from reaching the browser; the dispositions we
  // ignore (broken pipe, file size) and our signal mask are not handed down.
  sigset_t defaults;
  sigemptyset(&defaults);
  // An ignored signal stays ignored across exec, so these are reset explicitly.
  for (int s : {SIGPIPE, SIGXFSZ, SIGHUP, SIGINT, SIGTERM}) sigaddset(&defaults, s);
  sigset_t emptyMask;
  sigemptyset(&emptyMask);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &emptyMask);
  posix_spawnattr_setpgroup(&attributes, 0);
  // The attributes set above take effect only with their flags. Process group 0 means a new group
  // numbered after the child.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

  // argv needs writable char pointers, which the const parameters cannot give; the copies must
  // live until the spawn call returns.
  std::string programCopy = program;
  std::string argumentCopy = argument;
  char* argv[] = {programCopy.data(), argumentCopy.data(), nullptr};
  pid_t pid = 0;
  posix_spawnp(&pid, programCopy.c_str(), &actions, &attributes, argv, environ);

  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
}

void CLIEnvironment::setTerminal(std::unique_ptr<platform::Terminal> terminal) { terminal_ = std::move(terminal); }

std::string CLIEnvironment::readSecret() {
  if (secret_) return *secret_;
  if (!terminal_) terminal_ = std::make_unique<platform::PosixTerminal>();
  std::optional<std::string> line;
  if (terminal_->isConsole()) {
    // Pushes out earlier output first, so that it appears before the prompt.
    out().flush();
    line = terminal_->readPassword(SECRET_PROMPT);
  } else {
    out() << SECRET_PROMPT;
    out().flush();
    std::string text;
    // getline also succeeds on a last line without a line feed. An empty line is accepted as an
    // empty secret, and "abc" followed by a carriage return and line feed yields "abc".
    if (std::getline(in(), text)) {
      if (!text.empty() && text.back() == '\r') text.pop_back();
      line = std::move(text);
    } else if (!text.empty()) {
      line = std::move(text);
    }
  }
  // Nothing is cached on this path, so a later call asks again.
  if (!line) throw IllegalStateException("No secret given: the input ended before a line was read.");
  secret_ = std::move(line);
  return *secret_;
}

Instant CLIEnvironment::now() const {
  if (clock_) return clock_();
  return Instant::now();
}

void CLIEnvironment::sleep(std::chrono::milliseconds duration) const {
  if (sleeper_) {
    sleeper_(duration);
    return;
  }
  std::this_thread::sleep_for(duration);
}

void CLIEnvironment::checkOutput() {
  // The flush must precede both checks, since a pending write can fail right here. Only an
  // FdOStream supplies an error number; for another stream the state alone decides, and the
  // exception then has no cause.
  out().flush();
  int error = 0;
  if (auto* fdOut = dynamic_cast<platform::FdOStream*>(out_)) error = fdOut->error();
  if (error != 0 || !out()) {
    std::exception_ptr cause;
    if (error != 0) cause = std::make_exception_ptr(IOException(std::string(std::strerror(error))));
    throw IOException(std::string("Error writing to standard output"), cause);
  }
}

}  // namespace orvane::cli
