/*
 * Ends the run on SIGHUP, SIGINT or SIGTERM after restoring the terminal and unlinking the files
 * listed in a fixed static table. A slot goes from FREE through BUSY to READY in add and back to
 * FREE in remove, and the handler acts on READY slots alone. SignalsHeld blocks the same three
 * signals while callers change a file and its slot together.
 */
#include "cli/platform/Signals.h"

#include <atomic>
#include <cstring>

#include <pthread.h>
#include <unistd.h>

#include "cli/platform/Terminal.h"

namespace orvane::cli::platform {

namespace {

// A slot is free, being filled or emptied by the run, or holds a path the handler may unlink.
enum SlotState : int { FREE = 0, BUSY = 1, READY = 2 };

struct Slot {
  std::atomic<int> state{FREE};
  char path[TemporaryFiles::PATH_BYTES];
};

Slot gSlots[TemporaryFiles::SLOTS];

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slot states");

// Leaves by _exit, because exit would run handlers and destructors that are not async-signal-safe.
// SIGINT, number 2, gives status 130.
void endRun(int signal) {
  PosixTerminal::restoreFromSignal();
  TemporaryFiles::removeAllFromSignal();
  ::_exit(128 + signal);
}

constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGTERM};

}  // namespace

void installSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = endRun;
  sigemptyset(&action.sa_mask);
  // Each handler masks all three signals, so a second one does not interrupt the cleanup on that
  // thread.
  for (int s : kEndingSignals) sigaddset(&action.sa_mask, s);
  for (int s : kEndingSignals) ::sigaction(s, &action, nullptr);

  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, nullptr);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

int TemporaryFiles::add(const char* path) noexcept {
  std::size_t length = std::strlen(path);
  // The NUL needs a byte too, so 4095 characters is the longest path that fits.
  if (length >= PATH_BYTES) return -1;
  for (int i = 0; i < SLOTS; ++i) {
    int expected = FREE;
    if (!gSlots[i].state.compare_exchange_strong(expected, BUSY)) continue;
    std::memcpy(gSlots[i].path, path, length + 1);
    // Release order publishes the copied path before READY becomes visible to the handler's
    // acquire load.
    gSlots[i].state.store(READY, std::memory_order_release);
    return i;
  }
  return -1;
}

void TemporaryFiles::remove(int slot) noexcept {
  if (slot < 0 || slot >= SLOTS) return;
  gSlots[slot].state.store(FREE, std::memory_order_release);
}

void TemporaryFiles::removeAllFromSignal() noexcept {
  for (auto& slot : gSlots)
    if (slot.state.load(std::memory_order_acquire) == READY) ::unlink(slot.path);
}

SignalsHeld::SignalsHeld() noexcept {
  sigset_t held;
  sigemptyset(&held);
  for (int s : kEndingSignals) sigaddset(&held, s);
  ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

// Restores the earlier mask instead of unblocking, so an inner holder, as in a nested commit, does
// not let signals through while an outer one lives.
SignalsHeld::~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace orvane::cli::platform
