/*
 * Builds a trie of the settings' destination codes and answers one-byte steps over it. Build first
 * grows a wide trie, with ten child slots per node and a list for non-digit bytes, held in
 * parallel vectors indexed by node. It then lays that trie out breadth first into nodes_ and
 * others_. Step and Destination index nodes_ directly, so Build has to run before them, and Root
 * is kNone until it does.
 */
#include "core/rating/destination_index.h"

#include "core/platform/bit_count.h"
#include "core/settings/user_data.h"

#include <cstring>

namespace korvel {
namespace {

// The trie as it grows: a child per digit, a list for other bytes.
struct WideNode {
    // Child node index for each digit '0'..'9', kNone when absent.
    int32_t digit[10];
    int32_t destination;
};

struct WideEdge {
    int32_t child;
    unsigned char byte;
};

}  // namespace

void DestinationIndex::Build(const CUserData& data)
{
    nodes_.clear();
    others_.clear();
    WideNode empty{};
    // Setting every byte to 0xFF makes each int32_t slot -1, which is kNone.
    std::memset(empty.digit, -1, sizeof empty.digit);
    empty.destination = -1;
    std::vector<WideNode> wide(1, empty);
    std::vector<std::vector<WideEdge>> other(1);

    for (const UDDestination& d : data.destinations) {
        // Bounded by the field size, so a code that fills the field without a terminator still
        // ends.
        const std::size_t length = strnlen(d.code, sizeof d.code);
        int32_t node = 0;
        for (std::size_t k = 0; k < length; ++k) {
            const auto c = static_cast<unsigned char>(d.code[k]);
            int32_t next = kNone;
            if (c >= '0' && c <= '9') {
                next = wide[node].digit[c - '0'];
            } else {
                for (const WideEdge& e : other[node])
                    if (e.byte == c)
                        next = e.child;
            }
            if (next == kNone) {
                // Nodes are referred to by index, not by reference, because push_back may move the
                // vector.
                wide.push_back(empty);
                other.emplace_back();
                next = static_cast<int32_t>(wide.size() - 1);
                if (c >= '0' && c <= '9')
                    wide[node].digit[c - '0'] = next;
                else
                    other[node].push_back(WideEdge{next, c});
            }
            node = next;
        }
        // Shared codes: whichever record the settings' map names.
        wide[node].destination = data.FindDestination(d.code, length);
    }

    // Laid out breadth first: order[i] is the grown node that becomes node i.
    nodes_.resize(wide.size());
    // Visiting nodes in order and appending children as they are met gives each node's digit
    // children consecutive new indexes from firstChild, followed by its other-byte children.
    std::vector<int32_t> order(1, 0);
    order.reserve(wide.size());
    for (std::size_t at = 0; at < order.size(); ++at) {
        const int32_t from = order[at];
        Node& n = nodes_[at];
        n.destination = wide[from].destination;
        n.firstChild = static_cast<int32_t>(order.size());
        n.digits = 0;
        for (int d = 0; d < 10; ++d)
            if (wide[from].digit[d] != kNone) {
                n.digits = static_cast<uint16_t>(n.digits | 1u << d);
                order.push_back(wide[from].digit[d]);
            }
        n.otherBegin = static_cast<int32_t>(others_.size());
        n.otherCount = static_cast<uint16_t>(other[from].size());
        for (const WideEdge& e : other[from]) {
            // Other-byte children cannot be found by bit count, so the edge keeps the child's new
            // index.
            others_.push_back(OtherEdge{static_cast<int32_t>(order.size()), e.byte});
            order.push_back(e.child);
        }
    }
}

int32_t DestinationIndex::Step(int32_t node, unsigned char byte) const
{
    if (node < 0)
        return kNone;
    const Node& n = nodes_[node];
    if (byte >= '0' && byte <= '9') {
        const unsigned digit = byte - '0';
        if (!(n.digits >> digit & 1u))
            return kNone;
        // Children are stored in digit order, so the digit's rank among the present digits is the
        // offset: with digits 3 and 7 present and firstChild 5, '7' gives 5 + 1 = 6.
        return n.firstChild + static_cast<int32_t>(CountBits(n.digits & ((1u << digit) - 1)));
    }
    for (int32_t e = n.otherBegin; e < n.otherBegin + n.otherCount; ++e)
        if (others_[e].byte == byte)
            return others_[e].child;
    return kNone;
}

}  // namespace korvel
