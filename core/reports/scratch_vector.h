#pragma once
// Scratch arrays that are written before they are read: growing one leaves the new elements
// uninitialised, so ten million keys cost no pass that zeroes memory about to be overwritten.
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace korvel {

template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };

    UninitialisedAllocator() = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept
    {}

    template <typename U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

template <typename T>
using ScratchVector = std::vector<T, UninitialisedAllocator<T>>;

}  // namespace korvel
