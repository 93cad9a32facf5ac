/*
 * Splits a report's HTML into pieces that can each be read as a document of its own, cutting only
 * before a row of the outermost table. The constructor scans the text once and keeps a stack of
 * the open elements that a cut must close and reopen, recording each cut's position together with
 * that stack. Piece n is the text between cuts n-1 and n. Every piece after the first begins with
 * the text up to the end of the body start tag and the start tags open at its cut, and every piece
 * but the last ends with end tags for what is still open.
 */
#include "ui/reports/report_pieces.h"

#include <QStringView>

#include <algorithm>
#include <utility>

namespace korvel {

namespace {

// Elements whose start tag opens something a cut must close and reopen. Others (paragraphs,
// list items, empty elements) are closed by what follows them or hold nothing.
bool IsTracked(QStringView name)
{
    // Compared one by one against the lower-cased name.
    static const char* const kTracked[] = {
        "a",     "b",      "big",    "blockquote", "caption", "center", "code",  "div",
        "dl",    "em",     "font",   "form",       "h1",      "h2",     "h3",    "h4",
        "h5",    "h6",     "i",      "nobr",       "ol",      "pre",    "s",     "small",
        "span",  "strike", "strong", "sub",        "sup",     "table",  "tbody", "td",
        "tfoot", "th",     "thead",  "tr",         "tt",      "u",      "ul"};
    for (const char* tracked : kTracked)
        if (name == QLatin1StringView(tracked))
            return true;
    return false;
}

// Elements whose content is text up to their end tag.
bool IsRawText(QStringView name)
{
    // Their content is skipped whole, so a '<' inside it is not read as a tag.
    return name == u"script" || name == u"style" || name == u"title" || name == u"textarea";
}

bool IsSection(QStringView name)
{
    return name == u"thead" || name == u"tbody" || name == u"tfoot";
}

bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u':'; }

// The end of the tag that starts at from ('<'), quoted attribute values skipped; the text's end
// when it is not closed.
qsizetype TagEnd(const QString& html, qsizetype from)
{
    // A quote opens at ' or " and closes only at the same character, so in <a title="x>y"> the
    // first '>' is skipped and the tag ends after the second.
    QChar quote;
    for (qsizetype i = from + 1; i < html.size(); ++i) {
        const QChar c = html[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    return html.size();
}

qsizetype SkipPast(const QString& html, qsizetype from, QStringView end)
{
    // The end is matched without regard to case; if it is missing, the text's end is returned,
    // which ends the scan.
    const qsizetype at = html.indexOf(end, from, Qt::CaseInsensitive);
    return at < 0 ? html.size() : at + end.size();
}

}  // namespace

ReportPieces::ReportPieces(QString html, qsizetype firstChars, qsizetype pieceChars)
    : html_(std::move(html))
{
    FindCuts(firstChars, pieceChars);
}

void ReportPieces::FindCuts(qsizetype firstChars, qsizetype pieceChars)
{
    QList<OpenTag> open;
    const auto tableDepth = [&open] {
        return std::count_if(open.cbegin(), open.cend(),
                             [](const OpenTag& t) { return t.name == u"table"; });
    };
    // Pops what a new row, cell or section closes: everything above the innermost table level
    // that may hold it.
    const auto popTo = [&open](auto holds) {
        while (!open.isEmpty() && !holds(QStringView(open.last().name)))
            open.removeLast();
    };
    // Cuts wait until the outermost table has had one row, so its first row never begins a piece.
    qsizetype rowsInTable = 0;  // of the outermost table
    // The first cut needs firstChars since the start of the text, and each later cut needs
    // pieceChars since the previous one.
    qsizetype wanted = firstChars;
    qsizetype last = 0;
    qsizetype i = 0;
    while ((i = html_.indexOf(u'<', i)) >= 0) {
        if (QStringView(html_).sliced(i).startsWith(u"<!--")) {
            i = SkipPast(html_, i + 4, u"-->");
            continue;
        }
        const bool endTag = i + 1 < html_.size() && html_[i + 1] == u'/';
        qsizetype nameEnd = i + (endTag ? 2 : 1);
        while (nameEnd < html_.size() && IsNameChar(html_[nameEnd]))
            ++nameEnd;
        const qsizetype nameStart = i + (endTag ? 2 : 1);
        const qsizetype tagEnd = TagEnd(html_, i);
        if (nameEnd == nameStart) {  // "<!DOCTYPE", "<?...", a stray "<"
            const QChar next = i + 1 < html_.size() ? html_[i + 1] : QChar();
            // An end tag or declaration without a name is passed whole, while a lone '<' moves the
            // scan on by one character.
            i = endTag || next == u'!' || next == u'?' ? tagEnd : i + 1;
            continue;
        }
        const QString name = html_.sliced(nameStart, nameEnd - nameStart).toLower();
        if (endTag) {
            // An end tag closes its innermost open namesake and everything opened after it: with
            // table, tbody, tr and td open, </tr> leaves table and tbody. An end tag for an
            // element that is not open is ignored.
            const auto match = std::find_if(open.crbegin(), open.crend(),
                                            [&](const OpenTag& t) { return t.name == name; });
            if (match != open.crend())
                open.resize(open.size() - (match - open.crbegin()) - 1);
            i = tagEnd;
            continue;
        }
        if (name == u"body")
            headEnd_ = tagEnd;
        if (IsRawText(name)) {
            i = SkipPast(html_, tagEnd, QStringLiteral("</") + name);
            continue;
        }
        const bool inTable = tableDepth() > 0;
        if (inTable && name == u"tr") {
            popTo([](QStringView n) { return n == u"table" || IsSection(n); });
            const bool outer = tableDepth() == 1;
            // A row may begin a piece only directly in the outermost table or its tbody, not in
            // thead, tfoot or a nested table.
            const bool cuttable = outer && rowsInTable > 0 && !open.isEmpty() &&
                                  (open.last().name == u"table" || open.last().name == u"tbody");
            // headEnd_ must already be known, since a later piece opens with the text up to it.
            if (cuttable && i - last >= wanted && headEnd_ > 0) {
                cuts_.push_back(Cut{.at = i, .open = open});
                last = i;
                wanted = pieceChars;
            }
            if (outer)
                ++rowsInTable;
        } else if (inTable && (name == u"td" || name == u"th")) {
            popTo([](QStringView n) { return n == u"tr" || n == u"table" || IsSection(n); });
        } else if (inTable && IsSection(name)) {
            popTo([](QStringView n) { return n == u"table"; });
        }
        // Only a table outside any other restarts the row count.
        if (name == u"table" && !inTable)
            rowsInTable = 0;
        const bool selfClosing = tagEnd >= 2 && html_[tagEnd - 2] == u'/';
        if (IsTracked(name) && !selfClosing)
            open.append(OpenTag{.name = name, .startTag = html_.sliced(i, tagEnd - i)});
        i = tagEnd;
    }
}

bool ReportPieces::EndsInTable(qsizetype index) const
{
    // Any index out of range, -1 included, reports no table.
    if (index < 0 || index >= static_cast<qsizetype>(cuts_.size()))
        return false;
    const QList<OpenTag>& open = cuts_[index].open;
    return std::any_of(open.cbegin(), open.cend(),
                       [](const OpenTag& t) { return t.name == u"table"; });
}

QString ReportPieces::Piece(qsizetype index) const
{
    const auto count = static_cast<qsizetype>(cuts_.size());
    // n cuts give n + 1 pieces, numbered 0 to n; any other index gives an empty string.
    if (index < 0 || index > count)
        return QString();
    QString piece;
    const qsizetype begin = index == 0 ? 0 : cuts_[index - 1].at;
    const qsizetype end = index == count ? html_.size() : cuts_[index].at;
    if (index > 0) {
        piece += QStringView(html_).first(headEnd_);
        for (const OpenTag& tag : cuts_[index - 1].open)
            piece += tag.startTag;
    }
    piece += QStringView(html_).sliced(begin, end - begin);
    if (index < count) {
        const QList<OpenTag>& open = cuts_[index].open;
        // Closed innermost first, the reverse of the order they were opened.
        for (auto it = open.crbegin(); it != open.crend(); ++it)
            piece += QStringLiteral("</") + it->name + u'>';
    }
    return piece;
}

}  // namespace korvel
