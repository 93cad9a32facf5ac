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

QString FormatText(int id, const QStringList& args)
{
    const QString text = LoadText(id);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
            const int n = text[i + 1].unicode() - u'1';
            if (n < args.size())
                out += args[n];
            ++i;
            continue;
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
