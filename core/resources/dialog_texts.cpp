/*
 * Holds the English template texts for dialog captions and control labels in two constexpr tables,
 * keyed by the numbers from dialog_ids.h. The caption table is keyed by dialog number alone, and
 * the control table by the pair (dialog, control). Compile-time checks require both tables to be
 * strictly ascending by key, because DialogCaption and ControlText find rows with
 * std::lower_bound. Those two functions return an empty QString when no row matches.
 * DialogCaptionTable and ControlTextTable expose the raw tables as spans for callers that walk
 * every row.
 */
#include "core/resources/dialog_texts.h"

#include "core/resources/dialog_ids.h"

#include <algorithm>

namespace korvel {
namespace {

// Rows must stay strictly ascending by dialog number, as CaptionsAscending checks at compile time;
// a duplicate number also fails that check. A doubled ampersand, as in "Colors && call types", is
// the usual way to show one literal ampersand where a single one would mark a mnemonic.
constexpr DialogCaptionEntry kCaptions[] = {
    {kDlgAbout, "About"},
    {kDlgFindNumber, "Find dialed number"},
    // The caption shown is "Import options" or "Export options" by mode; this is the template's.
    {kDlgTextTableOptions, "Import/Export options"},
    {kDlgDatabaseLocation, "Set database location"},
    {kDlgLogin, "Login"},
    {kDlgChangePassword, "Change password"},
    {kDlgCreateReport, "Create report"},
    {kDlgEditTranslation, "Edit translation"},
    {kDlgPageUDContact, "Contacts"},
    {kDlgPageUDUser, "Directory"},
    {kDlgPageUDTrunk, "Trunks"},
    {kDlgPageUDCarrier, "Carriers"},
    {kDlgPageUDHoliday, "Holidays"},
    {kDlgPageUDSecurity, "Security"},
    {kDlgPageUDCurrency, "Currency"},
    {kDlgEmployee, "Employee information"},
    {kDlgContact, "Contact information"},
    {kDlgTrunk, "Trunk information"},
    {kDlgPrefix, "Prefix"},
    {kDlgPagePFColumn, "Columns"},
    {kDlgPagePFView, "View"},
    {kDlgPagePFColor, "Colors && call types"},
    {kDlgPagePFReport, "Reports customization"},
    {kDlgPageFTType, "Type && dialing"},
    {kDlgPageFTDate, "Date, time, cost"},
    {kDlgPageFTSave, "Save / Load"},
    {kDlgPageFTLine, "Lines"},
    {kDlgSaveFilterAs, "Save Filter As"},
    {kDlgReportForm, "Report"},
    {kDlgPageNumbers, "Page numbers"},
    {kDlgPageUDERateGeneral, "General"},
    // The four period tabs are titled "Rate #%d"; this is the page template's own caption.
    {kDlgPageUDERateKorvel, "Rate"},
    {kDlgPageUDRate, "Rates"},
    {kDlgPageUDERateCode, "Destination"},
    {kDlgExchangeRate, "Currency exchange rate"},
    {kDlgPageUDProject, "Projects"},
    {kDlgProject, "Project information"},
    {kDlgExplainCost, "Explain cost"},
};

// Rows must be strictly ascending by dialog number and then by control number, as ControlKeyLess
// defines. Within a dialog block, rows are therefore in control-number order; for example, 202
// goes 1, 2, 9, 5001, 5002, 6110, 6111, 6312. A control without a row gets an empty string from
// ControlText. A single ampersand marks the mnemonic letter, as in "E&xport".
constexpr ControlTextEntry kControlTexts[] = {
    // 201 About
    {kDlgAbout, kCtlOk, "OK"},
    {kDlgAbout, kCtlAboutProductName, "Korvelion"},

    // 202 Find dialed number
    {kDlgFindNumber, kCtlOk, "OK"},
    {kDlgFindNumber, kCtlCancel, "Cancel"},
    {kDlgFindNumber, kCtlHelp, "Help"},
    {kDlgFindNumber, kCtlFindNumberLabel, "Number"},
    {kDlgFindNumber, kCtlFindStartAtGroup, "Start at"},
    {kDlgFindNumber, kCtlFindStartTop, "Top"},
    {kDlgFindNumber, kCtlFindStartCursor, "Cursor"},
    {kDlgFindNumber, kCtlFindExactMatch, "Exact match"},

    // 203 Import / export options (import wording; export swaps 6209 and 6220 at run time)
    {kDlgTextTableOptions, kCtlOk, "OK"},
    {kDlgTextTableOptions, kCtlCancel, "Cancel"},
    {kDlgTextTableOptions, kCtlHelp, "Help"},
    {kDlgTextTableOptions, kCtlTableFieldsLabel, "Fields"},
    {kDlgTextTableOptions, kCtlTableSeparatorGroup, "Fields separator"},
    {kDlgTextTableOptions, kCtlTableOptionsGroup, "Options"},
    {kDlgTextTableOptions, kCtlUp, "&Up"},
    {kDlgTextTableOptions, kCtlDown, "&Down"},
    {kDlgTextTableOptions, kCtlTableSkipMore, "+"},
    {kDlgTextTableOptions, kCtlTableSkipLess, "-"},
    {kDlgTextTableOptions, kCtlTableSizeLess, "<"},
    {kDlgTextTableOptions, kCtlTableSizeMore, ">"},
    {kDlgTextTableOptions, kCtlTableAddNew, "Add new records"},
    {kDlgTextTableOptions, kCtlTableSepTab, "Tab character"},
    {kDlgTextTableOptions, kCtlTableSepOther, "Other"},
    {kDlgTextTableOptions, kCtlTableSepFixed, "Fixed width fields"},
    {kDlgTextTableOptions, kCtlTableUpdateExisting, "Update existing records"},
    {kDlgTextTableOptions, kCtlTableTrimSpaces, "Trim spaces"},
    {kDlgTextTableOptions, kCtlTableFirstLineHeader, "First line is header"},
    {kDlgTextTableOptions, kCtlTableDeleteAll, "Delete all existing records"},
    {kDlgTextTableOptions, kCtlTableEncodingLabel, "&Encoding"},

    // 204 Set database location
    {kDlgDatabaseLocation, kCtlOk, "OK"},
    {kDlgDatabaseLocation, kCtlCancel, "Cancel"},
    {kDlgDatabaseLocation, kCtlHelp, "Help"},
    {kDlgDatabaseLocation, kCtlNetworkPathLabel, "Network path"},
    {kDlgDatabaseLocation, kCtlUseNetwork, "Use network installation"},

    // 205 Login
    {kDlgLogin, kCtlOk, "OK"},
    {kDlgLogin, kCtlCancel, "Cancel"},
    {kDlgLogin, kCtlLoginPasswordLabel, "Please enter password"},

    // 206 Change password
    {kDlgChangePassword, kCtlOk, "OK"},
    {kDlgChangePassword, kCtlCancel, "Cancel"},
    {kDlgChangePassword, kCtlHelp, "Help"},
    {kDlgChangePassword, kCtlNewPasswordLabel, "Enter password"},
    {kDlgChangePassword, kCtlConfirmPasswordLabel, "Confirm password"},

    // 207 Create report
    {kDlgCreateReport, kCtlOk, "OK"},
    {kDlgCreateReport, kCtlCancel, "Cancel"},
    {kDlgCreateReport, kCtlHelp, "Help"},
    {kDlgCreateReport, kCtlReportTypeSummary, "Summary report"},
    {kDlgCreateReport, kCtlReportTypeEmployee, "Employee"},
    {kDlgCreateReport, kCtlReportTypeDepartment, "Department"},
    {kDlgCreateReport, kCtlReportTypeTrunk, "Trunk"},
    {kDlgCreateReport, kCtlReportTypeExtension, "Extension"},
    {kDlgCreateReport, kCtlReportTypeAccCode, "Acc code"},
    {kDlgCreateReport, kCtlReportTypeContact, "Contact"},
    {kDlgCreateReport, kCtlReportTypeTrunkGroup, "Trunk group"},
    {kDlgCreateReport, kCtlReportTypeProject, "Project"},
    {kDlgCreateReport, kCtlReportTypeSelected, "Only selected records"},
    {kDlgCreateReport, kCtlFromDate, "From"},
    {kDlgCreateReport, kCtlToDate, "To"},
    {kDlgCreateReport, kCtlReportTemplate, "Template"},
    {kDlgCreateReport, kCtlReportPageBreaks, "Include page breaks"},

    // 208 Edit translation
    {kDlgEditTranslation, kCtlOk, "OK"},
    {kDlgEditTranslation, kCtlCancel, "Cancel"},
    {kDlgEditTranslation, kCtlHelp, "Help"},
    {kDlgEditTranslation, kCtlTranslationList, "Text"},
    {kDlgEditTranslation, kCtlTranslationReset, "Reset"},
    {kDlgEditTranslation, kCtlTranslationOriginal, "Original"},
    {kDlgEditTranslation, kCtlTranslationText, "Translation"},
    {kDlgEditTranslation, kCtlTranslationUntranslatedOnly, "Show &untranslated only"},
    {kDlgEditTranslation, kCtlTranslationSearch, "&Search"},

    // 211 Contacts
    {kDlgPageUDContact, kCtlTotalLabel, "Total"},
    {kDlgPageUDContact, kCtlQuickFindLabel, "Quick find"},
    {kDlgPageUDContact, kCtlEdit, "&Edit"},
    {kDlgPageUDContact, kCtlDelete, "&Delete"},
    {kDlgPageUDContact, kCtlCopy, "&Copy"},
    {kDlgPageUDContact, kCtlExport, "E&xport"},
    {kDlgPageUDContact, kCtlImport, "&Import"},
    {kDlgPageUDContact, kCtlAdd, "&Add"},
    {kDlgPageUDContact, kCtlSelectByFirst, "Select by &Name"},
    {kDlgPageUDContact, kCtlTotalCount, "-"},

    // 212 Directory
    {kDlgPageUDUser, kCtlTotalLabel, "Total"},
    {kDlgPageUDUser, kCtlQuickFindLabel, "Quick find"},
    {kDlgPageUDUser, kCtlEdit, "&Edit"},
    {kDlgPageUDUser, kCtlDelete, "&Delete"},
    {kDlgPageUDUser, kCtlCopy, "&Copy"},
    {kDlgPageUDUser, kCtlExport, "E&xport"},
    {kDlgPageUDUser, kCtlImport, "&Import"},
    {kDlgPageUDUser, kCtlAdd, "&Add"},
    {kDlgPageUDUser, kCtlSelectByFirst, "Select by &Dep."},
    {kDlgPageUDUser, kCtlTotalCount, "-"},
    {kDlgPageUDUser, kCtlSelectBySecond, "Select by &Empl."},

    // 213 Trunks
    {kDlgPageUDTrunk, kCtlTotalLabel, "Total"},
    {kDlgPageUDTrunk, kCtlQuickFindLabel, "Quick find"},
    {kDlgPageUDTrunk, kCtlEdit, "&Edit"},
    {kDlgPageUDTrunk, kCtlDelete, "&Delete"},
    {kDlgPageUDTrunk, kCtlCopy, "&Copy"},
    {kDlgPageUDTrunk, kCtlExport, "E&xport"},
    {kDlgPageUDTrunk, kCtlImport, "&Import"},
    {kDlgPageUDTrunk, kCtlAdd, "&Add"},
    {kDlgPageUDTrunk, kCtlSelectByFirst, "Select by Ca&rrier"},
    {kDlgPageUDTrunk, kCtlTotalCount, "-"},
    {kDlgPageUDTrunk, kCtlSelectBySecond, "Select by &Group"},

    // 215 Carriers
    {kDlgPageUDCarrier, kCtlCarrierNameLabel, "Name"},
    {kDlgPageUDCarrier, kCtlPrefixListLabel, "Prefixes"},
    {kDlgPageUDCarrier, kCtlCarrierTotalLabel, "Total"},
    {kDlgPageUDCarrier, kCtlEdit, "&Edit"},
    {kDlgPageUDCarrier, kCtlDelete, "&Delete"},
    {kDlgPageUDCarrier, kCtlCopy, "&Copy"},
    {kDlgPageUDCarrier, kCtlExport, "E&xport"},
    {kDlgPageUDCarrier, kCtlImport, "&Import"},
    {kDlgPageUDCarrier, kCtlAdd, "&Add"},
    {kDlgPageUDCarrier, kCtlTotalCount, "-"},

    // 216 Holidays (the seven weekday boxes are labelled with the locale's day names)
    {kDlgPageUDHoliday, kCtlWeeklyHolidaysGroup, "Weekly holidays"},
    {kDlgPageUDHoliday, kCtlHolidayListLabel, "Holidays list"},
    {kDlgPageUDHoliday, kCtlHolidayTotalLabel, "Total"},
    {kDlgPageUDHoliday, kCtlCalendarLabel, "Calendar"},
    {kDlgPageUDHoliday, kCtlDelete, "&Delete"},
    {kDlgPageUDHoliday, kCtlExport, "E&xport"},
    {kDlgPageUDHoliday, kCtlImport, "&Import"},
    {kDlgPageUDHoliday, kCtlAdd, "&Add"},
    {kDlgPageUDHoliday, kCtlTotalCount, "-"},
    {kDlgPageUDHoliday, kCtlYearlyHoliday, "Yearly holiday"},

    // 217 Security
    {kDlgPageUDSecurity, kCtlSecurityLevelsGroup, "Security levels"},
    {kDlgPageUDSecurity, kCtlChangePasswordFirst, "Change password"},
    {kDlgPageUDSecurity, kCtlChangePasswordFirst + 1, "Change password"},
    {kDlgPageUDSecurity, kCtlChangePasswordFirst + 2, "Change password"},
    {kDlgPageUDSecurity, kCtlChangePasswordLast, "Change password"},
    {kDlgPageUDSecurity, kCtlLevelAdministrator, "Administrator"},
    {kDlgPageUDSecurity, kCtlLevelSupervisor, "Supervisor"},
    {kDlgPageUDSecurity, kCtlLevelManager, "Manager"},
    {kDlgPageUDSecurity, kCtlLevelOperator, "Operator"},
    {kDlgPageUDSecurity, kCtlLoginRequired, "User must enter password to login"},

    // 218 Currency
    {kDlgPageUDCurrency, kCtlDelete, "&Delete"},
    {kDlgPageUDCurrency, kCtlExport, "E&xport"},
    {kDlgPageUDCurrency, kCtlImport, "&Import"},
    {kDlgPageUDCurrency, kCtlAdd, "&Add"},
    {kDlgPageUDCurrency, kCtlMainSymbol, "Currency symbol"},
    {kDlgPageUDCurrency, kCtlAltSymbol, "Currency symbol"},
    {kDlgPageUDCurrency, kCtlRoundCost, "Round call cost to smallest currency unit"},
    {kDlgPageUDCurrency, kCtlOverrideLocale, "Override Windows settings"},
    {kDlgPageUDCurrency, kCtlUseRateHistory, "Use exchange rate history list"},
    {kDlgPageUDCurrency, kCtlMainSymbolPosition, "Position of currency symbol"},
    {kDlgPageUDCurrency, kCtlDecimalSymbol, "Decimal symbol"},
    {kDlgPageUDCurrency, kCtlAltSymbolPosition, "Position of currency symbol"},
    {kDlgPageUDCurrency, kCtlDecimals, "No. of digits after decimal"},
    {kDlgPageUDCurrency, kCtlGroupSize, "Number of digits in group"},
    {kDlgPageUDCurrency, kCtlGroupSymbol, "Digit grouping symbol"},

    // 221 Employee information
    {kDlgEmployee, kCtlOk, "OK"},
    {kDlgEmployee, kCtlCancel, "Cancel"},
    {kDlgEmployee, kCtlHelp, "Help"},
    {kDlgEmployee, kCtlNameField, "Employee"},
    {kDlgEmployee, kCtlDepartmentField, "Department"},
    {kDlgEmployee, kCtlExtensionField, "Extension"},
    {kDlgEmployee, kCtlAccCodeField, "Account code"},
    {kDlgEmployee, kCtlCostModifier, "Cost modifier"},

    // 222 Contact information
    {kDlgContact, kCtlOk, "OK"},
    {kDlgContact, kCtlCancel, "Cancel"},
    {kDlgContact, kCtlHelp, "Help"},
    {kDlgContact, kCtlNameField, "Name"},
    {kDlgContact, kCtlContactNumber, "Phone number"},

    // 223 Trunk information
    {kDlgTrunk, kCtlOk, "OK"},
    {kDlgTrunk, kCtlCancel, "Cancel"},
    {kDlgTrunk, kCtlHelp, "Help"},
    {kDlgTrunk, kCtlNameField, "Trunk group"},
    {kDlgTrunk, kCtlCarrierField, "Carrier"},
    {kDlgTrunk, kCtlTrunkNumber, "Trunk #"},

    // 225 Prefix
    {kDlgPrefix, kCtlOk, "OK"},
    {kDlgPrefix, kCtlCancel, "Cancel"},
    {kDlgPrefix, kCtlHelp, "Help"},
    {kDlgPrefix, kCtlIntlCode, "International code"},
    {kDlgPrefix, kCtlPrefix, "Prefix"},
    {kDlgPrefix, kCtlCallType, "Call type"},
    {kDlgPrefix, kCtlChangeCarrier, "Change carrier to"},
    {kDlgPrefix, kCtlTreatAsLocal, "Treat calls as local"},
    {kDlgPrefix, kCtlFreeCalls, "Free calls"},

    // 231 Columns (the two list headings are string-table texts)
    {kDlgPagePFColumn, kCtlUp, "&Up"},
    {kDlgPagePFColumn, kCtlDown, "&Down"},
    {kDlgPagePFColumn, kCtlColumnShow, "&<"},
    {kDlgPagePFColumn, kCtlColumnHide, "&>"},

    // 232 View
    {kDlgPagePFView, kCtlLineFormatGroup, "Line number format"},
    {kDlgPagePFView, kCtlExtFormatLabel, "Extensions"},
    {kDlgPagePFView, kCtlTrunkFormatLabel, "Trunks"},
    {kDlgPagePFView, kCtlDestFormatGroup, "Destinations format"},
    {kDlgPagePFView, kCtlDestLongDistanceLabel, "Long distance calls"},
    {kDlgPagePFView, kCtlDestIntlLabel, "International calls"},
    {kDlgPagePFView, kCtlDestUserLabel, "User defined type calls"},
    {kDlgPagePFView, kCtlDashTollPrefix, "Insert dash after prefix for toll calls"},
    {kDlgPagePFView, kCtlDashCode, "Insert dash after country/city code"},
    {kDlgPagePFView, kCtlIncomingLocal, "Treat all incoming calls as local"},
    {kDlgPagePFView, kCtlUsaFormat, "Use USA format for dialed numbers"},
    {kDlgPagePFView, kCtlDashLocalPrefix, "Insert dash after prefix for local calls"},
    {kDlgPagePFView, kCtlAutoRefreshOnOpen, "Turn Auto-refresh on after opening file"},

    // 233 Colors and call types
    {kDlgPagePFColor, kCtlColorsGroup, "Calls list colors"},
    {kDlgPagePFColor, kCtlColorLocalLabel, "Local calls"},
    {kDlgPagePFColor, kCtlColorLongDistanceLabel, "Long distance calls"},
    {kDlgPagePFColor, kCtlColorIntlLabel, "International calls"},
    {kDlgPagePFColor, kCtlColorUnknownLabel, "Unknown destinations"},
    {kDlgPagePFColor, kCtlColorIncomingLabel, "Incoming calls"},
    {kDlgPagePFColor, kCtlTextHeading, "Text"},
    {kDlgPagePFColor, kCtlBackgroundHeading, "Background"},
    {kDlgPagePFColor, kCtlDelimiters, "Delimiter lines"},

    // 234 Reports customization
    {kDlgPagePFReport, kCtlCompanyLabel, "Company name"},
    {kDlgPagePFReport, kCtlAddressLabel, "Address"},
    {kDlgPagePFReport, kCtlPhonesLabel, "Phone(s)"},
    {kDlgPagePFReport, kCtlCustomText1Label, "Custom text line 1"},
    {kDlgPagePFReport, kCtlCustomText2Label, "Custom text line 2"},

    // 241 Filter: type and dialing (the user-type boxes show the user type names)
    {kDlgPageFTType, kCtlFilterOutgoing, "Outgoing"},
    {kDlgPageFTType, kCtlFilterIncoming, "Incoming"},
    {kDlgPageFTType, kCtlFilterLocal, "Local"},
    {kDlgPageFTType, kCtlFilterLongDistance, "Long - distance"},
    {kDlgPageFTType, kCtlFilterIntl, "International"},
    {kDlgPageFTType, kCtlFilterNumberExact, "Exact match"},
    {kDlgPageFTType, kCtlFilterDestinationOn, "Destination"},
    {kDlgPageFTType, kCtlFilterNumberOn, "Number"},
    {kDlgPageFTType, kCtlFilterUnknownDest, "Unknown destinations"},
    {kDlgPageFTType, kCtlFilterContactExact, "Exact match"},
    {kDlgPageFTType, kCtlFilterUnknownNumbers, "Unknown numbers"},
    {kDlgPageFTType, kCtlFilterCdOn, "CD"},
    {kDlgPageFTType, kCtlFilterContactOn, "Contact"},
    {kDlgPageFTType, kCtlFilterInvert, "Invert filter"},

    // 242 Filter: date, time, cost
    {kDlgPageFTDate, kCtlFilterFromOn, "From"},
    {kDlgPageFTDate, kCtlFilterToOn, "To"},
    {kDlgPageFTDate, kCtlFilterTimeOn, "Between"},
    {kDlgPageFTDate, kCtlFilterDurationOn, "Between"},
    {kDlgPageFTDate, kCtlFilterRingOn, "Between"},
    {kDlgPageFTDate, kCtlFilterCostOn, "Between"},

    // 243 Filter: save / load
    {kDlgPageFTSave, kCtlDelete, "&Delete"},
    {kDlgPageFTSave, kCtlFilterReset, "&Reset"},
    {kDlgPageFTSave, kCtlFilterClearDefault, "&Clear"},
    {kDlgPageFTSave, kCtlFilterSaveAs, "&Save As..."},
    {kDlgPageFTSave, kCtlFilterLoadList, "Load filter from list"},
    {kDlgPageFTSave, kCtlFilterDefault, "Default filter"},

    // 244 Filter: lines
    {kDlgPageFTLine, kCtlFilterCarrierOn, "Carrier"},
    {kDlgPageFTLine, kCtlFilterTrunkGroupOn, "Trunk group"},
    {kDlgPageFTLine, kCtlFilterTrunkOn, "Trunk"},
    {kDlgPageFTLine, kCtlFilterEmployeeOn, "Employee"},
    {kDlgPageFTLine, kCtlFilterDepartmentExact, "Exact match"},
    {kDlgPageFTLine, kCtlFilterDepartmentOn, "Department"},
    {kDlgPageFTLine, kCtlFilterProjectOn, "Project"},
    {kDlgPageFTLine, kCtlFilterProjectExact, "Exact match"},
    {kDlgPageFTLine, kCtlFilterExtensionOn, "Extension"},
    {kDlgPageFTLine, kCtlFilterAccCodeOn, "Acc code"},
    {kDlgPageFTLine, kCtlFilterTrunkGroupExact, "Exact match"},

    // 251 Save Filter As
    {kDlgSaveFilterAs, kCtlOk, "OK"},
    {kDlgSaveFilterAs, kCtlCancel, "Cancel"},
    {kDlgSaveFilterAs, kCtlNameField, "Filter name"},

    // 262 Page numbers
    {kDlgPageNumbers, kCtlOk, "OK"},
    {kDlgPageNumbers, kCtlCancel, "Cancel"},
    {kDlgPageNumbers, kCtlHelp, "Help"},
    {kDlgPageNumbers, kCtlPageNumberTop, "Top"},
    {kDlgPageNumbers, kCtlPageNumberBottom, "Bottom"},
    {kDlgPageNumbers, kCtlPageNumberLeft, "Left"},
    {kDlgPageNumbers, kCtlPageNumberCenter, "Center"},
    {kDlgPageNumbers, kCtlPageNumberRight, "Right"},
    {kDlgPageNumbers, kCtlPrintPageNumbers, "Print page numbers"},

    // 263 Rate editor: general
    {kDlgPageUDERateGeneral, kCtlMinCost, "Min. call cost"},
    {kDlgPageUDERateGeneral, kCtlInitialCharge, "Initial charge"},
    {kDlgPageUDERateGeneral, kCtlInitialTime, "Initial time unit"},
    {kDlgPageUDERateGeneral, kCtlMinDuration, "Min. call duration"},
    {kDlgPageUDERateGeneral, kCtlRoundTo, "Round call time to"},
    {kDlgPageUDERateGeneral, kCtlDiscardRemainder, "Discard remainder"},
    {kDlgPageUDERateGeneral, kCtlRateCurrency, "Currency"},

    // 264 Rate editor: period
    {kDlgPageUDERateKorvel, kCtlMoneyAmount, "Rate"},
    {kDlgPageUDERateKorvel, kCtlWindowFrom, "From"},
    {kDlgPageUDERateKorvel, kCtlWindowTo, "To"},
    {kDlgPageUDERateKorvel, kCtlApplyEveryday, "Everyday"},
    {kDlgPageUDERateKorvel, kCtlApplyWeekdays, "Weekdays"},
    {kDlgPageUDERateKorvel, kCtlPeriodActive, "Active"},
    {kDlgPageUDERateKorvel, kCtlUnitKind, "per"},
    {kDlgPageUDERateKorvel, kCtlApplyHolidays, "Holidays"},

    // 265 Rates
    {kDlgPageUDRate, kCtlSuppliedGroup, "Carrier supplied charge information"},
    {kDlgPageUDRate, kCtlSuppliedCurrencyLabel, "Currency"},
    {kDlgPageUDRate, kCtlPulseValueLabel, "One pulse equals"},
    {kDlgPageUDRate, kCtlGraceGroup, "Grace period for"},
    {kDlgPageUDRate, kCtlGraceLocalLabel, "Local"},
    {kDlgPageUDRate, kCtlGraceLongDistanceLabel, "Long distance"},
    {kDlgPageUDRate, kCtlGraceIntlLabel, "International"},
    {kDlgPageUDRate, kCtlGraceIncomingLabel, "Incoming"},
    {kDlgPageUDRate, kCtlGraceUserLabel, "User defined"},
    {kDlgPageUDRate, kCtlGraceLocalSec, "sec"},
    {kDlgPageUDRate, kCtlGraceLongDistanceSec, "sec"},
    {kDlgPageUDRate, kCtlGraceIntlSec, "sec"},
    {kDlgPageUDRate, kCtlGraceIncomingSec, "sec"},
    {kDlgPageUDRate, kCtlRateTotalLabel, "Total"},
    {kDlgPageUDRate, kCtlGraceUserSec, "sec"},
    {kDlgPageUDRate, kCtlOtherSettingsGroup, "Other settings"},
    {kDlgPageUDRate, kCtlCostModifierLabel, "Global cost modifier"},
    {kDlgPageUDRate, kCtlCostModifierPercent, "%"},
    {kDlgPageUDRate, kCtlQuickFindLabel, "Quick find"},
    {kDlgPageUDRate, kCtlEdit, "&Edit"},
    {kDlgPageUDRate, kCtlDelete, "&Delete"},
    {kDlgPageUDRate, kCtlCopy, "&Copy"},
    {kDlgPageUDRate, kCtlExport, "E&xport"},
    {kDlgPageUDRate, kCtlImport, "&Import"},
    {kDlgPageUDRate, kCtlAdd, "&Add"},
    {kDlgPageUDRate, kCtlSelectByFirst, "Select by C&ountry"},
    {kDlgPageUDRate, kCtlTotalCount, "-"},
    {kDlgPageUDRate, kCtlSelectBySecond, "Select by &Rate"},
    {kDlgPageUDRate, kCtlModeToll, "Toll calls"},
    {kDlgPageUDRate, kCtlModeLocal, "Local calls"},
    {kDlgPageUDRate, kCtlModeCostCalc, "Cost calculation"},
    {kDlgPageUDRate, kCtlUseSuppliedCost, "Use supplied call cost"},
    {kDlgPageUDRate, kCtlUseSuppliedPulses, "Use supplied metering pulses"},
    {kDlgPageUDRate, kCtlStartRateForAll, "Use call start rate for all call"},

    // 266 Rate editor: destination
    {kDlgPageUDERateCode, kCtlDestinationCode, "Code"},
    {kDlgPageUDERateCode, kCtlCountry, "Country"},
    {kDlgPageUDERateCode, kCtlCity, "City"},

    // 267 Currency exchange rate
    {kDlgExchangeRate, kCtlOk, "OK"},
    {kDlgExchangeRate, kCtlCancel, "Cancel"},
    {kDlgExchangeRate, kCtlHelp, "Help"},
    {kDlgExchangeRate, kCtlRateStartDate, "Starting from"},

    // 268 Projects
    {kDlgPageUDProject, kCtlTotalLabel, "Total"},
    {kDlgPageUDProject, kCtlQuickFindLabel, "Quick find"},
    {kDlgPageUDProject, kCtlEdit, "&Edit"},
    {kDlgPageUDProject, kCtlDelete, "&Delete"},
    {kDlgPageUDProject, kCtlCopy, "&Copy"},
    {kDlgPageUDProject, kCtlExport, "E&xport"},
    {kDlgPageUDProject, kCtlImport, "&Import"},
    {kDlgPageUDProject, kCtlAdd, "&Add"},
    {kDlgPageUDProject, kCtlSelectByFirst, "Select by &Name"},
    {kDlgPageUDProject, kCtlTotalCount, "-"},
    {kDlgPageUDProject, kCtlLinkAccToProjects, "Link account codes to projects"},

    // 269 Project information
    {kDlgProject, kCtlOk, "OK"},
    {kDlgProject, kCtlCancel, "Cancel"},
    {kDlgProject, kCtlHelp, "Help"},
    {kDlgProject, kCtlNameField, "Project"},
    {kDlgProject, kCtlAccCodeField, "Account code"},

    // 270 Explain cost
    {kDlgExplainCost, kCtlCancel, "Close"},
    {kDlgExplainCost, kCtlCopy, "&Copy"},
};

// Returns false as soon as a row's dialog number is not larger than the one before it, so equal
// neighbours count as out of order and duplicates are rejected. Being constexpr, it is evaluated
// by the static_assert below at compile time.
constexpr bool CaptionsAscending()
{
    // Starting at 1 compares each row with its predecessor; a table of zero or one rows passes
    // without any comparison.
    for (std::size_t i = 1; i < std::size(kCaptions); ++i) {
        if (kCaptions[i - 1].dialogId >= kCaptions[i].dialogId)
            return false;
    }
    return true;
}

// Orders rows by dialog number and, only when those are equal, by control number. It never reads
// the text pointer, which lets ControlText build a search key with a null text. Example: (202, 9)
// is less than (202, 5001), and (201, 5110) is less than (202, 1).
constexpr bool ControlKeyLess(const ControlTextEntry& a, const ControlTextEntry& b)
{
    return a.dialogId != b.dialogId ? a.dialogId < b.dialogId : a.controlId < b.controlId;
}

// Applies ControlKeyLess to each pair of neighbouring rows. Because the test is strict, two rows
// with the same (dialog, control) pair also fail, so a duplicated key is caught at compile time.
constexpr bool ControlTextsAscending()
{
    for (std::size_t i = 1; i < std::size(kControlTexts); ++i) {
        if (!ControlKeyLess(kControlTexts[i - 1], kControlTexts[i]))
            return false;
    }
    return true;
}

// The look-ups below are binary searches; a misplaced row would silently hide texts.
static_assert(CaptionsAscending(), "captions must be strictly ascending by dialog id");
// Both checks run at compile time, so a misordered or duplicated row stops the build before any
// look-up can run on the table.
static_assert(ControlTextsAscending(),
              "control texts must be strictly ascending by (dialog, control)");

}  // namespace

// The span views the namespace-scope array itself, which has static storage duration, so the span
// stays valid for the whole program.
std::span<const DialogCaptionEntry> DialogCaptionTable() { return kCaptions; }

// Same for control texts: a caller that walks the span sees rows sorted by (dialog, control).
std::span<const ControlTextEntry> ControlTextTable() { return kControlTexts; }

// Binary-searches the caption table for the exact dialog number and returns its text, or an empty
// QString when no row has that number. Example: 215 finds "Carriers"; 214 has no row, so
// lower_bound stops at the 215 row, the number check fails and the result is empty.
QString DialogCaption(int dialogId)
{
    const auto table = DialogCaptionTable();
    // The comparator takes the row first and the key second, as std::lower_bound requires; the
    // search returns the first row whose number is not less than dialogId.
    const auto it =
        std::lower_bound(table.begin(), table.end(), dialogId,
                         [](const DialogCaptionEntry& e, int key) { return e.dialogId < key; });
    // lower_bound only finds where the number would go, so equality must be checked here. A number
    // above every row yields end(), and a number falling in a gap yields the next higher row.
    if (it == table.end() || it->dialogId != dialogId)
        return {};
    // Converts the stored UTF-8 literal into a QString.
    return QString::fromUtf8(it->text);
}

// Binary-searches the control-text table for the exact (dialog, control) pair and returns its
// text, or an empty QString if that pair has no row. Example: ControlText(202, 6110) gives "Top",
// while ControlText(201, 2) lands on (201, 5110), fails the control check and returns empty, even
// though 2 has text in other dialogs.
QString ControlText(int dialogId, int controlId)
{
    const auto table = ControlTextTable();
    // The key needs only the two numbers; its text is null because ControlKeyLess never reads it.
    const ControlTextEntry key{dialogId, controlId, nullptr};
    // ControlKeyLess serves as both the table's sort order and the search comparator, so the
    // static_assert on it also guarantees the search sees a sorted range.
    const auto it = std::lower_bound(table.begin(), table.end(), key, ControlKeyLess);
    // Both numbers must match, because when the pair is absent the row found can share the dialog
    // but have a higher control, or belong to the next dialog.
    if (it == table.end() || it->dialogId != dialogId || it->controlId != controlId)
        return {};
    // A matching row's text is returned as stored, so a placeholder such as the "-" of
    // kCtlTotalCount comes back as "-" rather than empty.
    return QString::fromUtf8(it->text);
}

}  // namespace korvel
