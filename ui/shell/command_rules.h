#pragma once
// When each command of the main window is enabled or checked, computed from a snapshot of the
// state so that the rules can be checked without a window.
#include <cstdint>

namespace korvel {

struct CommandSnapshot {
    int openFiles = 0;
    uint32_t loadedCalls = 0;
    uint32_t visibleCount = 0;
    int level = 0;  // login level 0..3; HasLevel(n) holds when level <= n
    bool autoRefresh = false;
    bool findTextEmpty = true;
    int savedFilters = 0;
    bool canUndoFilter = false;
    bool canClearFilter = false;
    bool loginRequired = false;  // "User must enter password to login"
    bool translationsAvailable = false;
    int currentLanguage = 0;    // 0 = the built-in language
    int languageEntries = 0;    // entries of the "&Language" popup (21001 upward)
    bool rowsSelected = false;  // at least one row of the calls list
    bool overviewShown = false;

    // The call under the last right click in the calls list (the context menu's commands).
    bool currentCall = false;
    bool currentHasDialedNumber = false;
    bool currentHasContact = false;
    bool currentHasAccountCode = false;
    bool currentHasProject = false;
    bool linkAccToProjects = false;  // "Link account codes to projects"
    // Bit (id - 10010) is set when that quick filter may act on the current call.
    uint32_t quickFilters = 0;

    bool HasLevel(int n) const { return level <= n; }
};

struct CommandState {
    bool enabled = false;
    bool checked = false;
};

// Every command of menu 101, toolbar 101, the accelerators and the run-time popups, as the
// window shows it: the command's rule, and disabled while the command has nothing to run.
// Unknown ids are disabled.
CommandState EvaluateCommand(int commandId, const CommandSnapshot& s);
// The rule alone: when the command is enabled and checked once it is built.
CommandState CommandRule(int commandId, const CommandSnapshot& s);
// False for a command whose dialog is not built yet.
bool CommandBuilt(int commandId);

}  // namespace korvel
