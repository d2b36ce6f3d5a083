#pragma once
// Value types of the contract that the standard library does not give directly: UUIDs, URIs, instants with
// nanoseconds, calendar dates, durations, periods, months, byte strings, and the insertion-ordered map and set
// that records use for their members.
#include <algorithm>
#include <array>
#include <chrono>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <date/date.h>

namespace orvane::norix::marshalling {

// A UUID kept as its canonical 36-character lower-case text.
class Uuid {
 public:
  Uuid() = default;
  // Parses the 8-4-4-4-12 hexadecimal form (either case); fails with IllegalArgumentException otherwise.
  static Uuid parse(std::string_view text);
  static std::optional<Uuid> tryParse(std::string_view text);
  static Uuid random();
  const std::string& str() const { return text_; }
  friend bool operator==(const Uuid&, const Uuid&) = default;
  friend auto operator<=>(const Uuid&, const Uuid&) = default;

 private:
  explicit Uuid(std::string text) : text_(std::move(text)) {}
  std::string text_ = "00000000-0000-0000-0000-000000000000";
};

// A URI reference, checked for the characters that RFC 3986 allows, kept as its text.
class Uri {
 public:
  Uri() = default;
  static Uri parse(std::string_view text);  // IllegalArgumentException on an invalid URI
  static std::optional<Uri> tryParse(std::string_view text);
  const std::string& str() const { return text_; }
  std::string scheme() const;     // lower-cased, empty for a relative reference
  std::string authority() const;  // "host[:port]" with any user info, empty when none
  std::string host() const;       // lower-cased, without brackets of an IPv6 literal
  std::optional<int> port() const;
  std::string path() const;
  std::string query() const;  // without '?', empty when none
  bool isAbsolute() const { return !scheme().empty(); }
  friend bool operator==(const Uri&, const Uri&) = default;

 private:
  explicit Uri(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

}  // namespace orvane::norix::marshalling

// UUIDs as map keys are looked up by their text.
template <>
struct std::hash<orvane::norix::marshalling::Uuid> {
  std::size_t operator()(const orvane::norix::marshalling::Uuid& u) const noexcept {
    return std::hash<std::string>{}(u.str());
  }
};

namespace orvane::norix::marshalling {

// A moment on the UTC time line: whole seconds since 1970-01-01T00:00:00Z and the nanosecond within that second.
// It spans the calendar's years -32767 to 32767, so every ISO-8601 instant of the contract (the years 0001 to 9999
// and "9999-12-31T23:59:59Z" as "never ends" among them) is a value; 64-bit nanoseconds would end in 1677 and
// 2262. Arithmetic that would leave the span stops at its ends instead of wrapping.
class Instant {
 public:
  static constexpr std::int64_t NANOS_PER_SECOND = 1'000'000'000;
  // -32767-01-01T00:00:00Z and +32767-12-31T23:59:59.999999999Z.
  static constexpr std::int64_t MIN_SECOND =
      std::int64_t{date::sys_days{date::year::min() / date::January / 1}.time_since_epoch().count()} * 86400;
  static constexpr std::int64_t MAX_SECOND =
      std::int64_t{date::sys_days{date::year::max() / date::December / 31}.time_since_epoch().count()} * 86400 + 86399;

  constexpr Instant() = default;  // the epoch
  // A moment of the system clock in any precision (as the standard and date libraries give them).
  template <class D>
  constexpr Instant(std::chrono::sys_time<D> moment) {  // NOLINT(google-explicit-constructor): a moment is one
    *this += moment.time_since_epoch();
  }
  // The moment `sinceEpoch` after the epoch.
  template <class Rep, class Period>
  constexpr explicit Instant(std::chrono::duration<Rep, Period> sinceEpoch) {
    *this += sinceEpoch;
  }
  // `seconds` after the epoch plus `nanoAdjustment` nanoseconds (either may be negative).
  static constexpr Instant ofEpochSecond(std::int64_t seconds, std::int64_t nanoAdjustment = 0) {
    return Instant{} + Parts{seconds, 0, false} + std::chrono::nanoseconds(nanoAdjustment);
  }
  static constexpr Instant min() { return Instant(MIN_SECOND, 0); }
  static constexpr Instant max() { return Instant(MAX_SECOND, NANOS_PER_SECOND - 1); }
  // The current moment of the system clock.
  static Instant now() { return Instant(std::chrono::system_clock::now()); }

