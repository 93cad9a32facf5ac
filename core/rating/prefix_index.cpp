/*
 * Answers longest-prefix look-ups over a carrier's prefixes, either by scanning every prefix or
 * through a trie. Build adds each prefix as a path of digit, '*' and other-byte edges and marks
 * the earliest prefix ending at each node. It then folds each subtree's deepest terminal upward so
 * a search can prune. Find starts Visit at the root with no best yet, and Visit follows the
 * number's characters, branching only where a wildcard lets two edges match. Build must run before
 * Find, and Find on an empty trie returns -1.
 */
#include "core/rating/prefix_index.h"

#include "core/settings/wildcards.h"

#include <climits>
#include <cstring>

namespace korvel {
namespace {

// Bounded by the field size, so an unterminated prefix stops at the field's end.
int PrefixLength(const UDPrefix& p) { return static_cast<int>(strnlen(p.prefix, sizeof p.prefix)); }

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace

int LinearPrefixWalk(const UDPrefix* prefixes, std::size_t count, const char* number)
{
    const int length = static_cast<int>(std::strlen(number));
    int best = -1;
    int winner = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const int n = PrefixLength(prefixes[i]);
        // Only a strictly longer match replaces the best, so the earliest index stays among equal
        // lengths: with "00" at 1 and "0*" at 2 both matching, 1 wins.
        if (n > best && n <= length && MatchPrefix(number, prefixes[i].prefix, n)) {
            best = n;
            winner = static_cast<int>(i);
        }
    }
    return winner;
}

void PrefixIndex::Clear()
{
    nodes_.clear();
    others_.clear();
}

void PrefixIndex::Build(const UDPrefix* prefixes, std::size_t count)
{
    Clear();
    // Edges for bytes other than digits and '*' are collected per node first and laid out
    // contiguously afterwards; real prefix sets have none.
    std::vector<std::vector<OtherEdge>> other(1);
    // Kept parallel to nodes_ and used only by the backward pass that computes maxDepth.
    std::vector<int32_t> parent(1, -1);
    std::vector<int32_t> depth(1, 0);
    Node empty{};
    std::memset(empty.digit, -1, sizeof empty.digit);
    empty.star = -1;
    empty.terminal = -1;
    // A maxDepth of -1 and an order of INT_MAX stand for no terminal below, so any real terminal
    // wins both comparisons.
    empty.maxDepth = -1;
    empty.maxDepthOrder = INT_MAX;
    nodes_.push_back(empty);

    // Keeps nodes_, other, parent and depth the same length, one entry per node.
    const auto newNode = [&](int32_t from) {
        nodes_.push_back(empty);
        other.emplace_back();
        parent.push_back(from);
        depth.push_back(depth[from] + 1);
        return static_cast<int32_t>(nodes_.size() - 1);
    };

    for (std::size_t i = 0; i < count; ++i) {
        const auto* text = reinterpret_cast<const unsigned char*>(prefixes[i].prefix);
        const int length = PrefixLength(prefixes[i]);
        int32_t node = 0;
        for (int k = 0; k < length; ++k) {
            const unsigned char c = text[k];
            int32_t next = -1;
            if (IsDigit(c)) {
                next = nodes_[node].digit[c - '0'];
            } else if (c == '*') {
                next = nodes_[node].star;
            } else {
                for (const OtherEdge& e : other[node])
                    if (e.byte == c)
                        next = e.child;
            }
            if (next < 0) {
                next = newNode(node);
                if (IsDigit(c))
                    nodes_[node].digit[c - '0'] = next;
                else if (c == '*')
                    nodes_[node].star = next;
                else
                    other[node].push_back(OtherEdge{next, c});
            }
            node = next;
        }
        if (nodes_[node].terminal < 0)
            nodes_[node].terminal = static_cast<int32_t>(i);  // duplicates: the first one wins
    }

    // Children are created after their parents, so one backward pass folds every subtree's
    // deepest terminal into its ancestors.
    for (int32_t n = static_cast<int32_t>(nodes_.size()) - 1; n >= 0; --n) {
        Node& node = nodes_[n];
        // A node's own terminal competes with what its children have already folded into it.
        if (node.terminal >= 0 &&
            (depth[n] > node.maxDepth ||
             (depth[n] == node.maxDepth && node.terminal < node.maxDepthOrder))) {
            node.maxDepth = depth[n];
            node.maxDepthOrder = node.terminal;
        }
        const int32_t p = parent[n];
        if (p < 0)
            continue;
        Node& up = nodes_[p];
        // Passes this subtree's best to the parent: the deeper one first, then the earlier index
        // on equal depth.
        if (node.maxDepth > up.maxDepth ||
            (node.maxDepth == up.maxDepth && node.maxDepthOrder < up.maxDepthOrder)) {
            up.maxDepth = node.maxDepth;
            up.maxDepthOrder = node.maxDepthOrder;
        }
    }

    // Flattens each node's other-byte edges into others_ as the range [otherBegin, otherEnd).
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
        nodes_[n].otherBegin = static_cast<int32_t>(others_.size());
        others_.insert(others_.end(), other[n].begin(), other[n].end());
        nodes_[n].otherEnd = static_cast<int32_t>(others_.size());
    }
}

