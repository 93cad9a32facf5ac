#pragma once
// Longest-prefix look-up over one carrier's dialing prefixes. The answer is always the one the
// plain walk gives: the longest prefix that matches wins, the earliest in stored order among
// equally long ones; "*" on either side matches any one character; the empty prefix matches
// every number; a prefix longer than the number never matches.
#include "core/settings/ud_records.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvel {

// The reference: every prefix in stored order. Index of the winner, -1 when none matches.
int LinearPrefixWalk(const UDPrefix* prefixes, std::size_t count, const char* number);

// A byte trie with "*" edges, searched depth-first for the best (length, order). A search
// visits only nodes whose path matches the number, so its time follows the number's length
// and the wildcards on the way, not the prefix count.
class PrefixIndex {
public:
    void Build(const UDPrefix* prefixes, std::size_t count);
    void Clear();

    // Same answer as LinearPrefixWalk over the prefixes given to Build. Allocation-free and
    // safe to call from several threads.
    int Find(const char* number) const;
    // The same for a number of length characters, its length known to the caller.
    int Find(const char* number, int length) const;

    std::size_t NodeCount() const { return nodes_.size(); }

private:
    // A node is one cache line, so each step of a search touches one line.
    struct alignas(64) Node {
        int32_t digit[10];   // child per '0'..'9', -1 none
        int32_t star;        // child for a '*' in the prefix
        int32_t otherBegin;  // children for any other byte, in others_
        int32_t otherEnd;
        int32_t terminal;       // earliest prefix ending here, -1 none
        int32_t maxDepth;       // deepest terminal in this subtree (here included)
        int32_t maxDepthOrder;  // earliest prefix among those at maxDepth
    };
    static_assert(sizeof(Node) == 64);
    struct OtherEdge {
        int32_t child;
        unsigned char byte;
    };
    struct Best {
        int length;
        int order;
    };

    void Visit(int32_t node, int depth, const unsigned char* number, int length, Best& best) const;

    std::vector<Node> nodes_;
    std::vector<OtherEdge> others_;
};

}  // namespace korvel
