/*
 * Looks up user-visible texts by string id and fills their placeholders. LoadText asks the
 * translation layer first and falls back to the built-in table, and FormatText layers argument
 * substitution on top of it.
 */
#include "core/lang/text.h"

#include "core/lang/catalog_keys.h"
#include "core/lang/translations.h"
#include "core/resources/string_table.h"

namespace korvel {

QString LoadText(int id)
{
    if (std::optional<QString> text = Translate(StringKey(id)))
        return *std::move(text);
    return BuiltInText(id);
}

QString FormatText(int id, const QStringList& args) { return FormatTextWith(LoadText(id), args); }

// Numbered and in-order placeholders keep separate counters. Given args {"a","b"}, "%2 of %1"
// becomes "b of a" and "%d items" becomes "a items". A placeholder without an argument is dropped,
// and a lone trailing "%" is copied as is.
QString FormatTextWith(const QString& text, const QStringList& args)
{
    // "%1".."%9" name their argument; the printf-style "%d" and "%s" of some texts take the
    // arguments in order.
    QString out;
    out.reserve(text.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'%' && i + 1 < text.size()) {
            const QChar d = text[i + 1];
            if (d >= u'1' && d <= u'9') {
                const qsizetype n = d.unicode() - u'1';
                if (n < args.size())
                    out += args[n];
                ++i;
                continue;
            }
            if (d == u'd' || d == u's') {
                if (next < args.size())
                    out += args[next++];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

void ShowMessage(Notifier& notifier, int id, MessageIcon icon, const QStringList& args)
{
    notifier.ShowMessage(id, args, icon);
}

}  // namespace korvel
