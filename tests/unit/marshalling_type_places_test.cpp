// Where "$type" is written and honoured: every kind of place a record can stand in, as golden texts.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "norix/marshalling/ObjectMapper.h"
#include "norix/marshalling/RecordCodecs.h"
#include "norix/restcontract/LinkableWrapper.h"
#include "norix/restcontract/NonLinkableWrapper.h"
#include "norix/restcontract/model/auth/Permission.h"
#include "norix/restcontract/model/auth/UserSession.h"

namespace orvane::servicecontract::model::ftest {
namespace {

using namespace orvane::norix::marshalling;
using orvane::norix::restcontract::ILinkable;
using orvane::norix::restcontract::Link;
using orvane::norix::restcontract::Linkable;
using orvane::norix::restcontract::LinkableWrapper;
using orvane::norix::restcontract::NonLinkable;
using orvane::norix::restcontract::NonLinkableWrapper;
using orvane::norix::restcontract::model::auth::Permission;
using orvane::norix::restcontract::model::auth::UserSession;

// Fixes, as exact JSON, where "$type" is written and where it is required or refused on reading.
// Holder has a field for each kind of place: a single record, a list, a set, a map, an interface,
// a library record and a link. The main test fills a Holder, compares its text with a golden one,
// reads that text back and writes it once more. The failure suite then breaks one rule at a time,
// and the envelope tests show that a wrapper carries no "$type" although its items do.
#define ORVANE_FIELDS_PlaceNote(F) F(get, Text, text, ORVANE_ABSENT, Text)
class PlaceNote : public NonLinkable {
  ORVANE_RECORD(PlaceNote, NonLinkable, "ftest.PlaceNote", ORVANE_FIELDS_PlaceNote)
};
ORVANE_DEFINE_RECORD(PlaceNote, ORVANE_FIELDS_PlaceNote)

#define ORVANE_FIELDS_SpecialPlaceNote(F) F(get, Extra, extra, ORVANE_ABSENT, Text)
class SpecialPlaceNote : public PlaceNote {
  // Adds a member to PlaceNote so that a place declared as PlaceNote can hold something more
  // specific.
  ORVANE_RECORD(SpecialPlaceNote, PlaceNote, "ftest.SpecialPlaceNote", ORVANE_FIELDS_SpecialPlaceNote)
};
ORVANE_DEFINE_RECORD(SpecialPlaceNote, ORVANE_FIELDS_SpecialPlaceNote)

#define ORVANE_FIELDS_Holder(F)                                           \
  F(get, Note, note, ORVANE_ABSENT, Ref<PlaceNote>)                       \
  F(get, Notes, notes, ORVANE_ABSENT, List<Ref<PlaceNote>>)               \
  F(get, NoteSet, noteSet, ORVANE_ABSENT, Set<Ref<PlaceNote>>)            \
  F(get, ByName, byName, ORVANE_ABSENT, Map<std::string, Ref<PlaceNote>>) \
  F(get, Partner, partner, ORVANE_ABSENT, Ref<ILinkable>)                 \
  F(get, Session, session, ORVANE_ABSENT, Ref<UserSession>)               \
  F(get, Home, home, ORVANE_ABSENT, Opt<Link>)

class Holder : public Linkable {
  // All of Holder's own fields start absent, so in the golden texts each of them appears only
  // where a test has set it.
  ORVANE_RECORD(Holder, Linkable, "ftest.Holder", ORVANE_FIELDS_Holder)
};
ORVANE_DEFINE_RECORD(Holder, ORVANE_FIELDS_Holder)

Ref<PlaceNote> note(const char* text) {
  // Makes a new object on each call, so notes with the same text are still separate objects.
  auto n = std::make_shared<PlaceNote>();
  n->setText(text);
  return n;
}

TEST(TypePlaces, DefaultsOnlyRecordAtTopLevel) {
  // The three members of the base are written even when empty; only Holder's own unset fields are
  // missing.
  EXPECT_EQ(ObjectMapper::writeValueAsString(Holder{}),
            R"({"$type":"ftest.Holder","links":[],"permissions":[],"additionalObjects":{}})");
}

// One golden text with a record in every kind of place: typed places carry "$type", the library's records,
// links and permissions do not, and absent elements of lists and sets are gone.
const char* kPopulated =
    R"({"$type":"ftest.Holder","links":[{"id":4,"rel":"self","href":"https://h/x/4"}],)"
    R"("permissions":[{"full":"ftest.Holder:READ:","type":"ftest.Holder","operations":["READ"],"instances":[]}],)"
    R"("additionalObjects":{"n":{"$type":"ftest.PlaceNote","text":"a"},"t":"plain","o":{"k":[1,2]},"z":null},)"
    R"("note":{"$type":"ftest.SpecialPlaceNote","text":"s","extra":"e"},)"
    R"("notes":[{"$type":"ftest.PlaceNote","text":"a"},{"$type":"ftest.PlaceNote","text":"b"}],)"
    R"("noteSet":[],)"
    R"("byName":{"x":{"$type":"ftest.PlaceNote","text":"a"},"y":null},)"
    R"("partner":{"$type":"ftest.Holder","links":[],"permissions":[],"additionalObjects":{}},)"
    R"("session":{"allowedScopes":["profile"]},)"
    R"("home":{"rel":"home","href":"https://h/"}})";

TEST(TypePlaces, PopulatedRecordWritesGoldenTextAndReadsBackToIt) {
  Holder h;
  h.setLink(Link::self(4, Uri::parse("https://h/x/4")));
  auto permission = std::make_shared<Permission>();
  permission->setFull("ftest.Holder:READ:");
  permission->setType("ftest.Holder");
  // The set is filled without being assigned first, so a new Permission must already hold an empty
  // one; the untouched instances appear as [] in the golden text for the same reason.
  permission->getOperations()->insert(norix::restcontract::model::auth::PermittedOperation::READ);
  h.getPermissions()->push_back(permission);
  // The three kinds of additional object: a record, which is written with its "$type", plain JSON,
  // which is written unchanged, and an empty AnyValue, which becomes null.
  h.getAdditionalObjects()->put("n", AnyValue(Ref<Record>(note("a"))));
  h.getAdditionalObjects()->put("t", AnyValue(Json("plain")));
  h.getAdditionalObjects()->put("o", AnyValue(Json::parse(R"({"k":[1,2]})")));
  h.getAdditionalObjects()->put("z", AnyValue());
  auto special = std::make_shared<SpecialPlaceNote>();
  special->setText("s");
  special->setExtra("e");
  // The field is declared as PlaceNote, but the text must carry the id of the real class and its
  // extra member.
  h.setNote(special);
  h.setNotes(std::vector<Ref<PlaceNote>>{note("a"), nullptr, note("b")});
  // The only element is null and is dropped, yet the field counts as set, so the text has
  // "noteSet":[] and does not leave the member out.
  h.setNoteSet(OrderedSet<Ref<PlaceNote>>{nullptr});
  // Unlike list and set elements, a null map value is kept, and y is written as null.
  h.setByName(OrderedMap<std::string, Ref<PlaceNote>>{{"x", note("a")}, {"y", nullptr}});
  h.setPartner(std::make_shared<Holder>());
  auto session = std::make_shared<UserSession>();
  session->getAllowedScopes()->push_back("profile");
  h.setSession(session);
  // No id is set on this link, so its text starts with rel, while the self link above writes its
  // id 4.
  Link home;
  home.setRel("home");
  home.setHref(Uri::parse("https://h/"));
  h.setHome(home);
  EXPECT_EQ(ObjectMapper::writeValueAsString(h), kPopulated);

  // The declared type is only Linkable, so it is "$type" that makes the reader build a Holder.
  auto back = ObjectMapper::readValue<Ref<Linkable>>(kPopulated);
  auto holder = std::dynamic_pointer_cast<Holder>(back);
  ASSERT_TRUE(holder);
  EXPECT_TRUE(std::dynamic_pointer_cast<SpecialPlaceNote>(holder->getNote()));
  EXPECT_TRUE(holder->getAdditionalObjects()->get("n")->isRecord());
  // An object without "$type" stays plain JSON, even though it stands in the same map as a record.
  EXPECT_FALSE(holder->getAdditionalObjects()->get("o")->isRecord());
  // h was given null elements that the text does not contain, and the two must still be equal.
  EXPECT_TRUE(holder->equals(h));
  // The text must survive a full read and write unchanged, including the order of members and map
  // entries.
  EXPECT_EQ(ObjectMapper::writeValueAsString(*holder), kPopulated);
}

TEST(TypePlaces, ObjectWithoutTypeInAConcretePlaceIsReadAsTheDeclaredType) {
  // Neither the top level nor the notes have a "$type". That is allowed here because Holder and
  // PlaceNote are concrete, so the declared type is enough to build them.
  auto h = ObjectMapper::readValue<Ref<Holder>>(R"({"note":{"text":"a"},"notes":[{"text":"b"}]})");
  // simpleName is the bare class name, not the id "ftest.PlaceNote" used in the JSON.
  EXPECT_EQ(h->getNote()->typeInfo().simpleName, "PlaceNote");
  EXPECT_EQ(h->getNotes()->at(0)->getText(), "b");
}

TEST(TypePlaces, EnvelopesCarryNoTypeButTheirItemsDo) {
  auto first = std::make_shared<Holder>();
  first->setLink(Link::self(1, Uri::parse("https://h/1")));
  // Two items go in, but the null one is dropped, so the golden text has a single item.
  LinkableWrapper<Holder> wrapper(std::vector<Ref<Holder>>{first, nullptr});
  const char* golden = R"({"items":[{"$type":"ftest.Holder","links":[{"id":1,"rel":"self","href":"https://h/1"}],)"
                       R"("permissions":[],"additionalObjects":{}}]})";
  EXPECT_EQ(ObjectMapper::writeValueAsString(wrapper), golden);
  // The envelope is found by the type asked for, and each item by its own "$type".
  auto back = ObjectMapper::readValue<Ref<LinkableWrapper<Holder>>>(golden);
  EXPECT_TRUE(back->getItems()->at(0)->equals(*first));

  // A single record is enough to build this wrapper; it is still written as an array, with one
  // element.
  NonLinkableWrapper<PlaceNote> plain(note("p"));
  EXPECT_EQ(ObjectMapper::writeValueAsString(plain),
            R"({"nonLinkableItems":[{"$type":"ftest.PlaceNote","text":"p"}]})");
  // An item without "$type" is read as the envelope's item type.
  auto read = ObjectMapper::readValue<NonLinkableWrapper<PlaceNote>>(R"({"nonLinkableItems":[{"text":"q"}]})");
  EXPECT_EQ(read.getFirstAs<PlaceNote>()->getText(), "q");
}

// One text that must be refused. The name ends up in the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct PlaceFailure {
  const char* name;
  const char* json;
};
// Lets GoogleTest show the case by its name when it fails.
void PrintTo(const PlaceFailure& c, std::ostream* os) { *os << c.name; }

class TypePlaceFailures : public ::testing::TestWithParam<PlaceFailure> {};

TEST_P(TypePlaceFailures, FailTheRead) {
  // Reading as Linkable makes "$type" compulsory at the top. The cases about inner places
  // therefore start with ftest.Holder, or they would fail before reaching the place they are meant
  // to test.
  EXPECT_THROW(ObjectMapper::readValue<Ref<Linkable>>(GetParam().json), norix::commons::JsonReadException);
}

// The cases fall into groups. An id must be known, and its class must fit the declared place:
// ftest.Holder exists but is no PlaceNote. An interface place needs a "$type". Library records,
// permissions and links refuse one, even with a name of their own. In additionalObjects an object
// without "$type" would be plain JSON, but once it has one, the id must name a known type that can
// be built.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypePlaceFailures,
    ::testing::Values(
        PlaceFailure{"top_level_without_type", R"({"links":[]})"},
        PlaceFailure{"top_level_plain_record_type", R"({"$type":"ftest.PlaceNote"})"},
        PlaceFailure{"type_not_text", R"({"$type":7})"},
        PlaceFailure{"unknown_area_and_name", R"({"$type":"ftest.Nothing"})"},
        PlaceFailure{"fully_qualified_names_are_not_looked_up",
                     R"({"$type":"orvane::servicecontract::model::ftest::Holder"})"},
        PlaceFailure{"member_type_outside_declared", R"({"$type":"ftest.Holder","note":{"$type":"ftest.Holder"}})"},
        PlaceFailure{"interface_place_without_type", R"({"$type":"ftest.Holder","partner":{"links":[]}})"},
        PlaceFailure{"interface_place_plain_record",
                     R"({"$type":"ftest.Holder","partner":{"$type":"ftest.PlaceNote"}})"},
        PlaceFailure{"list_element_text", R"({"$type":"ftest.Holder","notes":["a"]})"},
        PlaceFailure{"map_value_wrong_type", R"({"$type":"ftest.Holder","byName":{"x":{"$type":"ftest.Holder"}}})"},
        PlaceFailure{"library_record_with_type", R"({"$type":"ftest.Holder","session":{"$type":"auth.UserSession"}})"},
        PlaceFailure{"permission_with_type", R"({"$type":"ftest.Holder","permissions":[{"$type":"auth.Permission"}]})"},
        PlaceFailure{"link_with_type", R"({"$type":"ftest.Holder","home":{"$type":"Link"}})"},
        PlaceFailure{"link_extra_member", R"({"$type":"ftest.Holder","links":[{"rel":"self","title":"x"}]})"},
        PlaceFailure{"additional_object_unknown_type",
                     R"({"$type":"ftest.Holder","additionalObjects":{"a":{"$type":"x.Y"}}})"},
        PlaceFailure{"additional_object_abstract_type",
                     R"({"$type":"ftest.Holder","additionalObjects":{"a":{"$type":"Linkable"}}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypePlaces, EnvelopeWithTypeMemberFailsLikeAnyUnknownMember) {
  // The items list is empty and valid, so the "$type" member is the only thing left to cause the
  // failure.
  EXPECT_THROW(ObjectMapper::readValue<Ref<LinkableWrapper<Holder>>>(R"({"$type":"x","items":[]})"),
               norix::commons::JsonReadException);
}

}  // namespace
}  // namespace orvane::servicecontract::model::ftest
