/*
 * Keeps one process-wide map of properties, filled by set and by the -Dname=value words that
 * extract takes out of a word list. get consults the map first, so a value set there overrides the
 * system's answer for user.home or os.name. System answers are not stored, so they show through
 * again after remove or clear.
 */
#include "cli/platform/SystemProperties.h"

#include <vector>

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace orvane::cli::platform {

namespace {

std::optional<std::string> homeFromPasswordDatabase() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf returns -1 when it has no size to suggest; 16384 bytes are used then.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* result = nullptr;
  // A user without an entry gives return value 0 with a null result, so both are checked.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || result == nullptr ||
      result->pw_dir == nullptr)
    return std::nullopt;
  // pw_dir points into the local buffer, so the text is copied out before that is freed.
  return std::string(result->pw_dir);
}

std::optional<std::string> systemName() {
  utsname u{};
  if (uname(&u) != 0) return std::nullopt;
  std::string name = u.sysname;
  // The names the rest of the program matches on ("mac", "nix"/"nux").
  if (name == "Darwin") return std::string("Mac OS X");
  return name;
}

}  // namespace

SystemProperties& SystemProperties::instance() {
  static SystemProperties properties;
  return properties;
}

std::optional<std::string> SystemProperties::get(const std::string& name) const {
  if (auto it = values_.find(name); it != values_.end()) return it->second;
  // Looked up only when asked, so a run that needs neither pays for neither.
  if (name == "user.home") return homeFromPasswordDatabase();
  if (name == "os.name") return systemName();
  return std::nullopt;
}

void SystemProperties::set(const std::string& name, std::string value) { values_[name] = std::move(value); }

void SystemProperties::remove(const std::string& name) { values_.erase(name); }

void SystemProperties::clear() { values_.clear(); }

// Returns the other words in their order. A name given twice keeps its last value.
std::vector<std::string> SystemProperties::extract(const std::vector<std::string>& words) {
  std::vector<std::string> rest;
  rest.reserve(words.size());
  for (const auto& word : words) {
    if (word.size() > 2 && word.compare(0, 2, "-D") == 0) {
      auto eq = word.find('=');
      // The name must not be empty: "-Da=b" has its '=' at 3 and sets a to "b", while "-D=b" has
      // it at 2 and stays among the words. The first '=' splits, so "-Da=b=c" sets "b=c".
      if (eq != std::string::npos && eq > 2) {
        set(word.substr(2, eq - 2), word.substr(eq + 1));
        continue;
      }
    }
    rest.push_back(word);
  }
  return rest;
}

}  // namespace orvane::cli::platform
