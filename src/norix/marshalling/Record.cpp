#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include <date/date.h>
#include <nlohmann/json.hpp>

#include "norix/marshalling/RecordCodecs.h"

namespace orvane::norix::marshalling {

using commons::JsonReadException;

void readFailure(std::string message) { throw JsonReadException(std::move(message)); }

namespace {
// What std::make_shared adds to the object it holds: the counts and the allocator's header.
constexpr std::size_t kSharedBlockCost = 24;
// What the plain form's row of a record takes at most (measured on pages of small records: its cells and their
// texts, escaped and padded).
constexpr std::size_t kRowCost = 400;
}  // namespace

const FieldInfo* TypeInfo::findField(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const FieldInfo& f : t->fields)
      if (f.name == name) return &f;
  return nullptr;
}

std::string Record::toString() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "@%zx", hashCode());
  return std::string(typeInfo().simpleName) + buf;
}

// --- registry ---------------------------------------------------------------------------------------------------

namespace {
struct RegistryState {
  std::vector<const TypeInfo& (*)()> pending;
  std::unordered_map<std::string_view, const TypeInfo*> orvane;
  std::unordered_map<std::string_view, const TypeInfo*> norix;
  std::vector<const TypeInfo*> orvaneList;
  std::vector<const TypeInfo*> norixList;
  std::string conflict;  // the first id declared twice; once set, every look-up fails with it
};

RegistryState& state() {
  static RegistryState s;
  return s;
}

// Registration only records a function pointer, so start-up stays cheap; the tables are built on first use, and a
// second type under an id that is taken fails that use and every later one.
void materialise() {
  RegistryState& s = state();
  if (!s.pending.empty()) {
    std::vector<const TypeInfo& (*)()> pending;
    pending.swap(s.pending);
    for (auto getter : pending) {
      const TypeInfo& t = getter();
      if (t.typeId.empty() || t.contract == Contract::None) continue;
      auto& table = t.contract == Contract::Orvane ? s.orvane : s.norix;
      auto [it, added] = table.emplace(t.typeId, &t);
      if (added)
        (t.contract == Contract::Orvane ? s.orvaneList : s.norixList).push_back(&t);
      else if (it->second != &t && s.conflict.empty())
        s.conflict = "Type id " + std::string(t.typeId) + " declared twice: by " +
                     std::string(it->second->qualifiedName) + " and by " + std::string(t.qualifiedName);
    }
  }
  if (!s.conflict.empty()) throw commons::IllegalStateException(s.conflict);
}
}  // namespace

bool TypeRegistry::add(const TypeInfo& (*type)()) {
  state().pending.push_back(type);
  return true;
}

