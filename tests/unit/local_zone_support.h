#pragma once
// Runs a test under a chosen local zone: TZ is set (and the C library told) for the life of the object, then put
// back as it was, so later tests in the same process see the zone they started with.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace orvane::testsupport {

class ScopedZone {
 public:
  explicit ScopedZone(const std::string& zone) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    ::setenv("TZ", zone.c_str(), 1);
    ::tzset();
  }
  ~ScopedZone() {
    if (previous_)
      ::setenv("TZ", previous_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  ScopedZone(const ScopedZone&) = delete;
  ScopedZone& operator=(const ScopedZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace orvane::testsupport
