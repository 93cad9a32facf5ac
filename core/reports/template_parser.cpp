/*
 * Finds template elements by plain substring search and compiles the text between var elements.
 * FindTemplateElement locates "<tag", reads its attributes with ReadTemplateAttributes, and for
 * tags with a body counts nested openings to pick the matching close. CompilePiece alternates
 * literal stretches with VarSlots built by CompileVarSlot. Only the bodies of text elements become
 * literal output. A tag left open ends parsing with a CReportException carrying the text from its
 * "<".
 */
#include "core/reports/template_parser.h"

#include "core/reports/report_exception.h"

namespace korvel {
namespace {

[[noreturn]] void Raise(int code, QStringView text, qsizetype from)
{
    throw CReportException(code, text.mid(from).toString());
}

QByteArray LiteralText(QStringView slice)
{
    QByteArray literal;
    TemplateElement text;
    qsizetype pos = 0;
    // Only text bodies are kept, so "a<text>b</text>c" yields "b".
    while (FindTemplateElement(slice, pos, kTagText, true, text)) {
        literal += text.body.toUtf8();
        pos = text.end;
    }
    return literal;
}

}  // namespace

std::array<QString, kTemplateAttributeCount> ReadTemplateAttributes(QStringView attributes)
{
    std::array<QString, kTemplateAttributeCount> values;
    for (int a = 0; a < kTemplateAttributeCount; ++a) {
        const QLatin1StringView name(TemplateAttributeName(a));
        // This search is case-sensitive and takes the first occurrence anywhere in the attribute
        // text, including inside another attribute's value.
        const qsizetype at = attributes.indexOf(name);
        if (at < 0)
            continue;
        const qsizetype equals = attributes.indexOf(u'=', at + name.size());
        if (equals < 0)
            continue;
        const qsizetype open = attributes.indexOf(u'"', equals + 1);
        if (open < 0)
            continue;
        const qsizetype close = attributes.indexOf(u'"', open + 1);
        if (close < 0)
            continue;
        values[a] = attributes.mid(open + 1, close - open - 1).trimmed().toString();
    }
    return values;
}

bool FindTemplateElement(QStringView text, qsizetype from, int tag, bool hasBody,
                         TemplateElement& element)
{
    const QString name = QLatin1StringView(TemplateTagName(tag));
    const QString open = QLatin1Char('<') + name;
    // There is no word boundary, so any tag beginning with "<"+name matches it.
    const qsizetype start = text.indexOf(open, from);
    if (start < 0)
        return false;
    const qsizetype attrStart = start + open.size();
    element.start = start;
    if (!hasBody) {
        // A var has no body and ends at the first "/>" after its name.
        const qsizetype slash = text.indexOf(u"/>", attrStart);
        if (slash < 0)
            Raise(kTemplateTagNotClosed, text, start);
        element.attributes = ReadTemplateAttributes(text.mid(attrStart, slash - attrStart));
        element.body = QStringView();
        element.end = slash + 2;
        return true;
    }
    const qsizetype gt = text.indexOf(u'>', attrStart);
    if (gt < 0)
        Raise(kTemplateTagNotClosed, text, start);
    const QString close = QStringLiteral("</") + name + QLatin1Char('>');
    qsizetype closing = text.indexOf(close, gt + 1);
    if (closing < 0)
        Raise(kTemplateClosingTagMissing, text, start);
    // Each opening of the same tag inside pushes the closing tag one further out.
    qsizetype pos = gt + 1;
    for (;;) {
        const qsizetype inner = text.indexOf(open, pos);
        if (inner < 0 || inner >= closing)
            break;
        // In "<group>x<group>y</group>z</group>", the inner "<group" lies before the first close,
        // so the match moves to the second "</group>". The body becomes "x<group>y</group>z".
        closing = text.indexOf(close, closing + close.size());
        if (closing < 0)
            Raise(kTemplateClosingTagMissing, text, start);
        pos = inner + open.size();
    }
    element.attributes = ReadTemplateAttributes(text.mid(attrStart, gt - attrStart));
    element.body = text.mid(gt + 1, closing - gt - 1);
    element.end = closing + close.size();
    return true;
}

VarSlot CompileVarSlot(const std::array<QString, kTemplateAttributeCount>& attributes)
{
    VarSlot slot;
    slot.field = FindTemplateField(attributes[kAttrField]);
    const int64_t width = ReadTemplateNumber(attributes[kAttrWidth]);
    // ReadTemplateNumber never returns a negative, so only the upper bound needs clamping.
    slot.width = static_cast<int>(width > kMaxVarWidth ? kMaxVarWidth : width);
    slot.align = FindTemplateAlign(attributes[kAttrAlign]);
    // Any leading number other than 0 turns zero fill on; "yes" reads as 0 and leaves it off.
    slot.zeroFill = ReadTemplateNumber(attributes[kAttrZeroFill]) != 0;
    slot.modifier = FindTemplateModifier(attributes[kAttrModifier]);
    return slot;
}

TemplatePiece CompilePiece(QStringView text)
{
    TemplatePiece piece;
    TemplateElement var;
    qsizetype pos = 0;
    while (FindTemplateElement(text, pos, kTagVar, false, var)) {
        // texts starts with one empty entry, so back() always exists. Each var adds a slot and a
        // new text, which keeps texts one longer than slots.
        piece.texts.back() = LiteralText(text.mid(pos, var.start - pos));
        piece.slots.push_back(CompileVarSlot(var.attributes));
        piece.texts.emplace_back();
        pos = var.end;
    }
    // The text after the last var, or the whole text when there is no var.
    piece.texts.back() = LiteralText(text.mid(pos));
    return piece;
}

}  // namespace korvel
