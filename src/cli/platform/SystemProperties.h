#pragma once
// The run-time properties of the process: given on the command line as -Dname=value words, with "user.home"
// and "os.name" supplied by the system when not given. No environment variable is consulted.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvane::cli::platform {

class SystemProperties {
 public:
  static SystemProperties& instance();

  // The value of a property; "user.home" falls back to the password database, "os.name" to uname.
  std::optional<std::string> get(const std::string& name) const;
  void set(const std::string& name, std::string value);
  void remove(const std::string& name);
  void clear();

  // Takes every word of the form -Dname=value out of the list and sets that property; a word that starts
  // with -D but has no "=" (or no name) stays.
  std::vector<std::string> extract(const std::vector<std::string>& words);

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace orvane::cli::platform
