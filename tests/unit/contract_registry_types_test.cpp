// Every record type registered with the two contracts, checked against its own declaration: the type id follows
// from where the type is declared, a concrete type's default object reads back as it was written, an abstract one
// cannot be created, and each member travels under the name of its accessors. A second declaration of an id fails.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "norix/commons/Exceptions.h"
#include "norix/marshalling/JsonReader.h"
#include "norix/marshalling/JsonWriter.h"
#include "norix/marshalling/Record.h"
#include "norix/marshalling/RecordCodecs.h"

namespace {

using namespace orvane::norix::marshalling;
using orvane::norix::commons::IllegalStateException;
using orvane::norix::commons::JsonReadException;

struct RegisteredType {
  Contract contract;
  const TypeInfo* type;
};

std::vector<RegisteredType> registeredTypes() {
  std::vector<RegisteredType> out;
  for (Contract contract : {Contract::Orvane, Contract::Norix})
    for (const TypeInfo* type : TypeRegistry::all(contract)) out.push_back({contract, type});
  return out;
}

std::string contractName(Contract contract) { return contract == Contract::Orvane ? "Orvane" : "Norix"; }
void PrintTo(const RegisteredType& t, std::ostream* os) { *os << contractName(t.contract) << " " << t.type->typeId; }

// The type id that the C++ name gives: the name below the contract's model, an area (a namespace) and a dot before
// the type's name, and "$" between an outer type and a nested one. The library's base records lie directly in its
// restcontract namespace, its areas below restcontract::model. Anonymous namespaces (of test types) are skipped.
std::string expectedTypeId(Contract contract, std::string_view qualified) {
  std::vector<std::string_view> roots;
  if (contract == Contract::Orvane)
    roots = {"orvane::servicecontract::model::"};
  else
    roots = {"orvane::norix::restcontract::model::", "orvane::norix::restcontract::"};
  std::string_view rest;
  for (std::string_view root : roots) {
    if (qualified.starts_with(root)) {
      rest = qualified.substr(root.size());
      break;
    }
  }
  if (rest.empty()) return "<not below the contract's model: " + std::string(qualified) + ">";
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    std::size_t end = rest.find("::", start);
    std::string_view part = rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!part.starts_with("{anonymous}") && !part.starts_with("(anonymous")) parts.push_back(part);
    if (end == std::string_view::npos) break;
    start = end + 2;
  }
  std::string id;
  std::size_t i = 0;
  if (parts.size() > 1 && std::islower(static_cast<unsigned char>(parts[0].front())))
    id = std::string(parts[i++]) + ".";
  for (std::size_t first = i; i < parts.size(); ++i) {
    if (i > first) id += "$";
    id += parts[i];
  }
  return id;
}

// Types whose C++ name differs from the name the contract gives them: the library's OAuth 2.0 client carries a
// prefix beside the server model's client.
const std::set<std::string_view> kOtherCppNames = {"orvane::norix::restcontract::model::oauth2::NorixOAuth2Client"};

// Members whose wire name is not the accessor's suffix with a lower-case first letter.
const std::set<std::string> kOtherWireNames = {"ModificationRequestReportChangeDescription.isKey"};

std::string written(const Record& record, const TypeInfo& type) {
  JsonWriter w;
  writeRecord(w, record, type.typed);
  return w.take();
}

class RegisteredTypes : public ::testing::TestWithParam<RegisteredType> {};

TEST_P(RegisteredTypes, IdFollowsTheDeclarationAndNamesOnlyThisType) {
  const auto& [contract, type] = GetParam();
  EXPECT_EQ(type->contract, contract);
  if (kOtherCppNames.contains(type->qualifiedName))
    EXPECT_NE(type->typeId, expectedTypeId(contract, type->qualifiedName)) << "no longer needs its exception";
  else
    EXPECT_EQ(type->typeId, expectedTypeId(contract, type->qualifiedName)) << type->qualifiedName;
  EXPECT_TRUE(type->qualifiedName.ends_with("::" + std::string(type->simpleName))) << type->qualifiedName;
  EXPECT_EQ(TypeRegistry::find(contract, type->typeId), type);
}

