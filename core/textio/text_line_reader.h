#pragma once
// Lines of an import file, read in chunks so no file is ever held whole. "\n", "\r\n" and a
// lone "\r" each end a line; a line longer than the limit is passed over and reported as such,
// so a field is never taken from a cut line.
#include <QByteArray>

class QIODevice;

namespace korvel {

// Far above any real table line (at most a few thousand bytes), far below a harmful allocation.
inline constexpr qsizetype kMaxTextLineBytes = qsizetype{1} << 20;

class TextLineReader {
public:
    explicit TextLineReader(QIODevice& device, qsizetype maxLineBytes = kMaxTextLineBytes);

    // The next line without its end into line; tooLong set (and line empty) when it exceeded the
    // limit. False at the end of the file, and when a read fails before the line is complete.
    bool ReadLine(QByteArray& line, bool& tooLong);

private:
    bool Fill();

    QIODevice& device_;
    qsizetype maxLine_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool skipLineFeed_ = false;  // the last line ended with "\r"
    bool failed_ = false;
};

}  // namespace korvel
