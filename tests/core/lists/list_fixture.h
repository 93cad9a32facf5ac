/*
 * Gives list tests a settings database filled through UDBuilder, a list context, a notifier that
 * records what it is asked and told, and a profile file, all inside one temporary folder. Import
 * writes the given bytes to in.csv and runs the list's Import through an input TextTable, then
 * reads the counts off the table. Export runs the list's Export through an output TextTable into
 * out.csv and returns the file's bytes. Both go through Prepare, so the table receives the list's
 * text options first, the caller's options next and the file path last.
 */
#pragma once
// A settings database, the context of its lists and a text-table file in a temporary folder.
#include "core/lists/record_list.h"
#include "core/platform/profile.h"
#include "core/settings/ud_builder.h"
#include "core/textio/text_table.h"
#include "support/recording_notifier.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace korvel::test {

// The three counters an import leaves on the TextTable: lines processed, records added and records
// updated. The defaulted == lets EXPECT_EQ compare them.
struct ImportCounts {
    int processed;
    int added;
    int updated;
    bool operator==(const ImportCounts&) const = default;
};

// GoogleTest calls this to print a failed ImportCounts comparison as {processed, added, updated}.
inline void PrintTo(const ImportCounts& c, std::ostream* os)
{
    *os << "{" << c.processed << ", " << c.added << ", " << c.updated << "}";
}

class ListFixture : public ::testing::Test {
protected:
    UDBuilder builder_;
    // Declared after builder_ so the builder exists when the reference is bound. Records the
    // builder adds later are seen through data_ and by every list built on it.
    CUserData& data_ = builder_.Data();
    ListContext context_{data_, 0, 0};
    RecordingNotifier notifier_;
    QTemporaryDir dir_;
    // Declared after dir_ so the temporary folder exists when the profile path is built.
    Profile profile_{dir_.filePath(QStringLiteral("korvel.ini"))};

    QString Path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    // Every field active, ";" between them; change sets what else the run needs.
    static TextTableOptions Options(int columns,
                                    const std::function<void(TextTableOptions&)>& change = {})
    {
        TextTableOptions options = DefaultTextTableOptions(columns);
        if (change)
            change(options);
        return options;
    }

    template <class Record>
    ImportCounts Import(RecordListOf<Record>& list, const QByteArray& bytes,
                        const TextTableOptions& options)
    {
        const QString path = Path("in.csv");
        QFile file(path);
        // Truncate keeps a second import in the same test from seeing bytes left by the first.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        // Import passes true here and Export passes false.
        TextTable table(true, profile_, notifier_);
        Prepare(table, list, options, path);
        list.Import(table, notifier_);
        // The counts come from the table after the import, not from the list.
        return {table.Processed(), table.Added(), table.Updated()};
    }

    template <class Record>
    QByteArray Export(const RecordListOf<Record>& list, const TextTableOptions& options,
                      const std::vector<int>* rows = nullptr)
    {
        const QString path = Path("out.csv");
        TextTable table(false, profile_, notifier_);
        Prepare(table, list, options, path);
        list.Export(table, rows);
        // If the output file cannot be opened, the result is the text <missing>, so the comparison
        // fails with readable output.
        EXPECT_TRUE(table.Finish());
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private:
    void Prepare(TextTable& table, const RecordListAccess& list, const TextTableOptions& options,
                 const QString& path)
    {
        // Loads the list's own text options before TakeOptions, so the caller's options are
        // applied last.
        LoadListTextOptions(table, list);
        EXPECT_TRUE(table.TakeOptions(options));
        EXPECT_TRUE(table.OpenFile(path));
    }
};

}  // namespace korvel::test
