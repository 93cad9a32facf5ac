#pragma once
// Destination codes as a byte trie, so that growing a code by one digit is one step instead of
// one hash look-up of the whole text. Every answer is the settings' own code map's answer.
#include <bit>
#include <cstdint>
#include <vector>

namespace korvel {

class CUserData;

class DestinationIndex {
public:
    static constexpr int32_t kNone = -1;

    void Build(const CUserData& data);

    int32_t Root() const { return nodes_.empty() ? kNone : 0; }
    // The node for the code one byte longer; kNone when no destination code continues so.
    int32_t Step(int32_t node, unsigned char byte) const;
    // The destination whose code is exactly this node's text, -1 none.
    int32_t Destination(int32_t node) const { return node < 0 ? -1 : nodes_[node].destination; }

private:
    // Nodes in breadth-first order, four to a cache line: a node's digit children stand side by
    // side from firstChild in digit order, so a step needs only the bits of the digits present.
    struct alignas(16) Node {
        int32_t firstChild;
        int32_t destination;
        int32_t otherBegin;  // edges for other bytes: others_[otherBegin, +otherCount)
        uint16_t digits;     // bit d: a child for digit d
        uint16_t otherCount;
    };
    static_assert(sizeof(Node) == 16);
    struct OtherEdge {
        int32_t child;
        unsigned char byte;
    };
    std::vector<Node> nodes_;
    std::vector<OtherEdge> others_;
};

}  // namespace korvel
