// Golden documents: one JSON document for every concrete record type of both contracts, written by hand from the
// member tables of the contract, with every member (its bases' included) set to a value other than its default.
// Each is read strictly into its type and written back compact; the bytes must not change. A member renamed in a
// record declaration therefore fails here even when the reader and the writer agree with each other.
//
// The documents live in tests/golden/<contract>/<area>.json: one JSON object per file whose member names are type
// ids ("vault.VaultRecord", or a bare id such as "Secret" in root.json) and whose values are the documents, each
// with its members in the writer's order ("$type" first where the type carries it, then the members of the topmost
// base onwards, each type's in declaration order).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "norix/marshalling/JsonReader.h"
#include "norix/marshalling/JsonWriter.h"
#include "norix/marshalling/Record.h"
#include "norix/marshalling/RecordCodecs.h"

namespace orvane::norix::marshalling {
namespace {

namespace fs = std::filesystem;

struct Golden {
  std::string contract;  // "orvane" or "norix"
  std::string typeId;
  std::string file;
  std::string text;  // the document, compact
};

Contract contractNamed(const std::string& name) {
  if (name == "orvane") return Contract::Orvane;
  if (name == "norix") return Contract::Norix;
  return Contract::None;
}

std::string areaOf(std::string_view typeId) {
  auto dot = typeId.find('.');
  return dot == std::string_view::npos ? "root" : std::string(typeId.substr(0, dot));
}

std::vector<Golden> loadGoldens() {
  std::vector<Golden> out;
  const fs::path root(ORVANE_GOLDEN_DIR);
  if (!fs::is_directory(root)) return out;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto table = nlohmann::ordered_json::parse(text.str());
    std::string contract = file.parent_path().filename().string();
    std::string relative = fs::relative(file, root).string();
    for (auto it = table.begin(); it != table.end(); ++it) out.push_back({contract, it.key(), relative, it->dump()});
  }
  return out;
}

void PrintTo(const Golden& golden, std::ostream* os) { *os << golden.contract << " " << golden.typeId; }

// Areas of the record types that unit tests declare for themselves.
bool declaredByTests(std::string_view typeId) {
  std::string area = areaOf(typeId);
  return area == "testing" || area == "ftest" || area == "printtesting";
}

const std::vector<Golden>& goldens() {
  static const std::vector<Golden> all = loadGoldens();
  return all;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

std::string caseName(const testing::TestParamInfo<Golden>& info) {
  std::string name = info.param.contract + "_" + info.param.typeId;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// The compact text of one member of a record, or empty when the member is absent.
std::string memberText(const Record& record, const FieldInfo& field) {
  if (!field.present(record)) return {};
  JsonWriter w;
  field.write(record, w);
  return w.take();
}

// Members that cannot hold anything but their default: an enumeration of a single constant that the constructor
// sets already. The document still carries them, so a renamed member fails the read.
bool onlyValueIsTheDefault(std::string_view typeId, std::string_view member) {
  static const std::set<std::pair<std::string_view, std::string_view>> members = {
      {"profile.AccessProfileMailLifecycleAction", "type"},  // AccessProfileLifecycleActionType: MAIL only
  };
  return members.count({typeId, member}) != 0;
}

class GoldenDocument : public testing::TestWithParam<Golden> {};

TEST_P(GoldenDocument, ReadsAndWritesBackTheSameBytes) {
  const Golden& golden = GetParam();
  const TypeInfo* type = TypeRegistry::find(contractNamed(golden.contract), golden.typeId);
  ASSERT_NE(type, nullptr) << golden.file << ": no type " << golden.typeId << " in the " << golden.contract
                           << " contract";
  ASSERT_NE(type->factory, nullptr) << golden.typeId << " is abstract: it has no document of its own";
  EXPECT_EQ(areaOf(golden.typeId) + ".json", fs::path(golden.file).filename().string())
      << "the document belongs in the file of its area";

  JsonDocument document(golden.text);
  std::shared_ptr<Record> record = readRecord(document.root(), type, type->typed);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(&record->typeInfo(), type);

  JsonWriter w;
  writeRecord(w, *record, type->typed);
  EXPECT_EQ(w.str(), golden.text);

  // Every member, its bases' included, is set, and set to something else than a new record holds.
  std::shared_ptr<Record> fresh = type->factory();
  for (const TypeInfo* t = type; t; t = t->base) {
    for (const FieldInfo& field : t->fields) {
      std::string value = memberText(*record, field);
      EXPECT_FALSE(value.empty()) << golden.typeId << ": member " << field.name << " (of " << t->simpleName
                                  << ") is not set";
      if (onlyValueIsTheDefault(golden.typeId, field.name)) continue;
      EXPECT_NE(value, memberText(*fresh, field)) << golden.typeId << ": member " << field.name << " holds its default";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Contracts, GoldenDocument, testing::ValuesIn(goldens()), caseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GoldenDocument);

// Every concrete type has exactly one document, and every document names a concrete type.
TEST(GoldenDocuments, CoverEveryConcreteTypeOnce) {
  std::map<std::string, std::set<std::string>> documented;
  std::set<std::string> doubled;
  for (const Golden& g : goldens())
    if (!documented[g.contract].insert(g.typeId).second) doubled.insert(g.contract + " " + g.typeId);
  EXPECT_TRUE(doubled.empty()) << "documents given twice: " << testing::PrintToString(doubled);

  for (const char* contract : {"orvane", "norix"}) {
    std::set<std::string> concrete;
    for (const TypeInfo* type : TypeRegistry::all(contractNamed(contract)))
      if (type->factory && !declaredByTests(type->typeId)) concrete.insert(std::string(type->typeId));
    std::set<std::string>& docs = documented[contract];
    std::vector<std::string> missing, unknown;
    std::set_difference(concrete.begin(), concrete.end(), docs.begin(), docs.end(), std::back_inserter(missing));
    std::set_difference(docs.begin(), docs.end(), concrete.begin(), concrete.end(), std::back_inserter(unknown));
    EXPECT_TRUE(missing.empty()) << contract << " types without a document: " << joined(missing);
    EXPECT_TRUE(unknown.empty()) << contract << " documents without a concrete type: " << joined(unknown);
  }
}

}  // namespace
}  // namespace orvane::norix::marshalling
