/*
 * Pairs a list in order of use, newest in front, with a map from each key to its list node. Find
 * and Put both bring an entry to the front, and Put then drops entries from the back until the
 * limits hold. This works because list iterators stay valid while other nodes come and go.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace Quimbel::Sdl {

// Keeps the most recently used values; the oldest go when a new one would pass the capacity, in
// values or, with a weigher, in their total weight. The newest stays, whatever it weighs.
template <class Value>
class LruCache {
public:
    using Weigher = std::function<std::size_t(const Value&)>;

    explicit LruCache(std::size_t capacity, std::size_t budget = std::numeric_limits<std::size_t>::max(),
                      Weigher weigh = nullptr)
        : _capacity(capacity), _budget(budget), _weigh(std::move(weigh)) {}

    // The pointer holds until the entry is replaced, evicted or cleared, so a later Put may end
    // it.
    const Value* Find(const std::string& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return nullptr;
        _order.splice(_order.begin(), _order, found->second);
        return &found->second->Kept;
    }

    void Put(std::string key, Value value) {
        // Dropping the old value first keeps its weight from being counted twice.
        if (const auto found = _index.find(key); found != _index.end()) Drop(found->second);
        // Weighed before the value is moved away.
        const std::size_t weight = _weigh ? _weigh(value) : 0;
        _order.push_front({std::move(key), std::move(value), weight});
        _index.emplace(_order.front().Key, _order.begin());
        _weight += weight;
        // With a budget of 100 and weights 60 and 30 held, adding 50 makes 140; dropping the
        // oldest leaves 80. A lone entry of 200 stays.
        while (_order.size() > 1 && (_order.size() > _capacity || _weight > _budget))
            Drop(std::prev(_order.end()));
    }

    std::size_t Size() const { return _order.size(); }
    std::size_t Weight() const { return _weight; }
    void Clear() {
        _index.clear();
        _order.clear();
        _weight = 0;
    }

private:
    struct Entry {
        std::string Key;
        Value Kept;
        std::size_t Weight;
    };
    void Drop(typename std::list<Entry>::iterator entry) {
        _weight -= entry->Weight;
        // The index goes first, since the key it is erased by lives in the list entry.
        _index.erase(entry->Key);
        _order.erase(entry);
    }

    std::size_t _capacity, _budget;
    Weigher _weigh;
    std::size_t _weight = 0;
    std::list<Entry> _order;
    std::unordered_map<std::string, typename std::list<Entry>::iterator> _index;
};

}  // namespace Quimbel::Sdl
