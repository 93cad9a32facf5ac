#pragma once
// One record set of the settings database as a list page and the admin tool see it: columns and
// their texts, sorting, quick find, select-by, validation, adding, editing one or many records,
// deleting, and the text import and export. The behaviour is written once here; what differs
// between record kinds is a table of columns and a few rules in a ListTraits specialisation.
#include "core/settings/ud_records.h"

#include <QCollator>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace korvel {

class CUserData;
class Notifier;
struct Preferences;
class TextTable;

// What cell texts and comparisons need besides the record: the database the list edits (carrier
// names, the size of the phone book), the line-number forms of the preferences and the locale's
// collation.
struct ListContext {
    ListContext(const CUserData& data, int extensionFormat, int trunkFormat);
    const CUserData& data;
    int extensionFormat;
    int trunkFormat;
    QCollator collator;        // case-sensitive: sorting and select-by equality
    QCollator collatorNoCase;  // quick find
    // The carrier whose prefixes and rate blocks a list shows (0..5). A prefix list binds its
    // carrier's set when it is built; the toll list reads this at every call, so a page may
    // switch carriers without building the list again.
    int carrier = 0;
    // The names of the user-defined call types; without preferences the default names.
    const Preferences* prefs = nullptr;
};

// The rules of one record kind. Each specialisation (UDUser, UDTrunk, UDContact, UDProject;
// later UDPrefix, UDDestination, ...) provides, as static members:
//   kSection, kColumnCount, kFirstCaptionId, kDefaultWidths[kColumnCount], kSelectByCount (0..2)
//   Records(CUserData&) -> std::vector<Record>&
//   Blank() -> Record
//   CellText(record, column, context, exportMode, excel) -> QString
//   Sort(set, column, descending)
//   SamePrimaryKey(a, b) -> bool
//   QuickFind(record, typed, context) -> bool
//   SameBy(button 0/1, a, b, context) -> bool
//   IsComplete(record) -> bool
//   DuplicateMessage(record, other) -> int (0: no clash, else the message id)
//   Blend(first, other): blanks the fields in which other differs (text empty, number mixed)
//   ClearKeys(record); ApplyBlended(target, edited): writes non-blank non-key fields
//   ParseField(record, column, text, context)
//   FindMatch(set, record) -> int (-1 none)
//   Update(existing, line, table[, context]): copies the active non-key columns
// and may provide, where a kind differs from the common rules:
//   Records(CUserData&, context) in place of Records(CUserData&): a set chosen by the context
//   kTextColumnCount, kTextFirstCaptionId, TextColumnNames(): import/export columns of their own
//   ExportText(record, field, context, excel): the export text of a text column
//   kImportUpdates = false: a matched import line changes nothing and counts as no update
//   Insert(set, record): where an added record goes (in place of the end)
//   ColumnCaption(column): header texts that are not consecutive strings
//   Sort and ApplyBlended with the context as last argument: rules that depend on the carrier
template <class Record>
struct ListTraits;

// A number field of a multiple edit whose records differ (cost modifier, trunk carrier).
inline constexpr int32_t kMixedNumber = -1;

// The type-free face of a record list, for the list page's view and model.
class RecordListAccess {
public:
    virtual ~RecordListAccess() = default;
    virtual int Count() const = 0;
    virtual int ColumnCount() const = 0;
    virtual int FirstCaptionId() const = 0;
    // The header text of a list column: the string after the first caption, unless a kind has
    // captions of its own.
    virtual QString ColumnCaption(int column) const;
    virtual QString Section() const = 0;
    virtual int DefaultWidth(int column) const = 0;
    virtual int SelectByCount() const = 0;
    virtual QString CellText(int row, int column) const = 0;
    virtual void Sort(int column, bool descending) = 0;
    // The first row whose record has the primary key of the given one, -1 for none; used to
    // re-select a record after a sort.
    virtual int RowOfKeyOf(int row) const = 0;
    // Quick find: the first row in list order that one of the kind's tests takes, or -1.
    virtual int QuickFind(const QString& typed) const = 0;
    // Every row equal to the focused one by the select-by button's comparison (itself included).
    virtual std::vector<int> SelectBy(int button, int focusedRow) const = 0;
    // Rows in ascending order; all rows empty the set at once.
    virtual void RemoveRows(const std::vector<int>& rows) = 0;
    // Export in list order (or only the given rows, ascending); the caller prepared the table.
    virtual void Export(TextTable& table, const std::vector<int>* rows) const = 0;
    // Import through a prepared table (delete-all, add and update options taken from it).
    virtual void Import(TextTable& table, Notifier& notifier) = 0;

