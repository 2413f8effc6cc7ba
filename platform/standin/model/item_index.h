// Finding a model's records by key in constant time. A model file may list
// hundreds of thousands of annotations or geometry items, and the toolkit
// calls find one of them by id at almost every call, so a scan per call would
// make a translation quadratic in the model's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace standin {

// An item type and id in one key, for lists that hold items of several types.
inline std::uint64_t TypedIdKey(int type, int id)
{
    return (std::uint64_t{static_cast<std::uint32_t>(type)} << 32) | static_cast<std::uint32_t>(id);
}

// A component path (feature ids from a root model down) as a key.
inline std::string PathKey(const int* componentIds, std::size_t count)
{
    return std::string(reinterpret_cast<const char*>(componentIds), count * sizeof(int));
}

// The record of each key, made once its list is complete: a record's address
// stays put from load to the end of the session. Where a list holds a key
// twice, the first record counts, as a scan from the front would find it.
template <typename Record, typename Key = int>
class ItemIndex {
public:
    // A copied model would find the original's records.
    ItemIndex() = default;
    ItemIndex(const ItemIndex&) = delete;
    ItemIndex& operator=(const ItemIndex&) = delete;
    ItemIndex(ItemIndex&&) = default;
    ItemIndex& operator=(ItemIndex&&) = default;

    void Add(Key key, Record* record) { records_.emplace(key, record); }

    Record* Find(Key key) const
    {
        auto found = records_.find(key);
        return found == records_.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<Key, Record*> records_;
};

}  // namespace standin
