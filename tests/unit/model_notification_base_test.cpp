// Notifications: mail keys, equality and hash, and the list envelope.
#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/group/Group.h"
#include "servicecontract/model/notification/GroupAuditRequiredNotification.h"
#include "servicecontract/model/notification/InvalidSignaturesDetectedNotification.h"
#include "servicecontract/model/notification/Notifications.h"
#include "servicecontract/model/notification/UpdateAvailableNotification.h"
#include "servicecontract/model/notification/VaultRecordExpiredNotification.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model;
using namespace orvane::servicecontract::model::notification;
using orvane::norix::marshalling::parseDate;

// Mail keys begin with this prefix and the name of the notification type, so renaming a type
// changes its keys.
const std::string kPackage = "servicecontract.model.notification.";

// Both parts are optional because equality depends on them: without an id the group has no self
// link, and with a null name it has no display text either.
Ref<group::Group> group(std::optional<std::int64_t> selfId, const char* name) {
  auto g = std::make_shared<group::Group>();
  if (selfId) g->setLink(selfLink(*selfId, "group/" + std::to_string(*selfId)));
  if (name) g->setName(name);
  return g;
}

// Accepts a null subject too, which the equality tests use for notifications that are about
// nothing.
Ref<GroupAuditRequiredNotification> auditAbout(Ref<group::Group> subject) {
  auto n = std::make_shared<GroupAuditRequiredNotification>();
  n->setGroup(std::move(subject));
  return n;
}

TEST(NotificationJson, DefaultsOnlyGoldenWrites) {
  EXPECT_EQ(write(Notifications{}), R"({"$type":"notification.Notifications","items":[]})");
  EXPECT_EQ(write(InvalidSignaturesDetectedNotification{}),
            R"({"$type":"notification.InvalidSignaturesDetectedNotification"})");
}

// Two different kinds go into one list and must come back in the same order as their own types,
// which works through the "$type" of each item.
TEST(NotificationJson, EnvelopeReadsItsItemsAsTheirOwnKinds) {
  auto update = std::make_shared<UpdateAvailableNotification>(parseDate("2024-03-02"));
  update->setInPlainText("An update is available");
  Notifications envelope(std::vector<Ref<Notification>>{update, auditAbout(group(7, "Ops"))});
  auto back = readAs<Notifications, NonLinkable>(write(envelope));
  // The whole chain is asserted in one go, because front() and back() below need a list that is
  // present and filled.
  ASSERT_TRUE(back && back->getItems() && back->getItems()->size() == 2);
  EXPECT_TRUE(std::dynamic_pointer_cast<UpdateAvailableNotification>(back->getItems()->front()));
  EXPECT_TRUE(std::dynamic_pointer_cast<GroupAuditRequiredNotification>(back->getItems()->back()));
  EXPECT_FALSE(Notifications(std::nullopt).getItems());
}

// After the type name come the hrefs of all the subject's links in order, here the self link of
// group 7 and then the "koppeling" link. No subject adds the word "null", whereas a subject
// without links adds nothing, so the two cases give different keys.
TEST(NotificationMailKey, BaseKeyIsTypeNameAndSubjectHrefs) {
  EXPECT_EQ(InvalidSignaturesDetectedNotification{}.mailKey(),
            kPackage + "InvalidSignaturesDetectedNotification" + "null");
  auto subject = group(7, "Ops");
  subject->setLink(orvane::norix::restcontract::Link::build(8, "koppeling", Uri::parse("https://h/k8")));
  EXPECT_EQ(auditAbout(subject)->mailKey(), kPackage + "GroupAuditRequiredNotification" +
                                                "https://orvane.example/orvane/rest/v1/group/7" + "https://h/k8");
  EXPECT_EQ(auditAbout(group(std::nullopt, "Ops"))->mailKey(), kPackage + "GroupAuditRequiredNotification");
}

// The parts are simply strung together: "a|b" loses its bar and becomes "ab", the null pointer and
// the empty optional each give "null", then follow 42, the ISO date and the status name. No parts
// at all give an empty key.
TEST(NotificationMailKey, PartsAreJoinedWithoutSeparatorsAndLoseEveryBar) {
  EXPECT_EQ(Notification::generateMailKey(std::string("a|b"), nullptr, std::optional<std::string>(), 42,
                                          parseDate("2024-03-02"), audit::AuditRequiredStatus::PENDING),
            "abnullnull422024-03-02PENDING");
  EXPECT_EQ(Notification::generateMailKey(), "");
  EXPECT_EQ(Notification::generateMailKey(Ref<group::Group>()), "null");
}