TEST_P(RegisteredTypes, ConcreteTypesRoundTripTheirDefaultObjectAndAbstractOnesCannotBeCreated) {
  const TypeInfo& type = *GetParam().type;
  if (!type.factory) {
    for (const std::string& text : {std::string("{}"), R"({"$type":")" + std::string(type.typeId) + R"("})"}) {
      JsonDocument document(text);
      try {
        readRecord(document.root(), &type, type.typed);
        ADD_FAILURE() << "created from " << text;
      } catch (const JsonReadException& e) {
        EXPECT_STREQ(e.what(), ("the abstract type " + std::string(type.simpleName) + " cannot be created").c_str())
            << text;
      }
    }
    return;
  }
  std::shared_ptr<Record> made = type.factory();
  ASSERT_EQ(&made->typeInfo(), &type);
  std::string text = written(*made, type);
  if (type.typed) {
    EXPECT_TRUE(text.starts_with(R"({"$type":")" + std::string(type.typeId) + "\"")) << text;
  }
  JsonDocument document(text);
  std::shared_ptr<Record> back = readRecord(document.root(), &type, type.typed);
  ASSERT_EQ(&back->typeInfo(), &type);
  EXPECT_EQ(written(*back, type), text);
}

TEST_P(RegisteredTypes, MembersTravelUnderTheirAccessorsName) {
  const TypeInfo& type = *GetParam().type;
  for (const FieldInfo& field : type.fields) {
    std::string member = std::string(type.simpleName) + "." + std::string(field.name);
    if (kOtherWireNames.contains(member)) {
      EXPECT_FALSE(field.namedAfterAccessors) << member << " no longer needs its exception";
    } else {
      EXPECT_TRUE(field.namedAfterAccessors) << member << " is not named after its accessors";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothContracts, RegisteredTypes, ::testing::ValuesIn(registeredTypes()),
                         [](const ::testing::TestParamInfo<RegisteredType>& info) {
                           std::string name = contractName(info.param.contract) + "_";
                           for (char c : info.param.type->typeId)
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(TypeRegistry, BothContractsHaveTheirRecords) {
  EXPECT_NE(TypeRegistry::find(Contract::Orvane, "vault.VaultRecord"), nullptr);
  EXPECT_NE(TypeRegistry::find(Contract::Orvane, "OrvaneSecurityKeys$GroupAdmin"), nullptr);
  EXPECT_NE(TypeRegistry::find(Contract::Norix, "Link"), nullptr);
  EXPECT_NE(TypeRegistry::find(Contract::Norix, "auth.UserSession"), nullptr);
}

// A stand-in declared under an id that a registered type holds already.
const TypeInfo& secondVaultRecord() {
  static const TypeInfo info{"VaultRecord",
                             "vault.VaultRecord",
                             Contract::Orvane,
                             nullptr,
                             true,
                             nullptr,
                             {},
                             false,
                             "orvane::servicecontract::model::other::VaultRecord"};
  return info;
}
const TypeInfo& withoutId() {
  static const TypeInfo info{"Nameless", "", Contract::Orvane, nullptr, true, nullptr, {}, false, "Nameless"};
  return info;
}

// Run apart (the registry is the process's own): once a second type claims a taken id, every look-up fails.
TEST(TypeRegistryDeathTest, ASecondTypeUnderATakenIdFailsEveryLookUp) {
  EXPECT_EXIT(
      {
        TypeRegistry::add(&secondVaultRecord);
        int failures = 0;
        for (std::string_view id : {"vault.VaultRecord", "Link"}) {
          try {
            TypeRegistry::resolve(id);
          } catch (const IllegalStateException& e) {
            ++failures;
            std::fprintf(stderr, "%s\n", e.what());
          }
        }
        std::exit(failures);
      },
      ::testing::ExitedWithCode(2),
      "Type id vault\\.VaultRecord declared twice: by orvane::servicecontract::model::vault::VaultRecord and by "
      "orvane::servicecontract::model::other::VaultRecord");
}

TEST(TypeRegistry, TheSameTypeAgainOrATypeWithoutIdChangesNothing) {
  const TypeInfo* secret = TypeRegistry::find(Contract::Orvane, "Secret");
  ASSERT_NE(secret, nullptr);
  std::size_t count = TypeRegistry::all(Contract::Orvane).size();
  TypeRegistry::add([]() -> const TypeInfo& { return *TypeRegistry::find(Contract::Orvane, "Secret"); });
  TypeRegistry::add(&withoutId);
  EXPECT_EQ(TypeRegistry::all(Contract::Orvane).size(), count);
  EXPECT_EQ(TypeRegistry::find(Contract::Orvane, "Secret"), secret);
  EXPECT_EQ(TypeRegistry::find(Contract::Orvane, ""), nullptr);
}

}  // namespace
