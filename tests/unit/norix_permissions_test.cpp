// Permissions and permission texts: parsing, normal form, failures, building a permission and merging.
#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "norix/restcontract/model/auth/Permission.h"
#include "norix/restcontract/model/auth/PermissionStatus.h"
#include "norix/restcontract/model/auth/PermissionStatussen.h"
#include "norix/restcontract/model/auth/Permissions.h"
#include "norix/restcontract/security/RestPermission.h"
#include "norix/spi/ServiceContractResolver.h"
#include "servicecontract/model/group/Group.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::norix::restcontract::model::auth;
using namespace orvane::norix::restcontract::security;
using orvane::norix::commons::ClassCastException;
using orvane::norix::commons::IllegalArgumentException;
using orvane::norix::commons::NumberFormatException;

// The registry's look-up, as the program hands it to permission texts.
const EntityResolver& registry() { return orvane::norix::spi::ServiceContractResolver::entityResolver(); }

// In the normal form, operations lose duplicates and follow the order of their constants, while
// instances keep order and duplicates. Numbers lose sign and leading zeros, and -1 to -4 become
// NEW, KEY, ALL and NULL; -7 stays a number. The last character of an instance is cut off whatever
// it is: "group(+007x" leaves "+007", which is 7. A trailing comma adds no instance.
TEST(RestPermission, ParsesAndWritesTheNormalForm) {
  struct {
    const char* text;
    const char* normal;
  } cases[] = {
      {"group.Group:READ,UPDATE:group(12),group(NEW)", "group.Group:READ,UPDATE:group(12),group(NEW)"},
      {"group.Group:UPDATE,READ,READ:group(+007x", "group.Group:READ,UPDATE:group(7)"},
      {"group.Group:,:group(1)", "group.Group::group(1)"},
      {"group.Group:READ:group(-7)", "group.Group:READ:group(-7)"},
      {"group.Group:READ:group(-1),g(-2),g(-3),g(-4)", "group.Group:READ:group(NEW),g(KEY),g(ALL),g(NULL)"},
      {"group.Group:DELETE,CREATE:a(1),a(1),", "group.Group:CREATE,DELETE:a(1),a(1)"},
      {"group.Group:READ:(5)", "group.Group:READ:(5)"},
      {"group.Group:READ:a:b(1)", "group.Group:READ:a:b(1)"},  // colons after the second belong to the instances
      {"OrvaneSecurityKeys$GroupAdmin:READ:x(1)", "OrvaneSecurityKeys$GroupAdmin:READ:x(1)"},
      {"NorixSecurityKeys$Authenticator:CREATE:x(ALL)", "NorixSecurityKeys$Authenticator:CREATE:x(ALL)"},
  };
  for (const auto& c : cases) {
    RestPermission p(c.text, registry());
    EXPECT_EQ(p.toString(), c.normal) << c.text;
  }
  // One parsed permission is looked at through its getters: the entity's simple name "Group"
  // differs from the contract name "group.Group", and the word NEW is held as the number -1.
  RestPermission group("group.Group:READ,UPDATE:group(12),group(NEW)", registry());
  EXPECT_EQ(group.getEntity().simpleName, "Group");
  EXPECT_EQ(group.getEntityName(), "group.Group");
  EXPECT_EQ(group.getInstances().at(1), PermissionCategoryInstance("group", -1));
  // Nothing before the "(" gives an empty category, not a failure.
  EXPECT_EQ(RestPermission("group.Group:READ:(5)", registry()).getInstances().at(0).getCategory(), "");
}

TEST(RestPermission, NormalFormOfAnEmptyOperationsSectionDoesNotParseAgain) {
  // The inner permission parses, as the table above shows, and writes "group.Group::group(1)". It
  // is this second reading that throws: an operations section of "," is accepted, an empty one is
  // not.
  EXPECT_THROW(RestPermission(RestPermission("group.Group:,:group(1)", registry()).toString(), registry()),
               IllegalArgumentException);
}

