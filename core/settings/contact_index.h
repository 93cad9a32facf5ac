#pragma once
// Contact look-up by dialed number at hash speed, answering exactly as the binary search over
// the contacts sorted by number does, wildcard contacts and duplicate numbers included.
#include "core/settings/flat_index.h"
#include "core/settings/ud_records.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvel {

// The binary search with CompareWithWildcards over contacts sorted by number. "*" makes that
// comparison no strict order, so which of several matching contacts it lands on (if any)
// depends on the path it takes; the index below reproduces that path's answer.
int SearchContacts(const UDContact* contacts, std::size_t count, const char* number);

// A number NUL-padded to 32 bytes, in words so that the masks of wildcard contacts apply a word
// at a time.
struct ContactKey {
    uint64_t w[4];
    bool operator==(const ContactKey&) const = default;
};

std::uint64_t FlatKeyHash(const ContactKey& key);

class ContactIndex {
public:
    // Holds no pointer into contacts, so a copied database keeps a working index.
    void Build(const UDContact* contacts, std::size_t count);
    void Clear();

    // The record SearchContacts finds for number among the contacts the index was built from;
    // a set of another size is searched. Allocates nothing.
    int Find(const UDContact* contacts, std::size_t count, const char* number) const;

private:
    static constexpr std::size_t kKeyBytes = sizeof(ContactKey);
    static constexpr int kMaxMasksPerLength = 16;
    static constexpr int32_t kAskSearch = -2;

    // Where the "*" of wildcard contacts of one length stand.
    struct Mask {
        ContactKey keep;
        ContactKey stars;
    };

    void Insert(const ContactKey& key, int32_t answer);
    // False when no contact number has this hash; true may still be none.
    bool MayHold(std::uint64_t hash) const;
    // The answer stored for key, nullptr when key is not a contact number.
    const int32_t* Lookup(const ContactKey& key) const;

    std::size_t count_ = 0;
    bool searchOnly_ = true;  // a number without its terminator: only the search reads it alike
    // Contact number -> index into answers_; an answer is a record, -1, or kAskSearch when only
    // wildcard contacts match and the search must learn which.
    FlatIndex<ContactKey> numbers_;
    std::vector<int32_t> answers_;
    // A bit per length of a contact number: a number of any other length is no contact.
    uint32_t lengths_ = 0;
    // A bit per hash of a contact number, so that most numbers that are none are turned away
    // by one read of a small array instead of a probe of the table.
    std::vector<std::uint64_t> filter_;
    std::uint64_t filterMask_ = 0;
    // masks_[maskBegin_[length] .. maskBegin_[length + 1]); a length with too many kinds of
    // wildcard contacts is searched instead.
    std::vector<Mask> masks_;
    uint16_t maskBegin_[kKeyBytes + 1] = {};
    bool searchLength_[kKeyBytes] = {};
};

}  // namespace korvel
