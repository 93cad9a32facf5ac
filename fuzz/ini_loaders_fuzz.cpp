// Everything the program reads from its profile at start-up, from any bytes: the preferences,
// report texts and settings, column layout, sort keys, search history and the text-table
// options must come back within their ranges, without a crash or a huge allocation.
#include "core/calls/call_field_text.h"
#include "core/platform/profile.h"
#include "core/prefs/preferences.h"
#include "core/reports/report_settings.h"
#include "core/textio/text_table_options.h"
#include "core/workspace/call_sort.h"
#include "core/workspace/column_layout.h"
#include "core/workspace/find_history.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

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
    const korvel::Profile profile(path);
    korvel::LoadPreferences(profile);
    korvel::LoadReportTexts(profile);
    korvel::LoadReportSettings(profile, false);
    korvel::LoadReportSettings(profile, true);
    korvel::LoadSortKeys(profile);
    korvel::LoadSearchHistory(profile);
    const korvel::ColumnLayout columns = korvel::LoadColumnLayout(profile);
    (void)columns;
    const korvel::TextTableOptions options =
        korvel::LoadTextTableOptions(profile, QStringLiteral("Export"), korvel::kColumnTypeCount);
    // The positions name each field once, only fields that exist, with sizes in range.
    bool seen[korvel::kColumnTypeCount] = {};
    for (const korvel::TextTablePosition& p : options.positions) {
        if (p.field < 0 || p.field >= korvel::kColumnTypeCount || seen[p.field] || p.skip < 0 ||
            p.skip > korvel::kMaxFieldSkip || p.size < korvel::kMinFieldSize ||
            p.size > korvel::kMaxFieldSize)
            std::abort();
        seen[p.field] = true;
    }
    return 0;
}
