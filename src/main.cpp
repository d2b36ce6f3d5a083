#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "cli/OrvaneCLI.h"

namespace {

// A standard descriptor the caller closed is taken by the null device, read-only, before anything is opened:
// otherwise the next file or socket the program opens gets its number, and what is meant for standard output
// goes into it. Read-only, so that a write to a closed standard output still fails as it would have.
void occupyClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int opened = open("/dev/null", O_RDONLY);  // the lowest free number: this one, as the lower ones are open
    if (opened != -1 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  occupyClosedStandardDescriptors();
  return orvane::cli::OrvaneCLI::main(argc, argv);
}
