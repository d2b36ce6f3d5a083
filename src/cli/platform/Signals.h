#pragma once
// Process signals of the run: hang-up, interrupt and terminate end it at once with status 128 plus the signal
// number (the sessions are not written, an open secret prompt gets its terminal echo back, and every temporary
// file the run has named is removed first); broken pipes and file-size limits are ignored so that they surface
// as failed writes instead.
#include <csignal>

namespace orvane::cli::platform {

void installSignalHandlers();

// The named temporary files that a signal must remove before the run ends. A fixed table that the signal
// handler reads without allocating; a path that does not fit, or a full table, is simply not registered.
class TemporaryFiles {
 public:
  static constexpr int SLOTS = 8;
  static constexpr int PATH_BYTES = 4096;

  // Registers the path; returns the slot, or -1 when it cannot be registered.
  static int add(const char* path) noexcept;
  // Forgets the slot (no effect for -1).
  static void remove(int slot) noexcept;
  // Unlinks every registered path; async-signal-safe.
  static void removeAllFromSignal() noexcept;
};

// Holds back hang-up, interrupt and terminate while it lives, so that creating or renaming a temporary file and
// registering or forgetting its name happen as one step for the signal handler.
class SignalsHeld {
 public:
  SignalsHeld() noexcept;
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace orvane::cli::platform
