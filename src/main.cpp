/*
 * Hands the arguments to OrvaneCLI and returns its result as exit status.
 */
#include "cli/OrvaneCLI.h"

int main(int argc, char** argv) { return orvane::cli::OrvaneCLI::main(argc, argv); }