const TypeInfo* TypeRegistry::find(Contract contract, std::string_view typeId) {
  materialise();
  auto& table = contract == Contract::Orvane ? state().orvane : state().norix;
  if (contract == Contract::None) return nullptr;
  auto it = table.find(typeId);
  return it == table.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::resolve(std::string_view typeId) {
  if (auto t = find(Contract::Orvane, typeId)) return t;
  return find(Contract::Norix, typeId);
}

std::vector<const TypeInfo*> TypeRegistry::all(Contract contract) {
  materialise();
  if (contract == Contract::Orvane) return state().orvaneList;
  if (contract == Contract::Norix) return state().norixList;
  return {};
}

// --- records as JSON ---------------------------------------------------------------------------------------------

namespace {
void writeFields(JsonWriter& w, const Record& record, const TypeInfo* type) {
  if (!type) return;
  writeFields(w, record, type->base);
  for (const FieldInfo& f : type->fields) {
    if (!f.present(record)) continue;
    w.key(f.name);
    f.write(record, w);
  }
}
}  // namespace

void writeRecord(JsonWriter& w, const Record& record, bool withType) {
  const TypeInfo& type = record.typeInfo();
  w.beginObject();
  if (withType) {
    w.key("$type");
    w.string(type.idForJson());
  }
  writeFields(w, record, &type);
  w.endObject();
}

namespace {
bool sameName(std::string_view a, std::string_view b);

// The registry's answer for a type id, remembered for the last few ids: a list page names the same handful of
// types again and again. The ids kept are the types' own (static) texts.
const TypeInfo* resolveType(std::string_view id) {
  struct Recent {
    std::string_view id;
    const TypeInfo* type = nullptr;
  };
  thread_local std::array<Recent, 8> recent;
  thread_local std::size_t nextSlot = 0;
  for (const Recent& r : recent)
    if (r.type && sameName(r.id, id)) return r.type;
  const TypeInfo* type = TypeRegistry::resolve(id);
  if (type) recent[nextSlot++ % recent.size()] = Recent{type->typeId, type};
  return type;
}
}  // namespace

std::shared_ptr<Record> readRecord(const JsonValue& j, const TypeInfo* declared, bool typed) {
  if (!j.isObject()) {
    readFailure("expected an object for " +
                std::string(declared ? declared->simpleName : std::string_view("a record")));
  }
  const TypeInfo* actual = declared;
  if (typed) {
    if (const JsonValue* id = j.find("$type")) {
      if (!id->isString()) readFailure("\"$type\" is not a text");
      const TypeInfo* named = resolveType(id->string());
      if (!named) readFailure("unknown type id in \"$type\"");
      if (declared && !named->isSubtypeOf(*declared))
        readFailure("type " + std::string(named->simpleName) + " does not fit a place of type " +
                    std::string(declared->simpleName));
      actual = named;
    }
  }
  if (!actual) readFailure("an object without \"$type\" where the record type is not known");
  if (!actual->factory) readFailure("the abstract type " + std::string(actual->simpleName) + " cannot be created");
  // The record and, beside it in one block, the shared pointer's count; and the row that printing it builds.
  if (ReadBudget* budget = ReadBudget::current()) {
    budget->charge((actual->size + kSharedBlockCost + 15) / 16 * 16);
    budget->chargeLater(kRowCost);
  }
  std::shared_ptr<Record> record = actual->factory();
  readFieldsInto(j, *actual, *record, typed);
  return record;
}

namespace {
// The fields a member name can reach in one type, base fields first as they are written; each slot holds what
// TypeInfo::findField gives for its name, so a field that a derived type declares again is the derived one.
struct FieldSlot {
  std::string_view name;
  const FieldInfo* field;
};

// Member names are short: compared as two overlapping words rather than through a library call per candidate.
bool sameName(std::string_view a, std::string_view b) {
  std::size_t n = a.size();
  if (n != b.size()) return false;
  auto word8 = [](const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
  };
  auto word4 = [](const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
  };
  if (n >= 8 && n <= 16)
    return word8(a.data()) == word8(b.data()) && word8(a.data() + n - 8) == word8(b.data() + n - 8);
  if (n >= 4 && n < 8) return word4(a.data()) == word4(b.data()) && word4(a.data() + n - 4) == word4(b.data() + n - 4);
  return a == b;
}

const std::vector<FieldSlot>& fieldSlots(const TypeInfo& type) {
  // Built once per type and thread; type descriptors are static, so their addresses are stable keys.
  thread_local std::unordered_map<const TypeInfo*, std::vector<FieldSlot>> cache;
  thread_local const TypeInfo* lastType = nullptr;
  thread_local const std::vector<FieldSlot>* lastSlots = nullptr;
  if (lastType == &type) return *lastSlots;
  auto [it, inserted] = cache.try_emplace(&type);
  if (inserted) {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = &type; t; t = t->base) chain.push_back(t);
    for (auto t = chain.rbegin(); t != chain.rend(); ++t)
      for (const FieldInfo& f : (*t)->fields) it->second.push_back(FieldSlot{f.name, type.findField(f.name)});
  }
  lastType = &type;
  lastSlots = &it->second;
  return it->second;
}
}  // namespace

void readFieldsInto(const JsonValue& j, const TypeInfo& type, Record& record, bool skipTypeMember) {
  const std::vector<FieldSlot>& slots = fieldSlots(type);
  const std::size_t count = slots.size();
  std::size_t next = 0;
  for (const JsonMember& member : j.members()) {
    std::string_view name = member.key;
    if (skipTypeMember && name == "$type") continue;
    // Members mostly come in declaration order: the search starts after the last match and wraps round.
    const FieldInfo* field = nullptr;
    for (std::size_t k = 0, i = next; k < count; ++k, ++i) {
      if (i == count) i = 0;
      if (sameName(slots[i].name, name)) {
        field = slots[i].field;
        next = i + 1;
        break;
      }
    }
    // The name is the server's: quoted as JSON writes it, so a line feed in it cannot start a line of its own.
    if (!field)
      readFailure("unknown member " + Json(std::string(name)).dump(-1, ' ', false, Json::error_handler_t::replace) +
                  " in " + std::string(type.simpleName));
    try {
      field->read(record, member.value);
    } catch (const ReadBudgetExceeded&) {
      throw;
    } catch (const JsonReadException& e) {
      readFailure("cannot read " + std::string(type.simpleName) + "." + std::string(name) + ": " + e.what());
    }
  }
}

// --- plain JSON values ---------------------------------------------------------------------------------------------

