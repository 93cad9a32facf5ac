#pragma once
// Finding elements in template text and compiling the stretches between them. The look-up is
// plain substring search, as templates written for the old program expect: tag and attribute
// names are found anywhere, nesting is counted, and only text elements reach the output.
#include "core/reports/template_fields.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <vector>

namespace korvel {

struct TemplateElement {
    qsizetype start = 0;  // the "<" of the tag
    qsizetype end = 0;    // just after the closing tag, or after "/>" of a var
    QStringView body;     // into the searched text; empty for a var
    std::array<QString, kTemplateAttributeCount> attributes;  // empty when absent
};

// Searches text from `from` for tag (kTag...). False when there is none. Throws
// CReportException code 1 (no ">" / "/>") or 2 (no closing tag) with the text from the "<".
bool FindTemplateElement(QStringView text, qsizetype from, int tag, bool hasBody,
                         TemplateElement& element);

// The sixteen attribute values of an attribute text (between the tag name and ">").
std::array<QString, kTemplateAttributeCount> ReadTemplateAttributes(QStringView attributes);

struct VarSlot {
    int field = kFieldNone;
    int width = 0;  // characters, at most kMaxVarWidth; 0 = as long as the value
    int align = kAlignLeft;
    int modifier = kModNone;
    bool zeroFill = false;
};

// A larger width is taken as this one (the old program's field buffer held 255 characters).
inline constexpr int kMaxVarWidth = 255;

// texts[0], slots[0], texts[1], ..., slots[n-1], texts[n]; the texts are UTF-8.
struct TemplatePiece {
    std::vector<QByteArray> texts{QByteArray()};
    std::vector<VarSlot> slots;
};

// Throws CReportException as FindTemplateElement.
TemplatePiece CompilePiece(QStringView text);

VarSlot CompileVarSlot(const std::array<QString, kTemplateAttributeCount>& attributes);

}  // namespace korvel
