/*
 * Holds the column layout and file settings of one table, stores them as flat keys in a profile
 * section, and gives the options dialog its editing steps. Options come in through
 * LoadTextTableOptions, which reads each key over DefaultTextTableOptions and then runs
 * NormalizeTextTableOptions; TextTable normalizes again before SaveTextTableOptions writes them
 * back. The dialog steps work on positions by index, and the move and change steps report whether
 * anything changed.
 */
#include "core/textio/text_table_options.h"

#include "core/platform/ansi.h"
#include "core/platform/profile.h"

#include <algorithm>

namespace korvel {
namespace {

// Per-position keys are the name plus the index, so Key("Skip", 3) is "Skip3"; the index is the
// position, not the field id.
QString Key(const char* name, int position)
{
    return QLatin1String(name) + QString::number(position);
}

bool InRange(const TextTableOptions& options, int position)
{
    return position >= 0 && static_cast<std::size_t>(position) < options.positions.size();
}

}  // namespace

int TextTableOptions::ActiveCount() const
{
    return static_cast<int>(std::count_if(positions.begin(), positions.end(),
                                          [](const TextTablePosition& p) { return p.active; }));
}

// The first character is converted to Windows-1252 into a two-byte buffer; one that converts to a
// NUL byte falls back to ";", like an empty text.
char TextTableOptions::Separator() const
{
    if (separatorType == kSeparatorTab)
        return '\t';
    if (separatorText.isEmpty())
        return ';';
    char bytes[2];
    QStringToAnsi(separatorText.left(1), bytes, sizeof bytes);
    return bytes[0] != '\0' ? bytes[0] : ';';
}

QByteArray TextTableOptions::SeparatorBytes(bool utf8) const
{
    // Windows-1252 files and tab use the single byte of Separator; UTF-8 takes the whole first
    // character, two UTF-16 units when it starts with a high surrogate, so a non-ASCII separator
    // becomes several bytes.
    if (!utf8 || separatorType == kSeparatorTab || separatorText.isEmpty())
        return QByteArray(1, Separator());
    const QString first = separatorText.left(separatorText.front().isHighSurrogate() ? 2 : 1);
    return first.toUtf8();
}

TextTableOptions DefaultTextTableOptions(int fieldCount)
{
    TextTableOptions options;
    // A negative count gives no positions.
    options.positions.resize(static_cast<std::size_t>(std::max(fieldCount, 0)));
    for (int i = 0; i < fieldCount; ++i)
        options.positions[static_cast<std::size_t>(i)].field = i;
    return options;
}

void NormalizeTextTableOptions(TextTableOptions& options, int fieldCount)
{
    const auto n = static_cast<std::size_t>(std::max(fieldCount, 0));
    // Positions added by the resize are defaults with field 0, so a saved {1, 0} loaded for 3
    // fields becomes {1, 0, 0}, finds field 0 twice and has its order reset to {0, 1, 2}.
    options.positions.resize(n);
    std::vector<bool> seen(n, false);
    bool orderValid = true;
    for (TextTablePosition& p : options.positions) {
        p.skip = std::clamp(p.skip, 0, kMaxFieldSkip);
        p.size = std::clamp(p.size, kMinFieldSize, kMaxFieldSize);
        if (p.field < 0 || p.field >= fieldCount || seen[static_cast<std::size_t>(p.field)])
            orderValid = false;
        else
            seen[static_cast<std::size_t>(p.field)] = true;
    }
    // Only the field ids are reset; each position keeps its active flag, skip and size.
    if (!orderValid) {
        for (std::size_t i = 0; i < n; ++i)
            options.positions[i].field = static_cast<int>(i);
    }
    if (options.separatorType < kSeparatorTab || options.separatorType > kSeparatorFixedWidth)
        options.separatorType = kSeparatorOther;
    if (options.separatorText.isEmpty())
        options.separatorText = QStringLiteral(";");
    if (options.encoding != kEncodingUtf8)
        options.encoding = kEncodingWindows1252;
}

TextTableOptions LoadTextTableOptions(const Profile& profile, const QString& section,
                                      int fieldCount)
{
    // Each key read falls back to the value given here; the result is normalized because the
    // section may hold any value.
    TextTableOptions o = DefaultTextTableOptions(fieldCount);
    o.file = profile.GetString(section, QStringLiteral("File"));
    o.addNew = profile.GetInt(section, QStringLiteral("Add"), 1) != 0;
    o.updateExisting = profile.GetInt(section, QStringLiteral("Update"), 1) != 0;
    o.deleteAll = profile.GetInt(section, QStringLiteral("DeleteAll"), 0) != 0;
    o.trimSpaces = profile.GetInt(section, QStringLiteral("Trim"), 0) != 0;
    o.exportSelected = profile.GetInt(section, QStringLiteral("Selection"), 0) != 0;
    o.excelFriendly = profile.GetInt(section, QStringLiteral("Excel"), 0) != 0;
    o.separatorType = profile.GetInt(section, QStringLiteral("SepType"), kSeparatorOther);
    o.separatorText = profile.GetString(section, QStringLiteral("Separator"), QStringLiteral(";"));
    o.firstLineIsHeader = profile.GetInt(section, QStringLiteral("First"), 0) != 0;
    o.encoding = profile.GetInt(section, QStringLiteral("Encoding"), kEncodingWindows1252);
    for (int i = 0; i < fieldCount; ++i) {
        TextTablePosition& p = o.positions[static_cast<std::size_t>(i)];
        p.active = profile.GetInt(section, Key("Active", i), 1) != 0;
        p.field = profile.GetInt(section, Key("Order", i), i);
        p.skip = profile.GetInt(section, Key("Skip", i), 0);
        p.size = profile.GetInt(section, Key("Size", i), kDefaultFieldSize);
    }
    NormalizeTextTableOptions(o, fieldCount);
    return o;
}

bool SaveTextTableOptions(Profile& profile, const QString& section, const TextTableOptions& o)
{
    // Flags go out as 0 or 1; the per-position keys are written for every position, active or not.
    profile.BeginUpdate();
    profile.WriteString(section, QStringLiteral("File"), o.file);
    profile.WriteInt(section, QStringLiteral("Add"), o.addNew);
    profile.WriteInt(section, QStringLiteral("Update"), o.updateExisting);
    profile.WriteInt(section, QStringLiteral("DeleteAll"), o.deleteAll);
    profile.WriteInt(section, QStringLiteral("Trim"), o.trimSpaces);
    profile.WriteInt(section, QStringLiteral("Selection"), o.exportSelected);
    profile.WriteInt(section, QStringLiteral("Excel"), o.excelFriendly);
    profile.WriteInt(section, QStringLiteral("SepType"), o.separatorType);
    profile.WriteString(section, QStringLiteral("Separator"), o.separatorText);
    profile.WriteInt(section, QStringLiteral("First"), o.firstLineIsHeader);
    profile.WriteInt(section, QStringLiteral("Encoding"), o.encoding);
    for (std::size_t i = 0; i < o.positions.size(); ++i) {
        const int n = static_cast<int>(i);
        const TextTablePosition& p = o.positions[i];
        profile.WriteInt(section, Key("Active", n), p.active);
        profile.WriteInt(section, Key("Order", n), p.field);
        profile.WriteInt(section, Key("Skip", n), p.skip);
        profile.WriteInt(section, Key("Size", n), p.size);
    }
    return profile.EndUpdate();
}

std::vector<int> ColumnNumbers(const TextTableOptions& options)
{
    std::vector<int> numbers(options.positions.size(), 0);
    int column = 0;
    for (std::size_t i = 0; i < options.positions.size(); ++i) {
        const TextTablePosition& p = options.positions[i];
        if (!p.active)
            continue;
        // Separated columns advance by skip + 1, fixed width by one per field: active skips 0 and
        // 2, then an inactive position, then skip 0 give 1, 4, 0, 5.
        column += options.separatorType == kSeparatorFixedWidth ? 1 : p.skip + 1;
        numbers[i] = column;
    }
    return numbers;
}

QString PositionLineText(const TextTableOptions& options, const QStringList& fieldNames,
                         int position)
{
    if (!InRange(options, position))
        return QString();
    const TextTablePosition& p = options.positions[static_cast<std::size_t>(position)];
    const QString name = fieldNames.value(p.field);
    if (!p.active)
        return name;
    // For example "#4 - Number", or "#2 - Number [16]" in fixed width; the column comes from
    // ColumnNumbers over all positions.
    QString line = QStringLiteral("#%1 - %2")
                       .arg(ColumnNumbers(options)[static_cast<std::size_t>(position)])
                       .arg(name);
    if (options.separatorType == kSeparatorFixedWidth)
        line += QStringLiteral(" [%1]").arg(p.size);
    return line;
}

bool MovePosition(TextTableOptions& options, int position, int delta)
{
    const int to = position + delta;
    if (!InRange(options, position) || !InRange(options, to) || delta == 0)
        return false;
    // The whole position moves: active flag, skip and size go with its field.
    std::swap(options.positions[static_cast<std::size_t>(position)],
              options.positions[static_cast<std::size_t>(to)]);
    return true;
}

void SetPositionActive(TextTableOptions& options, int position, bool active)
{
    if (!InRange(options, position))
        return;
    TextTablePosition& p = options.positions[static_cast<std::size_t>(position)];
    p.active = active;
    // A position checked again therefore starts at skip 0.
    if (!active)
        p.skip = 0;
}

bool ChangeSkip(TextTableOptions& options, int position, int delta)
{
    if (!InRange(options, position) || options.separatorType == kSeparatorFixedWidth)
        return false;
    TextTablePosition& p = options.positions[static_cast<std::size_t>(position)];
    // Clamped before the compare, so a step past the range is no change: skip 20 plus 1 stays 20
    // and returns false; an inactive position never changes.
    const int skip = std::clamp(p.skip + delta, 0, kMaxFieldSkip);
    if (!p.active || skip == p.skip)
        return false;
    p.skip = skip;
    return true;
}

bool ChangeSize(TextTableOptions& options, int position, int delta)
{
    // Size is edited only in fixed width, skip only in the separated formats.
    if (!InRange(options, position) || options.separatorType != kSeparatorFixedWidth)
        return false;
    TextTablePosition& p = options.positions[static_cast<std::size_t>(position)];
    // Size 1 minus 1 stays 1 and size 128 plus 1 stays 128, both returning false.
    const int size = std::clamp(p.size + delta, kMinFieldSize, kMaxFieldSize);
    if (!p.active || size == p.size)
        return false;
    p.size = size;
    return true;
}

}  // namespace korvel