bool Codec<Json>::present(const Json& j) { return !j.is_null(); }
void Codec<Json>::write(JsonWriter& w, const Json& v) { w.json(v); }
void Codec<Json>::read(const JsonValue& j, Json& out) { out = j.toJson(); }

AnyValue::AnyValue(Json j) {
  if (!j.is_null()) json_ = std::make_shared<const Json>(std::move(j));
}

const Json& AnyValue::json() const {
  static const Json null;
  return json_ ? *json_ : null;
}

bool operator==(const AnyValue& a, const AnyValue& b) {
  if (a.record || b.record) return a.record && b.record && a.record->equals(*b.record);
  return a.json() == b.json();
}

void Codec<AnyValue>::write(JsonWriter& w, const AnyValue& v) {
  if (v.record)
    writeRecord(w, *v.record, true);
  else
    w.json(v.json());
}

void Codec<AnyValue>::read(const JsonValue& j, AnyValue& out) {
  if (j.isObject() && j.find("$type")) {
    out = AnyValue(readRecord(j, nullptr, true));
  } else {
    if (!j.isNull()) ReadBudget::chargeCurrent((sizeof(Json) + kSharedBlockCost + 15) / 16 * 16);
    out = AnyValue(j.toJson());
  }
}

// --- scalars with a text form -----------------------------------------------------------------------------------

namespace {
std::string_view textOf(const JsonValue& j, const char* what) {
  if (!j.isString()) readFailure(std::string("expected a text holding ") + what);
  return j.string();
}

// A value that keeps its text (UUIDs, URIs): charged a copy of it.
std::string_view keptTextOf(const JsonValue& j, const char* what) {
  std::string_view text = textOf(j, what);
  ReadBudget::chargeCurrent(ReadBudget::textCost(text.size()));
  return text;
}

// The general parser of a text form; its failure names the form but never repeats the value.
template <class T, class Parse>
void parseText(const JsonValue& j, T& out, const char* what, Parse parse) {
  std::string_view text = textOf(j, what);
  try {
    out = parse(text);
  } catch (const commons::OrvaneException&) {
    readFailure(std::string("not a valid ") + what);
  }
}

// The n-digit field at p of the fixed forms below; -1 when a character is no digit.
int digits(const char* p, int n) {
  int v = 0;
  for (int i = 0; i < n; ++i) {
    unsigned d = static_cast<unsigned char>(p[i]) - static_cast<unsigned>('0');
    if (d > 9) return -1;
    v = v * 10 + static_cast<int>(d);
  }
  return v;
}

// yyyy-MM-dd with a four-digit year, the form every date of the wire has; false for anything else.
bool quickDate(std::string_view t, date::year_month_day& out) {
  if (t.size() < 10 || t[4] != '-' || t[7] != '-') return false;
  int y = digits(t.data(), 4), mo = digits(t.data() + 5, 2), d = digits(t.data() + 8, 2);
  if (y < 0 || mo < 0 || d < 0) return false;
  out = date::year{y} / date::month{static_cast<unsigned>(mo)} / date::day{static_cast<unsigned>(d)};
  return out.ok();
}

// yyyy-MM-ddTHH:mm:ss[.fraction]Z as the server writes instants; anything else (offsets, lower case, short forms,
// signed or longer years, invalid fields) is left to parseInstant, which accepts or refuses it.
bool quickInstant(std::string_view t, Instant& out) {
  date::year_month_day ymd;
  if (t.size() < 20 || t[10] != 'T' || t[13] != ':' || t[16] != ':' || t.back() != 'Z' || !quickDate(t, ymd))
    return false;
  int hh = digits(t.data() + 11, 2), mi = digits(t.data() + 14, 2), ss = digits(t.data() + 17, 2);
  if (hh < 0 || hh > 23 || mi < 0 || mi > 59 || ss < 0 || ss > 59) return false;
  std::int64_t nanos = 0;
  if (t.size() > 20) {
    std::size_t fraction = t.size() - 21;  // the digits between "ss." and "Z"
    if (t[19] != '.' || fraction < 1 || fraction > 9) return false;
    int scale = 9;
    for (std::size_t i = 0; i < fraction; ++i, --scale) {
      int d = digits(t.data() + 20 + i, 1);
      if (d < 0) return false;
      nanos = nanos * 10 + d;
    }
    for (; scale > 0; --scale) nanos *= 10;
  }
  std::int64_t secs =
      static_cast<std::int64_t>(date::sys_days(ymd).time_since_epoch().count()) * 86400 + hh * 3600 + mi * 60 + ss;
  out = Instant::ofEpochSecond(secs, nanos);
  return true;
}

char* putDigits(char* p, unsigned v, int n) {
  for (int i = n - 1; i >= 0; --i, v /= 10) p[i] = static_cast<char>('0' + v % 10);
  return p + n;
}

// yyyy-MM-dd into `p` for a four-digit year; null for what formatDate writes otherwise (a year with a sign, or
// the wider fields of a date that is not valid).
char* putDate(char* p, const date::year_month_day& ymd) {
  int y = static_cast<int>(ymd.year());
  if (y < 0 || y > 9999 || static_cast<unsigned>(ymd.month()) > 99 || static_cast<unsigned>(ymd.day()) > 99)
    return nullptr;
  p = putDigits(p, static_cast<unsigned>(y), 4);
  *p++ = '-';
  p = putDigits(p, static_cast<unsigned>(ymd.month()), 2);
  *p++ = '-';
  return putDigits(p, static_cast<unsigned>(ymd.day()), 2);
}
}  // namespace

