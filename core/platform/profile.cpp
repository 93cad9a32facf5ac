/*
 * Keeps an INI file as a list of its lines without line ends, and answers each lookup by scanning
 * them through Find. Find locates the first section with a given name, the line where that section
 * ends, and the first matching key inside it. Section and key names compare case-insensitively
 * after trimming. Writes and removals edit the list and then call Save, which writes every line
 * back through AtomicSave. Between BeginUpdate and the outermost EndUpdate, Save only marks the
 * profile dirty, so a group of writes reaches the file once.
 */
#include "core/platform/profile.h"

#include "core/platform/atomic_save.h"
#include "core/platform/home_folder.h"
#include "core/platform/notifier.h"
#include "core/platform/regular_file.h"

#include <QDir>
#include <QFileInfo>

namespace korvel {
namespace {

// Only spaces and tabs count as blanks; stored lines never keep their line ends.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

QByteArray Trimmed(const char* begin, const char* end)
{
    while (begin < end && IsBlank(*begin))
        ++begin;
    while (end > begin && IsBlank(end[-1]))
        --end;
    return QByteArray(begin, end - begin);
}

// "[name]" -> name; empty when the line is no section header.
bool SectionName(const QByteArray& line, QByteArray* name)
{
    qsizetype first = 0;
    while (first < line.size() && IsBlank(line[first]))
        ++first;
    if (first == line.size() || line[first] != '[')
        return false;
    const QByteArray t = Trimmed(line.constData(), line.constData() + line.size());
    if (t.size() < 2 || t.front() != '[')
        return false;
    const qsizetype close = t.indexOf(']');
    if (close < 0)
        return false;
    *name = Trimmed(t.constData() + 1, t.constData() + close);
    return true;
}

// Splits at the first '=': "Ext = 2" gives key "Ext" and value "2". A line without '=', with an
// empty key, or whose key starts with ';' is no key, though *key is still filled.
bool KeyAndValue(const QByteArray& line, QByteArray* key, QByteArray* value)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return false;
    *key = Trimmed(line.constData(), line.constData() + eq);
    if (value)
        *value = Trimmed(line.constData() + eq + 1, line.constData() + line.size());
    return !key->isEmpty() && key->front() != ';';
}

bool SameName(const QByteArray& stored, const QString& wanted)
{
    return QString::fromUtf8(stored).compare(wanted.trimmed(), Qt::CaseInsensitive) == 0;
}

// A value must stay on its own line: a line break in it would start a new key.
QByteArray StorableValue(const QString& value)
{
    QByteArray bytes = value.toUtf8();
    bytes.replace('\r', ' ').replace('\n', ' ');
    return bytes;
}

}  // namespace

Profile::Profile(const QString& path) { Open(path); }

