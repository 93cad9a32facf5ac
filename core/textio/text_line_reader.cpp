/*
 * Reads lines through one reused chunk buffer: Fill refills it from the device, and ReadLine scans
 * from pos_ to the next line end, keeping skipLineFeed_ across calls so that a "\r\n" split
 * between two chunks ends only one line.
 */
#include "core/textio/text_line_reader.h"

#include <QIODevice>

namespace korvel {
namespace {

constexpr qsizetype kChunkBytes = 64 * 1024;

}  // namespace

TextLineReader::TextLineReader(QIODevice& device, qsizetype maxLineBytes)
    : device_(device)
    , maxLine_(maxLineBytes)
{}

// True only when bytes came; end of file leaves failed_ clear, so ReadLine can tell a clean end
// from a failed read.
bool TextLineReader::Fill()
{
    if (failed_)
        return false;
    buffer_.resize(kChunkBytes);
    const qint64 got = device_.read(buffer_.data(), kChunkBytes);
    if (got < 0)
        failed_ = true;
    buffer_.resize(got > 0 ? static_cast<qsizetype>(got) : 0);
    pos_ = 0;
    return got > 0;
}

bool TextLineReader::ReadLine(QByteArray& line, bool& tooLong)
{
    line.clear();
    tooLong = false;
    bool started = false;
    for (;;) {
        if (pos_ == buffer_.size() && !Fill()) {
            // A last line without a line end is whole only when the file really ended there.
            if (failed_) {
                line.clear();
                return false;
            }
            // started stays false when nothing followed the last line end, so the file ends
            // without an extra empty line.
            return started;
        }
        if (skipLineFeed_) {
            skipLineFeed_ = false;
            if (buffer_[pos_] == '\n') {
                ++pos_;
                continue;
            }
        }
        started = true;
        const char* data = buffer_.constData();
        qsizetype end = pos_;
        while (end < buffer_.size() && data[end] != '\n' && data[end] != '\r')
            ++end;
        const qsizetype take = end - pos_;
        if (!tooLong) {
            // Compares with the room left rather than adding to line.size(); once over the limit,
            // bytes up to the line end are still consumed but not kept.
            if (take > maxLine_ - line.size()) {
                tooLong = true;
                line.clear();
                line.squeeze();
            } else {
                line.append(data + pos_, take);
            }
        }
        if (end < buffer_.size()) {
            skipLineFeed_ = data[end] == '\r';
            pos_ = end + 1;
            return true;
        }
        pos_ = end;
    }
}

}  // namespace korvel
