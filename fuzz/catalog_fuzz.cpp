// Text catalogues (korvel.lna, *.lng) are read from the home folder as they are; any bytes must
// load without harm, and whatever loads must be safe to look up, edit and write back, and to
// serve as the current translation of the program's texts.
#include "core/lang/base_catalog.h"
#include "core/lang/catalog_keys.h"
#include "core/lang/command_text.h"
#include "core/lang/dialog_text.h"
#include "core/lang/language_catalog.h"
#include "core/lang/text.h"
#include "core/lang/translation_work_list.h"
#include "core/lang/translations.h"
#include "core/platform/profile.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace korvel;

// The texts a loaded translation is asked for while the program runs: each key of the
// catalogue through the call its kind is shown with.
void LookUpTexts(const LanguageCatalog& catalog)
{
    const std::size_t count = std::min<std::size_t>(catalog.EntryCount(), 24);
    const QStringList args = {QStringLiteral("a"), QStringLiteral("2")};
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t key = catalog.Entries()[i].key;
        (void)Translate(key);
        const int low = static_cast<int>(key & 0xFFFFu);
        const int dialogId = static_cast<int>((key >> 16) & 0x3FFFu);
        switch (KindOfKey(key)) {
        case KeyKind::String: {
            const int id = static_cast<int>(key & 0x3FFFFFFFu);
            (void)FormatText(id, args);
            (void)CommandPrompt(id);
            (void)CommandTooltip(id);
            break;
        }
        case KeyKind::Dialog:
            (void)(low == 0 ? DialogCaptionText(dialogId) : DialogControlText(dialogId, low));
            break;
        case KeyKind::Menu:
        case KeyKind::None: break;
        }
    }
    (void)LanguageName(CurrentLanguage());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir home;
    static Profile profile;
    static const bool translating = [] {
        return BuildBaseCatalog().Save(home.filePath(QString::fromLatin1(kBaseCatalogFileName))) ==
                   0 &&
               LanguageCatalog().Save(home.filePath(QStringLiteral("Fuzz.lng"))) == 0 &&
               InitTranslations(home.path(), profile) == 0;
    }();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    LanguageCatalog fromBytes;
    const int code = fromBytes.LoadFromBytes(bytes);

    const QString path = home.filePath(QStringLiteral("Fuzz.lng"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(bytes);
    }
    LanguageCatalog fromFile;
    if (fromFile.Load(path) != code)
        std::abort();
    if (code != 0)
        return 0;

    for (std::size_t i = 0; i < fromBytes.EntryCount(); ++i) {
        const uint32_t key = fromBytes.Entries()[i].key;
        if (!fromBytes.Find(key))
            std::abort();
        (void)fromBytes.Find(fromBytes.ResolveAlias(key));
        (void)fromBytes.EntryText(i);
    }

    // What loads writes back to the same bytes it was read from, and edits rebuild cleanly.
    LanguageCatalog again;
    if (again.LoadFromBytes(fromBytes.ToBytes()) != 0 || again.ToBytes() != fromBytes.ToBytes())
        std::abort();
    TranslationWorkList rows(fromBytes, fromFile);
    for (int row = 0; row < rows.RowCount(); ++row) {
        (void)rows.RowText(row);
        (void)rows.RowIcon(row);
    }
    LanguageCatalog rebuilt;
    if (rebuilt.LoadFromBytes(rows.BuildCatalog().ToBytes()) != 0)
        std::abort();

    if (translating) {
        SelectLanguageByName(QStringLiteral("Fuzz"));
        if (CurrentLanguageName().compare(QStringLiteral("Fuzz"), Qt::CaseInsensitive) != 0)
            std::abort();
        LookUpTexts(fromBytes);
    }
    return 0;
}
