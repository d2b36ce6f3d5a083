#pragma once
// Standard descriptors 0, 1 and 2 that the caller closed are taken by the null device before anything is opened:
// otherwise the next file or socket the program opens gets their number, and what is meant for standard output
// goes into it. Each is opened against its use (standard input write-only, the outputs read-only), so that reading a
// closed standard input or writing a closed output still fails as it would have, instead of reading nothing or
// writing nowhere. Which ones were taken is remembered: a path that names one of them names a closed descriptor.

namespace orvane::cli::platform {

// Once, at the very start of the process.
void occupyClosedStandardDescriptors() noexcept;

// Whether `fd` is one of the descriptors that occupyClosedStandardDescriptors took.
bool occupiedAtStart(int fd) noexcept;

}  // namespace orvane::cli::platform
