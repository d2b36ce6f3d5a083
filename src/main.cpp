#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "cli/OrvaneCLI.h"

namespace {

// A standard descriptor the caller closed is taken by the null device before anything is opened: otherwise the
// next file or socket the program opens gets its number, and what is meant for standard output goes into it. It is
// opened against its use (standard input write-only, the outputs read-only), so that reading a closed standard
// input or writing a closed output still fails as it would have, instead of reading nothing or writing nowhere.
void occupyClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int opened = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);  // the lowest free number: this one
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
