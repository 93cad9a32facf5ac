#pragma once
// The options of one text table (which fields, in which columns, how separated) and their keys
// in the table's own profile section, plus the editing rules of the options dialog.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace korvel {

class Profile;

inline constexpr int kMaxFieldSkip = 20;
inline constexpr int kMinFieldSize = 1;
inline constexpr int kMaxFieldSize = 128;
inline constexpr int kDefaultFieldSize = 16;

// The bytes of the file: Windows-1252 keeps the files of earlier versions readable; UTF-8
// carries every character.
enum TextEncoding {
    kEncodingWindows1252 = 0,
    kEncodingUtf8 = 1
};

enum SeparatorType {
    kSeparatorTab = 0,
    kSeparatorOther = 1,
    kSeparatorFixedWidth = 2
};

// One column position of the file, left to right.
struct TextTablePosition {
    int field = 0;  // field id
    bool active = true;
    int skip = 0;                  // separated formats: empty columns before the field
    int size = kDefaultFieldSize;  // fixed width: characters
};

struct TextTableOptions {
    std::vector<TextTablePosition> positions;
    int separatorType = kSeparatorOther;
    QString separatorText = QStringLiteral(";");
    bool firstLineIsHeader = false;
    bool trimSpaces = false;      // import
    bool deleteAll = false;       // import
    bool addNew = true;           // import
    bool updateExisting = true;   // import
    bool exportSelected = false;  // export
    bool excelFriendly = false;   // export
    int encoding = kEncodingWindows1252;
    QString file;  // the last file used

    int ActiveCount() const;
    // The separator byte in use: tab for type 0, else the first character of the text.
    char Separator() const;
    // The separator as the bytes of the file's encoding.
    QByteArray SeparatorBytes(bool utf8) const;
};

// Defaults for fieldCount fields: all active, in field order.
TextTableOptions DefaultTextTableOptions(int fieldCount);

// Values the dialog never produces are brought back into range: skip into 0..20, size into
// 1..128, an unknown separator type to "other", an unknown encoding to Windows-1252, an empty
// separator to ";", and an order that names a field outside 0..fieldCount-1 or one field twice
// to the field order.
void NormalizeTextTableOptions(TextTableOptions& options, int fieldCount);

TextTableOptions LoadTextTableOptions(const Profile& profile, const QString& section,
                                      int fieldCount);
// Every key, in one save of the profile; false when the profile could not be written.
bool SaveTextTableOptions(Profile& profile, const QString& section,
                          const TextTableOptions& options);

// --- The options dialog's rules ---------------------------------------------------------

// The column each position's field lands in, as the dialog numbers them (0 when inactive).
std::vector<int> ColumnNumbers(const TextTableOptions& options);
// A dialog line: "#%d - %s" (and " [%d]" with the size in fixed width), or the name alone.
QString PositionLineText(const TextTableOptions& options, const QStringList& fieldNames,
                         int position);
// Swaps a position with its neighbour (delta -1 up, +1 down); false at either end.
bool MovePosition(TextTableOptions& options, int position, int delta);
// Unchecking a position also clears its skip.
void SetPositionActive(TextTableOptions& options, int position, bool active);
// Skip or size of an active position by delta within its range; false when nothing changed.
bool ChangeSkip(TextTableOptions& options, int position, int delta);
bool ChangeSize(TextTableOptions& options, int position, int delta);

}  // namespace korvel
