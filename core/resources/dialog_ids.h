/*
 * Declares the fixed integer numbers of dialogs, property pages and their controls as constexpr
 * ints in namespace korvel, grouped by the dialog that uses them. The dialog numbers key the
 * caption table, and the (dialog, control) pairs key the control-text table in dialog_texts.cpp;
 * both look-ups are binary searches over rows sorted by these values. A control number is unique
 * only within one dialog, so equal values under different names, such as 5001 for many labels, are
 * expected; the dialog number paired with them tells them apart. Some groups are laid out as a
 * base plus an offset, so code can compute a member's number.
 */
#pragma once
// Dialog and property-page numbers and the numbers of their controls. The numbers are the
// translation keys of captions and control texts, so they must never change.
//
// Control numbers are reused across dialogs: one name per meaning, values may repeat.

namespace korvel {

// ---- Dialogs and property pages -------------------------------------------------------------

constexpr int kDlgAbout = 201;
// The caption table orders its rows by these values, so a new dialog number must be inserted there
// at its sorted place, or the compile-time order check fails.
constexpr int kDlgFindNumber = 202;
constexpr int kDlgTextTableOptions = 203;  // import and export options
constexpr int kDlgDatabaseLocation = 204;
constexpr int kDlgLogin = 205;
constexpr int kDlgChangePassword = 206;
constexpr int kDlgCreateReport = 207;
constexpr int kDlgEditTranslation = 208;
// The settings pages share the list-page controls declared below. No number 214 is defined here,
// so DialogCaption(214) lands on the 215 row, sees a different number and returns an empty string.
constexpr int kDlgPageUDContact = 211;
constexpr int kDlgPageUDUser = 212;
constexpr int kDlgPageUDTrunk = 213;
constexpr int kDlgPageUDCarrier = 215;
constexpr int kDlgPageUDHoliday = 216;
constexpr int kDlgPageUDSecurity = 217;
constexpr int kDlgPageUDCurrency = 218;
// These record dialogs all use kCtlNameField for their first field, and the text row of each
// dialog gives that field its own label.
constexpr int kDlgEmployee = 221;
constexpr int kDlgContact = 222;
constexpr int kDlgTrunk = 223;
constexpr int kDlgPrefix = 225;
// The 23x numbers are preference pages and the 24x numbers are the four filter pages; each page
// has its own caption row.
constexpr int kDlgPagePFColumn = 231;
constexpr int kDlgPagePFView = 232;
constexpr int kDlgPagePFColor = 233;
constexpr int kDlgPagePFReport = 234;
constexpr int kDlgPageFTType = 241;
constexpr int kDlgPageFTDate = 242;
constexpr int kDlgPageFTSave = 243;
constexpr int kDlgPageFTLine = 244;
constexpr int kDlgSaveFilterAs = 251;
constexpr int kDlgReportForm = 261;
constexpr int kDlgPageNumbers = 262;
// The rate editor uses 263 for general settings, 264 for periods and 266 for the destination, with
// 265 (the Rates list page) between them.
constexpr int kDlgPageUDERateGeneral = 263;
constexpr int kDlgPageUDERateKorvel = 264;  // one page per rate period
constexpr int kDlgPageUDRate = 265;
constexpr int kDlgPageUDERateCode = 266;
constexpr int kDlgExchangeRate = 267;
constexpr int kDlgPageUDProject = 268;
constexpr int kDlgProject = 269;
// Its Close button reuses kCtlCancel, and its text area kCtlExplainText has no template text.
constexpr int kDlgExplainCost = 270;  // how the rating reached one call's cost

// ---- Shared by several dialogs --------------------------------------------------------------

constexpr int kCtlOk = 1;
constexpr int kCtlCancel = 2;
constexpr int kCtlHelp = 9;

// Moving the selected line (options dialog 203, columns page 231).
constexpr int kCtlUp = 5100;
constexpr int kCtlDown = 5101;

// List pages of the settings dialog (211, 212, 213, 215, 216, 218, 265, 268).
constexpr int kCtlRecordList = 6201;
constexpr int kCtlQuickFindLabel = 5019;
// The quick-find box has no text row; only its label kCtlQuickFindLabel has one.
constexpr int kCtlQuickFind = 6338;
// Edit 5102 and Delete 5103 are also the skip buttons of 203 (kCtlTableSkipMore and
// kCtlTableSkipLess); 203 has no Edit or Delete rows.
constexpr int kCtlEdit = 5102;
constexpr int kCtlAdd = 5107;
constexpr int kCtlDelete = 5103;  // also the saved-filter Delete of page 243
constexpr int kCtlCopy = 5104;
// The select buttons are captioned per page, for example "Select by &Name" on 211 and "Select by
// C&ountry" on 265; pages with one criterion have no kCtlSelectBySecond row.
constexpr int kCtlSelectByFirst = 6030;
constexpr int kCtlSelectBySecond = 6322;
constexpr int kCtlExport = 5105;
constexpr int kCtlImport = 5106;
constexpr int kCtlTotalLabel = 5001;  // 211, 212, 213, 268
// Its template text is "-" on every list page that has a row for it.
constexpr int kCtlTotalCount = 6234;

// Record fields: record dialogs, the report dialog 207 and the filter pages.
constexpr int kCtlNameField = 5110;  // 221, 222, 269 name; 223 trunk group; 251 filter name
// Each text row for a record field holds the label shown for that field in that dialog; for
// example, (221, 6240) gives "Extension".
constexpr int kCtlExtensionField = 6240;
constexpr int kCtlAccCodeField = 6251;
constexpr int kCtlDepartmentField = 6213;
constexpr int kCtlEmployeeField = 6217;
constexpr int kCtlContactField = 6227;
constexpr int kCtlProjectField = 6228;  // 207, 244
constexpr int kCtlCarrierField = 6222;  // 223, 225, 244

// Period pickers: report dialog 207 and filter page 242.
constexpr int kCtlFromDate = 6259;
constexpr int kCtlFromTime = 6263;
constexpr int kCtlToDate = 6272;
constexpr int kCtlToTime = 6275;

// Time-of-day window: filter page 242 (starting time) and rate period page 264.
constexpr int kCtlWindowFrom = 6279;
constexpr int kCtlWindowTo = 6283;

// Currency symbols beside money boxes (218, 242, 263, 264, 267): left / right of the first box,
// left / right of the second box (242, 263).
constexpr int kCtlSymbolLeft = 6094;
constexpr int kCtlSymbolRight = 6331;
constexpr int kCtlSymbolLeft2 = 6093;
constexpr int kCtlSymbolRight2 = 6332;

// Exchange rate: "1 <alternative unit>" label and the amount box (218, 267); rate amount of 264.
constexpr int kCtlAltUnitLabel = 5010;
constexpr int kCtlMoneyAmount = 6242;

// Carrier tabs "%d. %s" (215, 265).
constexpr int kCtlCarrierTabs = 6228;

// User-defined call types 1..4: name edits on 233, pass flags on 241.
constexpr int kCtlUserType1 = 6350;
constexpr int kCtlUserType2 = 6351;
constexpr int kCtlUserType3 = 6352;
constexpr int kCtlUserType4 = 6353;

// ---- 201 About ------------------------------------------------------------------------------

constexpr int kCtlAboutProductName = 5110;
constexpr int kCtlAboutNote = 6344;  // empty
constexpr int kCtlAboutWeb = 6300;
constexpr int kCtlAboutEmail = 6298;
constexpr int kCtlAboutPhone = 6301;
constexpr int kCtlAboutFax = 6302;

// ---- 202 Find dialed number -----------------------------------------------------------------

constexpr int kCtlFindNumberLabel = 5001;
constexpr int kCtlFindNumber = 6246;
constexpr int kCtlFindStartAtGroup = 5002;
// Top and Cursor are the two choices under the Start at group 5002.
constexpr int kCtlFindStartTop = 6110;
constexpr int kCtlFindStartCursor = 6111;
constexpr int kCtlFindExactMatch = 6312;

// ---- 203 Import / export options ------------------------------------------------------------

constexpr int kCtlTableFieldsLabel = 5001;
constexpr int kCtlTableFields = 6201;
// Skip less 5103 shows "-" and skip more 5102 shows "+", so their numeric order is the reverse of
// the size pair below, where less 5104 is "<" and more 5105 is ">".
constexpr int kCtlTableSkipLess = 5103;
constexpr int kCtlTableSkipMore = 5102;
constexpr int kCtlTableSizeLess = 5104;
constexpr int kCtlTableSizeMore = 5105;
constexpr int kCtlTableSeparatorGroup = 5002;
// Tab, Other and Fixed width are the consecutive numbers 6040 to 6042; the separator box
// kCtlTableSeparator has no text row.
constexpr int kCtlTableSepTab = 6040;
constexpr int kCtlTableSepOther = 6041;
constexpr int kCtlTableSepFixed = 6042;
constexpr int kCtlTableSeparator = 6218;
constexpr int kCtlTableOptionsGroup = 5003;
constexpr int kCtlTableFirstLineHeader = 6212;
// Each of 6209 and 6220 carries two names because the dialog's wording depends on the mode, but
// the text table holds only one row per number.
constexpr int kCtlTableTrimSpaces = 6209;      // import
constexpr int kCtlTableExportSelected = 6209;  // export
constexpr int kCtlTableDeleteAll = 6220;       // import
constexpr int kCtlTableExcelFriendly = 6220;   // export
constexpr int kCtlTableAddNew = 5107;
constexpr int kCtlTableUpdateExisting = 6207;
// The encoding label 6401 and box 6402 lie outside the 62xx block used by the rest of 203.
constexpr int kCtlTableEncodingLabel = 6401;
constexpr int kCtlTableEncoding = 6402;

// ---- 204 Set database location --------------------------------------------------------------

constexpr int kCtlUseNetwork = 6236;
constexpr int kCtlNetworkPathLabel = 5001;
constexpr int kCtlNetworkPath = 6237;

// ---- 205 Login, 206 Change password ---------------------------------------------------------

constexpr int kCtlLoginPasswordLabel = 5001;
constexpr int kCtlLoginPassword = 6238;
constexpr int kCtlNewPasswordLabel = 5001;
constexpr int kCtlNewPassword = 5121;
constexpr int kCtlConfirmPasswordLabel = 5002;
constexpr int kCtlConfirmPassword = 5122;

// ---- 207 Create report ----------------------------------------------------------------------
// Uses kCtlEmployeeField, kCtlDepartmentField, kCtlExtensionField, kCtlAccCodeField,
// kCtlContactField, kCtlProjectField and the period pickers.

constexpr int kCtlReportTemplate = 6290;
constexpr int kCtlReportTypeFirst = 6100;  // radio of report type t is 6100 + t
// Types run from 0 to 9: t = 4 gives 6104 (Extension), and t = 9 gives 6109 (Only selected
// records).
constexpr int kCtlReportTypeSummary = 6100;
constexpr int kCtlReportTypeEmployee = 6101;
constexpr int kCtlReportTypeDepartment = 6102;
constexpr int kCtlReportTypeTrunk = 6103;
constexpr int kCtlReportTypeExtension = 6104;
constexpr int kCtlReportTypeAccCode = 6105;
constexpr int kCtlReportTypeContact = 6106;
constexpr int kCtlReportTypeTrunkGroup = 6107;
constexpr int kCtlReportTypeProject = 6108;
constexpr int kCtlReportTypeSelected = 6109;
// The trunk (6224) and trunk group (6223) pickers have no text rows. 6224 is also kCtlTrunkNumber
// of 223 and kCtlFilterTrunkGroup of 244.
constexpr int kCtlReportTrunk = 6224;
constexpr int kCtlReportTrunkGroup = 6223;
constexpr int kCtlReportPageBreaks = 6334;

// ---- 208 Edit translation -------------------------------------------------------------------

constexpr int kCtlTranslationList = 6201;
// Reset 6301 and Original 6302 repeat the numbers of kCtlAboutPhone and kCtlAboutFax; only the
// pairing with 208 separates them.
constexpr int kCtlTranslationReset = 6301;
constexpr int kCtlTranslationOriginal = 6302;
constexpr int kCtlTranslationText = 6303;
// With 505 rows a translator needs to narrow the list down.
constexpr int kCtlTranslationUntranslatedOnly = 6304;
constexpr int kCtlTranslationSearch = 6305;

// ---- 211 Contacts, 212 Directory, 213 Trunks, 268 Projects: list-page controls only, and --

constexpr int kCtlLinkAccToProjects = 6349;  // 268

// ---- 215 Carriers ---------------------------------------------------------------------------

constexpr int kCtlCarrierNameLabel = 5001;
// Carriers use their own labels 5001 to 5003 rather than kCtlTotalLabel, so "Total" on 215 comes
// from 5003.
constexpr int kCtlCarrierName = 6215;
constexpr int kCtlPrefixListLabel = 5002;
constexpr int kCtlCarrierTotalLabel = 5003;

// ---- 216 Holidays ---------------------------------------------------------------------------

constexpr int kCtlWeeklyHolidaysGroup = 5001;
constexpr int kCtlWeekdayFirst = 6080;  // 6080 + k: k days after the locale's first weekday
// 6086 is 6080 + 6, the seventh and last day box.
constexpr int kCtlWeekdayLast = 6086;
constexpr int kCtlHolidayListLabel = 5002;
constexpr int kCtlHolidayTotalLabel = 5003;
constexpr int kCtlCalendarLabel = 5004;
// The calendar 6235 has no text; its caption comes from kCtlCalendarLabel 5004.
constexpr int kCtlCalendar = 6235;
constexpr int kCtlYearlyHoliday = 6285;

// ---- 217 Security ---------------------------------------------------------------------------

constexpr int kCtlLoginRequired = 6239;
constexpr int kCtlSecurityLevelsGroup = 5001;
// The levels are numbered 6050 to 6053 in the order Administrator, Supervisor, Manager, Operator.
constexpr int kCtlLevelAdministrator = 6050;
constexpr int kCtlLevelSupervisor = 6051;
constexpr int kCtlLevelManager = 6052;
constexpr int kCtlLevelOperator = 6053;
// With Last at 5123, the offsets run from 0 to 3, so level 2 gives 5122; all four buttons share
// the text "Change password".
constexpr int kCtlChangePasswordFirst = 5120;  // 5120 + level
constexpr int kCtlChangePasswordLast = 5123;

// ---- 218 Currency ---------------------------------------------------------------------------

constexpr int kCtlOverrideLocale = 6316;
constexpr int kCtlMainSymbol = 6243;
constexpr int kCtlMainSymbolPosition = 6333;
constexpr int kCtlDecimalSymbol = 6334;
constexpr int kCtlDecimals = 6336;
constexpr int kCtlGroupSymbol = 6338;
constexpr int kCtlGroupSize = 6337;
constexpr int kCtlRoundCost = 6315;
constexpr int kCtlAltSymbol = 6244;
constexpr int kCtlAltSymbolPosition = 6335;
constexpr int kCtlUseRateHistory = 6317;

// ---- 221 Employee, 222 Contact, 223 Trunk, 269 Project information --------------------------

constexpr int kCtlCostModifier = 6253;  // also the carrier's global cost modifier on 265
// 6246 is the phone-number box of 222; on 202 the same number is kCtlFindNumber.
constexpr int kCtlContactNumber = 6246;
constexpr int kCtlTrunkNumber = 6224;

// ---- 225 Prefix -----------------------------------------------------------------------------

constexpr int kCtlPrefix = 6230;
// 6214 serves as 225's international code and as 266's kCtlDestinationCode.
constexpr int kCtlIntlCode = 6214;
constexpr int kCtlCallType = 6231;
constexpr int kCtlTreatAsLocal = 6331;
constexpr int kCtlFreeCalls = 6332;
// 6330 is also kCtlModeLocal of 265.
constexpr int kCtlChangeCarrier = 6330;

// ---- 231 Columns ----------------------------------------------------------------------------

constexpr int kCtlColumnsSelected = 6203;
constexpr int kCtlColumnsAvailable = 6245;
// Show is "&<" (5107) and Hide is "&>" (5109); 5108 has no name in this file.
constexpr int kCtlColumnShow = 5107;
constexpr int kCtlColumnHide = 5109;

// ---- 232 View -------------------------------------------------------------------------------

constexpr int kCtlLineFormatGroup = 5001;
constexpr int kCtlExtFormatLabel = 5002;
constexpr int kCtlExtFormat = 6292;
constexpr int kCtlTrunkFormatLabel = 5003;
constexpr int kCtlTrunkFormat = 6293;
constexpr int kCtlDestFormatGroup = 5004;
constexpr int kCtlDestLongDistanceLabel = 5005;
constexpr int kCtlDestLongDistance = 6291;
constexpr int kCtlDestIntlLabel = 5006;
constexpr int kCtlDestIntl = 6294;
constexpr int kCtlDestUserLabel = 5007;
constexpr int kCtlDestUser = 6295;
// The numbers 6243 to 6247 repeat numbers used on 218, 231, 202 and 222; the pairing with 232
// keeps their rows apart.
constexpr int kCtlDashTollPrefix = 6243;
constexpr int kCtlDashLocalPrefix = 6247;
constexpr int kCtlDashCode = 6244;
constexpr int kCtlUsaFormat = 6246;
constexpr int kCtlIncomingLocal = 6245;
constexpr int kCtlAutoRefreshOnOpen = 6250;

// ---- 233 Colors and call types --------------------------------------------------------------

constexpr int kCtlColorsGroup = 5001;
constexpr int kCtlColorLocalLabel = 5002;
constexpr int kCtlColorLongDistanceLabel = 5003;
constexpr int kCtlColorIntlLabel = 5004;
constexpr int kCtlColorUnknownLabel = 5005;
constexpr int kCtlColorIncomingLabel = 5006;
constexpr int kCtlTextHeading = 5007;
constexpr int kCtlBackgroundHeading = 5008;
// Outgoing call types 0 to 2 use text colours 6070 to 6072 and backgrounds 6075 to 6077; type 1
// gives 6071 and 6076.
constexpr int kCtlColorOutFirst = 6070;  // + call type 0..2
constexpr int kCtlBackOutFirst = 6075;   // + call type 0..2
// The unknown and incoming colours use the fixed numbers 6265, 6266, 6271 and 6272, outside the
// offset ranges.
constexpr int kCtlColorUnknown = 6265;
constexpr int kCtlBackUnknown = 6266;
constexpr int kCtlColorIn = 6271;
constexpr int kCtlBackIn = 6272;
// User types 0 to 3 give text colours 6005 to 6008 and backgrounds 6009 to 6012, so the two ranges
// meet without overlapping.
constexpr int kCtlColorUserFirst = 6005;  // + user type 0..3
constexpr int kCtlBackUserFirst = 6009;   // + user type 0..3
constexpr int kCtlDelimiters = 6297;
constexpr int kCtlDelimiterColor = 6268;

// ---- 234 Reports customization --------------------------------------------------------------

constexpr int kCtlCompanyLabel = 5002;
constexpr int kCtlCompany = 6335;
constexpr int kCtlAddressLabel = 5003;
constexpr int kCtlAddress = 6336;
constexpr int kCtlPhonesLabel = 5004;
constexpr int kCtlPhones = 6337;
constexpr int kCtlCustomText1Label = 5005;
constexpr int kCtlCustomText1 = 6338;
constexpr int kCtlCustomText2Label = 5006;
constexpr int kCtlCustomText2 = 6339;

// ---- 241 Filter: type and dialing -----------------------------------------------------------

constexpr int kCtlFilterOutgoing = 6248;
constexpr int kCtlFilterIncoming = 6249;
constexpr int kCtlFilterLocal = 6252;
constexpr int kCtlFilterLongDistance = 6254;
constexpr int kCtlFilterIntl = 6255;
constexpr int kCtlFilterCdOn = 6273;
constexpr int kCtlFilterCd = 6232;
constexpr int kCtlFilterNumberOn = 6262;
constexpr int kCtlFilterNumber = 6256;
constexpr int kCtlFilterNumberExact = 6257;
constexpr int kCtlFilterContactOn = 6276;
constexpr int kCtlFilterContactExact = 6267;
constexpr int kCtlFilterUnknownNumbers = 6268;
constexpr int kCtlFilterDestinationOn = 6260;
constexpr int kCtlFilterDestination = 6258;
constexpr int kCtlFilterUnknownDest = 6265;
// 6287 is also kCtlFilterRingOn on 242; the dialog number in the text key keeps them apart.
constexpr int kCtlFilterInvert = 6287;

// ---- 242 Filter: date, time, cost -----------------------------------------------------------

constexpr int kCtlFilterFromOn = 6261;
constexpr int kCtlFilterToOn = 6269;
// Four check boxes on this page carry the same text, "Between": time, duration, ring and cost.
constexpr int kCtlFilterTimeOn = 6277;
constexpr int kCtlFilterDurationOn = 6286;
constexpr int kCtlFilterDurationMin = 6266;
constexpr int kCtlFilterDurationMax = 6284;
constexpr int kCtlFilterCostOn = 6304;
constexpr int kCtlFilterCostMin = 6281;
constexpr int kCtlFilterCostMax = 6282;
constexpr int kCtlFilterRingOn = 6287;
constexpr int kCtlFilterRingMin = 6267;
constexpr int kCtlFilterRingMax = 6285;

// ---- 243 Filter: save / load ----------------------------------------------------------------

constexpr int kCtlFilterLoadList = 6307;
constexpr int kCtlFilterSaveAs = 6289;
constexpr int kCtlFilterReset = 6219;
constexpr int kCtlFilterDefault = 6310;
constexpr int kCtlFilterClearDefault = 6221;

// ---- 244 Filter: lines ----------------------------------------------------------------------
// Uses kCtlEmployeeField, kCtlDepartmentField, kCtlExtensionField, kCtlAccCodeField,
// kCtlProjectField and kCtlCarrierField.

constexpr int kCtlFilterEmployeeOn = 6288;
constexpr int kCtlFilterDepartmentOn = 6306;
constexpr int kCtlFilterDepartmentExact = 6305;
constexpr int kCtlFilterExtensionOn = 6309;
constexpr int kCtlFilterAccCodeOn = 6313;
constexpr int kCtlFilterProjectOn = 6307;
constexpr int kCtlFilterProjectExact = 6308;
constexpr int kCtlFilterCarrierOn = 6270;
constexpr int kCtlFilterTrunkGroupOn = 6278;
constexpr int kCtlFilterTrunkGroup = 6224;
constexpr int kCtlFilterTrunkGroupExact = 6314;
constexpr int kCtlFilterTrunkOn = 6280;
constexpr int kCtlFilterTrunk = 6229;

// ---- 261 Report preview, 262 Page numbers ---------------------------------------------------

constexpr int kCtlBrowserPlace = 6202;
constexpr int kCtlPrintPageNumbers = 6200;
// Top and bottom are 6010 and 6011; left, center and right are 6020 to 6022.
constexpr int kCtlPageNumberTop = 6010;
constexpr int kCtlPageNumberBottom = 6011;
constexpr int kCtlPageNumberLeft = 6020;
constexpr int kCtlPageNumberCenter = 6021;
constexpr int kCtlPageNumberRight = 6022;

// ---- 263 Rate editor: general ---------------------------------------------------------------

constexpr int kCtlRateCurrency = 6326;
// Numbers 6316 to 6323 overlap with those of 264; each page keeps its own rows under its own
// dialog number.
constexpr int kCtlMinDuration = 6319;
constexpr int kCtlMinCost = 6316;
constexpr int kCtlInitialTime = 6318;
constexpr int kCtlInitialCharge = 6317;
constexpr int kCtlRoundTo = 6320;
constexpr int kCtlDiscardRemainder = 6323;

// ---- 264 Rate editor: period (also uses kCtlWindowFrom/To and kCtlMoneyAmount) --------------

constexpr int kCtlPeriodActive = 6319;
constexpr int kCtlApplyEveryday = 6317;
constexpr int kCtlApplyWeekdays = 6318;
constexpr int kCtlApplyHolidays = 6324;
// The unit kind 6321 carries the text "per"; the seconds box 6320 has none.
constexpr int kCtlUnitKind = 6321;
constexpr int kCtlUnitSeconds = 6320;

// ---- 265 Rates ------------------------------------------------------------------------------

constexpr int kCtlModeToll = 6329;
constexpr int kCtlModeLocal = 6330;
constexpr int kCtlModeCostCalc = 6331;
constexpr int kCtlTollList = 6324;
constexpr int kCtlLocalList = 6202;
constexpr int kCtlRateTotalLabel = 5014;
constexpr int kCtlSuppliedGroup = 5001;
constexpr int kCtlSuppliedCurrencyLabel = 5002;
constexpr int kCtlPulseValueLabel = 5003;
// The grace labels 5005 to 5009 go with the unit labels 5010 to 5013 and 5015; 5014 is taken by
// kCtlRateTotalLabel, so the user unit moves to 5015.
constexpr int kCtlGraceGroup = 5004;
constexpr int kCtlGraceLocalLabel = 5005;
constexpr int kCtlGraceLongDistanceLabel = 5006;
constexpr int kCtlGraceIntlLabel = 5007;
constexpr int kCtlGraceIncomingLabel = 5008;
constexpr int kCtlGraceUserLabel = 5009;
constexpr int kCtlGraceLocalSec = 5010;
constexpr int kCtlGraceLongDistanceSec = 5011;
constexpr int kCtlGraceIntlSec = 5012;
constexpr int kCtlGraceIncomingSec = 5013;
constexpr int kCtlGraceUserSec = 5015;
constexpr int kCtlOtherSettingsGroup = 5016;
constexpr int kCtlCostModifierLabel = 5017;
constexpr int kCtlCostModifierPercent = 5018;
constexpr int kCtlUseSuppliedCost = 6339;
constexpr int kCtlUseSuppliedPulses = 6340;
constexpr int kCtlSuppliedCurrency = 6332;
constexpr int kCtlPulseValue = 6341;
constexpr int kCtlPulseSymbolLeft = 6342;
constexpr int kCtlPulseSymbolRight = 6333;
// The grace boxes 6325 to 6328 follow the label order, and the user-defined box moves to 6334.
constexpr int kCtlGraceLocal = 6325;
constexpr int kCtlGraceLongDistance = 6326;
constexpr int kCtlGraceIntl = 6327;
constexpr int kCtlGraceIncoming = 6328;
constexpr int kCtlGraceUser = 6334;
constexpr int kCtlStartRateForAll = 6343;

// ---- 266 Rate editor: destination -----------------------------------------------------------

constexpr int kCtlDestinationCode = 6214;
// Country 6225 and city 6226 follow code 6214 on the destination page.
constexpr int kCtlCountry = 6225;
constexpr int kCtlCity = 6226;

// ---- 267 Currency exchange rate -------------------------------------------------------------

constexpr int kCtlRateStartDate = 6299;

// ---- 270 Explain cost -----------------------------------------------------------------------

constexpr int kCtlExplainText = 6360;  // filled at run time

}  // namespace korvel
