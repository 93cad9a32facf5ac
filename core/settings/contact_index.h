#pragma once
// Contact look-up by dialed number at hash speed, answering exactly as the binary search over
// the contacts sorted by number does, wildcard contacts and duplicate numbers included.
#include "core/settings/ud_records.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvel {

// The binary search with CompareWithWildcards over contacts sorted by number. "*" makes that
// comparison no strict order, so which of several matching contacts it lands on (if any)
// depends on the path it takes; the index below reproduces that path's answer.
int SearchContacts(const UDContact* contacts, std::size_t count, const char* number);

class ContactIndex {
public:
    // Holds no pointer into contacts, so a copied database keeps a working index.
    void Build(const UDContact* contacts, std::size_t count);
    void Clear();

    // The record SearchContacts finds for number among the contacts the index was built from;
    // a set of another size is searched. Allocates nothing.
    int Find(const UDContact* contacts, std::size_t count, const char* number) const;

private:
    static constexpr std::size_t kKeyBytes = 32;
    static constexpr int kMaxMasksPerLength = 16;
    static constexpr int32_t kAskSearch = -2;

    struct Key {
        uint64_t w[kKeyBytes / 8];
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        int32_t answer;  // kAskSearch: only wildcard contacts match, search to learn which
    };
    // Where the "*" of wildcard contacts of one length stand.
    struct Mask {
        Key keep;
        Key stars;
    };

    static uint64_t Hash(const Key& key);
    void Insert(const Key& key, int32_t answer);
    const Entry* Lookup(const Key& key) const;

    std::size_t count_ = 0;
    bool searchOnly_ = true;  // a number without its terminator: only the search reads it alike
    std::vector<uint32_t> slots_;  // entry + 1, 0 empty
    std::vector<Entry> entries_;
    int shift_ = 64;
    // masks_[maskBegin_[length] .. maskBegin_[length + 1]); a length with too many kinds of
    // wildcard contacts is searched instead.
    std::vector<Mask> masks_;
    uint16_t maskBegin_[kKeyBytes + 1] = {};
    bool searchLength_[kKeyBytes] = {};
};

}  // namespace korvel
