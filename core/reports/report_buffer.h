#pragma once
// The growing buffer a report is rendered into (millions of short appends, so the common case
// of room left and a few bytes is a couple of inline moves instead of a library call), and the
// rendered output with the order its stretches are written in.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace korvel {

class AtomicSave;

class ReportBuffer {
public:
    ReportBuffer() = default;
    ReportBuffer(const ReportBuffer&) = delete;
    ReportBuffer& operator=(const ReportBuffer&) = delete;
    ~ReportBuffer() { std::free(data_); }

    const char* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() { size_ = 0; }
    // Only ever shrinks; used to drop what a hidden group rendered.
    void truncate(std::size_t size) { size_ = size < size_ ? size : size_; }

    // Throws std::bad_alloc when the memory is not there.
    void reserve(std::size_t capacity)
    {
        if (capacity <= capacity_)
            return;
        char* grown = static_cast<char*>(std::realloc(data_, capacity));
        if (!grown)
            throw std::bad_alloc();
        data_ = grown;
        capacity_ = capacity;
    }

    void append(const char* bytes, std::size_t n)
    {
        if (n > capacity_ - size_)
            reserve(capacity_ + (capacity_ > n ? capacity_ : n) + 4096);
        char* to = data_ + size_;
        if (n <= 16) {
            // Two overlapping moves of the same width cover any length in their range.
            if (n >= 8) {
                Move<8>(to, bytes);
                Move<8>(to + n - 8, bytes + n - 8);
            } else if (n >= 4) {
                Move<4>(to, bytes);
                Move<4>(to + n - 4, bytes + n - 4);
            } else if (n > 0) {
                to[0] = bytes[0];
                to[n / 2] = bytes[n / 2];
                to[n - 1] = bytes[n - 1];
            }
        } else {
            std::memcpy(to, bytes, n);
        }
        size_ += n;
    }
    void append(const char* text) { append(text, std::strlen(text)); }
    void append(char c) { append(&c, 1); }
    void append(std::size_t count, char c)
    {
        reserve(size_ + count > capacity_ ? size_ + count + 4096 : 0);
        std::memset(data_ + size_, c, count);
        size_ += count;
    }

private:
    template <std::size_t N>
    static void Move(char* to, const char* from)
    {
        char bytes[N];
        std::memcpy(bytes, from, N);
        std::memcpy(to, bytes, N);
    }

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// The output as rendered, and the order its stretches are written in (a group's own text is
// rendered after its children, whose totals it shows, but written before them).
struct ReportOutput {
    using Segment = std::pair<qsizetype, qsizetype>;
    ReportBuffer bytes;
    // Text rendered apart, such as the record lines of one slice each: offsets past the end of
    // bytes go on into these, one after the other, so none of it is copied to join it.
    std::vector<std::unique_ptr<ReportBuffer>> parts;
    std::vector<Segment> order;  // offset, length into bytes and then parts

    // Empties the text, keeping the buffers for the next report.
    void Clear();
    qint64 Size() const;
    QByteArray Joined() const;
    bool WriteTo(AtomicSave& file) const;

private:
    // Calls take(data, size) for the stretches of order in turn, until one returns false.
    template <typename Take>
    bool ForEachStretch(Take take) const;
};

}  // namespace korvel
