/*
 * Implements the list behaviour shared by every record kind once, as RecordListOf<Record>, and
 * hands each kind-specific step to ListTraits<Record>. Compile-time requires-checks pick an
 * optional traits member where a kind has one and fall back to the common rule otherwise. A list
 * holds references to the database, the context and the vector it edits, so every sort, edit,
 * delete or import changes the database's own set. Add, Replace and the free Check* functions
 * share one validation: a completeness test first, then a duplicate scan that warns through the
 * notifier. Import parses each table line into a blank record, then updates a match or appends a
 * new one as the table's options allow, with a separate path for a large phone book.
 */
#include "core/lists/record_list.h"

#include "core/lang/text.h"
#include "core/lists/contact_traits.h"
#include "core/lists/date_list_traits.h"
#include "core/lists/destination_traits.h"
#include "core/lists/prefix_traits.h"
#include "core/lists/project_traits.h"
#include "core/lists/trunk_traits.h"
#include "core/lists/user_traits.h"
#include "core/platform/notifier.h"
#include "core/resources/string_ids.h"
#include "core/settings/record_sort.h"
#include "core/settings/user_data.h"
#include "core/settings/wildcards.h"
#include "core/textio/text_table.h"

#include <algorithm>
#include <type_traits>

namespace korvel {
namespace {

// A phone book beyond this many contacts is large: its import appends without matching and
// its bulk delete compacts in one pass.
constexpr std::size_t kLargePhoneBook = kMaxContactNameList;
// Removing more than this many rows from a large phone book uses the mark-and-compact path, so the
// tail is not moved once per erased row.
constexpr std::size_t kBulkDeleteRows = 10;
// Progress fires whenever the set size is a multiple of this before a line. Lines that only update
// leave the size unchanged, so at 500 records the callback can fire on several lines in a row, and
// it also fires at 0 on the first line.
constexpr int kImportProgressStep = 500;

// An incomplete record fails without a message. Only the first clash is reported. Skipping
// ownIndex stops a replaced record from clashing with its own old copy; -1 matches no slot.
template <class Record>
bool CheckAgainst(const Record& record, int ownIndex, const std::vector<Record>& set,
                  Notifier& notifier)
{
    using Traits = ListTraits<Record>;
    if (!Traits::IsComplete(record))
        return false;
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (static_cast<int>(i) == ownIndex)
            continue;
        if (const int message = Traits::DuplicateMessage(record, set[i])) {
            notifier.ShowMessage(message, {}, MessageIcon::Warning);
            return false;
        }
    }
    return true;
}

// Every run of equal numbers (after sorting by number) keeps only its first contact.
void RemoveDuplicateNumbers(std::vector<UDContact>& set)
{
    // Sorting by number puts equal numbers next to each other. This leaves the phone book in
    // number order afterwards.
    SortRecordSet(set, kContactByNumber, false);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < set.size(); ++i) {
        // Each record is compared with the last kept one, not the previous one. For numbers A, A,
        // B the second A is skipped, B moves to slot 1 and the set shrinks to 2.
        if (kept > 0 && CompareWithWildcards(set[kept - 1].number, set[i].number) == 0)
            continue;
        if (kept != i)
            set[kept] = set[i];
        ++kept;
    }
    set.resize(kept);
}

// Kinds whose set depends on the context, such as one carrier's, supply the two-argument Records;
// the others ignore the context.
template <class Record>
std::vector<Record>& RecordsOf(CUserData& data, const ListContext& context)
{
    using Traits = ListTraits<Record>;
    if constexpr (requires { Traits::Records(data, context); })
        return Traits::Records(data, context);
    else
        return Traits::Records(data);
}

// Matched import lines update the record unless the kind sets kImportUpdates to false.
template <class Traits>
constexpr bool ImportUpdates()
{
    if constexpr (requires { Traits::kImportUpdates; })
        return Traits::kImportUpdates;
    else
        return true;
}

// The import and export columns are the list's own unless the kind declares a separate count.
template <class Traits>
constexpr int TextColumns()
{
    if constexpr (requires { Traits::kTextColumnCount; })
        return Traits::kTextColumnCount;
    else
        return Traits::kColumnCount;
}

}  // namespace

// Captions are consecutive string ids, so column 2 loads FirstCaptionId() + 2.
QString RecordListAccess::ColumnCaption(int column) const
{
    return LoadText(FirstCaptionId() + column);
}

