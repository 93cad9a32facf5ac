/*
 * Converts between the readable translation source and catalogues. ParseTranslationSource runs a
 * line-by-line state machine that builds one SourceEntry per block and collects line-numbered
 * errors. FormatTranslationSource writes blocks in the same syntax from a base catalogue and a
 * translation. CompileTranslation matches parsed blocks to base entries through a
 * TranslationWorkList, so the editor's rules for blank or unchanged texts decide what goes into
 * the catalogue.
 */
#include "core/lang/translation_source.h"

#include "core/lang/catalog_keys.h"
#include "core/lang/translation_work_list.h"

#include <QHash>

namespace korvel {
namespace {

// Accepts only base-10 integers in [min, max], so a value like "0x10" or one out of range counts
// as malformed.
bool ParseNumber(const QString& token, qint64 min, qint64 max, qint64& value)
{
    bool ok = false;
    value = token.toLongLong(&ok, 10);
    return ok && value >= min && value <= max;
}

// "kind n [n [n]]" -> key; empty error on success.
QString ParseKeyLine(const QStringList& tokens, uint32_t& key)
{
    // The ranges checked here are those each key builder is given, and each kind requires an exact
    // token count.
    const QString& kind = tokens[0];
    qint64 a = 0, b = 0, c = 0;
    auto count = [&](int n) { return tokens.size() == n + 1; };
    if (kind == u"string") {
        if (!count(1) || !ParseNumber(tokens[1], 0, 0x3FFFFFFF, a))
            return QStringLiteral("expected: string <id>");
        key = StringKey(static_cast<int>(a));
    } else if (kind == u"caption") {
        if (!count(1) || !ParseNumber(tokens[1], 0, 0x3FFF, a))
            return QStringLiteral("expected: caption <dialog 0..16383>");
        key = DialogCaptionKey(static_cast<int>(a));
    } else if (kind == u"control") {
        if (!count(2) || !ParseNumber(tokens[1], 0, 0x3FFF, a) ||
            !ParseNumber(tokens[2], 1, 0xFFFF, b))
            return QStringLiteral("expected: control <dialog 0..16383> <control 1..65535>");
        key = ControlKey(static_cast<int>(a), static_cast<int>(b));
    } else if (kind == u"menu") {
        if (!count(3) || !ParseNumber(tokens[1], 0, 0x3FF, a) ||
            !ParseNumber(tokens[2], 0, 15, b) || !ParseNumber(tokens[3], 0, 0xFFFF, c))
            return QStringLiteral("expected: menu <menu 0..1023> <popup 0..15> <command 0..65535>");
        key = MenuItemKey(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c));
    } else {
        return QStringLiteral("unknown kind \"%1\"").arg(kind);
    }
    return {};
}

// `tag "text"` -> tag and unescaped text; empty error on success.
QString ParseTextLine(const QString& line, QString& tag, QString& text)
{
    const qsizetype quote = line.indexOf(u'"');
    if (quote < 0)
        return QStringLiteral("expected: <tag> \"text\"");
    tag = line.left(quote).trimmed();
    if (tag.isEmpty() || tag.contains(u' '))
        return QStringLiteral("expected one tag before the text");
    text.clear();
    qsizetype i = quote + 1;
    for (; i < line.size(); ++i) {
        const QChar ch = line[i];
        if (ch == u'"')
            break;
        if (ch != u'\\') {
            text += ch;
            continue;
        }
        if (++i == line.size())
            return QStringLiteral("backslash at the end of the line");
        switch (line[i].unicode()) {
        case u'n': text += u'\n'; break;
        // The tab escape is kept as the two characters backslash and "t", the catalogue's own tab
        // mark, and is not turned into a real tab.
        case u't': text += QLatin1String("\\t"); break;
        case u'\\': text += u'\\'; break;
        case u'"': text += u'"'; break;
        default: return QStringLiteral("unknown escape \\%1").arg(line[i]);
        }
    }
    // Reaching the end of the line means the loop never met an unescaped closing quote.
    if (i == line.size())
        return QStringLiteral("text not closed by a quote");
    if (!line.mid(i + 1).trimmed().isEmpty())
        return QStringLiteral("something after the closing quote");
    return {};
}

// The inverse of ParseTextLine's unescaping: a line feed becomes \n, and a stored backslash
// followed by "t" stays the tab mark \t instead of being doubled, so parsing the output gives back
// the same text.
QString Escape(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'\n') {
            out += QLatin1String("\\n");
        } else if (ch == u'\\' && i + 1 < text.size() && text[i + 1] == u't') {
            out += QLatin1String("\\t");
            ++i;
        } else if (ch == u'\\' || ch == u'"') {
            out += u'\\';
            out += ch;
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace

// A line without a quote is taken as a key line and starts a new block; any other line is a text
// line of the current block. textLines counts the text lines seen in the block, faulty ones
// included.
TranslationSource ParseTranslationSource(const QByteArray& utf8)
{
    TranslationSource source;
    QHash<uint32_t, int> firstLine;
    const QStringList lines = QString::fromUtf8(utf8).split(u'\n');
    SourceEntry* entry = nullptr;
    int textLines = 0;
    bool skipping = false;  // the texts of a block whose key line was wrong
    auto error = [&](int line, const QString& what) {
        source.errors.push_back(QStringLiteral("line %1: %2").arg(line).arg(what));
    };
    // Closes the current block. A block with no text line at all is reported and dropped; it is
    // always the last element, so pop_back removes it.
    auto finish = [&] {
        if (entry && textLines == 0) {
            error(entry->line, QStringLiteral("block without its \"en\" text"));
            source.entries.pop_back();
        }
        entry = nullptr;
    };

    for (qsizetype n = 0; n < lines.size(); ++n) {
        const int lineNumber = static_cast<int>(n) + 1;
        QString line = lines[n];
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;

        if (!trimmed.contains(u'"')) {
            finish();
            uint32_t key = 0;
            const QString problem = ParseKeyLine(trimmed.split(u' ', Qt::SkipEmptyParts), key);
            // Set before validation so that the text lines after a bad or repeated key line are
            // ignored rather than reported one by one.
            skipping = true;
            if (!problem.isEmpty()) {
                error(lineNumber, problem);
                continue;
            }
            if (firstLine.contains(key)) {
                error(lineNumber, QStringLiteral("same text as line %1").arg(firstLine[key]));
                continue;
            }
            skipping = false;
            firstLine.insert(key, lineNumber);
            source.entries.push_back({key, {}, {}, lineNumber});
            entry = &source.entries.back();
            textLines = 0;
            continue;
        }

        if (skipping)
            continue;
        QString tag, text;
        const QString problem = ParseTextLine(trimmed, tag, text);
        if (!problem.isEmpty()) {
            error(lineNumber, problem);
            ++textLines;  // one complaint per mistake, not a second for the block
        } else if (!entry) {
            error(lineNumber, QStringLiteral("text outside a block"));
        } else if (textLines == 0) {
            if (tag != u"en")
                error(lineNumber, QStringLiteral("the first text of a block is \"en\""));
            else
                entry->english = text;
            ++textLines;
        } else if (textLines == 1 && tag != u"en") {
            entry->translation = text;
            ++textLines;
        } else {
            error(lineNumber, QStringLiteral("one \"en\" text and one translation per block"));
        }
    }
    finish();
    return source;
}

// Rebuilds the key line from the key's bits. For a key that KindOfKey classes as a dialog key,
// 0x80CA1866 has high half 0x80CA and low half 6246, giving "control 202 6246"; a low half of 0
// gives a caption line. A key of no known kind is written as eight hex digits and would not parse
// back.
QString SourceKeyText(uint32_t key)
{
    const uint32_t high = key >> 16;
    const uint32_t low = key & 0xFFFFu;
    switch (KindOfKey(key)) {
    case KeyKind::String: return QStringLiteral("string %1").arg(key - 0xC0000000u);
    case KeyKind::Dialog:
        if (low == 0)
            return QStringLiteral("caption %1").arg(high - 0x8000u);
        return QStringLiteral("control %1 %2").arg(high - 0x8000u).arg(low);
    case KeyKind::Menu:
        return QStringLiteral("menu %1 %2 %3").arg((high - 0x4000u) >> 4).arg(high & 15u).arg(low);
    case KeyKind::None: break;
    }
    return QStringLiteral("key 0x%1").arg(key, 8, 16, QChar(u'0'));
}

// Each block ends with a blank line, and the translation line appears only when the translation
// has that key, so the output parses back with ParseTranslationSource.
QByteArray FormatTranslationSource(const LanguageCatalog& base, const LanguageCatalog& translation,
                                   const QString& tag)
{
    QString out;
    const auto& entries = base.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        out += SourceKeyText(entries[i].key) + u'\n';
        out += QStringLiteral("en \"%1\"\n").arg(Escape(base.EntryText(i)));
        if (const std::optional<QString> text = translation.Find(entries[i].key))
            out += QStringLiteral("%1 \"%2\"\n").arg(tag, Escape(*text));
        out += u'\n';
    }
    return out.toUtf8();
}

LanguageCatalog CompileTranslation(const LanguageCatalog& base, const TranslationSource& source,
                                   QStringList* warnings)
{
    auto warn = [&](const QString& what) {
        if (warnings)
            warnings->push_back(what);
    };
    // Parsing rejects repeated keys, so each key maps to one block.
    QHash<uint32_t, const SourceEntry*> byKey;
    for (const SourceEntry& e : source.entries)
        byKey.insert(e.key, &e);

    TranslationWorkList rows(base, LanguageCatalog());
    for (int row = 0; row < rows.RowCount(); ++row) {
        const uint32_t key = rows.Key(row);
        const auto it = byKey.constFind(key);
        if (it == byKey.cend()) {
            warn(QStringLiteral("%1: not translated").arg(SourceKeyText(key)));
            continue;
        }
        const SourceEntry& e = **it;
        // Erasing matched blocks leaves only the keys the base lacks for the report below. A key
        // repeated in the base is matched at its first row only; its later rows are reported as
        // not translated.
        byKey.erase(it);
        // A block whose English text differs from the current base text is left out, so an
        // outdated translation is never compiled in.
        if (e.english != rows.BaseText(row)) {
            warn(QStringLiteral("line %1: %2: the English text is now \"%3\"")
                     .arg(e.line)
                     .arg(SourceKeyText(key), rows.BaseText(row)));
            continue;
        }
        rows.StoreEdit(row, e.translation);
    }
    // Walks the source list, not the hash, so unknown keys are reported in source order.
    for (const SourceEntry& e : source.entries) {
        if (byKey.contains(e.key))
            warn(QStringLiteral("line %1: %2: not in the base catalogue")
                     .arg(e.line)
                     .arg(SourceKeyText(e.key)));
    }
    return rows.BuildCatalog();
}

}  // namespace korvel
