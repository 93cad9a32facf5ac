#pragma once
// Ids of the built-in string table (core/resources/string_table.cpp holds the wording).
// Always load them through the translation layer (LoadText / FormatText), never directly.
// Command prompts use the command's own id (core/resources/command_ids.h).

namespace korvel {

// Frame window.
constexpr int kStrAppTitle = 57344;        // window title, also the product name
constexpr int kStrIdlePrompt = 57345;      // status pane 0 when nothing is going on
constexpr int kStrTitleFileCount = 25163;  // " - %d files" after the title with several files open

// Status bar panes: the pane id is also the id of its string.
constexpr int kStrPaneCapsLock = 59137;
constexpr int kStrPaneNumLock = 59138;
constexpr int kStrPaneCallCount = 59200;
constexpr int kStrPaneDuration = 59201;
constexpr int kStrPaneCost = 59202;
constexpr int kStrCallCountFormat = 25642;  // "%s calls"

// Progress texts in status pane 0.
constexpr int kStrProgressLoading = 25150;
constexpr int kStrProgressExporting = 25151;
constexpr int kStrProgressSaving = 25152;
constexpr int kStrProgressInitializing = 25153;
constexpr int kStrProgressCreatingReport = 25640;
constexpr int kStrProgressDisplayingReport = 25641;

// Languages and file-dialog filter names.
constexpr int kStrLanguageEnglish = 21001;  // name of language 0, the built-in one
constexpr int kStrFilterAllFiles = 21101;
constexpr int kStrFilterTextFiles = 21102;
constexpr int kStrFilterCsvFiles = 21103;
constexpr int kStrFilterCallFiles = 21104;
constexpr int kStrFilterLanguageFiles = 21105;
constexpr int kStrFilterWebPages = 21106;
constexpr int kStrFilterPdfFiles = 21107;

// Calls list column titles, by column type 0..18: kStrColumnTitleFirst + type.
constexpr int kStrColumnTitleFirst = 25001;
constexpr int kStrColumnTitleCount = 19;
constexpr int kStrColDate = 25001;
constexpr int kStrColTime = 25002;
constexpr int kStrColExt = 25003;
constexpr int kStrColDialedNumber = 25004;
constexpr int kStrColDestination = 25005;
constexpr int kStrColDuration = 25006;
constexpr int kStrColCost = 25007;
constexpr int kStrColEmployee = 25008;
constexpr int kStrColDepartment = 25009;
constexpr int kStrColContact = 25010;
constexpr int kStrColTrunk = 25011;
constexpr int kStrColTrunkGroup = 25012;
constexpr int kStrColAcc = 25013;
constexpr int kStrColCd = 25014;
constexpr int kStrColDirection = 25015;
constexpr int kStrColType = 25016;
constexpr int kStrColCarrier = 25017;
constexpr int kStrColRingtime = 25018;
constexpr int kStrColProject = 25019;

// Call names: directions, call types, destinations.
constexpr int kStrDirectionOutgoing = 25120;
constexpr int kStrDirectionIncoming = 25121;
constexpr int kStrCallTypeLocal = 25130;
constexpr int kStrCallTypeLongDistance = 25131;
constexpr int kStrCallTypeInternational = 25132;
constexpr int kStrUserDefinedType = 25142;  // followed by " %d" when a user type has no name
constexpr int kStrUnknownDestination = 25160;

// Call database files.
constexpr int kStrLoadResultBase =
    25169;  // the message of loader result r is kStrLoadResultBase + r
constexpr int kStrErrorOpeningFile = 25170;
constexpr int kStrLoadingFailedCorrupt = 25171;
constexpr int kStrErrorSavingFile = 25172;
constexpr int kStrPrimaryCallFileOverwrite = 25173;

// Settings database.
constexpr int kStrNetworkDatabaseMissing = 25310;
constexpr int kStrDatabaseMissing = 25311;
constexpr int kStrErrorSavingDatabase = 25312;
constexpr int kStrSelectNetworkFolder = 25162;

// Filters, find.
constexpr int kStrDeleteFilterQuestion = 25161;
constexpr int kStrReplaceFilterQuestion = 25168;
constexpr int kStrNumberNotFound = 25164;
constexpr int kStrFilterEditorCaption = 25630;

// Reports and templates.
constexpr int kStrReportNeedsBrowser = 25165;
constexpr int kStrNoReportTemplates = 25166;
constexpr int kStrReportTooBig = 25167;
constexpr int kStrTemplateTagNotClosed = 25175;       // template error code 1
constexpr int kStrTemplateClosingTagMissing = 25176;  // code 2
constexpr int kStrTemplateReportTagMissing = 25177;   // code 3

// Command-line tasks.
constexpr int kStrTaskArgumentMissing = 25650;
constexpr int kStrTaskArgumentInvalid = 25651;
// The overview charts: dock title, four chart titles, two bucket names, two series names.
constexpr int kStrOverviewTitle = 25800;
constexpr int kStrOverviewByDepartment = 25801;
constexpr int kStrOverviewByHour = 25802;
constexpr int kStrOverviewByCallType = 25803;
constexpr int kStrOverviewPerDay = 25804;
constexpr int kStrOverviewOther = 25805;
constexpr int kStrOverviewNoDepartment = 25806;
constexpr int kStrOverviewCalls = 25807;
constexpr int kStrOverviewCost = 25808;

// Report charts.
constexpr int kStrTemplateBadChart = 25900;  // template error: a chart it cannot draw

// Text import and export.
constexpr int kStrImportOptionsCaption = 25180;
constexpr int kStrExportOptionsCaption = 25181;
constexpr int kStrExportSelectedRecords = 25182;
constexpr int kStrUseExcelFriendlyFormat = 25186;
constexpr int kStrRecordsExported = 25301;
constexpr int kStrImportCounts = 25302;

// Login levels and passwords.
constexpr int kStrInvalidPassword = 25380;
constexpr int kStrPasswordMismatch = 25381;

// Preferences sheet.
constexpr int kStrPreferencesCaption = 25600;
constexpr int kStrDestFormCountryCity =
    25610;  // destination forms 0..2: kStrDestFormCountryCity + form
constexpr int kStrDestFormCountryOnly = 25611;
constexpr int kStrDestFormCityOnly = 25612;
constexpr int kStrColumnsSelected = 25620;
constexpr int kStrColumnsAvailable = 25621;

// Settings dialog, common list-page texts.
constexpr int kStrSettingsCaption = 25290;
constexpr int kStrDeleteSelectedQuestion = 25300;
constexpr int kStrDuplicateExtension = 25350;
constexpr int kStrDuplicateAccountCode = 25351;
constexpr int kStrDuplicateNumber = 25352;
constexpr int kStrDuplicatePrefix = 25353;
constexpr int kStrDuplicateCode = 25354;
constexpr int kStrDuplicateTrunk = 25355;

// Contacts page ("ListContact" columns from kStrContactColumnFirst).
constexpr int kStrContactColumnFirst = 25320;
constexpr int kStrContactColPhoneNumber = 25320;
constexpr int kStrContactColName = 25321;
constexpr int kStrLargeContactImport = 25322;

// Directory page ("ListUser" columns).
constexpr int kStrUserColumnFirst = 25330;
constexpr int kStrUserColumnCount = 5;
constexpr int kStrUserColExt = 25330;
constexpr int kStrUserColAccCode = 25331;
constexpr int kStrUserColEmployee = 25332;
constexpr int kStrUserColDepartment = 25333;
constexpr int kStrUserColCostModifier = 25334;

// Trunks page ("ListTrunk" columns).
constexpr int kStrTrunkColumnFirst = 25360;
constexpr int kStrTrunkColumnCount = 3;
constexpr int kStrTrunkColTrunk = 25360;
constexpr int kStrTrunkColGroup = 25361;
constexpr int kStrTrunkColCarrier = 25362;

// Carriers page ("ListPrefix" columns).
constexpr int kStrPrefixColumnFirst = 25370;
constexpr int kStrPrefixColumnCount = 4;
constexpr int kStrPrefixColPrefix = 25370;
constexpr int kStrPrefixColIntlCode = 25371;
constexpr int kStrPrefixColCallType = 25372;
constexpr int kStrPrefixColCarrier = 25373;

// Holidays page: list column and import columns.
constexpr int kStrHolidayColDate = 25390;
constexpr int kStrHolidayImportFirst = 25391;  // Month, Day, Year, Yearly
constexpr int kStrHolidayImportCount = 4;

// Currency page: history list columns and import columns.
constexpr int kStrRateHistoryColDate = 25400;
constexpr int kStrRateHistoryColRate = 25401;
constexpr int kStrRateHistoryImportFirst = 25402;  // Month, Day, Year, Exch. Rate
constexpr int kStrRateHistoryImportCount = 4;

// Projects page ("ListProject" columns).
constexpr int kStrProjectColumnFirst = 25406;
constexpr int kStrProjectColAccCode = 25406;
constexpr int kStrProjectColName = 25407;

// Rates page and rate editor.
constexpr int kStrRateColCode = 25510;  // toll list; also the first three import columns
constexpr int kStrRateColCountry = 25511;
constexpr int kStrRateColCity = 25512;
constexpr int kStrRateColGeneral = 25513;
constexpr int kStrLocalRateColDirection = 25520;
constexpr int kStrLocalRateColGeneral = 25521;
constexpr int kStrRatePeriodTitle = 25531;  // "Rate #%d": period columns and rate-editor tabs
constexpr int kStrUnitUnit = 25540;         // unit kinds of a rate period
constexpr int kStrUnitMin = 25541;
constexpr int kStrUnitSec = 25542;
constexpr int kStrRateImportBlockFirst = 25550;  // Min. time .. Discard remainder
constexpr int kStrRateImportBlockCount = 7;
constexpr int kStrRateImportPeriodFirst = 25560;  // "Rate%d_Active" .. "Rate%d_Apply"
constexpr int kStrRateImportPeriodCount = 6;
constexpr int kStrApplyWeekdays = 25571;
constexpr int kStrApplyHolidays = 25572;
constexpr int kStrRateEditorCaption = 25580;

// Explanation of a call's rating, step by step (one text per kind of step).
constexpr int kStrTraceEmployeeByAccountCode = 25700;
constexpr int kStrTraceEmployeeByExtension = 25701;
constexpr int kStrTraceNoEmployee = 25702;
constexpr int kStrTraceProject = 25703;
constexpr int kStrTraceNoProject = 25704;
constexpr int kStrTraceTrunk = 25705;
constexpr int kStrTraceUnknownTrunk = 25706;
constexpr int kStrTraceContact = 25707;
constexpr int kStrTraceNoContact = 25708;
constexpr int kStrTraceIncomingAsLocal = 25709;
constexpr int kStrTracePrefix = 25710;
constexpr int kStrTraceLocal = 25711;
constexpr int kStrTraceFreePrefix = 25712;
constexpr int kStrTraceNoPrefix = 25713;
constexpr int kStrTraceCarrierChanged = 25714;
constexpr int kStrTraceDashAfterPrefix = 25715;
constexpr int kStrTraceDestinationCode = 25716;
constexpr int kStrTraceNoDestinationCode = 25717;
constexpr int kStrTraceDestination = 25718;
constexpr int kStrTraceNoDestinationFound = 25719;
constexpr int kStrTraceDashAfterCode = 25720;
constexpr int kStrTraceUsaFormat = 25721;
constexpr int kStrTraceShownNumber = 25722;
constexpr int kStrTraceNoAccountCode = 25723;
constexpr int kStrTraceFree = 25730;
constexpr int kStrTraceNoCarrier = 25731;
constexpr int kStrTraceSuppliedCost = 25732;
constexpr int kStrTraceSuppliedPulses = 25733;
constexpr int kStrTraceExchangeRateHistory = 25734;
constexpr int kStrTraceExchangeRateFixed = 25735;
constexpr int kStrTraceSuppliedConverted = 25736;
constexpr int kStrTraceRateIncoming = 25737;
constexpr int kStrTraceRateLocal = 25738;
constexpr int kStrTraceRateDestination = 25739;
constexpr int kStrTraceNoDestination = 25740;
constexpr int kStrTraceGrace = 25741;
constexpr int kStrTraceTooShort = 25742;
constexpr int kStrTraceInitialCharge = 25743;
constexpr int kStrTraceInitialChargeAlt = 25744;
constexpr int kStrTraceInitialTime = 25745;
constexpr int kStrTraceRoundUp = 25746;
constexpr int kStrTraceRoundDown = 25747;
constexpr int kStrTracePeriod = 25748;
constexpr int kStrTracePeriodAmount = 25749;
constexpr int kStrTracePeriodAmountAlt = 25750;
constexpr int kStrTracePeriodNoUnit = 25751;
constexpr int kStrTraceStartRateForAll = 25752;
constexpr int kStrTraceNoPeriod = 25753;
constexpr int kStrTraceWorkingDay = 25754;
constexpr int kStrTraceDatedHoliday = 25755;
constexpr int kStrTraceYearlyHoliday = 25756;
constexpr int kStrTraceWeeklyHoliday = 25757;
constexpr int kStrTraceMinimumAlt = 25758;
constexpr int kStrTraceMinimumApplied = 25759;
constexpr int kStrTraceMinimumNotApplied = 25760;
constexpr int kStrTraceCarrierModifier = 25761;
constexpr int kStrTraceEmployeeModifier = 25762;
constexpr int kStrTraceCurrencyRounding = 25763;
constexpr int kStrTraceCost = 25764;
constexpr int kStrExplainLink = 25950;  // a link after a step of an explanation: its page

}  // namespace korvel