TEST(RestPermission, Failures) {
  struct {
    const char* text;
    const char* kind;
  } cases[] = {
      {"group.Group", "IllegalArgumentException"},                 // no sections
      {"group.Group:READ", "IllegalArgumentException"},            // no instances section
      {"group.Group:READ:", "IllegalArgumentException"},           // one empty part without "("
      {"group.Group:read:group(1)", "IllegalArgumentException"},   // constant names are case-sensitive
      {"group.Group: READ:group(1)", "IllegalArgumentException"},  // and not trimmed
      {"group.Group:READ:group", "IllegalArgumentException"},      // no "("
      {"group.Group:READ:group(", "IllegalArgumentException"},     // nothing after "("
      {"group.Group:READ:group(null)", "NumberFormatException"},
      {"group.Group:READ:group()", "NumberFormatException"},  // empty instance text
      {"group.Group:READ:group(99999999999999999999)", "NumberFormatException"},
      {"group.Group:READ:x(1):y(2)", "NumberFormatException"},  // instance text "1):y(2"
      {"auth.Permission:READ:x(1)", "ClassCastException"},      // not a Secured type
  };
  // The handler catches the common base and compares kind(), so one loop covers three exception
  // types. ADD_FAILURE() does not leave the loop, so the remaining rows still run after a text
  // that parsed unexpectedly.
  for (const auto& c : cases) {
    try {
      RestPermission p(c.text, registry());
      ADD_FAILURE() << "parsed: " << c.text;
    } catch (const orvane::norix::commons::OrvaneException& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.text << ": " << e.what();
    }
  }
}

TEST(RestPermission, UnknownEntityNamesTheListOfContracts) {
  try {
    RestPermission p("Ghost:READ:x(1)", registry());
    FAIL();
  } catch (const IllegalArgumentException& e) {
    std::string msg = e.what();
    // The message gives the entity name, then the whole permission text in parentheses, then the
    // look-up's own text form. That last part is checked by its brackets and two entries, so other
    // contracts can be added without breaking the test.
    EXPECT_TRUE(msg.starts_with("No entity class found for 'Ghost' (Ghost:READ:x(1)) in [")) << msg;
    EXPECT_TRUE(msg.ends_with("]")) << msg;
    EXPECT_NE(msg.find("OrvaneContractService-v87(application/vnd.calvost.orvane+xml;version=v87)"), std::string::npos);
    // A contract without a media type still appears in the list, with the word null in its place.
    EXPECT_NE(msg.find("NorixContractService-v1(null)"), std::string::npos);
  }
}

// A permission asks the look-up it is given, for the entity and for its name, and names it in a failure.
class OneEntity : public EntityResolver {
 public:
  // A null result is how a look-up says that it does not know a name. RestPermission turns it into
  // an IllegalArgumentException that ends with toString() of this object.
  const TypeInfo* resolveModelClass(std::string_view name) const override {
    return name == "team" ? &orvane::servicecontract::model::group::Group::staticType() : nullptr;
  }
  std::optional<std::string> resolveName(const TypeInfo& type) const override {
    // Types are compared by address, which works because staticType() refers to one object per
    // type.
    if (&type == &orvane::servicecontract::model::group::Group::staticType()) return "team";
    return std::nullopt;
  }
  std::string toString() const override { return "[one entity]"; }
};

TEST(RestPermission, LooksEntitiesUpThroughTheContractsItIsGiven) {
  OneEntity contracts;
  // "team" is a name of this look-up alone. Both reading the text and writing it back keep that
  // name.
  RestPermission team("team:READ:t(1)", contracts);
  EXPECT_EQ(team.getEntity().simpleName, "Group");
  EXPECT_EQ(team.toString(), "team:READ:t(1)");
  try {
    // The same entity under the registry's name must fail here; if it parsed, the permission would
    // be asking the registry behind the back of the look-up it was given.
    RestPermission p("group.Group:READ:g(1)", contracts);
    FAIL() << "the registry's name is not one these contracts know";
  } catch (const IllegalArgumentException& e) {
    EXPECT_STREQ(e.what(), "No entity class found for 'group.Group' (group.Group:READ:g(1)) in [one entity]");
  }
  // Built from its parts, a permission names the entity as its contracts do; without a name, by its simple name.
  RestPermission parts(orvane::servicecontract::model::group::Group::staticType(), OperationSet{Operation::READ}, {},
                       contracts);
  EXPECT_EQ(parts.getEntityName(), "team");
  // Permission is refused when it comes from a text, with a ClassCastException, but this
  // constructor accepts its type. OneEntity has no name for it, so the simple name is used.
  RestPermission unnamed(orvane::norix::restcontract::model::auth::Permission::staticType(),
                         OperationSet{Operation::READ}, {}, contracts);
  EXPECT_EQ(unnamed.getEntityName(), "Permission");
}

