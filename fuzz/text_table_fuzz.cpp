// Import files are whatever a person picks: any bytes must read as records without harm, in
// every format. The first bytes choose the options, the rest is the file.
#include "core/platform/notifier.h"
#include "core/platform/profile.h"
#include "core/textio/text_table.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr int kFields = 4;
    constexpr size_t kOptionBytes = 2 + 2 * kFields;
    if (size < kOptionBytes)
        return 0;
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("import.txt"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(reinterpret_cast<const char*>(data + kOptionBytes),
                static_cast<qint64>(size - kOptionBytes));
    }

    korvel::Profile profile;  // in memory only
    korvel::SilentNotifier notifier;
    korvel::TextTable table(true, profile, notifier);
    table.LoadOptions(kFields, 0, QStringLiteral("Fuzz"));
    korvel::TextTableOptions o = table.Options();
    o.separatorType = data[0] % 3;
    o.separatorText = QString(QChar(data[1] ? data[1] : ';'));
    o.trimSpaces = data[0] & 4;
    o.firstLineIsHeader = data[0] & 8;
    o.encoding = (data[0] & 0x40) ? korvel::kEncodingUtf8 : korvel::kEncodingWindows1252;
    for (int i = 0; i < kFields; ++i) {
        const uint8_t a = data[2 + 2 * i];
        const uint8_t b = data[3 + 2 * i];
        o.positions[i].field = (i + (data[0] >> 4)) % kFields;
        o.positions[i].active = a & 1;
        o.positions[i].skip = a >> 3;  // also out of range: the engine brings it back
        o.positions[i].size = b;
    }
    if (!table.TakeOptions(o) || !table.OpenFile(path))
        return 0;
    const int active = table.Options().ActiveCount();
    while (table.ReadRecord()) {
        int fields = 0;
        int id = -1;
        QString text;
        while (table.NextField(id, text)) {
            if (id < 0 || id >= kFields || !table.IsFieldActive(id) || ++fields > active)
                std::abort();
        }
        if (table.IsRecordComplete() != (fields == active))
            std::abort();
    }
    table.Finish();
    return 0;
}
