#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace Quimbel::Sdl {

// Keeps the most recently used values; the oldest goes when a new one would pass the capacity.
template <class Value>
class LruCache {
public:
    explicit LruCache(std::size_t capacity) : _capacity(capacity) {}

    const Value* Find(const std::string& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return nullptr;
        _order.splice(_order.begin(), _order, found->second);
        return &found->second->second;
    }

    void Put(std::string key, Value value) {
        if (const auto found = _index.find(key); found != _index.end()) {
            _order.erase(found->second);
            _index.erase(found);
        }
        _order.emplace_front(std::move(key), std::move(value));
        _index.emplace(_order.front().first, _order.begin());
        if (_order.size() > _capacity) {
            _index.erase(_order.back().first);
            _order.pop_back();
        }
    }

    std::size_t Size() const { return _order.size(); }
    void Clear() {
        _index.clear();
        _order.clear();
    }

private:
    using Entry = std::pair<std::string, Value>;
    std::size_t _capacity;
    std::list<Entry> _order;
    std::unordered_map<std::string, typename std::list<Entry>::iterator> _index;
};

}  // namespace Quimbel::Sdl
