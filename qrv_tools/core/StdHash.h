#pragma once
// Qt value types as keys of the standard unordered containers, and QHash::value for them.
//
// Code that worker threads run keeps its lookups in standard containers, not in QHash, QSet or
// QMultiHash: Qt 6.4 grows its hash tables inside functions declared noexcept, so an allocation
// that fails there ends the process through std::terminate, where a standard container throws
// std::bad_alloc to the step that reports "Out of memory while ...".

#include <QHashFunctions>

#include <cstddef>

// Hashes with the key's own qHash and a fixed seed: the standard containers need no
// per-process seed, and a fixed one keeps their order the same from run to run.
struct QtKeyHash
{
    template<typename Key>
    std::size_t operator()(const Key &key) const noexcept(noexcept(qHash(key, std::size_t(0))))
    {
        return qHash(key, std::size_t(0));
    }
};

// The value stored under key, or fallback when there is none.
template<typename Map, typename Key>
typename Map::mapped_type valueOr(const Map &map, const Key &key, const typename Map::mapped_type &fallback = {})
{
    const auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}
