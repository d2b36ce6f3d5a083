#include "cli/platform/StandardDescriptors.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace orvane::cli::platform {

namespace {

bool occupied[3] = {false, false, false};

}  // namespace

void occupyClosedStandardDescriptors() noexcept {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int opened = ::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);  // the lowest free number: this one
    if (opened == -1) continue;
    if (opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
    occupied[fd] = ::fcntl(fd, F_GETFD) != -1;
  }
}

bool occupiedAtStart(int fd) noexcept { return fd >= 0 && fd <= 2 && occupied[fd]; }

}  // namespace orvane::cli::platform
