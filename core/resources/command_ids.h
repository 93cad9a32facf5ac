#pragma once
// Command ids of menus, accelerators, toolbars and the calls list's context menu.
// A command's prompt ("status prompt\ntooltip") is the string with the same id.

namespace korvel {

// "&File" popup of the main menu.
constexpr int kCmdOpen = 57601;
constexpr int kCmdClose = 57602;
constexpr int kCmdSaveAs = 57604;
constexpr int kCmdExport = 10111;
constexpr int kCmdReports = 10112;
constexpr int kCmdQuickReport = 11102;
constexpr int kCmdExit = 57665;

// "&View" popup.
constexpr int kCmdRefresh = 10109;
constexpr int kCmdAutoRefresh = 10110;
constexpr int kCmdFind = 10107;
constexpr int kCmdFindNext = 10108;
constexpr int kCmdPreferences = 10103;
constexpr int kCmdOverview = 10120;  // the overview charts beside the calls list

// "&View" / "&Language": two fixed commands, then one entry per translation filled at run time.
constexpr int kCmdNewTranslation = 10114;
constexpr int kCmdEditTranslation = 10113;
constexpr int kCmdLanguageFirst = 21001;  // language number = id - kCmdLanguageFirst
constexpr int kCmdLanguageLast = 21010;
constexpr int kMaxLanguageEntries = kCmdLanguageLast - kCmdLanguageFirst + 1;

// "F&ilter" popup (and the same filter commands in the context menu and on the toolbar).
constexpr int kCmdFilterEditor = 10104;
constexpr int kCmdUndoFilter = 10106;
constexpr int kCmdClearFilter = 10105;

// "&Apply Filter": one entry per saved filter, filled each time the popup opens.
constexpr int kCmdApplySavedFilterFirst =
    9000;  // saved filter index = id - kCmdApplySavedFilterFirst
constexpr int kCmdApplySavedFilterLast = 9029;
constexpr int kMaxSavedFilterEntries = kCmdApplySavedFilterLast - kCmdApplySavedFilterFirst + 1;

// "&Options" popup.
constexpr int kCmdSettings = 10101;
constexpr int kCmdDatabaseLocation = 10102;
constexpr int kCmdChangeLoginLevel = 10100;
constexpr int kCmdEditQuickReport = 11104;

// "&?" popup; kCmdHelp is the F1 accelerator (context help), also on the preview's toolbar.
constexpr int kCmdHelpTopics = 57666;
constexpr int kCmdAbout = 57664;
constexpr int kCmdHelp = 57670;

// Calls list context menu: quick filters, narrowing the current filter by the call under the mouse.
constexpr int kCmdQuickFilterExtension = 10010;
constexpr int kCmdQuickFilterTrunk = 10011;
constexpr int kCmdQuickFilterAccCode = 10012;
constexpr int kCmdQuickFilterEmployee = 10013;
constexpr int kCmdQuickFilterDepartment = 10014;
constexpr int kCmdQuickFilterDialedNumber = 10015;
constexpr int kCmdQuickFilterDestination = 10016;
constexpr int kCmdQuickFilterCountry = 10017;
constexpr int kCmdQuickFilterContact = 10018;
constexpr int kCmdQuickFilterDate = 10019;
constexpr int kCmdQuickFilterProject = 10020;
constexpr int kCmdQuickFilterFirst = kCmdQuickFilterExtension;
constexpr int kCmdQuickFilterLast = kCmdQuickFilterProject;

// Calls list context menu: records and settings taken from the call under the mouse.
constexpr int kCmdHideSelectedRecords = 11109;  // also the Delete key in the calls list
constexpr int kCmdAddEditEmployee = 10021;
constexpr int kCmdAddEditTrunk = 10022;
constexpr int kCmdAddContact = 10023;
constexpr int kCmdAddProject = 10024;
constexpr int kCmdDialNumber = 10030;
// How the rating reached the current call's cost (free next to the context commands).
constexpr int kCmdExplainCost = 10031;

// Report preview toolbar.
constexpr int kCmdPreviewPageNumbers = 11001;
constexpr int kCmdPreviewPrint = 11002;
constexpr int kCmdPreviewPrintPreview = 11003;
constexpr int kCmdPreviewSave = 11004;
constexpr int kCmdPreviewPageSetup = 11005;
constexpr int kCmdPreviewClose = 11006;
constexpr int kCmdPreviewOpenInBrowser = 11101;

}  // namespace korvel
