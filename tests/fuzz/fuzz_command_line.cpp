// Reads arbitrary bytes as the words of a command line (split at NUL bytes) and does with them what the run frame
// does before a command runs: parse them, on a usage error parse "help" followed by the same words, and run the
// help command where that is the command chosen; then the help for the words themselves is generated, with and
// without the hidden options. Nothing may end otherwise than with the program's own failures. No other command
// runs: they would talk to a server or touch the credentials file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CLIEnvironment.h"
#include "cli/OrvaneHelp.h"
#include "cli/OrvaneModel.h"
#include "cli/Services.h"
#include "cli/parser/CommandLineParser.h"
#include "cli/parser/HelpGenerator.h"
#include "cli/parser/ParseException.h"
#include "norix/commons/Exceptions.h"

namespace {

using namespace orvane::cli;
using namespace orvane::cli::parser;
using orvane::norix::commons::OrvaneException;

std::vector<std::string> wordsOf(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words;
  if (size == 0) return words;
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(std::move(word));
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  words.push_back(std::move(word));
  return words;
}

[[noreturn]] void fail(const char* what, const OrvaneException& e) {
  std::fprintf(stderr, "%s: %.*s:%s\n", what, static_cast<int>(e.kind().size()), e.kind().data(), e.what());
  __builtin_trap();
}

// The command the run frame would choose for the words, or none where the frame would end with a failure.
ParseResult choose(const CommandLineParser& parser, const std::vector<std::string>& words) {
  try {
    ParseResult chosen = parser.parse(words);
    if (dynamic_cast<OrvaneHelp*>(chosen.command.get()) && (words.empty() || words.front() != "help"))
      chosen = parser.parse({"help"});
    return chosen;
  } catch (const ParseException&) {
    // A usage error: the frame shows the help for "help" and the same words.
  } catch (const OrvaneException& e) {
    // Only usage errors are guarded while the command line is parsed; anything else would escape the run.
    fail("parsing failed with something other than a usage error", e);
  }
  std::vector<std::string> helpWords{"help"};
  helpWords.insert(helpWords.end(), words.begin(), words.end());
  try {
    return parser.parse(helpWords);
  } catch (const ParseException&) {
    return {};  // the frame does not guard this parse: the failure ends the run
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> words = wordsOf(data, size);
  const ProgramModel model = buildProgramModel();
  const CommandLineParser parser(model);

  std::ostringstream out, err;
  std::istringstream in;
  CLIEnvironment& environment = Services::instance().getEnv();
  environment.setStreams(out, err, in);

  ParseResult chosen = choose(parser, words);
  if (auto* help = dynamic_cast<OrvaneHelp*>(chosen.command.get())) {
    try {
      help->run();
    } catch (const OrvaneException&) {
    }
  }

  const HelpGenerator generator(model);
  for (bool includeHidden : {false, true}) {
    std::ostringstream text;
    generator.write(text, words, includeHidden);
  }
  return 0;
}
