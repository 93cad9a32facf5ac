/*
 * Holds the process-wide translation state in one function-local static and serves text lookups,
 * language selection, help paths and saving. InitTranslations must run first: it loads the base
 * catalogue, lists the language files in the home folder and selects the language stored in the
 * profile. Until the base catalogue has loaded, lookups return nothing and selection does nothing.
 * Language number 0 is the built-in English; number n is the nth name in the list, with its
 * catalogue kept loaded in the state.
 */
#include "core/lang/translations.h"

#include "core/platform/notifier.h"
#include "core/platform/profile.h"
#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace korvel {
namespace {

// The range of context ids that can have a page of their own in the help folder; ids outside it
// always get the index page.
constexpr int kHelpContextFirst = 8192;
constexpr int kHelpContextLast = 0x2FFF;

// current and currentName describe the same selection: 0 with an empty name, or n with the name of
// languages[n-1].
struct TranslationState {
    bool available = false;
    QString home;
    Profile* profile = nullptr;
    QStringList languages;
    int current = 0;
    QString currentName;
    LanguageCatalog base;
    LanguageCatalog translation;
};

TranslationState& State()
{
    static TranslationState state;
    return state;
}

QString LanguageFilePath(const QString& name)
{
    return State().home + u'/' + name + QLatin1String(kTranslationExtension);
}

// Rejects names that could leave the home folder or cut the path short, since the name becomes
// part of the file path.
bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(QChar(0));
}

}  // namespace

int InitTranslations(const QString& homeFolder, Profile& profile)
{
    // Resetting first means a second call, or a failed one, never keeps the previous folder,
    // profile or catalogues.
    ResetTranslations();
    TranslationState& s = State();
    s.home = homeFolder;
    s.profile = &profile;
    const int code = s.base.Load(homeFolder + u'/' + QLatin1String(kBaseCatalogFileName));
    if (code != 0) {
        s.base.Clear();
        return code;
    }
    s.available = true;
    ReadLanguageList();
    SelectLanguageByName(profile.GetString(QStringLiteral("Language"), QStringLiteral("Korvel")));
    return 0;
}

void ResetTranslations() { State() = TranslationState{}; }

bool TranslationsAvailable() { return State().available; }

// Aliases are resolved against the base, and the result is then looked up in the translation
// before the base. The tab marks are turned into real tabs only here, for display, while the
// catalogues keep the two-character form.
std::optional<QString> Translate(uint32_t key)
{
    const TranslationState& s = State();
    if (!s.available)
        return std::nullopt;
    key = s.base.ResolveAlias(key);
    std::optional<QString> text;
    if (s.current != 0)
        text = s.translation.Find(key);
    if (!text)
        text = s.base.Find(key);
    if (text)
        text->replace(QLatin1String("\\t"), QLatin1String("\t"));
    return text;
}

void ReadLanguageList()
{
    TranslationState& s = State();
    s.languages.clear();
    if (s.home.isEmpty())
        return;
    // Only the lower-case extension, so that name + ".lng" always opens the file listed.
    const QDir dir(s.home, QStringLiteral("*") + QLatin1String(kTranslationExtension),
                   QDir::Name | QDir::IgnoreCase, QDir::Files | QDir::CaseSensitive);
    // sizeof counts the terminating NUL, hence the minus one.
    const qsizetype extLength = qsizetype(sizeof kTranslationExtension) - 1;
    for (const QString& file : dir.entryList()) {
        const QString name = file.chopped(extLength);
        // A file named just by the extension would give an empty name, which stands for no
        // language, so it is skipped.
        if (!name.isEmpty())
            s.languages.push_back(name);
    }
}

const QStringList& LanguageList() { return State().languages; }

// One extra entry for the built-in English, capped at kMaxLanguageEntries.
int LanguageMenuCount()
{
    return static_cast<int>(std::min<qsizetype>(State().languages.size() + 1, kMaxLanguageEntries));
}

int CurrentLanguage() { return State().current; }

QString CurrentLanguageName() { return State().currentName; }

bool SelectLanguage(int number)
{
    TranslationState& s = State();
    // Choosing the language already selected returns false without reloading its file.
    if (!s.available || number < 0 || number > s.languages.size() || number == s.current)
        return false;
    SelectLanguageByName(number == 0 ? QString() : s.languages[number - 1]);
    return true;
}