  constexpr std::int64_t epochSecond() const { return seconds_; }
  constexpr std::int32_t nano() const { return nanos_; }
  // Milliseconds since the epoch, rounded down.
  constexpr std::int64_t toEpochMilli() const { return seconds_ * 1000 + nanos_ / 1'000'000; }

  template <class Rep, class Period>
  constexpr Instant& operator+=(std::chrono::duration<Rep, Period> d) {
    return *this = *this + split(d);
  }
  template <class Rep, class Period>
  constexpr Instant& operator-=(std::chrono::duration<Rep, Period> d) {
    return *this = *this - split(d);
  }
  template <class Rep, class Period>
  friend constexpr Instant operator+(Instant at, std::chrono::duration<Rep, Period> d) {
    return at + split(d);
  }
  template <class Rep, class Period>
  friend constexpr Instant operator+(std::chrono::duration<Rep, Period> d, Instant at) {
    return at + split(d);
  }
  template <class Rep, class Period>
  friend constexpr Instant operator-(Instant at, std::chrono::duration<Rep, Period> d) {
    return at - split(d);
  }
  // The time from `b` to `a`, held at the ends of 64-bit nanoseconds (about 292 years either way).
  friend constexpr std::chrono::nanoseconds operator-(const Instant& a, const Instant& b) {
    std::int64_t ns = 0;
    if (__builtin_mul_overflow(a.seconds_ - b.seconds_, NANOS_PER_SECOND, &ns) ||
        __builtin_add_overflow(ns, std::int64_t{a.nanos_} - b.nanos_, &ns))
      return a.seconds_ > b.seconds_ ? std::chrono::nanoseconds::max() : std::chrono::nanoseconds::min();
    return std::chrono::nanoseconds(ns);
  }

  friend constexpr bool operator==(const Instant&, const Instant&) = default;
  friend constexpr auto operator<=>(const Instant&, const Instant&) = default;

 private:
  // A span as whole seconds and a nanosecond part 0 .. 999'999'999; `beyond` when it does not fit 64-bit seconds,
  // the sign of `seconds` then telling which way.
  struct Parts {
    std::int64_t seconds;
    std::int64_t nanos;
    bool beyond;
  };

  constexpr Instant(std::int64_t seconds, std::int32_t nanos) : seconds_(seconds), nanos_(nanos) {}

  template <class Rep, class Period>
  static constexpr Parts split(std::chrono::duration<Rep, Period> d) {
    static_assert(std::is_integral_v<Rep> && sizeof(Rep) <= sizeof(std::int64_t), "whole counts only");
    const auto count = static_cast<std::int64_t>(d.count());
    if constexpr (Period::den == 1) {
      std::int64_t seconds = 0;
      if (__builtin_mul_overflow(count, static_cast<std::int64_t>(Period::num), &seconds))
        return {count < 0 ? -1 : 1, 0, true};
      return {seconds, 0, false};
    } else {
      static_assert(Period::num == 1 && NANOS_PER_SECOND % Period::den == 0, "a fraction of a second");
      std::int64_t seconds = count / Period::den;
      std::int64_t rest = count % Period::den;
      if (rest < 0) {
        rest += Period::den;
        --seconds;
      }
      return {seconds, rest * (NANOS_PER_SECOND / Period::den), false};
    }
  }

  static constexpr Instant clamped(std::int64_t seconds, std::int64_t nanos) {
    if (seconds < MIN_SECOND) return min();
    if (seconds > MAX_SECOND) return max();
    return Instant(seconds, static_cast<std::int32_t>(nanos));
  }