// When the kind names its text columns, caption id 0 is passed so the table uses those names and
// not string ids.
void LoadListTextOptions(TextTable& table, const RecordListAccess& list)
{
    const QStringList names = list.TextColumnNames();
    if (!names.isEmpty())
        table.SetFieldNames(names);
    table.LoadOptions(list.TextColumnCount(), names.isEmpty() ? list.TextFirstCaptionId() : 0,
                      list.Section());
}

// The set is bound once, here. A context-chosen set, such as a carrier's prefixes, therefore stays
// the one picked at construction.
template <class Record>
RecordListOf<Record>::RecordListOf(CUserData& data, const ListContext& context)
    : data_(data)
    , context_(context)
    , set_(RecordsOf<Record>(data, context))
{}

template <class Record>
RecordListOf<Record>::RecordListOf(CUserData& data, const ListContext& context,
                                   std::vector<Record>& set)
    : data_(data)
    , context_(context)
    , set_(set)
{}

template <class Record>
int RecordListOf<Record>::TextColumnCount() const
{
    return TextColumns<ListTraits<Record>>();
}

template <class Record>
int RecordListOf<Record>::TextFirstCaptionId() const
{
    using Traits = ListTraits<Record>;
    if constexpr (requires { Traits::kTextFirstCaptionId; })
        return Traits::kTextFirstCaptionId;
    else
        return Traits::kFirstCaptionId;
}

template <class Record>
QStringList RecordListOf<Record>::TextColumnNames() const
{
    using Traits = ListTraits<Record>;
    if constexpr (requires { Traits::TextColumnNames(); })
        return Traits::TextColumnNames();
    else
        return {};
}

template <class Record>
int RecordListOf<Record>::Count() const
{
    return static_cast<int>(set_.size());
}

template <class Record>
int RecordListOf<Record>::ColumnCount() const
{
    return ListTraits<Record>::kColumnCount;
}

template <class Record>
int RecordListOf<Record>::FirstCaptionId() const
{
    return ListTraits<Record>::kFirstCaptionId;
}

template <class Record>
QString RecordListOf<Record>::ColumnCaption(int column) const
{
    using Traits = ListTraits<Record>;
    if constexpr (requires { Traits::ColumnCaption(column); })
        return Traits::ColumnCaption(column);
    else
        return RecordListAccess::ColumnCaption(column);
}

template <class Record>
QString RecordListOf<Record>::Section() const
{
    return QString::fromLatin1(ListTraits<Record>::kSection);
}

// An out-of-range column gets width 0 rather than reading past the table.
template <class Record>
int RecordListOf<Record>::DefaultWidth(int column) const
{
    if (column < 0 || column >= ListTraits<Record>::kColumnCount)
        return 0;
    return ListTraits<Record>::kDefaultWidths[column];
}

template <class Record>
int RecordListOf<Record>::SelectByCount() const
{
    return ListTraits<Record>::kSelectByCount;
}

// The list shows display text: export mode and the spreadsheet form are both off.
template <class Record>
QString RecordListOf<Record>::CellText(int row, int column) const
{
    if (row < 0 || row >= Count())
        return QString();
    return ListTraits<Record>::CellText(set_[row], column, context_, false, false);
}

template <class Record>
void RecordListOf<Record>::Sort(int column, bool descending)
{
    using Traits = ListTraits<Record>;
    if constexpr (requires { Traits::Sort(set_, column, descending, context_); })
        Traits::Sort(set_, column, descending, context_);
    else
        Traits::Sort(set_, column, descending);
}

// The result is never above row, and it is row itself unless an earlier record shares the key.
template <class Record>
int RecordListOf<Record>::RowOfKeyOf(int row) const
{
    if (row < 0 || row >= Count())
        return -1;
    return RowOfKey(set_[row]);
}

template <class Record>
int RecordListOf<Record>::RowOfKey(const Record& record) const
{
    for (std::size_t i = 0; i < set_.size(); ++i) {
        if (ListTraits<Record>::SamePrimaryKey(set_[i], record))
            return static_cast<int>(i);
    }
    return -1;
}

template <class Record>
int RecordListOf<Record>::QuickFind(const QString& typed) const
{
    // Empty input finds nothing, rather than matching the first row.
    if (typed.isEmpty())
        return -1;
    for (std::size_t i = 0; i < set_.size(); ++i) {
        if (ListTraits<Record>::QuickFind(set_[i], typed, context_))
            return static_cast<int>(i);
    }
    return -1;
}

