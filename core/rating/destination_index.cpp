#include "core/rating/destination_index.h"

#include "core/settings/user_data.h"

#include <cstring>

namespace korvel {

void DestinationIndex::Build(const CUserData& data)
{
    nodes_.clear();
    others_.clear();
    Node empty{};
    std::memset(empty.digit, -1, sizeof empty.digit);
    empty.destination = -1;
    nodes_.push_back(empty);
    std::vector<std::vector<OtherEdge>> other(1);

    for (const UDDestination& d : data.destinations) {
        const std::size_t length = strnlen(d.code, sizeof d.code);
        int32_t node = 0;
        for (std::size_t k = 0; k < length; ++k) {
            const auto c = static_cast<unsigned char>(d.code[k]);
            int32_t next = kNone;
            if (c >= '0' && c <= '9') {
                next = nodes_[node].digit[c - '0'];
            } else {
                for (const OtherEdge& e : other[node])
                    if (e.byte == c)
                        next = e.child;
            }
            if (next == kNone) {
                nodes_.push_back(empty);
                other.emplace_back();
                next = static_cast<int32_t>(nodes_.size() - 1);
                if (c >= '0' && c <= '9')
                    nodes_[node].digit[c - '0'] = next;
                else
                    other[node].push_back(OtherEdge{next, c});
            }
            node = next;
        }
        // Shared codes: whichever record the settings' map names.
        nodes_[node].destination = data.FindDestination(d.code, length);
    }

    for (std::size_t n = 0; n < nodes_.size(); ++n) {
        nodes_[n].otherBegin = static_cast<int32_t>(others_.size());
        others_.insert(others_.end(), other[n].begin(), other[n].end());
        nodes_[n].otherEnd = static_cast<int32_t>(others_.size());
    }
}

int32_t DestinationIndex::Step(int32_t node, unsigned char byte) const
{
    if (node < 0)
        return kNone;
    const Node& n = nodes_[node];
    if (byte >= '0' && byte <= '9')
        return n.digit[byte - '0'];
    for (int32_t e = n.otherBegin; e < n.otherEnd; ++e)
        if (others_[e].byte == byte)
            return others_[e].child;
    return kNone;
}

}  // namespace korvel
