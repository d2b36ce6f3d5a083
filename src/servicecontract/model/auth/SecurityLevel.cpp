/*
 * Derives the text of a level from its constant's name, so renaming a constant changes what
 * requests carry.
 */
#include "servicecontract/model/auth/SecurityLevel.h"

namespace orvane::servicecontract::model::auth {

std::string levelText(SecurityLevel level) {
  std::string text(norix::marshalling::enumName(level));
  // Shifts only A to Z, whatever the locale: 'H' is 72, and 72 - 65 + 97 = 104 is 'h'.
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace orvane::servicecontract::model::auth