void SelectLanguageByName(const QString& name)
{
    TranslationState& s = State();
    if (!s.available)
        return;
    // The old translation is dropped before the new one loads, so an unknown name or a failed load
    // leaves the built-in English selected.
    s.translation.Clear();
    s.current = 0;
    s.currentName.clear();
    if (!name.isEmpty()) {
        qsizetype index = 0;
        while (index < s.languages.size() &&
               s.languages[index].compare(name, Qt::CaseInsensitive) != 0)
            ++index;
        // The name is matched without regard to case, and the listed spelling is what gets stored.
        if (index == s.languages.size())
            index = -1;
        if (index >= 0 && s.translation.Load(LanguageFilePath(s.languages[index])) == 0) {
            s.current = static_cast<int>(index) + 1;
            s.currentName = s.languages[index];
        } else {
            s.translation.Clear();
        }
    }
    // The profile receives the name actually selected, which is empty when the requested language
    // could not be loaded.
    if (s.profile)
        s.profile->WriteString(QStringLiteral("Language"), QStringLiteral("Korvel"), s.currentName);
}

std::optional<QString> LanguageName(int number)
{
    const TranslationState& s = State();
    if (number == 0)
        return BuiltInText(kStrLanguageEnglish);
    if (number < 0 || number > s.languages.size())
        return std::nullopt;
    return s.languages[number - 1];
}

// Help for the current language is used only if its folder exists; otherwise the folder named
// after the built-in English is used.
QString HelpFolder()
{
    const TranslationState& s = State();
    const QString help = s.home + QStringLiteral("/Help/");
    if (s.current != 0 && QFileInfo(help + s.currentName).isDir())
        return help + s.currentName;
    return help + *LanguageName(0);
}

// For example, context id 8200 gives "<help folder>/8200.html" if that file exists, otherwise the
// index page.
QString HelpPagePath(int contextId)
{
    const QString folder = HelpFolder();
    if (contextId >= kHelpContextFirst && contextId <= kHelpContextLast) {
        const QString page = folder + u'/' + QString::number(contextId) + QStringLiteral(".html");
        if (QFileInfo::exists(page))
            return page;
    }
    return folder + QStringLiteral("/index.html");
}

const LanguageCatalog& BaseCatalog() { return State().base; }

const LanguageCatalog& CurrentTranslation() { return State().translation; }

bool CanEditCurrentTranslation() { return State().available && State().current != 0; }

bool CanAddTranslation() { return State().available; }

bool SaveTranslation(const LanguageCatalog& catalog, const QString& name, Notifier& notifier)
{
    const QString path = LanguageFilePath(name);
    // The error message shows the path that would have been written, even when the name itself was
    // rejected.
    if (!IsPlainFileName(name) || State().home.isEmpty() || catalog.Save(path) != 0) {
        notifier.ShowMessage(kStrErrorSavingFile, {QDir::toNativeSeparators(path)},
                             MessageIcon::Error);
        return false;
    }
    return true;
}

bool ApplyEditedTranslation(LanguageCatalog edited, Notifier& notifier)
{
    TranslationState& s = State();
    if (!CanEditCurrentTranslation())
        return false;
    // The edited catalogue is put in use before saving, so it stays in use even when the save
    // fails.
    s.translation = std::move(edited);
    return SaveTranslation(s.translation, s.currentName, notifier);
}

bool AddTranslation(const LanguageCatalog& translation, const QString& name, Notifier& notifier)
{
    if (!CanAddTranslation() || translation.IsEmpty())
        return false;
    if (!SaveTranslation(translation, name, notifier))
        return false;
    ReadLanguageList();
    SelectLanguageByName(name);
    // True only if the saved file appears in the rescanned list and loads; name matching ignores
    // case.
    return CurrentLanguage() != 0;
}

// completeBaseName drops only the last suffix, so "de.lng" gives "de" and "pt.br.lng" gives
// "pt.br".
QString TranslationNameFromPath(const QString& path) { return QFileInfo(path).completeBaseName(); }

}  // namespace korvel
