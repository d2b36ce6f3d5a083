#pragma once
// The common ground of the tests that run commands or touch the credentials file: a fresh temporary directory
// as the run's home (or as its configuration directory), the run-time properties cleared around each test, and
// the run environment reset at the end, so that no property, stream, clock or session of one test is seen by
// the next.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "cli/CLIEnvironment.h"
#include "cli/Services.h"
#include "cli/platform/SystemProperties.h"

namespace orvane::cli::fixture {

// A new, empty directory under /tmp, removed with everything in it when the object goes.
class TemporaryDirectory {
 public:
  explicit TemporaryDirectory(const std::string& prefix = "orvane-test") {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("Cannot create a directory like " + pattern + ": " + std::strerror(errno));
    path_ = pattern;
  }
  ~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The run-time properties cleared before and after each test (a property one test sets, such as "os.name",
// would otherwise decide what the next one does).
template <class Base = ::testing::Test>
class CleanProperties : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    platform::SystemProperties::instance().clear();
  }
  void TearDown() override {
    platform::SystemProperties::instance().clear();
    Base::TearDown();
  }
};

// Where the temporary directory goes: as the home ("user.home", the configuration directory being
// home/.orvane) or as the configuration directory itself ("orvane.config").
enum class HomeProperty { UserHome, ConfigDirectory };

// A fresh directory `home` named by "user.home" (or "orvane.config") for each test, every other property
// cleared, and the run environment reset at the end. Base is the fixture to build on, such as the REST
// tests' scripted transport.
template <HomeProperty property = HomeProperty::UserHome, class Base = ::testing::Test>
class TemporaryHome : public CleanProperties<Base> {
 protected:
  void SetUp() override {
    CleanProperties<Base>::SetUp();
    platform::SystemProperties::instance().set(property == HomeProperty::UserHome ? "user.home" : "orvane.config",
                                               home.string());
  }
  void TearDown() override {
    Services::instance().getEnv().reset();
    CleanProperties<Base>::TearDown();
  }

  std::filesystem::path configDirectory() const { return property == HomeProperty::UserHome ? home / ".orvane" : home; }
  std::filesystem::path credentialsFile() const { return configDirectory() / "credentials.json"; }

 private:
  TemporaryDirectory directory_{"orvane-home"};

 protected:
  const std::filesystem::path home = directory_.path();
};

}  // namespace orvane::cli::fixture
