/*
 * Runs one import or export of a table file for a caller that gives the fields their meaning.
 * Prepare loads the options and names, drives the dialogs and opens the file. An import then loops
 * ReadRecord and NextField(fieldId, text), an export BeginRecord, NextField(fieldId), WriteField
 * and EndRecord, and Finish closes the file and reports. Both directions share cursor_, which
 * walks the active positions left to right, fieldsDone_, and line_, the line read or the record
 * being built.
 */
#include "core/textio/text_table.h"

#include "core/format/texts.h"
#include "core/lang/text.h"
#include "core/platform/ansi.h"
#include "core/platform/atomic_save.h"
#include "core/platform/home_folder.h"
#include "core/platform/notifier.h"
#include "core/platform/profile.h"
#include "core/platform/regular_file.h"
#include "core/resources/string_ids.h"
#include "core/textio/text_line_reader.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>

namespace korvel {
namespace {

// Space and the control bytes tab through carriage return: tab, line feed, vertical tab, form feed
// and carriage return.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text's Windows-1252 bytes (characters outside the code page become '?').
QByteArray AnsiBytes(const QString& text)
{
    // One byte per UTF-16 unit plus a terminator; the result is cut back to the length AnsiLength
    // reports.
    QByteArray bytes(text.size() + 1, Qt::Uninitialized);
    QStringToAnsi(text, bytes.data(), static_cast<std::size_t>(bytes.size()));
    bytes.truncate(static_cast<qsizetype>(
        AnsiLength(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    return bytes;
}

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

// Where the text of count characters starting at begin ends; at most at end.
qsizetype Utf8Advance(const char* data, qsizetype begin, qsizetype end, int count)
{
    // Each step passes one lead byte and then every continuation byte (10xxxxxx): for "é1" as C3
    // A9 31, a count of 1 stops at 2.
    qsizetype pos = begin;
    for (int i = 0; i < count && pos < end; ++i) {
        ++pos;
        while (pos < end && (static_cast<unsigned char>(data[pos]) & 0xC0) == 0x80)
            ++pos;
    }
    return pos;
}

// The text cut to size characters and padded with blanks to size, as UTF-8.
QByteArray Utf8FixedWidth(const QString& text, int size, bool leftAligned)
{
    // Cut by code points, so a surrogate pair is never split: "abcd" at size 3 gives "abc", and
    // "ab" gives "ab " left-aligned or " ab" right-aligned.
    QList<uint> chars = text.toUcs4();
    if (chars.size() > size)
        chars.resize(size);
    const QByteArray bytes =
        QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), chars.size())
            .toUtf8();
    const QByteArray pad(size - chars.size(), ' ');
    return leftAligned ? bytes + pad : pad + bytes;
}

}  // namespace

TextTable::TextTable(bool import, Profile& profile, Notifier& notifier)
    : import_(import)
    , profile_(profile)
    , notifier_(notifier)
{}

TextTable::~TextTable() = default;

// --- Preparation ---------------------------------------------------------------------------

bool TextTable::Prepare(int fieldCount, int firstNameId, const QString& section,
                        TextTableDialogs& dialogs)
{
    LoadOptions(fieldCount, firstNameId, section);
    // Import picks its file before the options dialog, export after it; a cancel at any step, or
    // TakeOptions finding no active position, returns false before any file is opened.
    QString path;
    if (import_) {
        path = dialogs.ChooseImportFile(ImportStartPath(), ImportFileFilter());
        if (path.isEmpty())
            return false;
    }
    TextTableOptions edited = options_;
    if (!dialogs.EditOptions(import_, names_, edited) || !TakeOptions(edited))
        return false;
    if (!import_) {
        path = dialogs.ChooseExportFile(StartPath(), ExportFileFilter());
        if (path.isEmpty())
            return false;
    }
    return OpenFile(path);
}

void TextTable::LoadOptions(int fieldCount, int firstNameId, const QString& section)
{
    // A negative count is taken as zero; names from the string ids replace any set with
    // SetFieldNames, and the list is padded with empty names or cut so there is exactly one per
    // field.
    fieldCount_ = std::max(fieldCount, 0);
    section_ = section;
    if (firstNameId != 0) {
        names_.clear();
        for (int i = 0; i < fieldCount_; ++i)
            names_.append(LoadText(firstNameId + i));
    }
    while (names_.size() < fieldCount_)
        names_.append(QString());
    names_.resize(fieldCount_);
    options_ = LoadTextTableOptions(profile_, section_, fieldCount_);
    activeCount_ = options_.ActiveCount();
}

QString TextTable::ImportStartPath() const
{
    if (!options_.file.isEmpty())
        return options_.file;
    return HomeFolder() + QStringLiteral("/Import/");
}

QString TextTable::ImportFileFilter() { return FileDialogFilter({kFileCsv, kFileText, kFileAll}); }

QString TextTable::ExportFileFilter() { return FileDialogFilter({kFileCsv, kFileText}); }

bool TextTable::TakeOptions(const TextTableOptions& options)
{
    options_ = options;
    NormalizeTextTableOptions(options_, fieldCount_);
    SaveTextTableOptions(profile_, section_, options_);
    activeCount_ = options_.ActiveCount();
    return activeCount_ > 0;
}

bool TextTable::OpenFile(const QString& path)
{
    options_.file = path;
    // Stored before the open, so a path that fails to open is still remembered for the next
    // dialog.
    profile_.WriteString(section_, QStringLiteral("File"), path);
    reader_.reset();
    input_.reset();
    output_.reset();
    bool opened = false;
    if (import_) {
        input_ = std::make_unique<QFile>();
        opened = OpenRegularFile(*input_, path);
    } else {
        output_ = std::make_unique<AtomicSave>(path);
        opened = output_->Open();
    }
    if (!opened) {
        input_.reset();
        output_.reset();
        notifier_.ShowMessage(kStrErrorOpeningFile, {QDir::toNativeSeparators(path)},
                              MessageIcon::Error);
        return false;
    }
    path_ = path;
    UseEncoding(options_.encoding == kEncodingUtf8);
    fixedWidth_ = options_.separatorType == kSeparatorFixedWidth;
    if (import_) {
        // The header line goes through ReadRecord, which also takes off a byte-order mark; its
        // fields are never read.
        reader_ = std::make_unique<TextLineReader>(*input_);
        firstLine_ = true;
        if (options_.firstLineIsHeader)
            ReadRecord();
    } else if (utf8_) {
        // Spreadsheets take a file without the mark for their own code page.
        output_->Write(QByteArray(kUtf8Mark));
    }
    if (!import_ && options_.firstLineIsHeader) {
        BeginRecord();
        int field = 0;
        while (NextField(field))
            WriteField(names_.value(field), true);
        EndRecord();
    }
    // Clears the header's state: linePos_ -1 keeps NextField(fieldId, text) failing until
    // ReadRecord, and the zeroed counts drop the record EndRecord counted for the header.
    line_.clear();
    linePos_ = -1;
    fieldsDone_ = 0;
    processed_ = added_ = updated_ = 0;
    return true;
}

void TextTable::UseEncoding(bool utf8)
{
    utf8_ = utf8;
    separator_ = options_.SeparatorBytes(utf8);
}

bool TextTable::NextActivePosition(int& position)
{
    // Resumes at cursor_ and leaves it past the found position; ReadRecord and BeginRecord set it
    // back to 0, so each record walks the positions once.
    const int count = static_cast<int>(options_.positions.size());
    while (cursor_ < count) {
        const int p = cursor_++;
        if (options_.positions[static_cast<std::size_t>(p)].active) {
            position = p;
            return true;
        }
    }
    return false;
}

// --- Import --------------------------------------------------------------------------------

bool TextTable::ReadRecord()
{
    linePos_ = -1;
    cursor_ = 0;
    fieldsDone_ = 0;
    if (!import_ || !reader_)
        return false;
    bool tooLong = false;
    if (!reader_->ReadLine(line_, tooLong))
        return false;
    if (firstLine_) {
        firstLine_ = false;
        // The mark's three bytes are removed and the separator is rebuilt for UTF-8 before any
        // field of this line is split.
        if (line_.startsWith(kUtf8Mark)) {
            line_.remove(0, 3);
            UseEncoding(true);
        }
    }
    // A cut line gives no field at all, so it can never pass as a complete record.
    linePos_ = tooLong ? -1 : 0;
    return true;
}

QString TextTable::FieldText(qsizetype begin, qsizetype end) const
{
    // A NUL byte stays a character of its own, so the columns behind it keep their place.
    if (utf8_)
        return QString::fromUtf8(line_.constData() + begin, end - begin);
    // memchr finds the next NUL; each run before it is converted alone and the NUL itself added as
    // U+0000, so "a\0b" gives a, U+0000, b.
    QString text;
    const char* data = line_.constData();
    while (begin < end) {
        const void* nul = std::memchr(data + begin, 0, static_cast<std::size_t>(end - begin));
        const qsizetype stop = nul ? static_cast<const char*>(nul) - data : end;
        text += AnsiToQString(data + begin, static_cast<std::size_t>(stop - begin));
        if (stop < end)
            text += QChar(0);
        begin = stop + 1;
    }
    return text;
}

bool TextTable::NextField(int& fieldId, QString& text)
{
    // fieldsDone_ stops at activeCount_, and linePos_ -1 means the line ended at an earlier field
    // or was too long.
    if (!import_ || fieldsDone_ >= activeCount_ || linePos_ < 0)
        return false;
    int position = 0;
    if (!NextActivePosition(position))
        return false;
    const TextTablePosition& p = options_.positions[static_cast<std::size_t>(position)];
    const qsizetype length = line_.size();
    const char* data = line_.constData();
    qsizetype begin = linePos_;
    qsizetype end = length;
    bool toLineEnd = false;
    // Fixed width, Windows-1252, size 3 on "ab  cd": stop is 3, the field is "ab " and the next
    // starts at 4; there size 3 reaches the line end, so "cd" is the last field.
    if (fixedWidth_) {
        // The size counts characters: in UTF-8 one may take several bytes.
        const qsizetype stop = utf8_ ? Utf8Advance(data, begin, length, p.size)
                                     : begin + std::min<qsizetype>(p.size, length - begin);
        if (stop >= length)
            toLineEnd = true;
        else
            end = stop;
    } else {
        // Separated, ";" on "a;;b": the first position (skip 0) gives "a" and moves to 2; a
        // position with skip 1 then passes the separator at 2 and takes "b" to the line end. With
        // fewer separators than skip, the field starts after the last one found.
        for (int k = 0; k < p.skip; ++k) {
            const qsizetype sep = line_.indexOf(separator_, begin);
            if (sep < 0)
                break;
            begin = sep + separator_.size();
        }
        const qsizetype sep = line_.indexOf(separator_, begin);
        if (sep >= 0)
            end = sep;
        else
            toLineEnd = true;
    }
    // Past the separator, or in fixed width the blank behind every field.
    linePos_ = toLineEnd ? -1 : end + (fixedWidth_ ? 1 : separator_.size());
    qsizetype textBegin = begin;
    qsizetype textEnd = end;
    // The last field of a line loses trailing blanks even without trimSpaces, so padding at the
    // line end is not part of it.
    if (options_.trimSpaces || toLineEnd) {
        while (textEnd > textBegin && IsBlank(data[textEnd - 1]))
            --textEnd;
    }
    if (options_.trimSpaces) {
        while (textBegin < textEnd && IsBlank(data[textBegin]))
            ++textBegin;
    }
    fieldId = p.field;
    text = FieldText(textBegin, textEnd);
    ++fieldsDone_;
    return true;
}

// An empty active set is never complete, so no line counts as a full record then.
bool TextTable::IsRecordComplete() const { return activeCount_ > 0 && fieldsDone_ == activeCount_; }

bool TextTable::IsFieldActive(int fieldId) const
{
    for (const TextTablePosition& p : options_.positions) {
        if (p.field == fieldId)
            return p.active;
    }
    return false;
}

// --- Export --------------------------------------------------------------------------------

void TextTable::BeginRecord()
{
    fieldsDone_ = 0;
    cursor_ = 0;
    skip_ = 0;
    size_ = 0;
    line_.clear();
}

bool TextTable::NextField(int& fieldId)
{
    int position = 0;
    if (import_ || !NextActivePosition(position))
        return false;
    const TextTablePosition& p = options_.positions[static_cast<std::size_t>(position)];
    fieldId = p.field;
    skip_ = p.skip;
    size_ = p.size;
    return true;
}

void TextTable::WriteField(const QString& text, bool leftAligned)
{
    if (import_)
        return;
    if (fixedWidth_) {
        if (utf8_) {
            line_ += Utf8FixedWidth(text, size_, leftAligned);
        } else {
            // In Windows-1252 one character is one byte, so cutting bytes cuts characters: "abcd"
            // at size 3 gives "abc", then the blank.
            QByteArray bytes = AnsiBytes(text);
            if (bytes.size() > size_)
                bytes.truncate(size_);
            const QByteArray pad(size_ - bytes.size(), ' ');
            line_ += leftAligned ? bytes + pad : pad + bytes;
        }
        // Every field, the last included, is followed by one blank, which import steps over.
        line_ += ' ';
    } else {
        // The first field of a record gets no separator; each later one gets skip_ + 1, so skip 2
        // with ";" puts ";;;" before it.
        if (fieldsDone_ > 0)
            for (int k = 0; k <= skip_; ++k)
                line_ += separator_;
        line_ += utf8_ ? text.toUtf8() : AnsiBytes(text);
    }
    ++fieldsDone_;
}

void TextTable::EndRecord()
{
    if (import_)
        return;
    // Always "\n", whatever the platform; the record is counted even when no output is open.
    line_ += '\n';
    if (output_)
        output_->Write(line_);
    line_.clear();
    ++processed_;
}

bool TextTable::Finish()
{
    if (!input_ && !output_)
        return false;
    reader_.reset();
    if (import_) {
        input_.reset();
        notifier_.ShowMessage(
            kStrImportCounts,
            {QString::number(processed_), QString::number(added_), QString::number(updated_)},
            MessageIcon::Information);
        return true;
    }
    const bool saved = output_->Commit();
    output_.reset();
    if (!saved) {
        notifier_.ShowMessage(kStrErrorSavingFile, {QDir::toNativeSeparators(path_)},
                              MessageIcon::Error);
        return false;
    }
    notifier_.ShowMessage(kStrRecordsExported, {QString::number(processed_)},
                          MessageIcon::Information);
    return true;
}

}  // namespace korvel
