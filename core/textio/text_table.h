#pragma once
// The text import/export engine: one object per run reads or writes a table file record by
// record for its caller, which decides what each field means. Files are Windows-1252 or UTF-8
// text as the options say, one record a line; export writes "\n" line ends and a byte-order mark
// in front of UTF-8, and an import file that starts with that mark is read as UTF-8 whatever
// the options say.
#include "core/textio/text_table_options.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QFile;

namespace korvel {

class AtomicSave;
class Notifier;
class Profile;
class TextLineReader;

// The person's part of a run: the file dialogs and the options dialog.
class TextTableDialogs {
public:
    virtual ~TextTableDialogs() = default;
    // Import, before the options: an existing file to read; empty when cancelled.
    virtual QString ChooseImportFile(const QString& startPath, const QString& filter) = 0;
    // Edits the copy; false when cancelled.
    virtual bool EditOptions(bool import, const QStringList& fieldNames,
                             TextTableOptions& options) = 0;
    // Export, after the options: the file to write (.csv by default, overwriting confirmed);
    // empty when cancelled.
    virtual QString ChooseExportFile(const QString& startPath, const QString& filter) = 0;
};

class TextTable {
public:
    TextTable(bool import, Profile& profile, Notifier& notifier);
    ~TextTable();
    TextTable(const TextTable&) = delete;
    TextTable& operator=(const TextTable&) = delete;

    bool IsImport() const { return import_; }

    // --- Preparation ---------------------------------------------------------------------
    // The whole preparation: LoadOptions, the dialogs, TakeOptions, OpenFile. False when the
    // person cancelled, no field is active or the file could not be opened (after 25170).
    bool Prepare(int fieldCount, int firstNameId, const QString& section,
                 TextTableDialogs& dialogs);

    // Names for firstNameId 0; set before LoadOptions.
    void SetFieldNames(const QStringList& names) { names_ = names; }
    // Field names from the strings firstNameId, firstNameId + 1, ... (or the names set before)
    // and the options from the section.
    void LoadOptions(int fieldCount, int firstNameId, const QString& section);
    const QStringList& FieldNames() const { return names_; }
    const TextTableOptions& Options() const { return options_; }
    // Where the open-file dialog starts: the remembered file, else the home folder's Import/.
    QString ImportStartPath() const;
    QString StartPath() const { return options_.file; }
    static QString ImportFileFilter();
    static QString ExportFileFilter();
    // The accepted options, written back to the section; false when no position is active.
    bool TakeOptions(const TextTableOptions& options);
    // Remembers the path as "File", opens it and reads past or writes the header line. False
    // after message 25170.
    bool OpenFile(const QString& path);

    // --- Import --------------------------------------------------------------------------
    // The next line; false at the end of the file.
    bool ReadRecord();
    // The next active field of the line; false when none is left or the line is used up.
    bool NextField(int& fieldId, QString& text);
    // Every active field was read: a shorter line is incomplete and skipped by callers.
    bool IsRecordComplete() const;
    bool IsFieldActive(int fieldId) const;

    // --- Export --------------------------------------------------------------------------
    void BeginRecord();
    // The field of the next active position; false when none is left.
    bool NextField(int& fieldId);
    void WriteField(const QString& text, bool leftAligned);
    // Ends the line and counts the record as processed.
    void EndRecord();

    // --- Counts and end ------------------------------------------------------------------
    // Export counts its records itself; on import the caller counts.
    void CountProcessed() { ++processed_; }
    void CountAdded() { ++added_; }
    void CountUpdated() { ++updated_; }
    int Processed() const { return processed_; }
    int Added() const { return added_; }
    int Updated() const { return updated_; }

    // Closes the file and reports: 25302 with the three counts after an import, 25301 with the
    // records written after an export. An export that could not be saved reports 25172 instead,
    // leaves any earlier file as it was, and returns false.
    bool Finish();

private:
    bool NextActivePosition(int& position);
    QString FieldText(qsizetype begin, qsizetype end) const;
    void UseEncoding(bool utf8);

    const bool import_;
    Profile& profile_;
    Notifier& notifier_;
    QString section_;
    int fieldCount_ = 0;
    QStringList names_;
    TextTableOptions options_;
    int activeCount_ = 0;
    QByteArray separator_;
    bool fixedWidth_ = false;
    bool utf8_ = false;
    bool firstLine_ = false;  // import: the next line is the file's first

    std::unique_ptr<QFile> input_;
    std::unique_ptr<AtomicSave> output_;
    std::unique_ptr<TextLineReader> reader_;
    QString path_;

    QByteArray line_;         // import: the current line; export: the record being built
    qsizetype linePos_ = -1;  // import: where the next field starts, -1 at the end of the line
    int cursor_ = 0;          // the next position to look at
    int fieldsDone_ = 0;
    int skip_ = 0;  // export: of the position NextField named
    int size_ = 0;

    int processed_ = 0;
    int added_ = 0;
    int updated_ = 0;
};

}  // namespace korvel
