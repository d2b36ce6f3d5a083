#pragma once
// Process signals of the run: hang-up, interrupt and terminate end it at once with status 128 plus the signal
// number (the sessions are not written, and an open secret prompt gets its terminal echo back); broken pipes
// and file-size limits are ignored so that they surface as failed writes instead.
namespace orvane::cli {

void installSignalHandlers();

}  // namespace orvane::cli
