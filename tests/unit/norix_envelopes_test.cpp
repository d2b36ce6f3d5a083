// List envelopes and the error report.
#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "norix/marshalling/RecordCodecs.h"
#include "norix/restcontract/ErrorReport.h"
#include "norix/restcontract/LinkableWrapper.h"
#include "norix/restcontract/NonLinkableWrapper.h"

namespace orvane::servicecontract::model::ftest {
namespace {

using namespace orvane::norix::marshalling;
using orvane::norix::restcontract::ErrorReport;
using orvane::norix::restcontract::Linkable;
using orvane::norix::restcontract::LinkableWrapper;
using orvane::norix::restcontract::NonLinkable;
using orvane::norix::restcontract::NonLinkableWrapper;

// Exercises the list envelopes and ErrorReport through ObjectMapper, both writing and reading.
// Three records without fields serve as items: two linkable ones, so that a list can mix types and
// a cast can fail, and one non-linkable for the other envelope. The ids given to the record macros
// are the "$type" values seen in the JSON; the envelopes themselves carry none. The report tests
// cover its defaults, error names read as text and the handling of parameters.
class EnvelopeItem : public Linkable {
  ORVANE_RECORD(EnvelopeItem, Linkable, "ftest.EnvelopeItem", ORVANE_NO_FIELDS)
};
ORVANE_DEFINE_RECORD(EnvelopeItem, ORVANE_NO_FIELDS)
class OtherEnvelopeItem : public Linkable {
  ORVANE_RECORD(OtherEnvelopeItem, Linkable, "ftest.OtherEnvelopeItem", ORVANE_NO_FIELDS)
};
ORVANE_DEFINE_RECORD(OtherEnvelopeItem, ORVANE_NO_FIELDS)
class PlainItem : public NonLinkable {
  ORVANE_RECORD(PlainItem, NonLinkable, "ftest.PlainItem", ORVANE_NO_FIELDS)
};
ORVANE_DEFINE_RECORD(PlainItem, ORVANE_NO_FIELDS)

TEST(LinkableWrapper, ConstructorsAndAdd) {
  // A new envelope writes an empty list; "items" is not left out.
  EXPECT_EQ(ObjectMapper::writeValueAsString(LinkableWrapper<Linkable>{}), R"({"items":[]})");
  auto item = std::make_shared<EnvelopeItem>();
  LinkableWrapper<Linkable> one(item);
  one.add(std::make_shared<OtherEnvelopeItem>());
  ASSERT_EQ(one.getItems()->size(), 2u);
  EXPECT_EQ(one.getWrapped(), one.getItems());
  // Items appear in the order they were added, each under its own type id although the list is
  // declared for Linkable.
  EXPECT_EQ(ObjectMapper::writeValueAsString(one),
            R"({"items":[{"$type":"ftest.EnvelopeItem","links":[],"permissions":[],"additionalObjects":{}},)"
            R"({"$type":"ftest.OtherEnvelopeItem","links":[],"permissions":[],"additionalObjects":{}}]})");
}

// Asking for the first item has three outcomes: the item when its type fits, ClassCastException
// when it does not, and IndexOutOfBoundsException when the list is empty. Both envelope kinds are
// checked for the empty case.
TEST(LinkableWrapper, GetFirstAs) {
  LinkableWrapper<Linkable> wrapper(std::vector<Ref<Linkable>>{std::make_shared<EnvelopeItem>()});
  EXPECT_TRUE(wrapper.getFirstAs<EnvelopeItem>());
  EXPECT_THROW(wrapper.getFirstAs<OtherEnvelopeItem>(), norix::commons::ClassCastException);
  EXPECT_THROW(LinkableWrapper<Linkable>{}.getFirstAs<EnvelopeItem>(), norix::commons::IndexOutOfBoundsException);
  NonLinkableWrapper<PlainItem> plain;
  EXPECT_THROW(plain.getFirstAs<PlainItem>(), norix::commons::IndexOutOfBoundsException);
  plain.add(std::make_shared<PlainItem>());
  EXPECT_TRUE(plain.getFirstAs<PlainItem>());
}

TEST(LinkableWrapper, ReadingKeepsTheConstructorsListWhenItemsAreMissing) {
  auto empty = ObjectMapper::readValue<Ref<LinkableWrapper<Linkable>>>(R"({"items":[]})");
  ASSERT_TRUE(empty->getItems());
  EXPECT_TRUE(empty->getItems()->empty());
  // With no "items" member the list made on construction stays in place, so callers get a list and
  // not an absent value.
  auto none = ObjectMapper::readValue<Ref<LinkableWrapper<Linkable>>>("{}");
  ASSERT_TRUE(none->getItems());
  // The ids stand in the opposite order to the earlier test, and each one selects the class of its
  // own item.
  auto items = ObjectMapper::readValue<LinkableWrapper<Linkable>>(
      R"({"items":[{"$type":"ftest.OtherEnvelopeItem"},{"$type":"ftest.EnvelopeItem"}]})");
  EXPECT_TRUE(std::dynamic_pointer_cast<OtherEnvelopeItem>(items.getItems()->at(0)));
  EXPECT_TRUE(std::dynamic_pointer_cast<EnvelopeItem>(items.getItems()->at(1)));
  // The item type of the envelope is abstract: an item without "$type" cannot be read.
  EXPECT_THROW(ObjectMapper::readValue<LinkableWrapper<Linkable>>(R"({"items":[{}]})"),
               norix::commons::JsonReadException);
}

TEST(ErrorReport, NewReportWritesCodeAndParametersOnly) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(ErrorReport{}), R"({"code":0,"applicationErrorParameters":{}})");
}

// "applicationError" is plain text: a name that neither enumeration knows still arrives intact.
TEST(ErrorReport, UnknownApplicationErrorIsReadAsText) {
  auto report = ObjectMapper::readValue<Ref<ErrorReport>>(R"({"code":409,"applicationError":"SOMETHING_NEWER"})");
  EXPECT_EQ(report->getApplicationError(), "SOMETHING_NEWER");
}

TEST(ErrorReport, WithErrorParameterChainsAndKeepsInsertionOrder) {
  // An explicit null clears the map that a new report starts with, so the first withErrorParameter
  // call below has to create it.
  auto report = ObjectMapper::readValue<Ref<ErrorReport>>(R"({"applicationErrorParameters":null})");
  EXPECT_FALSE(report->getApplicationErrorParameters());
  // Repeating a key replaces its value but keeps its place: z=1, a=2, z=3 is written as z=3, then
  // a=2.
  report->withErrorParameter("z", "1").withErrorParameter("a", "2").withErrorParameter("z", "3");
  EXPECT_EQ(ObjectMapper::writeValueAsString(*report), R"({"code":0,"applicationErrorParameters":{"z":"3","a":"2"}})");
}

}  // namespace
}  // namespace orvane::servicecontract::model::ftest