template <class Record>
std::vector<int> RecordListOf<Record>::SelectBy(int button, int focusedRow) const
{
    std::vector<int> rows;
    if (focusedRow < 0 || focusedRow >= Count())
        return rows;
    const Record& focused = set_[focusedRow];
    for (std::size_t i = 0; i < set_.size(); ++i) {
        // The focused row is always included, even when the kind's comparison would reject it.
        if (static_cast<int>(i) == focusedRow ||
            ListTraits<Record>::SameBy(button, focused, set_[i], context_))
            rows.push_back(static_cast<int>(i));
    }
    return rows;
}

template <class Record>
void RecordListOf<Record>::RemoveRows(const std::vector<int>& rows)
{
    // Given as many rows as records or more, the whole set is emptied without reading the row
    // numbers.
    if (rows.size() >= set_.size()) {
        set_.clear();
        return;
    }
    if constexpr (std::is_same_v<Record, UDContact>) {
        if (set_.size() > kLargePhoneBook && rows.size() > kBulkDeleteRows) {
            // Marks are reset first so a leftover mark cannot delete an unselected contact.
            // remove_if then compacts in one pass and keeps the survivors' order. Out-of-range
            // rows are ignored.
            for (UDContact& contact : set_)
                contact.mark = 0;
            for (int row : rows) {
                if (row >= 0 && row < Count())
                    set_[row].mark = 1;
            }
            set_.erase(std::remove_if(set_.begin(), set_.end(),
                                      [](const UDContact& c) { return c.mark != 0; }),
                       set_.end());
            return;
        }
    }
    // Highest row first, so each removal leaves the rows still to go where they were.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (*it >= 0 && *it < Count())
            set_.erase(set_.begin() + *it);
    }
}

template <class Record>
void RecordListOf<Record>::Export(TextTable& table, const std::vector<int>* rows) const
{
    using Traits = ListTraits<Record>;
    const bool excel = table.Options().excelFriendly;
    const auto write = [&](const Record& record) {
        table.BeginRecord();
        int field = 0;
        // The table decides which fields are written and in what order. A kind's ExportText takes
        // precedence over CellText in export mode.
        while (table.NextField(field)) {
            if constexpr (requires { Traits::ExportText(record, field, context_, excel); })
                table.WriteField(Traits::ExportText(record, field, context_, excel), true);
            else
                table.WriteField(Traits::CellText(record, field, context_, true, excel), true);
        }
        table.EndRecord();
    };
    if (rows) {
        for (int row : *rows) {
            // Out-of-range rows are skipped silently.
            if (row >= 0 && row < Count())
                write(set_[row]);
        }
    } else {
        for (const Record& record : set_)
            write(record);
    }
}

template <class Record>
void RecordListOf<Record>::Import(TextTable& table, Notifier& notifier)
{
    using Traits = ListTraits<Record>;
    const TextTableOptions& options = table.Options();
    // With delete-all, the set is empty, so every complete line can only take the add path.
    if (options.deleteAll)
        set_.clear();
    // A large phone book: asked once, then lines are appended without looking for a match.
    bool appendOnly = false;
    while (table.ReadRecord()) {
        if (importProgress_ && set_.size() % kImportProgressStep == 0)
            importProgress_(Count());
        Record record = Traits::Blank();
        int field = 0;
        QString text;
        while (table.NextField(field, text))
            Traits::ParseField(record, field, text, context_);
        // Incomplete lines are skipped before they are counted as processed.
        if (!table.IsRecordComplete() || !Traits::IsComplete(record))
            continue;
        table.CountProcessed();
        if constexpr (std::is_same_v<Record, UDContact>) {
            // The question comes once, when the set first reaches the limit. No stops the import
            // and keeps the lines already read. Yes appends every remaining line unmatched, and
            // duplicates are pruned at the end.
            if (!appendOnly && set_.size() >= kLargePhoneBook) {
                if (!notifier.AskYesNo(kStrLargeContactImport, {}))
                    break;
                appendOnly = true;
            }
        }
        // -1, whether from append-only or from no match, sends the line to the add branch.
        const int match = appendOnly ? -1 : Traits::FindMatch(set_, record);
        if (match >= 0) {
            // A matched line with updating off changes nothing and counts as neither updated nor
            // added.
            if (options.updateExisting && ImportUpdates<Traits>()) {
                if constexpr (requires { Traits::Update(set_[match], record, table, context_); })
                    Traits::Update(set_[match], record, table, context_);
                else
                    Traits::Update(set_[match], record, table);
                table.CountUpdated();
            }
        } else if (options.addNew) {
            if constexpr (requires { Traits::Insert(set_, record); })
                Traits::Insert(set_, record);
            else
                set_.push_back(record);
            table.CountAdded();
        }
    }
    // This pruning runs whenever the phone book ends up large, even if the import never switched
    // to append-only.
    if constexpr (std::is_same_v<Record, UDContact>) {
        if (set_.size() > kLargePhoneBook)
            RemoveDuplicateNumbers(set_);
    }
}

