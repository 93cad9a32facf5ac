#pragma once
// The debug log: timestamped lines appended to debug.txt in the home folder while the profile
// switch "Debug"/"Log" is nonzero. The switch is read once per run.
#include <QString>

#include <cstdarg>

namespace korvel {

class Profile;

class DebugLogger {
public:
    // The switch is read from the profile on the first message, the lines go to logPath.
    DebugLogger(const Profile& profile, QString logPath);

    void Write(const char* format, va_list args);
    bool Enabled();

private:
    const Profile& profile_;
    QString logPath_;
    int state_ = -1;  // -1 not read yet, 0 off, 1 on
};

// printf-style; a formatted message longer than 259 bytes is cut.
void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace korvel
