#include "cli/OrvaneCLI.h"

#include <new>

#include "cli/CLIEnvironment.h"
#include "cli/OrvaneHelp.h"
#include "cli/OrvaneModel.h"
#include "cli/Services.h"
#include "cli/auth/CredentialServiceImpl.h"
#include "cli/parser/CommandLineParser.h"
#include "cli/parser/ParseException.h"
#include "cli/platform/Signals.h"
#include "cli/platform/StandardDescriptors.h"
#include "cli/platform/SystemProperties.h"
#include "norix/commons/Exceptions.h"
#include "norix/commons/Text.h"

namespace orvane::cli {

using norix::commons::escapeControls;
using norix::commons::LineFeeds;
using norix::commons::orNull;
using norix::commons::OrvaneException;

// A failure's message may be several lines of the program's own (server text joins a message only as
// norix::commons::ServerText, escaped line feeds and all); every other control character in it is shown escaped.
void OrvaneCLI::reportFailure(std::ostream& err, std::exception_ptr failure) {
  // Prints outermost failure first and follows the causes until one is null; exceptions of other
  // types end the chain.
  while (failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const OrvaneException& e) {
      err << e.kind() << ':' << escapeControls(orNull(e.message()), LineFeeds::Kept) << '\n';
      failure = e.cause();
    } catch (const std::exception& e) {
      err << "RuntimeException:" << escapeControls(e.what(), LineFeeds::Kept) << '\n';
      failure = nullptr;
    } catch (...) {
      err << "RuntimeException:null\n";
      failure = nullptr;
    }
  }
}

int OrvaneCLI::exec(const std::vector<std::string>& words, std::ostream& out, std::ostream& err, std::istream& in) {
  Services::instance().init();
  env().setStreams(out, err, in);
  env().setVerbose(false);
  int status = exec(words);
  // Also runs after a failed command, because the inner exec turns that failure into a status; an
  // escaping exception skips it.
  credentials().terminate();
  return status;
}

int OrvaneCLI::exec(const std::vector<std::string>& words) {
  globalMetadata_ = buildProgramModel();
  const parser::CommandLineParser commandLine(globalMetadata_);
  parser::ParseResult chosen;
  int status = 0;
  try {
    chosen = commandLine.parse(words);
    // Checking the first word separates an explicit "help", status 0, from an empty command line,
    // status 2.
    if (dynamic_cast<OrvaneHelp*>(chosen.command.get()) != nullptr && (words.empty() || words.front() != "help")) {
      // No command named: the general help, as a failure to say what to do.
      chosen = commandLine.parse({"help"});
      status = 2;
    }
  } catch (const parser::ParseException& e) {
    env().err() << escapeControls(orNull(e.message()), LineFeeds::Kept) << '\n' << '\n';
    // Asks for help on what was typed: "login --bad" becomes "help login --bad".
    std::vector<std::string> helpWords{"help"};
    helpWords.insert(helpWords.end(), words.begin(), words.end());
    chosen = commandLine.parse(helpWords);
    status = 2;
  }

  try {
    chosen.command->run();
    // Inside the try block, so output that could not be written gives status 1.
    env().checkOutput();
    return status;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    reportFailure(env().err(), std::current_exception());
    return 1;
  }
}

int OrvaneCLI::main(int argc, char** argv) noexcept {
  platform::occupyClosedStandardDescriptors();  // before anything is opened
  try {
    platform::installSignalHandlers();
    std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    words = platform::SystemProperties::instance().extract(words);
    OrvaneCLI cli;
    CLIEnvironment& environment = cli.env();
    environment.useProcessStreams();
    return cli.exec(words, environment.out(), environment.err(), environment.in());
  } catch (...) {
    try {
      auto& err = Services::instance().getEnv().err();
      err << "Unhandled failure: ";
      reportFailure(err, std::current_exception());
      err.flush();
    } catch (...) {
      // Nothing is left to report with.
    }
    return 1;
  }
}

}  // namespace orvane::cli
