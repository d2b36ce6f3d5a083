// Links and linkable records: look-up by relation, equality and hash by links, text forms, permissions.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "norix/marshalling/ObjectMapper.h"
#include "norix/marshalling/RecordCodecs.h"
#include "norix/restcontract/Linkable.h"
#include "norix/spi/ServiceContractResolver.h"
#include "servicecontract/model/AdditionalObjectKeys.h"
#include "servicecontract/model/vault/VaultRecordSecrets.h"

namespace orvane::servicecontract::model::ftest {
namespace {

using namespace orvane::norix::marshalling;
using orvane::norix::commons::NumberFormatException;
using orvane::norix::restcontract::Link;
using orvane::norix::restcontract::Linkable;
using orvane::norix::restcontract::model::auth::Permission;
using orvane::norix::restcontract::model::auth::PermittedOperation;

// Adds no field to Linkable, so what the tests see on a LinkedThing comes from the base: its
// links, permissions and additional objects.
class LinkedThing : public Linkable {
  ORVANE_RECORD(LinkedThing, Linkable, "ftest.LinkedThing", ORVANE_NO_FIELDS)
};
ORVANE_DEFINE_RECORD(LinkedThing, ORVANE_NO_FIELDS)

#define ORVANE_FIELDS_ShownThing(F) F(get, Name, name, ORVANE_ABSENT, Text)
class ShownThing : public Linkable {
  ORVANE_RECORD(ShownThing, Linkable, "ftest.ShownThing", ORVANE_FIELDS_ShownThing)