  friend constexpr Instant operator+(Instant at, Parts d) {
    std::int64_t seconds = 0;
    if (d.beyond || __builtin_add_overflow(at.seconds_, d.seconds, &seconds)) return d.seconds < 0 ? min() : max();
    std::int64_t nanos = at.nanos_ + d.nanos;
    if (nanos >= NANOS_PER_SECOND) {
      nanos -= NANOS_PER_SECOND;
      if (__builtin_add_overflow(seconds, 1, &seconds)) return max();
    }
    return clamped(seconds, nanos);
  }
  friend constexpr Instant operator-(Instant at, Parts d) {
    std::int64_t seconds = 0;
    if (d.beyond || __builtin_sub_overflow(at.seconds_, d.seconds, &seconds)) return d.seconds < 0 ? max() : min();
    std::int64_t nanos = at.nanos_ - d.nanos;
    if (nanos < 0) {
      nanos += NANOS_PER_SECOND;
      if (__builtin_sub_overflow(seconds, 1, &seconds)) return min();
    }
    return clamped(seconds, nanos);
  }

  std::int64_t seconds_ = 0;
  std::int32_t nanos_ = 0;
};

// The instant in the writer's form, for test output and traces.
std::ostream& operator<<(std::ostream& out, const Instant& instant);

using LocalDate = date::year_month_day;

// An ISO-8601 duration kept as seconds and nanoseconds, like a stopwatch reading.
struct Duration {
  std::int64_t seconds = 0;
  std::int32_t nanos = 0;  // 0 .. 999'999'999
  static Duration ofSeconds(std::int64_t s, std::int64_t nanoAdjust = 0);
  static Duration ofHours(std::int64_t h) { return ofSeconds(h * 3600); }
  static Duration ofMinutes(std::int64_t m) { return ofSeconds(m * 60); }
  static Duration ofDays(std::int64_t d) { return ofSeconds(d * 86400); }
  std::chrono::nanoseconds toNanos() const { return std::chrono::seconds(seconds) + std::chrono::nanoseconds(nanos); }
  friend bool operator==(const Duration&, const Duration&) = default;
  friend auto operator<=>(const Duration&, const Duration&) = default;
};

// An ISO-8601 period of years, months and days, each kept as given (P1Y14M is not normalised).
struct Period {
  std::int32_t years = 0;
  std::int32_t months = 0;
  std::int32_t days = 0;
  static Period ofDays(std::int32_t d) { return {0, 0, d}; }
  static Period ofMonths(std::int32_t m) { return {0, m, 0}; }
  static Period ofYears(std::int32_t y) { return {y, 0, 0}; }
  friend bool operator==(const Period&, const Period&) = default;
};

enum class Month {
  JANUARY = 1,
  FEBRUARY,
  MARCH,
  APRIL,
  MAY,
  JUNE,
  JULY,
  AUGUST,
  SEPTEMBER,
  OCTOBER,
  NOVEMBER,
  DECEMBER
};

// Raw bytes, travelling as standard Base64 with padding.
struct Bytes {
  std::vector<std::uint8_t> data;
  friend bool operator==(const Bytes&, const Bytes&) = default;
};

// Text forms shared by the JSON codec and the printers. Parsers throw IllegalArgumentException.
// An instant as whole numbers: days since the epoch, second of that day, nanosecond of that second.
struct InstantParts {
  std::int64_t day;
  std::int64_t secondOfDay;
  std::int64_t nanosecond;
};
InstantParts splitInstant(const Instant& instant);
std::string formatInstant(const Instant& instant);  // 2026-01-05T09:30:00Z, fraction 3/6/9 digits when not zero
Instant parseInstant(std::string_view text);
std::string formatDate(const LocalDate& date);  // yyyy-MM-dd
LocalDate parseDate(std::string_view text);
std::string formatDuration(const Duration& duration);  // PT36H, PT15M, PT0S, PT-0.5S
Duration parseDuration(std::string_view text);
std::string formatPeriod(const Period& period);  // P14D, P1Y2M, P0D
Period parsePeriod(std::string_view text);
std::string_view monthName(Month month);
Month parseMonth(std::string_view text);
std::string base64Encode(const std::vector<std::uint8_t>& data);
std::vector<std::uint8_t> base64Decode(std::string_view text);
std::string base64UrlEncode(std::string_view data);  // without padding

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