void Codec<Uuid>::write(JsonWriter& w, const Uuid& v) { w.string(v.str()); }
void Codec<Uuid>::read(const JsonValue& j, Uuid& out) {
  auto u = Uuid::tryParse(keptTextOf(j, "UUID"));
  if (!u) readFailure("not a valid UUID");
  out = std::move(*u);
}

void Codec<Uri>::write(JsonWriter& w, const Uri& v) { w.string(v.str()); }
void Codec<Uri>::read(const JsonValue& j, Uri& out) {
  auto u = Uri::tryParse(keptTextOf(j, "URI"));
  if (!u) readFailure("not a valid URI");
  out = std::move(*u);
}

// The same text as formatInstant, without its passes through the C library's formatting.
void Codec<Instant>::write(JsonWriter& w, const Instant& v) {
  const auto [day, secOfDay, ns] = splitInstant(v);
  char buf[40];
  char* p = putDate(buf, date::year_month_day{date::sys_days{date::days{day}}});
  if (!p) {
    w.string(formatInstant(v));
    return;
  }
  auto sod = static_cast<unsigned>(secOfDay);
  auto fraction = static_cast<unsigned>(ns);
  *p++ = 'T';
  p = putDigits(p, sod / 3600, 2);
  *p++ = ':';
  p = putDigits(p, sod / 60 % 60, 2);
  *p++ = ':';
  p = putDigits(p, sod % 60, 2);
  if (fraction != 0) {
    *p++ = '.';
    if (fraction % 1000000 == 0)
      p = putDigits(p, fraction / 1000000, 3);
    else if (fraction % 1000 == 0)
      p = putDigits(p, fraction / 1000, 6);
    else
      p = putDigits(p, fraction, 9);
  }
  *p++ = 'Z';
  w.string(std::string_view(buf, static_cast<std::size_t>(p - buf)));
}

void Codec<Instant>::read(const JsonValue& j, Instant& out) {
  if (j.isString() && quickInstant(j.string(), out)) return;
  parseText(j, out, "instant", parseInstant);
}

void Codec<LocalDate>::write(JsonWriter& w, const LocalDate& v) {
  char buf[16];
  if (char* p = putDate(buf, v))
    w.string(std::string_view(buf, static_cast<std::size_t>(p - buf)));
  else
    w.string(formatDate(v));
}
void Codec<LocalDate>::read(const JsonValue& j, LocalDate& out) {
  if (j.isString() && j.string().size() == 10 && quickDate(j.string(), out)) return;
  parseText(j, out, "date", parseDate);
}

void Codec<Duration>::write(JsonWriter& w, const Duration& v) { w.string(formatDuration(v)); }
void Codec<Duration>::read(const JsonValue& j, Duration& out) { parseText(j, out, "duration", parseDuration); }

void Codec<Period>::write(JsonWriter& w, const Period& v) { w.string(formatPeriod(v)); }
void Codec<Period>::read(const JsonValue& j, Period& out) { parseText(j, out, "period", parsePeriod); }

void Codec<Month>::write(JsonWriter& w, const Month& v) { w.string(monthName(v)); }
void Codec<Month>::read(const JsonValue& j, Month& out) { parseText(j, out, "month", parseMonth); }

void Codec<Bytes>::write(JsonWriter& w, const Bytes& v) { w.string(base64Encode(v.data)); }
void Codec<Bytes>::read(const JsonValue& j, Bytes& out) {
  parseText(j, out, "Base64 text", [](std::string_view t) {
    ReadBudget::chargeCurrent(ReadBudget::textCost(t.size() / 4 * 3 + 3));
    return Bytes{base64Decode(t)};
  });
}

}  // namespace orvane::norix::marshalling
