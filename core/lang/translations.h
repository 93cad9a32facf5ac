#pragma once
// The process-wide translation state: the base catalogue of the home folder, the language
// list (*.lng beside it), the current language and its catalogue. Filled at start-up by
// InitTranslations; every text lookup of the program reads it, from any thread, but it is
// changed only on the user-interface thread while no worker runs.
#include "core/lang/language_catalog.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace korvel {

class Notifier;
class Profile;

inline constexpr char kBaseCatalogFileName[] = "korvel.lna";
inline constexpr char kTranslationExtension[] = ".lng";

// Loads the base catalogue of homeFolder; when it loads, reads the language list and selects
// the language named in the profile. Returns the base catalogue's load code (0, 1, 2); on
// anything but 0 translations stay unavailable and every text stays as built in.
// The profile must outlive the state (until the next Init or Reset).
int InitTranslations(const QString& homeFolder, Profile& profile);

// Back to "no translations", as before InitTranslations.
void ResetTranslations();

bool TranslationsAvailable();

// The text of a key: its alias applied, then the current translation's text, else the base
// catalogue's; backslash-"t" becomes a tab. None when unavailable or neither has the key.
std::optional<QString> Translate(uint32_t key);

// Re-reads the *.lng names of the home folder, ordered by name without regard to case.
void ReadLanguageList();
// Every translation found; language number n (1..) is entry n - 1.
const QStringList& LanguageList();
// How many languages the "&Language" menu offers, English included (at most ten).
int LanguageMenuCount();

int CurrentLanguage();
QString CurrentLanguageName();  // empty for English

// Changes to language `number` (0 English); true when a selection took place. A number that
// is negative, above the list length or current changes nothing.
bool SelectLanguage(int number);
// Finds the name in the list without regard to case and loads its file; a name not in the
// list or a file that does not load selects English. Writes the resulting name to the profile.
// Does nothing while translations are unavailable.
void SelectLanguageByName(const QString& name);

// "English" (built in, never translated) for 0, the list entry for 1..n, none beyond.
std::optional<QString> LanguageName(int number);

// Help/<current language>/ in the home folder when that folder exists, else Help/English/.
QString HelpFolder();
// The page of a help context (8192..12287), else the folder's index page; index too when the
// context has no page.
QString HelpPagePath(int contextId);

const LanguageCatalog& BaseCatalog();
const LanguageCatalog& CurrentTranslation();

// Whether "Edit current translation" and "Add new translation" can run.
bool CanEditCurrentTranslation();
bool CanAddTranslation();

// Writes <home>/<name>.lng; on failure (a name with a folder part included) shows 25172 with
// the path and returns false.
bool SaveTranslation(const LanguageCatalog& catalog, const QString& name, Notifier& notifier);

// OK of "Edit current translation": the edited catalogue becomes current at once and is saved
// under the current name. The result is the save's; the edit stays current either way.
bool ApplyEditedTranslation(LanguageCatalog edited, Notifier& notifier);

// OK of "Add new translation" after its file dialog: saves the catalogue as <name>.lng, reads
// the language list again and selects it. An empty catalogue is not saved. True when the new
// language was saved and selected.
bool AddTranslation(const LanguageCatalog& translation, const QString& name, Notifier& notifier);

// The language name of a path chosen in the save dialog: its file name without the extension.
QString TranslationNameFromPath(const QString& path);

}  // namespace korvel
