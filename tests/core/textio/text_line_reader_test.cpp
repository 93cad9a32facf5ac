/*
 * Checks TextLineReader, which hands out one line at a time from a QIODevice. A CR, LF or CR LF
 * ends a line even when split across reads, lines above the byte limit are flagged and passed
 * over, and a read error drops the unfinished line.
 */
#include "core/textio/text_line_reader.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace korvel {
namespace {

// Reads the device to its end, putting a marker in place of each line flagged as too long.
QStringList ReadAll(QIODevice& device, qsizetype limit = kMaxTextLineBytes)
{
    TextLineReader reader(device, limit);
    QStringList lines;
    QByteArray line;
    bool tooLong = false;
    while (reader.ReadLine(line, tooLong))
        lines << (tooLong ? QStringLiteral("<too long>") : QString::fromLatin1(line));
    return lines;
}

TEST(TextLineReader, CarriageReturnAndLineFeedSplitAcrossReadsAreOneLineEnd)
{
    // The reader takes 64 KiB at a time: "\r" is the last byte of the first read.
    QByteArray data(64 * 1024 - 1, 'a');
    data += "\r\nb";
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    const QStringList lines = ReadAll(buffer);
    ASSERT_EQ(2, lines.size());
    EXPECT_EQ(64 * 1024 - 1, lines[0].size());
    EXPECT_EQ(QStringLiteral("b"), lines[1]);
}

TEST(TextLineReader, PassesOverLinesAboveTheLimitAndGoesOn)
{
    QByteArray data("abcd\nabcde\r\nxy\rabcdefgh");
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // With a limit of 4, "abcd" still fits, while "abcde" and the last, unended "abcdefgh" are
    // flagged; the lines between them come through unchanged.
    EXPECT_EQ((QStringList{"abcd", "<too long>", "xy", "<too long>"}), ReadAll(buffer, 4));
}

// Gives its bytes, then fails as a disk would.
class FailingDevice final : public QIODevice {
public:
    explicit FailingDevice(QByteArray data)
        : data_(std::move(data))
    {}

protected:
    // Returns -1 once the bytes are used up, which QIODevice treats as a read error rather than a
    // clean end.
    qint64 readData(char* out, qint64 max) override
    {
        if (pos_ >= data_.size())
            return -1;
        const qint64 n = std::min<qint64>(max, data_.size() - pos_);
        std::memcpy(out, data_.constData() + pos_, static_cast<std::size_t>(n));
        pos_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 pos_ = 0;
};

TEST(TextLineReader, DropsALineCutByAReadError)
{
    FailingDevice device("a\nbc");
    // Unbuffered makes each read go straight to readData, so "bc", which has no line end, is cut
    // off by the error and dropped.
    ASSERT_TRUE(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    EXPECT_EQ((QStringList{"a"}), ReadAll(device));
}

}  // namespace
}  // namespace korvel
