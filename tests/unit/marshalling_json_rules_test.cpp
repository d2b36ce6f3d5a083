// The contract's JSON rules, shown on small record types declared here and on the base records.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "norix/marshalling/ObjectMapper.h"
#include "norix/marshalling/RecordCodecs.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::testing {

using namespace orvane::norix::marshalling;
using orvane::norix::restcontract::Linkable;
using orvane::norix::restcontract::NonLinkable;

// Pins the JSON that ObjectMapper writes for small records and the inputs it must refuse. Each
// record is declared from a field-list macro that goes once to ORVANE_RECORD inside the class and
// once to ORVANE_DEFINE_RECORD after it. The tests write a record to exact text, or read text into
// a Ref of a declared type and cast down to see which class was really built. Expected texts put
// "$type" first, then the members of the base, then a record's own fields in the order of its
// list, so reordering a list changes the output.
#define ORVANE_CONSTANTS_Colour(E) E(RED) E(GREEN)
ORVANE_ENUM(Colour, ORVANE_CONSTANTS_Colour)

#define ORVANE_FIELDS_Note(F) F(get, Text, text, ORVANE_ABSENT, Text)
class Note : public NonLinkable {
  // The quoted name is the id written and matched as "$type"; it is separate from the C++ class
  // name, which error messages use.
  ORVANE_RECORD(Note, NonLinkable, "testing.Note", ORVANE_FIELDS_Note)
};
ORVANE_DEFINE_RECORD(Note, ORVANE_FIELDS_Note)

#define ORVANE_FIELDS_Sample(F)                                              \
  F(get, Name, name, ORVANE_ABSENT, Text)                                    \
  F(is, Active, active, false, bool)                                         \
  F(get, Count, count, 0, std::int32_t)                                      \
  F(get, When, when, ORVANE_ABSENT, Opt<Instant>)                            \
  F(get, Colour, colour, ORVANE_ABSENT, Opt<Colour>)                         \
  F(get, Notes, notes, ORVANE_EMPTY, List<Ref<Note>>)                        \
  F(get, Tags, tags, ORVANE_ABSENT, Set<std::string>)                        \
  F(get, Scores, scores, ORVANE_ABSENT, Map<std::string, Opt<std::int64_t>>) \
  F(get, Span, span, ORVANE_ABSENT, Opt<Duration>)                           \
  F(get, Partner, partner, ORVANE_ABSENT, Ref<Linkable>)

class Sample : public Linkable {
  // The fourth argument of a field decides what an untouched record writes: false, 0 and
  // ORVANE_EMPTY give a member with that value, while ORVANE_ABSENT leaves the member out
  // altogether.
  ORVANE_RECORD(Sample, Linkable, "testing.Sample", ORVANE_FIELDS_Sample)
};
ORVANE_DEFINE_RECORD(Sample, ORVANE_FIELDS_Sample)

#define ORVANE_FIELDS_SpecialSample(F) F(get, Extra, extra, ORVANE_ABSENT, Text)
class SpecialSample : public Sample {
  // Derives from Sample, not straight from Linkable, so a Linkable place can be tested with a type
  // more than one level below it.
  ORVANE_RECORD(SpecialSample, Sample, "testing.SpecialSample", ORVANE_FIELDS_SpecialSample)
};
ORVANE_DEFINE_RECORD(SpecialSample, ORVANE_FIELDS_SpecialSample)

}  // namespace orvane::servicecontract::model::testing

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model::testing;
using orvane::norix::commons::JsonReadException;
using orvane::norix::restcontract::Link;
using orvane::norix::restcontract::Linkable;

TEST(JsonRules, DefaultsOnlyRecordWritesBaseMembersThenPlainValues) {
  Sample s;
  // Of the ten fields only active, count and notes have a starting value, so name, when, tags and
  // the others must not appear, not even as null.
  EXPECT_EQ(ObjectMapper::writeValueAsString(s),
            R"({"$type":"testing.Sample","links":[],"permissions":[],"additionalObjects":{},)"
            R"("active":false,"count":0,"notes":[]})");
}

