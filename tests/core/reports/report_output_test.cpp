#include "core/platform/atomic_save.h"
#include "core/reports/report_buffer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace korvel {
namespace {

std::unique_ptr<ReportBuffer> Part(const char* text)
{
    auto part = std::make_unique<ReportBuffer>();
    part->append(text, std::strlen(text));
    return part;
}

// Offsets past the main buffer read on into the parts, across empty parts and across the
// joints, in the order the segments give, whether joined or written to a file.
TEST(ReportOutputTest, SegmentsReadOnIntoTheParts)
{
    ReportOutput output;
    output.bytes.append("ab");
    output.parts.push_back(Part("cd"));
    output.parts.push_back(Part(""));
    output.parts.push_back(Part("efg"));
    output.parts.push_back(Part(""));
    // d|e f from two parts with an empty one between, a b from bytes, b|c across the first
    // joint, g at the very end.
    output.order = {{3, 3}, {0, 2}, {1, 2}, {6, 1}};
    EXPECT_EQ(8, output.Size());
    EXPECT_EQ(QByteArray("defabbcg"), output.Joined());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.htm"));
    AtomicSave save(path);
    ASSERT_TRUE(save.Open());
    ASSERT_TRUE(output.WriteTo(save));
    ASSERT_TRUE(save.Commit());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("defabbcg"), f.readAll());

    // Cleared, the parts are kept but hold nothing, so offsets past bytes start at part one.
    output.Clear();
    EXPECT_EQ(4u, output.parts.size());
    output.bytes.append("x");
    output.parts[2]->append("yz");
    output.order = {{1, 2}, {0, 1}};
    EXPECT_EQ(QByteArray("yzx"), output.Joined());
}

}  // namespace
}  // namespace korvel