// With self links on both sides the link decides, and name and due date do not count. A link on
// one side only makes the two unequal whichever side is asked, and a notification never equals the
// group it is about.
TEST(NotificationEquality, SameKindAndSameSubject) {
  auto a = auditAbout(group(7, "Ops"));
  auto b = auditAbout(group(7, "Other name"));
  b->setDueDate(orvane::norix::marshalling::parseInstant("2026-01-01T00:00:00Z"));
  EXPECT_TRUE(a->equals(*b));
  EXPECT_EQ(a->hashCode(), b->hashCode());
  EXPECT_FALSE(a->equals(*auditAbout(group(8, "Ops"))));
  EXPECT_FALSE(a->equals(*auditAbout(group(std::nullopt, "Ops"))));
  EXPECT_FALSE(auditAbout(group(std::nullopt, "Ops"))->equals(*a));
  // The argument is a group and not a notification, so equals has to check the kind of its
  // argument before it compares subjects.
  EXPECT_FALSE(a->equals(*group(7, "Ops")));
}

TEST(NotificationEquality, DifferentKindsAboutTheSameSubjectDiffer) {
  auto record = std::make_shared<vault::VaultRecord>();
  record->setLink(selfLink(7, "group/7"));
  VaultRecordExpiredNotification expired;
  expired.setRecord(record);
  auto audit = auditAbout(group(7, "Ops"));
  // Establishes the premise: the vault record and the group share a self link and count as equal.
  // The inequality below can then come only from the notification kinds.
  ASSERT_TRUE(record->equals(*audit->getGroup()));
  EXPECT_FALSE(expired.equals(*audit));
  EXPECT_FALSE(audit->equals(expired));
}

TEST(NotificationEquality, WithoutSelfLinksTheDisplayTextsDecide) {
  auto a = auditAbout(group(std::nullopt, "Ops"));
  auto b = auditAbout(group(std::nullopt, "Ops"));
  // Different "koppeling" links do not count once the display texts decide, and the hash agrees.
  a->getGroup()->setLink(orvane::norix::restcontract::Link::build(1, "koppeling", Uri::parse("https://h/1")));
  // Both groups now carry a link, but not a self link, so the comparison still falls back to the
  // names.
  b->getGroup()->setLink(orvane::norix::restcontract::Link::build(2, "koppeling", Uri::parse("https://h/2")));
  EXPECT_TRUE(a->equals(*b));
  EXPECT_EQ(a->hashCode(), b->hashCode());
  EXPECT_FALSE(a->equals(*auditAbout(group(std::nullopt, "Dev"))));
  // A missing name differs from "Ops" but equals another missing name. The same holds one level up
  // for a missing subject.
  EXPECT_FALSE(a->equals(*auditAbout(group(std::nullopt, nullptr))));
  EXPECT_TRUE(auditAbout(group(std::nullopt, nullptr))->equals(*auditAbout(group(std::nullopt, nullptr))));
  EXPECT_TRUE(auditAbout(nullptr)->equals(*auditAbout(nullptr)));
  EXPECT_FALSE(auditAbout(nullptr)->equals(*a));
}

// The hash starts at 0 and does h * 31 + unit for each UTF-16 unit: "ab" gives 97 * 31 + 98 =
// 3105. The input is UTF-8, so it has to be decoded first: the two bytes of U+00E9 count once as
// 233, while U+1F600 counts as two surrogates.
TEST(NotificationHash, TextHashCountsUtf16Units) {
  EXPECT_EQ(textHash(""), 0);
  EXPECT_EQ(textHash("a"), 97);
  EXPECT_EQ(textHash("ab"), 97 * 31 + 98);
  EXPECT_EQ(textHash("\xC3\xA9"), 0xE9);                          // one unit
  EXPECT_EQ(textHash("\xF0\x9F\x98\x80"), 0xD83D * 31 + 0xDE00);  // a surrogate pair
  // The literal is split because a hex escape takes in all hex digits that follow, and 'A' is one.
  // The broken lead byte counts as a unit with its own value and the next character is kept: 195 *
  // 31 + 65 = 6110.
  EXPECT_EQ(textHash("\xC3"
                     "A"),
            0xC3 * 31 + 'A');  // a lead byte without its continuation
}

}  // namespace
