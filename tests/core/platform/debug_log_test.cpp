/*
 * Tests DebugLogger, which takes its on/off switch from a Profile and appends time-stamped lines
 * to debug.txt in a temporary folder. Each test first writes an ini with Ini and loads it into a
 * Profile. It then builds the logger from that Profile and a log path, writes through Log, and
 * reads the result back with Lines. The cases cover a logger that is switched off, the line
 * format, the switch being taken only when the logger is built, message truncation, and a log file
 * that cannot be opened.
 */
#include "core/platform/debug_log.h"

#include "core/platform/profile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace korvel {
namespace {

// Write only receives a va_list, so this printf format attribute is what lets the compiler check
// each call's arguments against its format string.
void Log(DebugLogger& logger, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Log(DebugLogger& logger, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    logger.Write(format, args);
    va_end(args);
}

// Splitting with SkipEmptyParts means the final newline does not add an empty line. A file that
// cannot be opened gives an empty list, which the tests count as nothing written.
QStringList Lines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLatin1(f.readAll());
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Members are initialized in declaration order, so dir_ exists before log_ takes its path from it.
// Each test gets a fresh, empty folder.
class DebugLogTest : public ::testing::Test {
protected:
    // Overwrites korvel.ini in the test folder, so within a loop each call replaces the previous
    // content.
    QString Ini(const char* content)
    {
        const QString path = dir_.filePath(QStringLiteral("korvel.ini"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }
    QTemporaryDir dir_;
    QString log_ = dir_.filePath(QStringLiteral("debug.txt"));
};

TEST_F(DebugLogTest, SwitchedOffWritesNoFile)
{
    // An empty profile, Log=0 and a value that is not a number all leave logging off. A new logger
    // is built for each content, so each case is judged on its own.
    for (const char* ini : {"", "[Debug]\nLog=0\n", "[Debug]\nLog=no\n"}) {
        const Profile profile(Ini(ini));
        DebugLogger logger(profile, log_);
        Log(logger, "Closing");
        EXPECT_FALSE(QFile::exists(log_)) << ini;
    }
}

TEST_F(DebugLogTest, LinesCarryTheTimestampAndAppend)
{
    // The section and key are written in lower case here and still switch logging on.
    const Profile profile(Ini("[debug]\nlog=1\n"));
    DebugLogger logger(profile, log_);
    Log(logger, "new calls array size: %d", 2048);
    Log(logger, "Closing");
    const QStringList lines = Lines(log_);
    ASSERT_EQ(2, lines.size());
    // A date in 2-2-4 digit form, a time with seconds, then " - " and the message, which is
    // captured as group 1.
    const QRegularExpression stamp(
        QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4} \\d{2}:\\d{2}:\\d{2} - (.*)$"));
    const auto m0 = stamp.match(lines[0]);
    const auto m1 = stamp.match(lines[1]);
    ASSERT_TRUE(m0.hasMatch()) << lines[0].toStdString();
    ASSERT_TRUE(m1.hasMatch());
    EXPECT_EQ(QStringLiteral("new calls array size: 2048"), m0.captured(1));
    EXPECT_EQ(QStringLiteral("Closing"), m1.captured(1));
}

TEST_F(DebugLogTest, TheSwitchIsReadOncePerRun)
{
    const QString ini = Ini("[Debug]\nLog=1\n");
    Profile profile(ini);
    DebugLogger logger(profile, log_);
    Log(logger, "one");
    // The profile now says off, yet the second line is still written, because the logger read the
    // switch when it was built.
    profile.WriteInt(QStringLiteral("Debug"), QStringLiteral("Log"), 0);
    Log(logger, "two");
    EXPECT_EQ(2, Lines(log_).size());
}

TEST_F(DebugLogTest, LongMessagesAreCutAndUnopenableFilesSkipped)
{
    const Profile profile(Ini("[Debug]\nLog=1\n"));
    DebugLogger logger(profile, log_);
    const std::string longText(5000, 'z');
    Log(logger, "%s", longText.c_str());
    const QStringList lines = Lines(log_);
    ASSERT_EQ(1, lines.size());
    // 22 characters is the 19-character timestamp plus " - ". Only 259 of the 5000 characters
    // survive after it.
    EXPECT_EQ(22 + 259, lines[0].size());

    // A missing folder is not made; the line is lost, the next one is written once it exists.
    const QString later = dir_.filePath(QStringLiteral("missing/debug.txt"));
    DebugLogger nowhere(profile, later);
    Log(nowhere, "dropped");
    EXPECT_FALSE(QDir(dir_.path()).exists(QStringLiteral("missing")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("missing")));
    // The same logger now writes, so one failed open does not stop the lines that come after it.
    Log(nowhere, "kept");
    const QStringList kept = Lines(later);
    ASSERT_EQ(1, kept.size());
    EXPECT_TRUE(kept[0].endsWith(QStringLiteral(" - kept"))) << kept[0].toStdString();
}

}  // namespace
}  // namespace korvel
