// Text catalogues (korvel.lna, *.lng) are read from the home folder as they are; any bytes must
// load without harm, and whatever loads must be safe to look up, edit and write back.
#include "core/lang/language_catalog.h"
#include "core/lang/translation_work_list.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korvel;
    static QTemporaryDir dir;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    LanguageCatalog fromBytes;
    const int code = fromBytes.LoadFromBytes(bytes);

    const QString path = dir.filePath(QStringLiteral("fuzz.lng"));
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
    return 0;
}
