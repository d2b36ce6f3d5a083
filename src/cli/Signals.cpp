/*
 * Sets how the process reacts to signals, for instance status 130 after SIGINT, whose number is 2.
 */
#include "cli/Signals.h"

#include <unistd.h>

#include <csignal>

#include "cli/Terminal.h"

namespace orvane::cli {

namespace {

void endRun(int signal) {
  PosixTerminal::restoreFromSignal();
  ::_exit(128 + signal);
}

}  // namespace

void installSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = endRun;
  sigemptyset(&action.sa_mask);
  // Blocks the three signals while the handler runs, so a second one cannot interrupt the terminal
  // restore.
  for (int s : {SIGHUP, SIGINT, SIGTERM}) sigaddset(&action.sa_mask, s);
  for (int s : {SIGHUP, SIGINT, SIGTERM}) ::sigaction(s, &action, nullptr);

  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, nullptr);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace orvane::cli
