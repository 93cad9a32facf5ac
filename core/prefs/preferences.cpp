/*
 * Maps each Preferences and ReportTexts field to an integer or string key in the profile section
 * "Prefs". Loading starts from a default-constructed struct, so a missing or invalid value yields
 * that field's default. Saving wraps every write in one ProfileUpdate, so the file is written once
 * per call rather than once per key.
 */
#include "core/prefs/preferences.h"

#include "core/lang/text.h"
#include "core/platform/profile.h"
#include "core/resources/string_ids.h"

namespace korvel {
namespace {

const QString kPrefs = QStringLiteral("Prefs");

int ReadRange(const Profile& p, const char* key, int dflt, int lo, int hi)
{
    // GetInt already returns dflt for a missing or non-numeric value, and a number outside lo..hi
    // is treated the same way: "Ext=7" reads as 2.
    const int v = p.GetInt(kPrefs, QLatin1String(key), dflt);
    return v >= lo && v <= hi ? v : dflt;
}

bool ReadBool(const Profile& p, const char* key, bool dflt)
{
    // Any non-zero number is true, so "2" reads as true.
    return p.GetInt(kPrefs, QLatin1String(key), dflt ? 1 : 0) != 0;
}

ColorRef ReadColor(const Profile& p, const QString& key, ColorRef dflt)
{
    // Only the low 24 bits are kept, so a stored -1 reads as 0xFFFFFF, which is white.
    return static_cast<ColorRef>(p.GetInt(kPrefs, key, static_cast<int>(dflt))) & 0xFFFFFFu;
}

// Builds keys such as "ColorOut0" or "UserCallType3".
QString Indexed(const char* key, int i) { return QLatin1String(key) + QString::number(i); }

void WriteColor(Profile& p, const QString& key, ColorRef c)
{
    p.WriteInt(kPrefs, key, static_cast<int>(c));
}

}  // namespace

Preferences LoadPreferences(const Profile& p)
{
    // d supplies the default passed to each read.
    Preferences d;  // defaults
    Preferences r;
    r.extensionForm = ReadRange(p, "Ext", d.extensionForm, 0, 4);
    r.trunkForm = ReadRange(p, "CO", d.trunkForm, 0, 5);
    r.rating.dashLocal = ReadBool(p, "Local", d.rating.dashLocal);
    r.rating.dashCode = ReadBool(p, "Code", d.rating.dashCode);
    r.rating.dashToll = ReadBool(p, "Toll", d.rating.dashToll);
    r.rating.incomingLocal = ReadBool(p, "IncomingLocal", d.rating.incomingLocal);
    r.rating.usaFormat = ReadBool(p, "USA", d.rating.usaFormat);
    r.destLongDistance = ReadRange(p, "DestLD", d.destLongDistance, 0, 2);
    r.destInternational = ReadRange(p, "DestIntl", d.destInternational, 0, 2);
    r.destUser = ReadRange(p, "DestUser", d.destUser, 0, 2);
    r.autoRefreshAfterOpen = ReadBool(p, "Refresh", d.autoRefreshAfterOpen);
    for (int i = 0; i < 3; ++i) {
        r.colorOut[i] = ReadColor(p, Indexed("ColorOut", i), d.colorOut[i]);
        r.backOut[i] = ReadColor(p, Indexed("BackOut", i), d.backOut[i]);
    }
    for (int i = 0; i < 4; ++i) {
        r.colorUser[i] = ReadColor(p, Indexed("ColorUser", i), d.colorUser[i]);
        r.backUser[i] = ReadColor(p, Indexed("BackUser", i), d.backUser[i]);
        // No range applies here; an empty or missing name leaves the choice of name to
        // UserTypeName.
        r.userTypeName[i] = p.GetString(kPrefs, Indexed("UserCallType", i));
    }
    r.colorIn = ReadColor(p, QStringLiteral("ColorIn"), d.colorIn);
    r.backIn = ReadColor(p, QStringLiteral("BackIn"), d.backIn);
    r.colorUnknown = ReadColor(p, QStringLiteral("ColorUnknown"), d.colorUnknown);
    r.backUnknown = ReadColor(p, QStringLiteral("BackUnknown"), d.backUnknown);
    r.delimiters = ReadBool(p, "Delimiters", d.delimiters);
    r.delimiterColor = ReadColor(p, QStringLiteral("DelimiterColor"), d.delimiterColor);
    return r;
}

void SavePreferences(Profile& p, const Preferences& r)
{
    // Each write below edits the lines in memory; the file is written when update leaves scope.
    ProfileUpdate update(p);
    p.WriteInt(kPrefs, QStringLiteral("Ext"), r.extensionForm);
    p.WriteInt(kPrefs, QStringLiteral("CO"), r.trunkForm);
    // A bool converts to int, so these keys store 0 or 1.
    p.WriteInt(kPrefs, QStringLiteral("Local"), r.rating.dashLocal);
    p.WriteInt(kPrefs, QStringLiteral("Code"), r.rating.dashCode);
    p.WriteInt(kPrefs, QStringLiteral("Toll"), r.rating.dashToll);
    p.WriteInt(kPrefs, QStringLiteral("IncomingLocal"), r.rating.incomingLocal);
    p.WriteInt(kPrefs, QStringLiteral("USA"), r.rating.usaFormat);
    p.WriteInt(kPrefs, QStringLiteral("DestLD"), r.destLongDistance);
    p.WriteInt(kPrefs, QStringLiteral("DestIntl"), r.destInternational);
    p.WriteInt(kPrefs, QStringLiteral("DestUser"), r.destUser);
    p.WriteInt(kPrefs, QStringLiteral("Refresh"), r.autoRefreshAfterOpen);
    for (int i = 0; i < 3; ++i) {
        WriteColor(p, Indexed("ColorOut", i), r.colorOut[i]);
        WriteColor(p, Indexed("BackOut", i), r.backOut[i]);
    }
    for (int i = 0; i < 4; ++i) {
        WriteColor(p, Indexed("ColorUser", i), r.colorUser[i]);
        WriteColor(p, Indexed("BackUser", i), r.backUser[i]);
        p.WriteString(kPrefs, Indexed("UserCallType", i), r.userTypeName[i]);
    }
    WriteColor(p, QStringLiteral("ColorIn"), r.colorIn);
    WriteColor(p, QStringLiteral("BackIn"), r.backIn);
    WriteColor(p, QStringLiteral("ColorUnknown"), r.colorUnknown);
    WriteColor(p, QStringLiteral("BackUnknown"), r.backUnknown);
    p.WriteInt(kPrefs, QStringLiteral("Delimiters"), r.delimiters);
    WriteColor(p, QStringLiteral("DelimiterColor"), r.delimiterColor);
}

ReportTexts LoadReportTexts(const Profile& p)
{
    ReportTexts t;
    for (int i = 0; i < kReportTextCount; ++i) {
        t.text[i] = p.GetString(kPrefs, Indexed("CustomText", i));
        // The two characters backslash and n, stored by SaveReportTexts, become a "\r\n" line
        // break.
        t.text[i].replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    }
    return t;
}

void SaveReportTexts(Profile& p, const ReportTexts& t)
{
    ProfileUpdate update(p);
    for (int i = 0; i < kReportTextCount; ++i) {
        QString v = t.text[i];
        // Both "\r\n" and a lone "\n" become the two-character escape, and a stray "\r" is
        // dropped. Otherwise StorableValue would turn each break into a space.
        v.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
        v.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        v.remove(QLatin1Char('\r'));
        p.WriteString(kPrefs, Indexed("CustomText", i), v);
    }
}

QString UserTypeName(const Preferences& prefs, int i)
{
    // An index outside 0..3 gives an empty name.
    if (i < 0 || i > 3)
        return QString();
    if (!prefs.userTypeName[i].isEmpty())
        return prefs.userTypeName[i];
    // The text of kStrUserDefinedType numbered from 1: i = 1 gives that text followed by " 2".
    return LoadText(kStrUserDefinedType) + QStringLiteral(" %1").arg(i + 1);
}

}  // namespace korvel
