// The profile file is read from disk as it is; any bytes must parse and edit without harm.
#include "core/platform/profile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("korvel.ini"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    korvel::Profile profile(path);
    // An update that never ends keeps the edits in memory: the edit paths run without a
    // synced save on every input.
    profile.BeginUpdate();
    profile.GetInt(QStringLiteral("Debug"), QStringLiteral("Log"), 0);
    profile.GetString(QStringLiteral("Layout"), QStringLiteral("Columns"));
    profile.Keys(QStringLiteral("MRU"));
    profile.WriteString(QStringLiteral("Prefs"), QStringLiteral("Ext"), QStringLiteral("3"));
    profile.RemoveSection(QStringLiteral("Debug"));
    return 0;
}