TEST(JsonRules, AbsentListElementsAreDroppedAndMapNullsKept) {
  Sample s;
  auto note = std::make_shared<Note>();
  note->setText("a");
  // Three elements go in and two come out: the null is dropped, but the repeated pointer is not
  // merged, since a list keeps duplicates.
  s.setNotes(std::vector<Ref<Note>>{note, nullptr, note});
  // A map differs from a list here: the entry for y has no value, yet it is written as null so
  // that the key survives.
  s.setScores(OrderedMap<std::string, Opt<std::int64_t>>{{"x", 1}, {"y", std::nullopt}});
  std::string json = ObjectMapper::writeValueAsString(s);
  EXPECT_NE(json.find(R"("notes":[{"$type":"testing.Note","text":"a"},{"$type":"testing.Note","text":"a"}])"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find(R"("scores":{"x":1,"y":null})"), std::string::npos) << json;
}

TEST(JsonRules, RoundTripKeepsDerivedTypeInBasePlace) {
  auto partner = std::make_shared<SpecialSample>();
  partner->setExtra("x");
  partner->setLink(Link::self(7, Uri::parse("https://h/orvane/rest/v1/sample/7")));
  Sample s;
  s.setName("n");
  s.setActive(true);
  s.setWhen(parseInstant("2026-01-05T09:30:00.250Z"));
  s.setColour(Colour::GREEN);
  s.setSpan(Duration::ofHours(36));
  // The place is declared as Ref<Linkable>, so only "$type" in the text can tell the reader to
  // build a SpecialSample.
  s.setPartner(partner);
  std::string json = ObjectMapper::writeValueAsString(s);
  EXPECT_NE(json.find(R"("when":"2026-01-05T09:30:00.250Z")"), std::string::npos);
  // 36 hours stay PT36H; they are not split into a day and twelve hours.
  EXPECT_NE(json.find(R"("span":"PT36H")"), std::string::npos);
  auto back = ObjectMapper::readValue<Ref<Sample>>(json);
  ASSERT_TRUE(back);
  // The cast gives null if the reader built some other class for the partner, and the assertion
  // stops the test before the pointer is used.
  auto readPartner = std::dynamic_pointer_cast<SpecialSample>(back->getPartner());
  ASSERT_TRUE(readPartner);
  EXPECT_EQ(readPartner->getExtra(), "x");
  EXPECT_TRUE(readPartner->equals(*partner));
  // Writing the record again covers the members not checked one by one, such as colour, span and
  // the partner's link.
  EXPECT_EQ(ObjectMapper::writeValueAsString(*back), json);
}

TEST(JsonRules, TypeMemberMayComeLast) {
  // Linkable itself has no name or count, so the reader must cope with members it can place only
  // after it has met "$type" at the end.
  auto s = ObjectMapper::readValue<Ref<Linkable>>(R"({"name":"n","count":3,"$type":"testing.Sample"})");
  auto sample = std::dynamic_pointer_cast<Sample>(s);
  ASSERT_TRUE(sample);
  EXPECT_EQ(sample->getName(), "n");
  EXPECT_EQ(sample->getCount(), 3);
}

// One refused input. The name becomes part of the test's name, so it has to be unique and made of
// letters, digits and underscores.
struct BadRead {
  const char* name;
  const char* json;
};

// GoogleTest finds this overload by argument type and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const BadRead& c, std::ostream* os) { *os << c.name; }

class JsonReadFailures : public ::testing::TestWithParam<BadRead> {};

TEST_P(JsonReadFailures, FailTheRead) {
  EXPECT_THROW(ObjectMapper::readValue<Ref<Sample>>(GetParam().json), JsonReadException);
}

// Sample is concrete, so a text without "$type" is allowed at the top and each such case fails for
// its own reason. 4294967296 is 2 to the power 32, too large for the int32 count. testing.Note is
// a known id, but Note does not derive from Sample. The partner case fails because Linkable cannot
// be built without a "$type".
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReadFailures,
    ::testing::Values(BadRead{"unknown_member", R"({"$type":"testing.Sample","bogus":1})"},
                      BadRead{"unknown_type_id", R"({"$type":"testing.Nope"})"},
                      BadRead{"type_outside_place", R"({"$type":"testing.Note"})"},
                      BadRead{"wrong_kind_text", R"({"name":5})"}, BadRead{"wrong_kind_list", R"({"notes":{}})"},
                      BadRead{"bad_enum", R"({"colour":"BLUE"})"}, BadRead{"bad_instant", R"({"when":"yesterday"})"},
                      BadRead{"abstract_without_type", R"({"partner":{"links":[]}})"},
                      BadRead{"int_out_of_range", R"({"count":4294967296})"}, BadRead{"malformed", R"({"name":)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonRules, FailureNamesTypeAndMemberButNotTheValue) {
  try {
    ObjectMapper::readValue<Ref<Sample>>(R"({"when":"s3cr3t-value"})");
    // Reached only if the read did not throw; without it a read that succeeds would pass
    // unnoticed.
    FAIL();
  } catch (const JsonReadException& e) {
    std::string msg = e.what();
    EXPECT_NE(msg.find("Sample.when"), std::string::npos) << msg;
    // The message may name the type and member but must not repeat input text, which could be
    // confidential.
    EXPECT_EQ(msg.find("s3cr3t"), std::string::npos) << msg;
  }
}

TEST(JsonRules, AnUnknownMemberIsNamedQuotedSoItsLineFeedsStayInTheLine) {
  try {
    // In this raw string \n is a backslash and an n, which JSON decodes to a real line feed inside
    // the member name. The message must escape it again, or one error would spread over two lines.
    ObjectMapper::readValue<Ref<Sample>>(R"({"bad\nIllegalStateException:forged":1})");
    FAIL();
  } catch (const JsonReadException& e) {
    EXPECT_EQ(std::string(e.what()), R"(unknown member "bad\nIllegalStateException:forged" in Sample)");
  }
}

TEST(JsonRules, AdditionalObjectsKeepPlainJsonAndTypedRecords) {
  // The object under plain has a member no record knows, and it is accepted because without
  // "$type" it is never matched against fields.
  const char* json = R"({"$type":"testing.Sample","additionalObjects":{"plain":{"bogus":1},"text":"hi",)"
                     R"("note":{"$type":"testing.Note","text":"t"}}})";
  auto s = ObjectMapper::readValue<Ref<Sample>>(json);
  auto& extra = *s->getAdditionalObjects();
  EXPECT_FALSE(extra.get("plain")->isRecord());
  EXPECT_EQ(extra.get("text")->json(), "hi");
  ASSERT_TRUE(extra.get("note")->isRecord());
  EXPECT_EQ(s->getAdditionalObjects(orvane::norix::restcontract::AdditionalObjectKey<Note>("note"))->getText(), "t");
  // A typed look-up of a key that is not there gives null and does not throw.
  EXPECT_EQ(s->getAdditionalObjects(orvane::norix::restcontract::AdditionalObjectKey<Note>("secret")), nullptr);
  std::string out = ObjectMapper::writeValueAsString(*s);
  EXPECT_NE(
      out.find(R"("additionalObjects":{"plain":{"bogus":1},"text":"hi","note":{"$type":"testing.Note","text":"t"}})"),
      std::string::npos)
      << out;
}

TEST(JsonRules, PlainRecordsCarryNoTypeAndRefuseOne) {
  Link link = Link::self(1, Uri::parse("https://h/x"));
  EXPECT_EQ(ObjectMapper::writeValueAsString(link), R"({"id":1,"rel":"self","href":"https://h/x"})");
  // Even the record's own name is refused as "$type", since for a plain record it is just one more
  // unknown member.
  EXPECT_THROW(ObjectMapper::readValue<Link>(R"({"$type":"Link","rel":"self"})"), JsonReadException);
}

TEST(JsonRules, PrettyLayout) {
  Sample s;
  auto note = std::make_shared<Note>();
  note->setText("a");
  s.setNotes(std::vector<Ref<Note>>{note, note});
  s.setTags(OrderedSet<std::string>{"x", "y"});
  // The pretty form puts a space on both sides of the colon and inside empty brackets, keeps array
  // elements on the line of their bracket, and indents members by two spaces per object level.
  EXPECT_EQ(ObjectMapper::writeValueAsString(s, true),
            "{\n"
            "  \"$type\" : \"testing.Sample\",\n"
            "  \"links\" : [ ],\n"
            "  \"permissions\" : [ ],\n"
            "  \"additionalObjects\" : { },\n"
            "  \"active\" : false,\n"
            "  \"count\" : 0,\n"
            "  \"notes\" : [ {\n"
            "    \"$type\" : \"testing.Note\",\n"
            "    \"text\" : \"a\"\n"
            "  }, {\n"
            "    \"$type\" : \"testing.Note\",\n"
            "    \"text\" : \"a\"\n"
            "  } ],\n"
            "  \"tags\" : [ \"x\", \"y\" ]\n"
            "}");
}

}  // namespace