    // The columns of the text import and export, where they differ from the list's (toll
    // rates, holidays, exchange rates). Names given by TextColumnNames go with caption id 0.
    virtual int TextColumnCount() const { return ColumnCount(); }
    virtual int TextFirstCaptionId() const { return FirstCaptionId(); }
    virtual QStringList TextColumnNames() const { return {}; }
};

// Loads the stored options of the list's text columns into the table, names included.
void LoadListTextOptions(TextTable& table, const RecordListAccess& list);

template <class Record>
class RecordListOf : public RecordListAccess {
public:
    RecordListOf(CUserData& data, const ListContext& context);
    // A list of the given set of the database, such as one carrier's prefixes.
    RecordListOf(CUserData& data, const ListContext& context, std::vector<Record>& set);

    std::vector<Record>& Records() { return set_; }
    const std::vector<Record>& Records() const { return set_; }

    int Count() const override;
    int ColumnCount() const override;
    int FirstCaptionId() const override;
    QString ColumnCaption(int column) const override;
    QString Section() const override;
    int DefaultWidth(int column) const override;
    int SelectByCount() const override;
    QString CellText(int row, int column) const override;
    void Sort(int column, bool descending) override;
    int RowOfKeyOf(int row) const override;
    int QuickFind(const QString& typed) const override;
    std::vector<int> SelectBy(int button, int focusedRow) const override;
    void RemoveRows(const std::vector<int>& rows) override;
    void Export(TextTable& table, const std::vector<int>* rows) const override;
    void Import(TextTable& table, Notifier& notifier) override;
    int TextColumnCount() const override;
    int TextFirstCaptionId() const override;
    QStringList TextColumnNames() const override;

    // The first row whose record has the record's primary key, -1 for none.
    int RowOfKey(const Record& record) const;
    // The starting record of a multiple edit: the first row blended with the others, keys blank.
    Record BlendRows(const std::vector<int>& rows) const;
    // Writes the blended edit into every row (never the keys, no validation).
    void ApplyToRows(const std::vector<int>& rows, const Record& edited);
    // Validation against every record but ownRow (-1 for a new one): false when incomplete
    // (silently) or a duplicate (after its warning).
    bool Check(const Record& record, int ownRow, Notifier& notifier) const;
    // Check, then append; false when the record was dropped.
    bool Add(const Record& record, Notifier& notifier);
    // Check against the others, then replace; false when the record was dropped.
    bool Replace(int row, const Record& record, Notifier& notifier);

    // Called during an import with the record count whenever it is a multiple of 500 before a
    // line, so a page can show the count growing; used by the phone book.
    void SetImportProgress(std::function<void(int count)> progress);

private:
    CUserData& data_;
    const ListContext& context_;
    std::vector<Record>& set_;
    std::function<void(int)> importProgress_;
};

// The edit dialogs' and the context menu's checks on any database: false (after the duplicate
// message, if any) when the record must not be stored. ownIndex -1 for a new record.
bool CheckEmployee(const UDUser& record, int ownIndex, const CUserData& data, Notifier& notifier);
bool CheckTrunk(const UDTrunk& record, int ownIndex, const CUserData& data, Notifier& notifier);
bool CheckContact(const UDContact& record, int ownIndex, const CUserData& data, Notifier& notifier);
bool CheckProject(const UDProject& record, int ownIndex, const CUserData& data, Notifier& notifier);
bool CheckPrefix(const UDPrefix& record, int ownIndex, int carrier, const CUserData& data,
                 Notifier& notifier);
bool CheckDestination(const UDDestination& record, int ownIndex, const CUserData& data,
                      Notifier& notifier);

}  // namespace korvel
