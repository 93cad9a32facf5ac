#pragma once
// The names a report template uses: tags, attributes, fields and modifiers, numbered in the
// order templates and stored reports rely on.
#include <QString>
#include <QStringView>

#include <cstdint>

namespace korvel {

// The names in their stored order, packed as they are numbered.
// clang-format off
enum TemplateTag { kTagReport = 0, kTagGroup, kTagRecord, kTagVar, kTagText, kTagChart };
inline constexpr int kTemplateTagCount = 6;

enum TemplateAttribute {
    kAttrEqual = 0, kAttrLess, kAttrGreater, kAttrType, kAttrField, kAttrFilter, kAttrSort,
    kAttrReverse, kAttrNotEmpty, kAttrWidth, kAttrAlign, kAttrZeroFill, kAttrModifier,
    kAttrMinTotal, kAttrMinDuration, kAttrMinCost,
};
inline constexpr int kTemplateAttributeCount = 16;

// 0..18 are the column types of the calls list.
enum TemplateField {
    kFieldNone = -1,
    kFieldDate = 0, kFieldTime, kFieldExt, kFieldNumber, kFieldDestination, kFieldDuration,
    kFieldCost, kFieldEmployee, kFieldDepartment, kFieldContact, kFieldTrunk, kFieldGroup,
    kFieldAcc, kFieldCd, kFieldDirection, kFieldType, kFieldCarrier, kFieldRingtime,
    kFieldProject, kFieldListExt, kFieldListAcc, kFieldListTrunk, kFieldZeroIndex, kFieldIndex,
    kFieldTotal, kFieldFromDate, kFieldFromTime, kFieldToDate, kFieldToTime, kFieldReportDate,
    kFieldReportTime, kFieldPageBreak, kFieldLanguage, kFieldReportType, kFieldReportDetail,
    kFieldReportCompany, kFieldReportAddress, kFieldReportPhone, kFieldReportText1,
    kFieldReportText2,
};
inline constexpr int kTemplateFieldCount = 40;
// The highest field each use accepts.
inline constexpr int kLastGroupField = kFieldListTrunk;
inline constexpr int kLastSortField = kFieldListTrunk;
inline constexpr int kLastFilterField = kFieldZeroIndex;

enum TemplateModifier {
    kModNone = -1, kModRaw = 0, kModYear, kModMonth, kModDay, kModHour, kModMin, kModSec,
};

enum TemplateAlign { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };
// clang-format on

const char* TemplateTagName(int tag);
const char* TemplateAttributeName(int attribute);
const char* TemplateFieldName(int field);

// Case-insensitive; kFieldNone for an unknown name or one above lastField.
int FindTemplateField(QStringView name, int lastField = kTemplateFieldCount - 1);
// Case-insensitive; kModNone when unknown.
int FindTemplateModifier(QStringView name);
// "left", "center", "right" without regard to case; anything else is left.
int FindTemplateAlign(QStringView name);

// Leading decimal digits; anything else (a sign, a blank, nothing) reads as 0. Saturates
// instead of overflowing.
int64_t ReadTemplateNumber(QStringView text);

}  // namespace korvel
