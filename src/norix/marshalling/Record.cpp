#include "norix/marshalling/Record.h"

#include <cstdio>
#include <unordered_map>

namespace orvane::norix::marshalling {

using commons::JsonReadException;

void readFailure(std::string message) { throw JsonReadException(std::move(message)); }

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
};

RegistryState& state() {
  static RegistryState s;
  return s;
}

// Registration only records a function pointer, so start-up stays cheap; the tables are built on first use.
void materialise() {
  RegistryState& s = state();
  if (s.pending.empty()) return;
  for (auto getter : s.pending) {
    const TypeInfo& t = getter();
    if (t.typeId.empty()) continue;
    if (t.contract == Contract::Orvane) {
      if (s.orvane.emplace(t.typeId, &t).second) s.orvaneList.push_back(&t);
    } else if (t.contract == Contract::Norix) {
      if (s.norix.emplace(t.typeId, &t).second) s.norixList.push_back(&t);
    }
  }
  s.pending.clear();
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

std::shared_ptr<Record> readRecord(const JsonValue& j, const TypeInfo* declared, bool typed) {
  if (!j.isObject()) {
    readFailure("expected an object for " +
                std::string(declared ? declared->simpleName : std::string_view("a record")));
  }
  const TypeInfo* actual = declared;
  if (typed) {
    if (const JsonValue* id = j.find("$type")) {
      if (!id->isString()) readFailure("\"$type\" is not a text");
      const TypeInfo* named = TypeRegistry::resolve(id->string());
      if (!named) readFailure("unknown type id in \"$type\"");
      if (declared && !named->isSubtypeOf(*declared))
        readFailure("type " + std::string(named->simpleName) + " does not fit a place of type " +
                    std::string(declared->simpleName));
      actual = named;
    }
  }
  if (!actual) readFailure("an object without \"$type\" where the record type is not known");
  if (!actual->factory) readFailure("the abstract type " + std::string(actual->simpleName) + " cannot be created");
  std::shared_ptr<Record> record = actual->factory();
  readFieldsInto(j, *actual, *record, typed);
  return record;
}

void readFieldsInto(const JsonValue& j, const TypeInfo& type, Record& record, bool skipTypeMember) {
  for (const JsonMember& member : j.members()) {
    std::string_view name = member.key;
    if (skipTypeMember && name == "$type") continue;
    const FieldInfo* field = type.findField(name);
    if (!field) readFailure("unknown member \"" + std::string(name) + "\" in " + std::string(type.simpleName));
    try {
      field->read(record, member.value);
    } catch (const JsonReadException& e) {
      readFailure("cannot read " + std::string(type.simpleName) + "." + std::string(name) + ": " + e.what());
    }
  }
}

}  // namespace orvane::norix::marshalling
