#pragma once
// The insertion-ordered map and set that records use for their members, and the hashed index that finds their
// items once they hold a few: kept apart from the value types, which many units need without them.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvane::norix::marshalling {

// Equality used by the ordered containers: records held through shared_ptr compare by their own equality.
template <class T>
struct ValueEquals {
  bool operator()(const T& a, const T& b) const { return a == b; }
};

// Element and key types that the ordered containers look up through a hash: those whose std::hash agrees with
// their ==. Records held through shared_ptr compare by their own equality, which the pointer's hash does not
// follow, so sets of records stay linear.
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
concept HashedValue = !IsSharedPtr<T>::value && requires(const T& v) {
  { std::hash<T>{}(v) } -> std::convertible_to<std::size_t>;
};

namespace detail {
// Positions 0 .. n-1 of an insertion-ordered sequence, hashed by the key at each position: open addressing with
// linear probing, eight bytes a slot (the position and the high bits of its hash), so the index costs little
// beside the entries it points at.
class PositionIndex {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  PositionIndex() = default;
  PositionIndex(const PositionIndex& other) : slots_(other.slots_ ? std::make_unique<Slots>(*other.slots_) : nullptr) {}
  PositionIndex& operator=(const PositionIndex& other) {
    if (this != &other) slots_ = other.slots_ ? std::make_unique<Slots>(*other.slots_) : nullptr;
    return *this;
  }
  PositionIndex(PositionIndex&&) noexcept = default;
  PositionIndex& operator=(PositionIndex&&) noexcept = default;

  bool empty() const { return !slots_; }
  void clear() { slots_.reset(); }
  // The position whose key `matches`, among those hashed to `hash`, or npos.
  template <class Matches>
  std::size_t find(std::size_t hash, Matches matches) const {
    return slots_ ? probe(mix(hash), matches) : npos;
  }
  // Adds `position`, the one after those indexed; `hashAt(i)` is the hash of position i, for growing.
  template <class HashAt>
  void add(std::size_t hash, std::size_t position, HashAt hashAt) {
    if (!slots_ || (position + 1) * 2 > slots_->size()) rebuild(position, hashAt, position + 1);
    place(hash, position);
  }
  // Indexes positions 0 .. n-1 afresh, with room for `room` positions.
  template <class HashAt>
  void rebuild(std::size_t n, HashAt hashAt, std::size_t room = 0) {
    reset(std::max(n, room));
    placeAll(n, hashAt, [](std::size_t, std::uint64_t) { return false; });
  }
  // Indexes positions 0 .. n-1 afresh and in order, and stops at the first whose key `same(i, j)` as that of an
  // earlier position j: that position, or npos when all keys differ.
  template <class HashAt, class Same>
  std::size_t firstRepeat(std::size_t n, HashAt hashAt, Same same) {
    reset(n);
    return placeAll(n, hashAt, [&](std::size_t i, std::uint64_t mixed) {
      return probe(mixed, [&](std::size_t j) { return same(i, j); }) != npos;
    });
  }

 private:
  // Hashes of integers are the integers themselves: their bits are spread before the low ones pick a slot.
  static std::uint64_t mix(std::size_t h) {
    std::uint64_t x = h;
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return x;
  }
  template <class Matches>
  std::size_t probe(std::uint64_t mixed, Matches matches) const {
    const Slots& slots = *slots_;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(mixed) & mask;; i = (i + 1) & mask) {
      const std::uint64_t slot = slots[i];
      if (slot == 0) return npos;
      // The key is looked at only when the hash's high bits agree: in a large container each look is a cache miss.
      if ((slot >> 32) == (mixed >> 32) && matches(static_cast<std::size_t>(slot & 0xFFFFFFFFu) - 1))
        return static_cast<std::size_t>(slot & 0xFFFFFFFFu) - 1;
    }
  }
  void reset(std::size_t room) {
    std::size_t capacity = 16;
    while (capacity < 2 * room) capacity *= 2;
    if (!slots_) slots_ = std::make_unique<Slots>();
    slots_->assign(capacity, 0);
  }
  // Places positions 0 .. n-1 in order unless `stop(i, mixed)` first. The hashes are taken a few positions ahead
  // and their slots fetched early: in a large index each slot is a cache miss, and the next one's does not wait
  // for this one.
  template <class HashAt, class Stop>
  std::size_t placeAll(std::size_t n, HashAt hashAt, Stop stop) {
    constexpr std::size_t kAhead = 8;
    std::uint64_t ahead[kAhead];
    const std::size_t mask = slots_->size() - 1;
    auto fetch = [&](std::size_t i) {
      ahead[i % kAhead] = mix(hashAt(i));
      __builtin_prefetch(slots_->data() + (static_cast<std::size_t>(ahead[i % kAhead]) & mask), 1);
    };
    for (std::size_t i = 0; i < n && i < kAhead; ++i) fetch(i);
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t mixed = ahead[i % kAhead];
      if (i + kAhead < n) fetch(i + kAhead);
      if (stop(i, mixed)) return i;
      placeMixed(mixed, i);
    }
    return npos;
  }
  void place(std::size_t hash, std::size_t position) { placeMixed(mix(hash), position); }
  void placeMixed(std::uint64_t mixed, std::size_t position) {
    Slots& slots = *slots_;
    const std::size_t mask = slots.size() - 1;
    std::size_t i = static_cast<std::size_t>(mixed) & mask;
    while (slots[i] != 0) i = (i + 1) & mask;
    slots[i] = (mixed & 0xFFFFFFFF00000000ULL) | (static_cast<std::uint64_t>(position) + 1);
  }

  // 0: empty; otherwise the hash's high 32 bits and position + 1. Behind a pointer, so that the many small maps
  // and sets of a large answer (every record has one) pay eight bytes each for an index they never build.
  using Slots = std::vector<std::uint64_t>;
  std::unique_ptr<Slots> slots_;
};

