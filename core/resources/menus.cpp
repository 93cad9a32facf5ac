/*
 * Holds the built-in main menu, calls-list context menu, main accelerators and two toolbars as
 * constant tables in static storage, and hands each out as a read-only span. A menu is a flat
 * sequence: each Popup opens a level and each kEnd closes the innermost open one, so a reader must
 * track depth to rebuild the tree. Toolbars are lists of command ids in which 0 marks a separator.
 * Accelerator keys also appear as text after the tab in menu captions, so changing a key means
 * editing both places.
 */
#include "core/resources/menus.h"

#include "core/resources/command_ids.h"

namespace korvel {
namespace {

using K = MenuItemKind;

constexpr MenuItem Popup(const char* text) { return {K::Popup, 0, text}; }
constexpr MenuItem Command(int id, const char* text) { return {K::Command, id, text}; }
// Separators and popup ends carry id 0 and empty text. Every Popup needs a matching kEnd, or every
// later item nests one level too deep.
constexpr MenuItem kSeparator{K::Separator, 0, ""};
constexpr MenuItem kEnd{K::EndPopup, 0, ""};

// "&Language" is item 8 of "&View", counting separators, which kViewLanguagePopupPosition relies
// on, so inserting an item above it means updating that constant. It and "&Apply Filter" end right
// after their fixed items, hence the back-to-back kEnd that closes both "&Language" and "&View".
constexpr MenuItem kMainMenu[] = {
    Popup("&File"),
    Command(kCmdOpen, "&Open...\tCtrl+O"),
    Command(kCmdSaveAs, "&Save as..."),
    Command(kCmdExport, "&Export..."),
    Command(kCmdClose, "&Close"),
    kSeparator,
    Command(kCmdReports, "&Reports...\tCtrl+R"),
    Command(kCmdQuickReport, "&Quick report\tCtrl+Q"),
    kSeparator,
    Command(kCmdExit, "E&xit\tAlt+X"),
    kEnd,

    Popup("&View"),
    Command(kCmdRefresh, "&Refresh\tF5"),
    Command(kCmdAutoRefresh, "&Auto Refresh"),
    kSeparator,
    Command(kCmdFind, "&Find\tCtrl+F"),
    Command(kCmdFindNext, "Find &next\tF3"),
    kSeparator,
    Command(kCmdOverview, "&Overview"),
    Command(kCmdPreferences, "&Preferences..."),
    Popup("&Language"),
    Command(kCmdNewTranslation, "&New translation..."),
    Command(kCmdEditTranslation, "&Edit translation..."),
    kSeparator,
    kEnd,
    kEnd,

    Popup("F&ilter"),
    Command(kCmdFilterEditor, "F&ilter\tCtrl+I"),
    Popup("&Apply Filter"),
    kEnd,
    kSeparator,
    Command(kCmdUndoFilter, "&Undo last filter\tCtrl+U"),
    Command(kCmdClearFilter, "C&lear filter\tCtrl+L"),
    kEnd,

    Popup("&Options"),
    Command(kCmdSettings, "&Settings..."),
    Command(kCmdDatabaseLocation, "&Database location..."),
    kSeparator,
    Command(kCmdChangeLoginLevel, "Change &login level"),
    kSeparator,
    Command(kCmdEditQuickReport, "Edit &quick report"),
    kEnd,

    Popup("&?"),
    Command(kCmdHelpTopics, "&Help Topics"),
    kSeparator,
    Command(kCmdAbout, "&About"),
    kEnd,
};

// Only the first popup is ever shown; its own text never appears on screen.
constexpr MenuItem kCallsContextMenu[] = {
    Popup("Calls list"),
    Popup("Apply Filter"),
    kEnd,
    Popup("Quick Filter"),
    Command(kCmdQuickFilterExtension, "Extension"),
    Command(kCmdQuickFilterTrunk, "Trunk"),
    Command(kCmdQuickFilterAccCode, "Acc code"),
    Command(kCmdQuickFilterEmployee, "Employee"),
    Command(kCmdQuickFilterDepartment, "Department"),
    Command(kCmdQuickFilterDialedNumber, "Dialed number"),
    Command(kCmdQuickFilterDestination, "Destination"),
    Command(kCmdQuickFilterCountry, "Country"),
    Command(kCmdQuickFilterContact, "Contact"),
    Command(kCmdQuickFilterDate, "Date"),
    Command(kCmdQuickFilterProject, "Project"),
    kEnd,
    Command(kCmdUndoFilter, "&Undo last filter"),
    Command(kCmdClearFilter, "C&lear filter"),
    kSeparator,
    Command(kCmdHideSelectedRecords, "&Hide selected records"),
    kSeparator,
    Command(kCmdAddEditEmployee, "Add / Edit &Employee"),
    Command(kCmdAddEditTrunk, "Add / Edit &Trunk"),
    Command(kCmdAddContact, "Add &Contact"),
    Command(kCmdAddProject, "Add &Project"),
    kSeparator,
    Command(kCmdDialNumber, "&Dial number"),
    Command(kCmdExplainCost, "E&xplain cost..."),
    kEnd,
};

// Keys must match the text after "\t" in the menu captions. F1 maps to kCmdHelp, which has no item
// in the main menu.
constexpr Accelerator kMainAccelerators[] = {
    {"Ctrl+F", kCmdFind},        {"Ctrl+I", kCmdFilterEditor},
    {"Ctrl+L", kCmdClearFilter}, {"Ctrl+O", kCmdOpen},
    {"Ctrl+Q", kCmdQuickReport}, {"Ctrl+R", kCmdReports},
    {"Ctrl+U", kCmdUndoFilter},  {"F1", kCmdHelp},
    {"F3", kCmdFindNext},        {"F5", kCmdRefresh},
    {"Alt+X", kCmdExit},
};

// Each 0 becomes a separator between button groups.
constexpr int kMainToolbar[] = {
    kCmdOpen,
    kCmdClose,
    0,
    kCmdRefresh,
    kCmdAutoRefresh,
    0,
    kCmdFilterEditor,
    kCmdUndoFilter,
    kCmdClearFilter,
    0,
    kCmdReports,
    kCmdQuickReport,
    0,
    kCmdFind,
    kCmdFindNext,
    0,
    kCmdSettings,
    0,
    kCmdHelpTopics,
    kCmdAbout,
};

constexpr int kReportPreviewToolbar[] = {
    kCmdPreviewPrint,
    kCmdPreviewPrintPreview,
    kCmdPreviewSave,
    0,
    kCmdPreviewOpenInBrowser,
    0,
    kCmdPreviewPageSetup,
    kCmdPreviewPageNumbers,
    0,
    kCmdHelp,
    0,
    kCmdPreviewClose,
};

}  // namespace

// These spans view static arrays, so they stay valid for the whole run and never need freeing.
std::span<const MenuItem> MainMenu() { return kMainMenu; }
std::span<const MenuItem> CallsContextMenu() { return kCallsContextMenu; }
std::span<const Accelerator> MainAccelerators() { return kMainAccelerators; }
std::span<const int> MainToolbar() { return kMainToolbar; }
std::span<const int> ReportPreviewToolbar() { return kReportPreviewToolbar; }

}  // namespace korvel
