// korvel-catalog-writer base OUT.lna
// korvel-catalog-writer compile BASE.lna SOURCE.txt OUT.lng
// korvel-catalog-writer source BASE.lna [TRANSLATION.lng or ""] [TAG]   (a source to start from)
#include "core/lang/base_catalog.h"
#include "core/lang/language_catalog.h"
#include "core/lang/translation_source.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace korvel {
namespace {

void PrintLines(const QStringList& lines)
{
    for (const QString& line : lines)
        std::fprintf(stderr, "%s\n", qPrintable(line));
}

// Returns 2, which main passes on, so a wrong command line can be told apart from a failed run,
// which every other path reports as 1.
int Usage()
{
    std::fprintf(stderr, "usage: korvel-catalog-writer base OUT.lna\n"
                         "       korvel-catalog-writer compile BASE.lna SOURCE.txt OUT.lng\n"
                         "       korvel-catalog-writer source BASE.lna [TRANSLATION.lng] [TAG]\n");
    return 2;
}

bool Save(const LanguageCatalog& catalog, const QString& path)
{
    // Save reports success as 0; any other code becomes one stderr line and false.
    if (catalog.Save(path) == 0)
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool LoadCatalog(LanguageCatalog& catalog, const QString& path)
{
    const int code = catalog.Load(path);
    if (code == 0)
        return true;
    // A Load code of 1 is reported as cannot open, and any other non-zero code as corrupt.
    std::fprintf(stderr, "%s: %s\n", qPrintable(path), code == 1 ? "cannot open" : "corrupt");
    return false;
}

int WriteBase(const QString& out)
{
    QStringList problems;
    const LanguageCatalog base = BuildBaseCatalog(&problems);
    // Any problem found while building the base catalogue is printed and ends the run before
    // OUT.lna is written.
    if (!problems.isEmpty()) {
        PrintLines(problems);
        return 1;
    }
    return Save(base, out) ? 0 : 1;
}

int Compile(const QString& basePath, const QString& sourcePath, const QString& out)
{
    LanguageCatalog base;
    if (!LoadCatalog(base, basePath))
        return 1;
    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot open\n", qPrintable(sourcePath));
        return 1;
    }
    const TranslationSource source = ParseTranslationSource(file.readAll());
    // Parse errors stop the run, each printed with the source path in front; the compile warnings
    // further down do not stop it.
    if (!source.errors.isEmpty()) {
        for (const QString& e : source.errors)
            std::fprintf(stderr, "%s: %s\n", qPrintable(sourcePath), qPrintable(e));
        return 1;
    }
    QStringList warnings;
    const LanguageCatalog translation = CompileTranslation(base, source, &warnings);
    // Out-of-date blocks fall back to English; the build goes on and the tests complain.
    for (const QString& w : warnings)
        std::fprintf(stderr, "%s: warning: %s\n", qPrintable(sourcePath), qPrintable(w));
    return Save(translation, out) ? 0 : 1;
}

int WriteSource(const QStringList& args)
{
    LanguageCatalog base, translation;
    if (!LoadCatalog(base, args[0]))
        return 1;
    // An empty TRANSLATION argument skips loading and leaves the translation catalogue as
    // default-constructed, so a tag can be given without a translation.
    if (args.size() > 1 && !args[1].isEmpty() && !LoadCatalog(translation, args[1]))
        return 1;
    // Without a third argument the tag is tr.
    const QString tag = args.size() > 2 ? args[2] : QStringLiteral("tr");
    const QByteArray text = FormatTranslationSource(base, translation, tag);
    // Exit code 1 whenever stdout accepts fewer bytes than the formatted text holds.
    return std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout) ==
                   static_cast<std::size_t>(text.size())
               ? 0
               : 1;
}

}  // namespace
}  // namespace korvel

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.push_back(QString::fromLocal8Bit(argv[i]));
    if (args.isEmpty())
        return korvel::Usage();
    // The command word is taken off so each handler gets only its operands; a known command with
    // the wrong operand count, such as compile with two, falls through to Usage.
    const QString command = args.takeFirst();
    if (command == u"base" && args.size() == 1)
        return korvel::WriteBase(args[0]);
    if (command == u"compile" && args.size() == 3)
        return korvel::Compile(args[0], args[1], args[2]);
    if (command == u"source" && args.size() >= 1 && args.size() <= 3)
        return korvel::WriteSource(args);
    return korvel::Usage();
}