// Containers this small are searched from end to end: no index to build or keep.
inline constexpr std::size_t kIndexedFrom = 16;

// The look-up of an ordered container's items (a map's entries, a set's elements) by the key `KeyOf` takes of
// each, compared by `Equal`: hashed once there are kIndexedFrom items and the key has a hash, else from end to end.
template <class Item, class Key, class KeyOf, class Equal>
class ItemIndex {
 public:
  // The position of the item whose key equals `key`, or items.size() when there is none.
  std::size_t position(const std::vector<Item>& items, const Key& key) const {
    if (index_.empty()) {
      for (std::size_t i = 0; i < items.size(); ++i)
        if (Equal{}(KeyOf{}(items[i]), key)) return i;
      return items.size();
    }
    std::size_t at = index_.find(hashOf(key), [&](std::size_t i) { return Equal{}(KeyOf{}(items[i]), key); });
    return at == PositionIndex::npos ? items.size() : at;
  }
  // Takes in the item just appended to `items`.
  void appended(const std::vector<Item>& items) {
    if constexpr (kHashed) {
      if (!index_.empty())
        index_.add(hashOf(KeyOf{}(items.back())), items.size() - 1,
                   [&](std::size_t i) { return hashOf(KeyOf{}(items[i])); });
      else if (items.size() >= kIndexedFrom)
        reindex(items);
    }
  }
  // Indexes `items` afresh (after they were replaced, or an item erased moved those after it).
  void reindex(const std::vector<Item>& items) {
    if constexpr (kHashed) {
      if (items.size() < kIndexedFrom)
        index_.clear();
      else
        index_.rebuild(items.size(), [&](std::size_t i) { return hashOf(KeyOf{}(items[i])); });
    }
  }
  void clear() { index_.clear(); }

 private:
  static constexpr bool kHashed = HashedValue<Key>;
  static std::size_t hashOf(const Key& key) {
    if constexpr (kHashed)
      return std::hash<Key>{}(key);
    else
      return 0;
  }

  PositionIndex index_;  // empty while there are few items, or when the key has no hash
};

struct KeyOfEntry {
  template <class Entry>
  const auto& operator()(const Entry& entry) const {
    return entry.first;
  }
};
struct Itself {
  template <class T>
  const T& operator()(const T& value) const {
    return value;
  }
};
}  // namespace detail

// A map that keeps its entries in insertion order; keys are unique, a second put replaces the value in place.
// Look-up is hashed once the map holds a few entries (keys of text, numbers, UUIDs, enumerations), so filling a
// map costs time linear in its size.
template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> init) {
    for (auto& e : init) put(e.first, e.second);
  }

  // A map of entries whose keys are known to differ (the member names of one JSON object): indexed in one pass.
  static OrderedMap ofDistinct(std::vector<value_type> entries) {
    OrderedMap map;
    map.entries_ = std::move(entries);
    map.index_.reindex(map.entries_);
    return map;
  }

  V& put(const K& key, V value) {
    if (auto it = find(key); it != end()) {
      it->second = std::move(value);
      return it->second;
    }
    return append(key, std::move(value));
  }
  V& operator[](const K& key) {
    if (auto it = find(key); it != end()) return it->second;
    return append(key, V{});
  }
  iterator find(const K& key) { return entries_.begin() + static_cast<std::ptrdiff_t>(index_.position(entries_, key)); }
  const_iterator find(const K& key) const {
    return entries_.begin() + static_cast<std::ptrdiff_t>(index_.position(entries_, key));
  }
  const V* get(const K& key) const {
    auto it = find(key);
    return it == end() ? nullptr : &it->second;
  }
  bool contains(const K& key) const { return find(key) != end(); }
  bool erase(const K& key) {
    auto it = find(key);
    if (it == end()) return false;
    entries_.erase(it);
    index_.reindex(entries_);  // positions after it moved: erasing is linear anyway
    return true;
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }
  // Keys are not to be changed through these: the index would no longer find them.
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  V& append(const K& key, V value) {
    entries_.emplace_back(key, std::move(value));
    index_.appended(entries_);
    return entries_.back().second;
  }

  std::vector<value_type> entries_;
  detail::ItemIndex<value_type, K, detail::KeyOfEntry, std::equal_to<K>> index_;
};

// A set that keeps insertion order and drops duplicates. Membership is hashed once the set holds a few elements
// (texts, numbers, enumerations and the like); sets of records compare by each record's own equality and are
// searched from end to end, which keeps them to the few elements the contract's sets of records hold.
template <class T>
class OrderedSet {
 public:
  using const_iterator = typename std::vector<T>::const_iterator;
  OrderedSet() = default;
  OrderedSet(std::initializer_list<T> init) {
    for (auto& e : init) insert(e);
  }
  bool insert(T value) {
    if (contains(value)) return false;
    items_.push_back(std::move(value));
    index_.appended(items_);
    return true;
  }
  bool contains(const T& value) const { return index_.position(items_, value) != items_.size(); }
  bool erase(const T& value) {
    std::size_t at = index_.position(items_, value);
    if (at == items_.size()) return false;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
    index_.reindex(items_);
    return true;
  }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() {
    items_.clear();
    index_.clear();
  }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  const std::vector<T>& items() const { return items_; }
  friend bool operator==(const OrderedSet& a, const OrderedSet& b) { return a.items_ == b.items_; }

 private:
  std::vector<T> items_;
  detail::ItemIndex<T, T, detail::Itself, ValueEquals<T>> index_;
};

}  // namespace orvane::norix::marshalling