int PrefixIndex::Find(const char* number) const
{
    return Find(number, static_cast<int>(std::strlen(number)));
}

int PrefixIndex::Find(const char* number, int length) const
{
    if (nodes_.empty())
        return -1;
    // A length of -1 lets a terminal at the root, the empty prefix, win at depth 0.
    Best best{-1, INT_MAX};
    Visit(0, 0, reinterpret_cast<const unsigned char*>(number), length, best);
    return best.length < 0 ? -1 : best.order;
}

void PrefixIndex::Visit(int32_t index, int depth, const unsigned char* number, int length,
                        Best& best) const
{
    // Follows the number's own characters in a loop; only the other edges that also match
    // ('*' in the prefix, or every edge for a '*' in the number) are searched by recursion.
    while (index >= 0) {
        // Example: with best length 3 and order 2, a subtree whose deepest terminal is at depth 3
        // with order 5 is skipped.
        const Node& node = nodes_[index];
        // Nothing below can beat what is already found.
        if (node.maxDepth < best.length ||
            (node.maxDepth == best.length && node.maxDepthOrder >= best.order))
            return;
        // A prefix ending here matches the first depth characters; it replaces the best if it is
        // longer, or if it is as long but earlier.
        if (node.terminal >= 0 &&
            (depth > best.length || (depth == best.length && node.terminal < best.order))) {
            best.length = depth;
            best.order = node.terminal;
        }
        // Any deeper terminal would be longer than the number, and such a prefix never matches.
        if (depth == length)
            return;

        const unsigned char c = number[depth];
        int32_t next = -1;
        if (IsDigit(c)) {
            next = node.digit[c - '0'];
        } else if (c == '*') {
            // A '*' in the number matches every edge, as it does in the walk.
            for (const int32_t child : node.digit)
                if (child >= 0)
                    Visit(child, depth + 1, number, length, best);
            for (int32_t e = node.otherBegin; e < node.otherEnd; ++e)
                Visit(others_[e].child, depth + 1, number, length, best);
        } else {
            for (int32_t e = node.otherBegin; e < node.otherEnd; ++e)
                if (others_[e].byte == c)
                    next = others_[e].child;
        }
        // Here both the exact edge and the prefix's '*' edge match, so the loop takes one and
        // recursion takes the other. After a '*' in the number, next is -1 and the loop goes on
        // through the '*' edge alone.
        if (node.star >= 0) {
            if (next < 0)
                next = node.star;
            else
                Visit(node.star, depth + 1, number, length, best);
        }
        // Continues one character deeper without recursion.
        index = next;
        ++depth;
    }
}

}  // namespace korvel