void Profile::Open(const QString& path)
{
    path_ = path;
    lines_.clear();
    QByteArray data;
    const RegularRead read = ReadRegularFile(path, kMaxProfileBytes, data);
    // Only an oversized file or an existing path that is not a regular file is kept; a missing or
    // unreadable one may be created or replaced by the next Save.
    keepFile_ =
        read == RegularRead::kTooLarge ||
        (read == RegularRead::kCannotOpen && QFileInfo::exists(path) && !QFileInfo(path).isFile());
    if (read != RegularRead::kOk)
        return;
    // Splits at "\n", "\r" or "\r\n", with the last counting as one break. "a\r\nb" gives "a" and
    // "b", "a\n\nb" keeps the empty middle line, and a final break adds no empty line.
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = start;
        while (end < data.size() && data[end] != '\n' && data[end] != '\r')
            ++end;
        lines_.append(data.mid(start, end - start));
        if (end < data.size() && data[end] == '\r' && end + 1 < data.size() &&
            data[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

Profile::Location Profile::Find(const QString& section, const QString& key) const
{
    Location loc;
    QByteArray name, k;
    // Only the first section with a matching name is searched; the next header after it ends the
    // scan, so a repeated section of the same name is never seen.
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (SectionName(lines_[i], &name)) {
            if (loc.sectionLine >= 0) {
                loc.endLine = i;
                return loc;
            }
            if (SameName(name, section))
                loc.sectionLine = i;
            continue;
        }
        // A null key, as Keys and RemoveSection pass, skips the key search; among repeated keys
        // the first one wins.
        if (loc.sectionLine >= 0 && loc.keyLine < 0 && !key.isNull() &&
            KeyAndValue(lines_[i], &k, nullptr) && SameName(k, key))
            loc.keyLine = i;
    }
    if (loc.sectionLine >= 0)
        loc.endLine = lines_.size();
    return loc;
}

bool Profile::HasKey(const QString& section, const QString& key) const
{
    return Find(section, key).keyLine >= 0;
}

QString Profile::GetString(const QString& section, const QString& key,
                           const QString& defaultValue) const
{
    const Location loc = Find(section, key);
    if (loc.keyLine < 0)
        return defaultValue;
    QByteArray k, value;
    KeyAndValue(lines_[loc.keyLine], &k, &value);
    return QString::fromUtf8(value);
}

int Profile::GetInt(const QString& section, const QString& key, int defaultValue) const
{
    const Location loc = Find(section, key);
    if (loc.keyLine < 0)
        return defaultValue;
    QByteArray k, value;
    KeyAndValue(lines_[loc.keyLine], &k, &value);
    qsizetype i = 0;
    bool negative = false;
    // The value is already trimmed, so only a sign may come before the digits. Parsing stops at
    // the first non-digit: "12abc" gives 12, while "-" or "abc" give the default.
    if (i < value.size() && (value[i] == '-' || value[i] == '+'))
        negative = value[i++] == '-';
    if (i >= value.size() || value[i] < '0' || value[i] > '9')
        return defaultValue;
    // Overlong numbers wrap as a 32-bit value would; never undefined behaviour.
    uint32_t n = 0;
    // Digits accumulate as unsigned, so "4294967297" gives 1; a minus sign is applied by negating
    // modulo 2^32.
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        n = n * 10u + static_cast<uint32_t>(value[i] - '0');
    return static_cast<int>(negative ? 0u - n : n);
}

QStringList Profile::Keys(const QString& section) const
{
    QStringList keys;
    const Location loc = Find(section, QString());
    if (loc.sectionLine < 0)
        return keys;
    QByteArray k;
    // Keys come in file order, with a repeated key listed once per line and comment lines skipped.
    for (qsizetype i = loc.sectionLine + 1; i < loc.endLine; ++i)
        if (KeyAndValue(lines_[i], &k, nullptr))
            keys.append(QString::fromUtf8(k));
    return keys;
}

bool Profile::WriteInt(const QString& section, const QString& key, int value)
{
    return WriteString(section, key, QString::number(value));
}

bool Profile::WriteString(const QString& section, const QString& key, const QString& value)
{
    // The whole line is rebuilt, so the file's spacing around '=' is not kept for a rewritten key.
    const QByteArray line = key.trimmed().toUtf8() + '=' + StorableValue(value);
    const Location loc = Find(section, key);
    if (loc.keyLine >= 0) {
        // An unchanged line skips the save entirely.
        if (lines_[loc.keyLine] == line)
            return true;
        lines_[loc.keyLine] = line;
    } else if (loc.sectionLine >= 0) {
        // After the section's last non-empty line, so blank separators stay between sections.
        qsizetype at = loc.endLine;
        // With lines "[A]", "x=1", "", "[B]", endLine is 3 and the blank line moves at to 2. The
        // result is "[A]", "x=1", "y=2", "", "[B]".
        while (
            at > loc.sectionLine + 1 &&
            Trimmed(lines_[at - 1].constData(), lines_[at - 1].constData() + lines_[at - 1].size())
                .isEmpty())
            --at;
        lines_.insert(at, line);
    } else {
        // An absent section is appended at the end of the file together with its key.
        lines_.append('[' + section.trimmed().toUtf8() + ']');
        lines_.append(line);
    }
    return Save();
}

bool Profile::RemoveKey(const QString& section, const QString& key)
{
    const Location loc = Find(section, key);
    // Removing an absent key succeeds without touching the file.
    if (loc.keyLine < 0)
        return true;
    lines_.removeAt(loc.keyLine);
    return Save();
}

bool Profile::RemoveSection(const QString& section)
{
    const Location loc = Find(section, QString());
    if (loc.sectionLine < 0)
        return true;
    // This removes the header through endLine, which includes any blank lines before the next
    // section.
    lines_.remove(loc.sectionLine, loc.endLine - loc.sectionLine);
    return Save();
}

bool Profile::EndUpdate()
{
    if (updateDepth_ > 0)
        --updateDepth_;
    // An inner EndUpdate also calls Save, which only marks the profile dirty again while depth
    // stays above 0; only the outermost one writes.
    return dirty_ ? Save() : true;
}

bool Profile::Save()
{
    if (updateDepth_ > 0) {
        dirty_ = true;
        return true;
    }
    // dirty_ is cleared even when the write then fails, so the next EndUpdate does not retry it.
    dirty_ = false;
    // A default-constructed profile has no path and never saves.
    if (path_.isEmpty())
        return false;
    bool ok = !keepFile_;
    if (ok) {
        AtomicSave file(path_);
        ok = file.Open();
        for (const QByteArray& line : lines_)
            ok = ok && file.Write(line) && file.Write("\n", 1);
        ok = ok && file.Commit();
    }
    // A failure is shown only when the previous save did not already show one.
    if (!ok && notifier_ && !failureShown_)
        notifier_->ShowMessage(failureMessage_, {QDir::toNativeSeparators(path_)},
                               MessageIcon::Error);
    // A success, or having no notifier, clears the flag so that the next failure is shown again.
    failureShown_ = !ok && notifier_ != nullptr;
    return ok;
}

void Profile::ReportFailuresTo(Notifier* notifier, int messageId)
{
    notifier_ = notifier;
    failureMessage_ = messageId;
    failureShown_ = false;
}

Profile& AppProfile()
{
    // The profile is opened on the first call, and HomeFolder is read only then.
    static Profile profile(HomeFolder() + QStringLiteral("/korvel.ini"));
    return profile;
}

}  // namespace korvel
