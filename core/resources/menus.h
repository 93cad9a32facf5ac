#pragma once
// Built-in menus, accelerators and toolbars, as flat tables in resource order.
// Texts are the untranslated wording; the translation layer replaces them at run time.
#include <span>

namespace korvel {

constexpr int kMenuMain = 101;
constexpr int kMenuCallsContext = 252;  // its first popup is the calls list's context menu
constexpr int kAcceleratorsMain = 101;
constexpr int kToolbarMain = 101;
constexpr int kToolbarReportPreview = 251;

// Where the "&Language" popup sits inside "&View", counting from 0 with separators.
constexpr int kViewLanguagePopupPosition = 8;

enum class MenuItemKind {
    Popup,
    Command,
    Separator,
    EndPopup
};

struct MenuItem {
    MenuItemKind kind;
    int commandId;     // 0 for popups, separators and ends of popups
    const char* text;  // UTF-8; "&" marks the mnemonic, "\t" precedes an accelerator; "" when none
};

struct Accelerator {
    const char* key;  // key sequence text as QKeySequence parses it, e.g. "Ctrl+F"
    int commandId;
};

// Menu 101. The "&Language" and "&Apply Filter" popups hold only their fixed items;
// their run-time entries (languages, saved filters) are added by the window.
std::span<const MenuItem> MainMenu();

// Menu 252, with its one top-level popup; "Apply Filter" is filled at run time.
std::span<const MenuItem> CallsContextMenu();

// Accelerator table 101.
std::span<const Accelerator> MainAccelerators();

// Button order of toolbar 101 and toolbar 251 as command ids; 0 is a separator.
std::span<const int> MainToolbar();
std::span<const int> ReportPreviewToolbar();

}  // namespace korvel