 public:
  // This text ends up in parentheses in toString(), as in "ShownThing(Vault)@...". LinkedThing
  // does not override it, and its text form has no parentheses.
  std::optional<std::string> toOmschrijving() const override { return m_name; }
};
ORVANE_DEFINE_RECORD(ShownThing, ORVANE_FIELDS_ShownThing)

Link link(std::optional<std::int64_t> id, const char* rel, const char* href) {
  Link l;
  // The id goes in as given, so std::nullopt makes a link without an id. Relation and address are
  // set when their pointer is not null; otherwise they stay absent, which equality treats as
  // different from any present value.
  l.setId(id);
  if (rel) l.setRel(rel);
  if (href) l.setHref(Uri::parse(href));
  return l;
}

template <class T = LinkedThing>
T with(std::vector<Link> links) {
  // T has to be named at the call when it is not LinkedThing, because the argument gives nothing
  // to deduce it from. The links are taken by value, so a caller's vector, such as the table rows
  // further down, stays usable.
  T t;
  t.setLinks(std::move(links));
  return t;
}

TEST(Link, EqualByIdRelAndHrefIgnoringType) {
  Link a = link(7, "self", "https://h/7"), b = a;
  // The type is set on the copy alone, so a and b differ in nothing else. Equality and hash must
  // both ignore it, or equal links would get different hashes.
  b.setType("application/json");
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
  EXPECT_FALSE(a == link(8, "self", "https://h/7"));
  EXPECT_FALSE(a == link(7, "koppeling", "https://h/7"));
  EXPECT_FALSE(a == link(7, "self", "https://h/8"));
  // An absent part equals only an absent part.
  EXPECT_TRUE(link(std::nullopt, "self", "https://h/7") == link(std::nullopt, "self", "https://h/7"));
  // The same relation and address with an id missing on one side is enough to make the links
  // differ.
  EXPECT_FALSE(link(std::nullopt, "self", "https://h/7") == a);
  // equals() takes other records too, and one that is not a Link gives false instead of failing.
  EXPECT_FALSE(a.equals(LinkedThing{}));
}

TEST(Link, FactoriesAndRelationCopy) {
  Link self = Link::self(3, Uri::parse("https://h/3"));
  EXPECT_EQ(self.getRel(), "self");
  Link plain = Link::build(3, Uri::parse("https://h/3"));
  EXPECT_FALSE(plain.getRel());
  Link typed = Link::build(3, "koppeling", Uri::parse("https://h/3"));
  typed.setType("t");
  // as() carries id and address over to the new link under another relation but leaves the type
  // behind: "t" on typed becomes absent on copy.
  Link copy = typed.as("identiteit");
  EXPECT_EQ(copy.getRel(), "identiteit");
  EXPECT_EQ(copy.getId(), 3);
  EXPECT_FALSE(copy.getType());
}

TEST(Link, TextForm) {
  // The address is written as it stands. Both & and ' come out unescaped, so the text looks like
  // markup but does not follow its escaping rules.
  EXPECT_EQ(link(7, "self", "https://h/7?a='b'&c").toString(),
            R"(<link rel="self" id="7" href="https://h/7?a='b'&c" />)");
  // Absent parts are written as the word null inside the quotes. Such a text does not read back:
  // parseString() takes id="null" for a number and throws, as the failure test below shows.
  EXPECT_EQ(Link{}.toString(), R"(<link rel="null" id="null" href="null" />)");
}

TEST(Link, ParseStringReadsTheTextFormBack) {
  struct {
    const char* text;
    std::optional<Link> expected;
  } cases[] = {
      {R"(<link rel="self" id="7" href="https://h/7" />)", link(7, "self", "https://h/7")},
      {R"(junk href="https://h/9" more id="9" rel="koppeling"/>)", link(9, "koppeling", "https://h/9")},
      {R"(REL="self" id="7" href="https://h/7")", std::nullopt},  // upper-case names yield nothing
      {R"(rel="self" ID="7" HREF="https://h/7")", std::nullopt},
      {R"(rel="self" id="-1" href="https://h/7")", std::nullopt},  // negative id
      {R"(rel="self" href="https://h/7")", std::nullopt},          // no id
      {R"(id="1" id="2" rel="a" href="b")", link(2, "a", "b")},    // a later match replaces an earlier one
      {R"(id="+5" rel="a" href="b")", link(5, "a", "b")},
      {R"(rel="a"id="5"href="b")", std::nullopt},  // one greedy match up to the last quote: a rel only
  };
  // Presence is compared with ASSERT_EQ before the values, so *c.expected is read when both sides
  // hold a link. A mismatch there ends the test and leaves the remaining rows unchecked.
  for (const auto& c : cases) {
    auto parsed = Link::parseString(c.text);
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
    if (parsed) {
      EXPECT_TRUE(*parsed == *c.expected) << c.text << " -> " << parsed->toString();
    }
  }
}

TEST(Link, ParseStringFailsOnAnIdOrAddressThatCannotBeRead) {
  EXPECT_THROW(Link::parseString(Link{}.toString()), NumberFormatException);  // id="null"
  // Twenty nines do not fit in 64 bits. An id made of digits that is too large throws, while a
  // negative id, as in the table above, just yields no link.
  EXPECT_THROW(Link::parseString(R"(rel="a" id="99999999999999999999" href="b")"), NumberFormatException);
  // "%zz" is no valid percent escape, so the address reader rejects it with its own kind of
  // exception, not the number reader's.
  EXPECT_THROW(Link::parseString(R"(rel="a" id="1" href="a%zz")"), norix::commons::IllegalArgumentException);
  // Long text without blanks is scanned without recursion.
  std::string longText = "rel=\"" + std::string(300000, 'x') + "\"";
  // The text holds a relation but no id and no address, so the result is empty. What matters is
  // that 300000 characters in a single match are scanned to the end without exhausting the stack.
  EXPECT_FALSE(Link::parseString(longText));
}

TEST(Linkable, GetLinkAndSetLinkWorkOnTheFirstLinkOfARelation) {
  auto t = with({link(1, "self", "https://h/1"), link(2, "other", "https://h/2"), link(3, "self", "https://h/3")});
  // Two links have the relation "self", and the earlier one in the list, id 1, is the answer.
  EXPECT_EQ(t.self()->getId(), 1);
  EXPECT_EQ(t.getLink("self")->getId(), 1);
  EXPECT_FALSE(t.getLink("SELF"));
  // The first link of the same relation is taken out and the new one goes to the end: ids 1, 2, 3
  // become 2, 3, 4. The size stays 3, and self() now finds id 3, not the link just set.
  t.setLink(link(4, "self", "https://h/4"));
  ASSERT_EQ(t.getLinks()->size(), 3u);
  EXPECT_EQ(t.self()->getId(), 3);
  EXPECT_EQ(t.getLinks()->back().getId(), 4);
  // No link has this relation yet, so nothing is taken out and the list grows from 3 to 4.
  t.setLink(link(5, "identiteit", "https://h/5"));
  EXPECT_EQ(t.getLinks()->size(), 4u);
  EXPECT_EQ(t.identiteit()->getId(), 5);
}

TEST(Linkable, EqualityAndHashFollowSelfAndKoppelingLinks) {
  Link s1 = link(1, "self", "https://h/1"), s2 = link(2, "self", "https://h/2");
  Link k1 = link(1, "koppeling", "https://h/k1"), k2 = link(2, "koppeling", "https://h/k2");
  // The rows pin down this rule: a self link on one side only means unequal, and two self links
  // must match. With matching self links, koppeling counts when both sides have one. Without any
  // self link, both sides need the same koppeling. Two different records without links are
  // unequal.
  struct {
    const char* name;
    std::vector<Link> a, b;
    bool equal;
  } cases[] = {
      {"same self", {s1}, {s1}, true},
      {"different self", {s1}, {s2}, false},
      {"same self, koppeling on one side", {s1, k1}, {s1}, true},
      {"same self, different koppeling", {s1, k1}, {s1, k2}, false},
      {"same self, same koppeling", {k1, s1}, {s1, k1}, true},
      {"koppeling only, same", {k1}, {k1}, true},
      {"koppeling only, different", {k1}, {k2}, false},
      {"self on one side only", {s1, k1}, {k1}, false},
      {"koppeling on one side only", {k1}, {}, false},
      {"no links", {}, {}, false},
  };
  for (const auto& c : cases) {
    LinkedThing a = with(c.a);
    ShownThing b = with<ShownThing>(c.b);  // the record types themselves are not compared
    EXPECT_EQ(a.equals(b), c.equal) << c.name;
    // Equality is checked in both directions, since the two sides are of different types and each
    // could have its own answer.
    EXPECT_EQ(b.equals(a), c.equal) << c.name;
    if (c.equal) {
      // Equal records must share a hash. As {s1, k1} equals {s1}, the hash of a record with a self
      // link cannot depend on its koppeling link.
      EXPECT_EQ(a.hashCode(), b.hashCode()) << c.name;
    }
  }
  // Without links, identity is what remains: the record equals itself, although two separate
  // link-less records are unequal in the table above. Its hash is 0.
  LinkedThing lonely;
  EXPECT_TRUE(lonely.equals(lonely));
  EXPECT_EQ(lonely.hashCode(), 0u);
  EXPECT_FALSE(lonely.equals(Link{}));
}

TEST(Linkable, TextForm) {
  // With neither a self nor a koppeling link, the part after the @ is the word null.
  EXPECT_EQ(LinkedThing{}.toString(), "LinkedThing@null");
  auto shown = with<ShownThing>({link(7, "koppeling", "https://h/k")});
  shown.setName("Vault");
  EXPECT_EQ(shown.toString(), R"(ShownThing(Vault)@<link rel="koppeling" id="7" href="https://h/k" />)");
  // The self link is appended behind the koppeling link yet replaces it in the text, so the choice
  // follows the relation and not the place in the list.
  shown.setLink(link(8, "self", "https://h/8"));
  EXPECT_EQ(shown.toString(), R"(ShownThing(Vault)@<link rel="self" id="8" href="https://h/8" />)");
}

Ref<Permission> permission(const char* type, const char* full, std::vector<PermittedOperation> ops,
                           std::vector<std::string> instances) {
  // The parts are not checked against each other: full is free text here and may disagree with
  // type, operations and instances. Inserting through getOperations() relies on a new Permission
  // already holding an empty set.
  auto p = std::make_shared<Permission>();
  p->setType(type);
  p->setFull(full);
  for (auto op : ops) p->getOperations()->insert(op);
  p->setInstances(std::move(instances));
  return p;
}

TEST(Linkable, IsAllowedLooksAtEveryPermission) {
  LinkedThing t;
  // A new record has an empty permission list, not an absent one, so asking gives false and the
  // push_back calls below have a list to work on.
  EXPECT_FALSE(t.isAllowed(PermittedOperation::READ));
  t.getPermissions()->push_back(
      permission("ftest.LinkedThing", "ftest.LinkedThing:READ:", {PermittedOperation::READ}, {}));
  // This entry names another type, yet its DELETE counts for t below: isAllowed() looks at the
  // operations of the entries and does not compare their type with the record's.
  t.getPermissions()->push_back(
      permission("ftest.ShownThing", "ftest.ShownThing:DELETE:", {PermittedOperation::DELETE}, {}));
  EXPECT_TRUE(t.isAllowed(PermittedOperation::READ));
  EXPECT_TRUE(t.isAllowed(PermittedOperation::DELETE));
  EXPECT_FALSE(t.isAllowed(PermittedOperation::UPDATE));
}

TEST(Linkable, AddPermissionMergesIntoTheFirstEntryThatTakesItOrAppends) {
  LinkedThing t;
  // The look-up is passed along because merging rewrites the full text of an entry, which means
  // parsing it and resolving its entity name.
  const auto& registry = norix::spi::ServiceContractResolver::entityResolver();
  t.addPermission(permission("ftest.LinkedThing", "ftest.LinkedThing:READ:x(1)", {PermittedOperation::READ}, {"x(1)"}),
                  registry);
  t.addPermission(permission("ftest.LinkedThing", "ftest.LinkedThing:READ:x(2)", {PermittedOperation::READ}, {"x(2)"}),
                  registry);
  // Trace: x(1) is appended to the empty list, x(2) has other instances and is appended as well,
  // and this one matches the first entry again. Two entries remain, the first with READ,UPDATE and
  // the second untouched.
  t.addPermission(
      permission("ftest.LinkedThing", "ftest.LinkedThing:UPDATE:x(1)", {PermittedOperation::UPDATE}, {"x(1)"}),
      registry);
  ASSERT_EQ(t.getPermissions()->size(), 2u);
  EXPECT_EQ(t.getPermissions()->at(0)->getFull(), "ftest.LinkedThing:READ,UPDATE:x(1)");
  EXPECT_EQ(t.getPermissions()->at(1)->getFull(), "ftest.LinkedThing:READ:x(2)");
}

TEST(Linkable, AdditionalObjectsAreFoundByTheKeysName) {
  LinkedThing t;
  EXPECT_EQ(t.getAdditionalObjects(AdditionalObjectKeys::SECRET), nullptr);
  EXPECT_FALSE(t.getAdditionalObjects(AdditionalObjectKeys::AUDIT));
  t.getAdditionalObjects()->put("audit", AnyValue(Json::parse(R"({"by":"x"})")));
  // The key is built on the spot and still finds the value, because its name "audit" is what is
  // looked up, not the key object.
  auto audit = t.getAdditionalObjects(norix::restcontract::AdditionalObjectKey<AnyValue>("audit"));
  ASSERT_TRUE(audit);
  EXPECT_EQ(audit->json()["by"], "x");
  auto inner = std::make_shared<LinkedThing>();
  t.getAdditionalObjects()->put("vaultholder", AnyValue(Ref<Record>(inner)));
  // The value went in as a Ref<Record> and comes out as a reference to LinkedThing. Comparing with
  // inner shows that it is the same object and not a copy.
  EXPECT_EQ(t.getAdditionalObjects(norix::restcontract::AdditionalObjectKey<LinkedThing>("vaultholder")), inner);
  // A value of another type than the key's is absent for that key.
  EXPECT_EQ(t.getAdditionalObjects(norix::restcontract::AdditionalObjectKey<ShownThing>("vaultholder")), nullptr);
}

}  // namespace
}  // namespace orvane::servicecontract::model::ftest
