/*
 * Appends timestamped lines to the debug log. The file is opened for each message and held under
 * an exclusive lock while the line is written, so lines from concurrent processes never
 * interleave. DebugLog sends every call through one function-local logger built on first use.
 */
#include "core/platform/debug_log.h"

#include "core/platform/home_folder.h"
#include "core/platform/profile.h"

#include <QDateTime>
#include <QFile>

#include <cstdio>
#include <sys/file.h>

namespace korvel {

DebugLogger::DebugLogger(const Profile& profile, QString logPath)
    : profile_(profile)
    , logPath_(std::move(logPath))
{}

bool DebugLogger::Enabled()
{
    if (state_ < 0)
        state_ = profile_.GetInt(QStringLiteral("Debug"), QStringLiteral("Log"), 0) != 0 ? 1 : 0;
    return state_ == 1;
}

void DebugLogger::Write(const char* format, va_list args)
{
    if (!Enabled())
        return;
    char message[260];
    // vsnprintf always terminates, so the message is at most 259 bytes.
    std::vsnprintf(message, sizeof message, format, args);

    FILE* file = std::fopen(QFile::encodeName(logPath_).constData(), "a");
    if (!file)
        return;
    // One writer at a time; readers are not held off.
    flock(fileno(file), LOCK_EX);
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // Day, month and year order, all zero-padded, then the time and the message.
    std::fprintf(file, "%02d.%02d.%04d %02d:%02d:%02d - %s\n", d.day(), d.month(), d.year(),
                 t.hour(), t.minute(), t.second(), message);
    // The flush comes before the unlock so the whole line is in the file before another writer can
    // take the lock.
    std::fflush(file);
    flock(fileno(file), LOCK_UN);
    std::fclose(file);
}

void DebugLog(const char* format, ...)
{
    static DebugLogger logger(AppProfile(), HomeFolder() + QStringLiteral("/debug.txt"));
    va_list args;
    va_start(args, format);
    logger.Write(format, args);
    va_end(args);
}

}  // namespace korvel
