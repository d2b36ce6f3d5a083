/*
 * Gives vault records their natural order and copies them into reference form. compareTo settles
 * on the color index first and turns to compareIgnoringCase only when the indexes are equal and
 * both names are present. That function walks both UTF-8 texts one code point at a time and folds
 * case through a locale created on first use and then shared by all later calls.
 */
#include "servicecontract/model/vault/VaultRecordPrimer.h"

#include <cctype>
#include <clocale>
#include <cwctype>

#include <locale.h>

#include "norix/commons/Utf8.h"
#include "servicecontract/model/PrimerSupport.h"

namespace orvane::servicecontract::model::vault {

namespace {

// A byte that does not start a valid sequence stands for itself, so that no name makes the order fail.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
  return norix::commons::nextCodePoint(s, i, norix::commons::Malformed::AsByte);
}

// Unicode case mapping of the C library under its built-in UTF-8 locale, without touching the global locale.
locale_t utf8Locale() {
  static locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return loc;
}

char32_t toUpper(char32_t c) {
  // newlocale gives null when C.UTF-8 is not available; then only ASCII letters are folded, and é
  // and É count as different.
  if (locale_t loc = utf8Locale()) return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), loc));
  return c < 0x80 ? static_cast<char32_t>(std::toupper(static_cast<int>(c))) : c;
}

char32_t toLower(char32_t c) {
  if (locale_t loc = utf8Locale()) return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), loc));
  return c < 0x80 ? static_cast<char32_t>(std::tolower(static_cast<int>(c))) : c;
}

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

int compareIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  long countA = 0, countB = 0;
  while (i < a.size() && j < b.size()) {
    char32_t c1 = nextCodePoint(a, i), c2 = nextCodePoint(b, j);
    ++countA;
    ++countB;
    if (c1 == c2) continue;
    c1 = toUpper(c1);
    c2 = toUpper(c2);
    if (c1 == c2) continue;
    // Differing upper-case forms can still share a lower-case one, so both must differ before the
    // position decides. For "a" and "B", A and B differ, then 97 - 98 gives -1.
    c1 = toLower(c1);
    c2 = toLower(c2);
    if (c1 != c2) return static_cast<int>(c1) - static_cast<int>(c2);
  }
  // One text is used up here. The rest is counted in characters, not bytes: "ab" against "abcd"
  // gives 2 - 4 = -2.
  for (; i < a.size(); ++countA) nextCodePoint(a, i);
  for (; j < b.size(); ++countB) nextCodePoint(b, j);
  return static_cast<int>(countA - countB);
}

VaultRecordPrimer::VaultRecordPrimer(const VaultRecordPrimer* source) {
  const VaultRecordPrimer& s = requireReferenceSource(source, "VaultRecordPrimer");
  if (auto self = s.self()) setLink(*self);
  setUuid(s.getUuid());
  setName(s.getName());
  // An absent color replaces the default NONE, so the copy sorts where its source does.
  setColor(s.getColor());
  setShareEndTime(s.getShareEndTime());
}

int VaultRecordPrimer::compareTo(const VaultRecordPrimer& other) const {
  // An absent color counts below every index.
  int mine = getColor() ? index(*getColor()) : -1;
  int theirs = other.getColor() ? index(*other.getColor()) : -1;
  // GREEN has index 0 and NONE has 10, so green against uncolored gives sign(-10) = -1.
  if (mine != theirs) return sign(mine - theirs);
  const Text& a = getName();
  const Text& b = other.getName();
  if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
  return compareIgnoringCase(*a, *b);
}

std::optional<std::string> VaultRecordPrimer::toOmschrijving() const { return getName(); }

}  // namespace orvane::servicecontract::model::vault
