/*
 * Supplies what the notification kinds share: conversion of optional members to parameter values,
 * mail keys, and comparison by kind and subject. A mail key is built by appending the text of each
 * part and then dropping the separators. Equality and hash both look at the subject's "self" link
 * first and at its display text second, and must be changed together.
 */
#include "servicecontract/model/notification/Notification.h"

#include <algorithm>

#include "norix/commons/Utf8.h"
#include "servicecontract/ServiceContractVersion.h"

namespace orvane::servicecontract::model::notification {

I18NValue i18nValue(const Text& text) {
  if (!text) return std::monostate{};
  return *text;
}
I18NValue i18nValue(const Opt<Instant>& instant) {
  if (!instant) return std::monostate{};
  return *instant;
}
I18NValue i18nValue(const Opt<LocalDate>& date) {
  if (!date) return std::monostate{};
  return *date;
}
I18NValue i18nValue(const Opt<std::int32_t>& number) {
  if (!number) return std::monostate{};
  return *number;
}

namespace detail {

void appendMailKeyPart(std::string& out, std::nullptr_t) { out += "null"; }
void appendMailKeyPart(std::string& out, std::nullopt_t) { out += "null"; }
void appendMailKeyPart(std::string& out, const std::string& text) { out += text; }
void appendMailKeyPart(std::string& out, std::string_view text) { out += text; }
// Needed for string literals: without this overload a pointer would convert to bool in preference
// to std::string_view and give "true".
void appendMailKeyPart(std::string& out, const char* text) { out += text ? text : "null"; }
void appendMailKeyPart(std::string& out, bool value) { out += value ? "true" : "false"; }
void appendMailKeyPart(std::string& out, std::int64_t number) { out += std::to_string(number); }
void appendMailKeyPart(std::string& out, const Instant& instant) { out += norix::marshalling::formatInstant(instant); }
void appendMailKeyPart(std::string& out, const LocalDate& date) { out += norix::marshalling::formatDate(date); }

void appendMailKeyPart(std::string& out, const norix::marshalling::Record* record) {
  if (!record) {
    out += "null";
    return;
  }
  // A linked record stands for itself by the addresses of all its links, whatever their relation.
  if (auto* linkable = dynamic_cast<const norix::restcontract::Linkable*>(record)) {
    // An absent list of links adds nothing, while a link without an address adds "null".
    if (!linkable->getLinks()) return;
    for (const auto& link : *linkable->getLinks()) out += link.getHref() ? link.getHref()->str() : "null";
    return;
  }
  out += record->toString();
}

// Applied to the finished key, so separators inside a part vanish too: "a|b" becomes "ab".
std::string withoutSeparators(std::string key) {
  const char separator = Notification::MAIL_KEY_SEPARATOR.front();
  key.erase(std::remove(key.begin(), key.end(), separator), key.end());
  return key;
}

}  // namespace detail

std::int32_t textHash(std::string_view utf8) {
  std::uint32_t h = 0;
  // Unsigned arithmetic makes the wrap-around well defined. "ab" gives 31 * 97 + 98 = 3105.
  for (char16_t unit : norix::commons::toUtf16(utf8, norix::commons::Malformed::AsByte)) h = 31 * h + unit;
  return static_cast<std::int32_t>(h);
}

std::string Notification::typeName() const {
  return std::string(ServiceContractVersion::MODEL_PACKAGE) + "." + std::string(typeInfo().typeId);
}

std::string Notification::mailKey() const { return generateMailKey(typeName(), getSubject()); }

bool Notification::equals(const norix::marshalling::Record& other) const {
  if (this == &other) return true;
  auto* that = dynamic_cast<const Notification*>(&other);
  // Kinds are told apart by the address of their type information, so a derived kind does not
  // equal its base.
  if (!that || &typeInfo() != &that->typeInfo()) return false;
  auto mine = getSubject();
  auto theirs = that->getSubject();
  auto mySelf = mine ? mine->self() : std::nullopt;
  auto theirSelf = theirs ? theirs->self() : std::nullopt;
  // Once either side has a "self" link, the links alone decide; a link on one side only means
  // unequal.
  if (mySelf || theirSelf) return mySelf && theirSelf && theirSelf->equals(*mySelf);
  if (!mine || !theirs) return !mine && !theirs;
  // Two absent texts compare as equal.
  return mine->toOmschrijving() == theirs->toOmschrijving();
}

std::int32_t Notification::subjectHash() const {
  auto subject = getSubject();
  if (!subject) return 0;
  // Subjects are compared by their "self" link, or without one by their display text: the hash follows suit.
  if (auto self = subject->self()) return static_cast<std::int32_t>(self->hashCode());
  auto text = subject->toOmschrijving();
  return text ? textHash(*text) : 0;
}

std::size_t Notification::hashCode() const {
  std::uint32_t h = 1;
  h = 31 * h + static_cast<std::uint32_t>(textHash(typeName()));
  h = 31 * h + static_cast<std::uint32_t>(subjectHash());
  // The cast through the signed type extends the sign where std::size_t is wider: 0xFFFFFFFF
  // becomes the largest std::size_t, not 4294967295.
  return static_cast<std::size_t>(static_cast<std::int32_t>(h));
}

}  // namespace orvane::servicecontract::model::notification