template <class Record>
Record RecordListOf<Record>::BlendRows(const std::vector<int>& rows) const
{
    using Traits = ListTraits<Record>;
    // An empty selection, or an invalid first row, starts the edit from a blank record.
    if (rows.empty() || rows.front() < 0 || rows.front() >= Count())
        return Traits::Blank();
    Record blended = set_[rows.front()];
    // The first row blends with itself as well, which blanks nothing, since every field equals
    // itself.
    for (int row : rows) {
        if (row >= 0 && row < Count())
            Traits::Blend(blended, set_[row]);
    }
    // Keys are cleared so that applying the blend can never give several records one key.
    Traits::ClearKeys(blended);
    return blended;
}

template <class Record>
void RecordListOf<Record>::ApplyToRows(const std::vector<int>& rows, const Record& edited)
{
    // Rows are written without validation. Out-of-range rows are skipped.
    for (int row : rows) {
        if (row >= 0 && row < Count()) {
            using Traits = ListTraits<Record>;
            if constexpr (requires { Traits::ApplyBlended(set_[row], edited, context_); })
                Traits::ApplyBlended(set_[row], edited, context_);
            else
                Traits::ApplyBlended(set_[row], edited);
        }
    }
}

template <class Record>
bool RecordListOf<Record>::Check(const Record& record, int ownRow, Notifier& notifier) const
{
    return CheckAgainst(record, ownRow, set_, notifier);
}

template <class Record>
bool RecordListOf<Record>::Add(const Record& record, Notifier& notifier)
{
    // ownRow -1 compares the new record with every existing one.
    if (!Check(record, -1, notifier))
        return false;
    set_.push_back(record);
    return true;
}

template <class Record>
bool RecordListOf<Record>::Replace(int row, const Record& record, Notifier& notifier)
{
    // An invalid row fails with no message, before any check runs.
    if (row < 0 || row >= Count() || !Check(record, row, notifier))
        return false;
    set_[row] = record;
    return true;
}

template <class Record>
void RecordListOf<Record>::SetImportProgress(std::function<void(int count)> progress)
{
    importProgress_ = std::move(progress);
}

// Member definitions are emitted only for these kinds. A list of any other record needs its own
// instantiation here.
template class RecordListOf<UDUser>;
template class RecordListOf<UDTrunk>;
template class RecordListOf<UDContact>;
template class RecordListOf<UDProject>;
template class RecordListOf<UDPrefix>;
template class RecordListOf<UDDestination>;
template class RecordListOf<UDHoliday>;
template class RecordListOf<UDExchangeRate>;

// These follow the same rules as a list's Check, but against whatever database the caller passes,
// not a bound list.
bool CheckEmployee(const UDUser& record, int ownIndex, const CUserData& data, Notifier& notifier)
{
    return CheckAgainst(record, ownIndex, data.users, notifier);
}

bool CheckTrunk(const UDTrunk& record, int ownIndex, const CUserData& data, Notifier& notifier)
{
    return CheckAgainst(record, ownIndex, data.trunks, notifier);
}

bool CheckContact(const UDContact& record, int ownIndex, const CUserData& data, Notifier& notifier)
{
    return CheckAgainst(record, ownIndex, data.contacts, notifier);
}

bool CheckProject(const UDProject& record, int ownIndex, const CUserData& data, Notifier& notifier)
{
    return CheckAgainst(record, ownIndex, data.projects, notifier);
}

bool CheckPrefix(const UDPrefix& record, int ownIndex, int carrier, const CUserData& data,
                 Notifier& notifier)
{
    // An out-of-range carrier rejects the record without any message.
    if (carrier < 0 || carrier >= kCarrierCount)
        return false;
    return CheckAgainst(record, ownIndex, data.prefixes[carrier], notifier);
}

bool CheckDestination(const UDDestination& record, int ownIndex, const CUserData& data,
                      Notifier& notifier)
{
    return CheckAgainst(record, ownIndex, data.destinations, notifier);
}

}  // namespace korvel
