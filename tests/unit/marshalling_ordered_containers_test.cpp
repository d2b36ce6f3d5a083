// The insertion-ordered map and set that records use: against a plain model (a vector searched from end to end)
// through runs of puts, look-ups and erasures that cross the size where look-up turns to a hash, for every kind of
// key the contract has.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "norix/marshalling/Enum.h"
#include "norix/marshalling/OrderedContainers.h"
#include "norix/marshalling/Record.h"
#include "norix/marshalling/ValueTypes.h"

namespace {

using namespace orvane::norix::marshalling;

// Runs the insertion-ordered map and set through seeded random operations and repeats each one on
// a plain vector, so a difference shows up at the step that causes it. keyOf turns a number into a
// key of the type under test, which lets one typed test body serve strings, integers, identifiers,
// enum constants and optional numbers. Fixed sequences of forty entries then check positions after
// overwriting and erasing. The last test fills a set with records to show that their own equals
// and hashCode decide what counts as a duplicate.
#define ORVANE_CONSTANTS_ContainerColor(E) E(RED) E(GREEN) E(BLUE) E(BLACK)
ORVANE_ENUM(ContainerColor, ORVANE_CONSTANTS_ContainerColor)

template <class K>
K keyOf(int n);
template <>
std::string keyOf<std::string>(int n) {
  return "key" + std::to_string(n);
}
template <>
std::int32_t keyOf<std::int32_t>(int n) {
  // The step of 7 keeps keys distinct: 0 gives -100, 14 gives -2 and 15 gives 5.
  return n * 7 - 100;  // negative keys too
}
template <>
Uuid keyOf<Uuid>(int n) {
  // The text form has 36 characters, and the last place is for the terminating zero. The number
  // fills the final twelve digits, padded with zeros.
  char text[37];
  std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", n);
  return Uuid::parse(text);
}
template <>
ContainerColor keyOf<ContainerColor>(int n) {
  // Only four keys exist here, so 1 and 5 are both GREEN. Containers of this type stay at four
  // entries or fewer and mostly see repeats.
  return static_cast<ContainerColor>(n % 4);
}
template <>
std::optional<std::int64_t> keyOf<std::optional<std::int64_t>>(int n) {
  // Multiples of 50 share the absent value, so 0, 50, 100 and 150 are one element in the set test.
  // This makes "no value" an ordinary key that can be inserted, found and erased.
  return n % 50 == 0 ? std::nullopt : std::optional<std::int64_t>(n);
}

template <class K>
class OrderedMapKeys : public ::testing::Test {};
using MapKeyTypes = ::testing::Types<std::string, std::int32_t, Uuid, ContainerColor>;
TYPED_TEST_SUITE(OrderedMapKeys, MapKeyTypes);

TYPED_TEST(OrderedMapKeys, BehavesAsAnOrderedSearchOfItsEntries) {
  using K = TypeParam;
  OrderedMap<K, int> map;
  std::vector<std::pair<K, int>> model;
  // Captures the model by reference, so each call sees its current entries; a missing key gives
  // model.end().
  auto modelFind = [&](const K& k) {
    for (auto it = model.begin(); it != model.end(); ++it)
      if (it->first == k) return it;
    return model.end();
  };
  // The fixed seed and the use of raw generator output with % make a failing step number
  // repeatable.
  std::mt19937 random(7);
  for (int step = 0; step < 4000; ++step) {
    K key = keyOf<K>(static_cast<int>(random() % 300));
    // One draw in eight erases and one adds through operator[]; the other six put, so the map
    // tends to grow between clears.
    switch (random() % 8) {
      case 0: {  // erasing, down through the small sizes as well
        auto it = modelFind(key);
        // The model is searched before either side changes, because erase must report whether the
        // key was there beforehand.
        EXPECT_EQ(map.erase(key), it != model.end());
        if (it != model.end()) model.erase(it);
        break;
      }
      case 1:
        // A new key must start from zero: the model stores step itself for it, so any other
        // starting value would differ.
        map[key] += step;
        if (auto it = modelFind(key); it != model.end())
          it->second += step;
        else
          model.emplace_back(key, step);
        break;
      default:
        map.put(key, step);
        if (auto it = modelFind(key); it != model.end())
          it->second = step;
        else
          model.emplace_back(key, step);
    }
    // Clears after steps 499, 999 and so on up to 3999, so growth from empty is repeated. The last
    // clear also leaves the map empty for the ordered fill after the loop.
    if (step % 500 == 499) map.clear(), model.clear();
    ASSERT_EQ(map.size(), model.size()) << "step " << step;
    K probe = keyOf<K>(static_cast<int>(random() % 300));
    const int* got = map.get(probe);
    auto want = modelFind(probe);
    ASSERT_EQ(got != nullptr, want != model.end()) << "step " << step;
    if (got) {
      ASSERT_EQ(*got, want->second);
    }
  }
  // A large map keeps its order, and a copy looks up as the original.
  for (int i = 0; i < 250; ++i) map.put(keyOf<K>(i), i);
  OrderedMap<K, int> copy = map;
  std::vector<K> order;
  for (const auto& [k, v] : copy) order.push_back(k);
  ASSERT_EQ(order.size(), map.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    ASSERT_TRUE(copy.contains(order[i]));
    // The distance is taken from the copy's own begin, so the look-up has to yield a position in
    // the copy's entries, not in those of the original.
    EXPECT_EQ(copy.find(order[i]) - copy.begin(), static_cast<std::ptrdiff_t>(i));
  }
  EXPECT_TRUE(copy == map);
}

TEST(OrderedMap, APutOfAKnownKeyKeepsItsPlace) {
  OrderedMap<std::string, int> map;
  for (int i = 0; i < 40; ++i) map.put(keyOf<std::string>(i), i);
  map.put("key3", -3);
  map.put("key30", -30);
  EXPECT_EQ(map.size(), 40u);
  // Keys went in as key0, key1 and so on, so index 3 must still hold key3, now with the new value.
  EXPECT_EQ(map.begin()[3], (std::pair<std::string, int>("key3", -3)));
  EXPECT_EQ(map.begin()[30], (std::pair<std::string, int>("key30", -30)));
  // Erasing moves the later entries up; they are still found.
  EXPECT_TRUE(map.erase("key0"));
  // key30 stood at index 30, and one entry before it is gone.
  EXPECT_EQ(map.find("key30") - map.begin(), 29);
  EXPECT_EQ(*map.get("key39"), 39);
  EXPECT_FALSE(map.contains("key0"));
}

template <class T>
class OrderedSetElements : public ::testing::Test {};
using SetElementTypes = ::testing::Types<std::string, ContainerColor, std::optional<std::int64_t>>;
TYPED_TEST_SUITE(OrderedSetElements, SetElementTypes);

TYPED_TEST(OrderedSetElements, DropsDuplicatesAndKeepsInsertionOrder) {
  using T = TypeParam;
  OrderedSet<T> set;
  std::vector<T> model;
  std::mt19937 random(11);
  for (int step = 0; step < 3000; ++step) {
    T value = keyOf<T>(static_cast<int>(random() % 200));
    // Read before the set or the model changes, since the expected result of both erase and insert
    // depends on it.
    bool known = std::find(model.begin(), model.end(), value) != model.end();
    if (random() % 6 == 0) {
      EXPECT_EQ(set.erase(value), known);
      if (known) model.erase(std::find(model.begin(), model.end(), value));
    } else {
      EXPECT_EQ(set.insert(value), !known);
      if (!known) model.push_back(value);
    }
    // Compares the whole sequence, so a wrong order or a kept duplicate fails at once, not only a
    // wrong size.
    ASSERT_EQ(set.items(), model) << "step " << step;
    T probe = keyOf<T>(static_cast<int>(random() % 200));
    ASSERT_EQ(set.contains(probe), std::find(model.begin(), model.end(), probe) != model.end());
  }
}

// Records in a set compare by their own equality, not by address: two equal records are one element.
class Tagged : public Record {
 public:
  explicit Tagged(std::string tag) : tag_(std::move(tag)) {}
  const TypeInfo& typeInfo() const override {
    static const TypeInfo info = [] {
      TypeInfo t;
      t.simpleName = "Tagged";
      return t;
    }();
    return info;
  }
  bool equals(const Record& other) const override {
    // A record of another type gives a null pointer here and so compares as unequal.
    auto* that = dynamic_cast<const Tagged*>(&other);
    return that && that->tag_ == tag_;
  }
  // Hashes the same tag that equals compares. Equal records must have equal hashes, or a look-up
  // by hash would miss them.
  std::size_t hashCode() const override { return std::hash<std::string>{}(tag_); }

 private:
  std::string tag_;
};

TEST(OrderedSet, RecordsCompareByTheirOwnEquality) {
  OrderedSet<std::shared_ptr<Record>> set;
  // The second round makes new objects with the tags of the first, so 80 inserts must leave 40
  // elements.
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 40; ++i) set.insert(std::make_shared<Tagged>("tag" + std::to_string(i)));
  EXPECT_EQ(set.size(), 40u);
  EXPECT_TRUE(set.contains(std::make_shared<Tagged>("tag39")));
  EXPECT_TRUE(set.erase(std::make_shared<Tagged>("tag0")));
  EXPECT_FALSE(set.contains(std::make_shared<Tagged>("tag0")));
  EXPECT_EQ(set.size(), 39u);
}

}  // namespace