TEST(PermissionCategoryInstance, ToLongAndEquality) {
  EXPECT_EQ(PermissionCategoryInstance::toLong("NULL"), -4);
  EXPECT_EQ(PermissionCategoryInstance::toLong("ALL"), -3);
  EXPECT_EQ(PermissionCategoryInstance::toLong("KEY"), -2);
  EXPECT_EQ(PermissionCategoryInstance::toLong("NEW"), -1);
  // The smallest 64-bit number is readable, so the sign has to be handled along with the digits:
  // 9223372036854775808 without its minus, in the list below, is one too large.
  EXPECT_EQ(PermissionCategoryInstance::toLong("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(PermissionCategoryInstance::toLong("+0012"), 12);
  // The words are case-sensitive, a sign needs digits behind it, and blanks, hexadecimal and
  // double signs are refused.
  for (const char* bad : {"new", "", "+", "-", "1 ", "0x1", "9223372036854775808", "+-1"})
    EXPECT_THROW(PermissionCategoryInstance::toLong(bad), NumberFormatException) << bad;
  // Number and word lead to the same stored value, -1, so both spellings are equal and share a
  // hash. The category is compared with case, which is why "Group" differs.
  PermissionCategoryInstance a("group(-1)"), b("group(NEW)");
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
  EXPECT_NE(a, PermissionCategoryInstance("Group", -1));
  std::string out = "x:";
  // appendTo() adds to the text and keeps what is there, here "x:". It writes the word NEW,
  // although a was read from "group(-1)".
  a.appendTo(out);
  EXPECT_EQ(out, "x:group(NEW)");
}

TEST(Operation, ConvertsByNameToAndFromPermittedOperation) {
  // DELETE goes in before READ. The OperationSet sorts by constant, giving READ, DELETE, and the
  // way back keeps that sorted order instead of restoring the first one.
  OrderedSet<PermittedOperation> permitted{PermittedOperation::DELETE, PermittedOperation::READ};
  OperationSet ops = toOperation(permitted);
  EXPECT_EQ(ops.items(), (std::vector<Operation>{Operation::READ, Operation::DELETE}));
  EXPECT_EQ(toPermittedOperation(ops).items(),
            (std::vector<PermittedOperation>{PermittedOperation::READ, PermittedOperation::DELETE}));
}

TEST(Permission, NewRecordsWriteTheirDefaults) {
  // The two collections start out empty and are written as [], while type and full are absent and
  // left out altogether.
  EXPECT_EQ(ObjectMapper::writeValueAsString(Permission{}), R"({"operations":[],"instances":[]})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(PermissionStatus{}),
            R"({"operations":[],"instances":[],"allowed":false})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(Permissions{}), R"({"permissions":[]})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(PermissionStatussen{}), R"({"permissions":[]})");
  // The text form of a permission is its full text, or the word null when there is none.
  EXPECT_EQ(Permission{}.toString(), "null");
}

TEST(Permission, ReadDropsRepeatedOperationsAndNullBecomesAbsent) {
  // An explicit null replaces the empty list a new record starts with, so the instances become
  // absent. Code that reads a permission has to expect that.
  auto p = ObjectMapper::readValue<Ref<Permission>>(R"({"operations":["READ","READ"],"instances":null})");
  EXPECT_EQ(p->getOperations()->size(), 1u);
  EXPECT_FALSE(p->getInstances());
  auto list = ObjectMapper::readValue<Ref<PermissionStatussen>>(R"({"permissions":[{"allowed":true}]})");
  EXPECT_TRUE(list->getPermissions()->at(0)->isAllowed());
}

TEST(Permission, BuiltFromAPermissionText) {
  // The record takes the normal form, not the text as typed: DELETE,READ is reordered, and
  // group(-1) becomes group(NEW) both in full and in the list of instances.
  Permission p(RestPermission("group.Group:DELETE,READ:group(12),group(-1)", registry()));
  EXPECT_EQ(p.getFull(), "group.Group:READ,DELETE:group(12),group(NEW)");
  EXPECT_EQ(p.getType(), "group.Group");
  EXPECT_EQ(p.getOperations()->items(),
            (std::vector<PermittedOperation>{PermittedOperation::READ, PermittedOperation::DELETE}));
  EXPECT_EQ(*p.getInstances(), (std::vector<std::string>{"group(12)", "group(NEW)"}));
  EXPECT_EQ(p.toString(), *p.getFull());
  // Building a status from a text that grants READ does not set the allowed flag; that has to be
  // done separately.
  PermissionStatus status(RestPermission("group.Group:READ:g(1)", registry()));
  EXPECT_FALSE(status.isAllowed());
}

// Texts are taken unchecked, so a test can pass an invalid full on purpose, such as "ignored" or
// "x", to show whether merging reads it.
Permission permission(const char* type, const char* full, std::vector<PermittedOperation> ops,
                      std::vector<std::string> instances) {
  Permission p;
  p.setType(type);
  p.setFull(full);
  for (auto op : ops) p.getOperations()->insert(op);
  p.setInstances(std::move(instances));
  return p;
}

TEST(Permission, MergeUnitesOperationsAndRewritesFull) {
  Permission p = permission("group.Group", "group.Group:READ:group(12)", {PermittedOperation::READ}, {"group(12)"});
  Permission other =
      permission("group.Group", "ignored", {PermittedOperation::UPDATE, PermittedOperation::CREATE}, {"group(12)"});
  // Type and instances agree, so the merge goes through. READ united with UPDATE and CREATE comes
  // out in constant order as CREATE, READ, UPDATE. The other side's full is not read, or "ignored"
  // would make the merge fail.
  EXPECT_TRUE(p.merge(other, registry()));
  EXPECT_EQ(p.getOperations()->items(),
            (std::vector<PermittedOperation>{PermittedOperation::CREATE, PermittedOperation::READ,
                                             PermittedOperation::UPDATE}));
  EXPECT_EQ(p.getFull(), "group.Group:CREATE,READ,UPDATE:group(12)");
  EXPECT_EQ(other.getFull(), "ignored");
}

TEST(Permission, MergeRefusesAnotherEntityOrOtherInstances) {
  Permission p = permission("group.Group", "group.Group:READ:group(1),group(2)", {PermittedOperation::READ},
                            {"group(1)", "group(2)"});
  // The same instances in another order count as different, so the lists are compared place by
  // place.
  EXPECT_FALSE(
      p.merge(permission("group.Group", "x", {PermittedOperation::DELETE}, {"group(2)", "group(1)"}), registry()));
  // The type is compared with case: "group.group" is another entity.
  EXPECT_FALSE(
      p.merge(permission("group.group", "x", {PermittedOperation::DELETE}, {"group(1)", "group(2)"}), registry()));
  // An absent type does not match a present one, even when the instances agree.
  Permission noType;
  noType.setInstances(std::vector<std::string>{"group(1)", "group(2)"});
  EXPECT_FALSE(p.merge(noType, registry()));
  // After three refusals neither text nor operations have changed, so a caller may try the next
  // entry with the same permission.
  EXPECT_EQ(p.getFull(), "group.Group:READ:group(1),group(2)");
  EXPECT_EQ(p.getOperations()->size(), 1u);
}

TEST(Permission, MergeTakesInstancesOfFullFromTheOldText) {
  Permission p = permission("group.Group", "group.Group:READ:group(-1)", {PermittedOperation::READ}, {"group(-1)"});
  // Merging a permission into itself adds no operation but still rewrites full. That goes through
  // parsing, so group(-1) becomes group(NEW) there, while the list of instances keeps its old
  // spelling.
  EXPECT_TRUE(p.merge(p, registry()));
  EXPECT_EQ(p.getFull(), "group.Group:READ:group(NEW)");
  EXPECT_EQ(*p.getInstances(), std::vector<std::string>{"group(-1)"});
}

TEST(Permission, MergeIntoAnInvalidFullFailsAfterUnitingOperations) {
  PermissionStatus p;
  p.setType("group.Group");
  p.setFull("not a permission");
  p.setAllowed(true);
  // Both sides have the same type and no instances, so they match and the operations are united
  // first. Then the old full is parsed and throws, which leaves UPDATE in the set and full as it
  // was. The failed merge does not undo the first step.
  EXPECT_THROW(p.merge(permission("group.Group", "x", {PermittedOperation::UPDATE}, {}), registry()),
               IllegalArgumentException);
  EXPECT_TRUE(p.getOperations()->contains(PermittedOperation::UPDATE));
  EXPECT_EQ(p.getFull(), "not a permission");
  EXPECT_TRUE(p.isAllowed());
}

}  // namespace
