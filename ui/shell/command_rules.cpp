/*
 * Works out each main-window command's enabled and checked state from a CommandSnapshot alone,
 * with no window involved. CommandRule holds the per-command rules. Ranges of run-time entries
 * (saved filters, quick filters, languages) are tested before the switch. EvaluateCommand applies
 * the rule and then forces off any command listed as not yet built.
 */
#include "ui/shell/command_rules.h"

#include "core/resources/command_ids.h"

#include <array>

namespace korvel {

namespace {

// Commands whose dialogs are still to come: their rules stand, but until a command does
// something it stays disabled. Every command of the menus is built at present.
constexpr std::array<int, 0> kNotYetBuilt{};

}  // namespace

// Does a linear search of kNotYetBuilt; while that list is empty, every id counts as built.
bool CommandBuilt(int id)
{
    for (const int unbuilt : kNotYetBuilt)
        if (id == unbuilt)
            return false;
    return true;
}

CommandState EvaluateCommand(int id, const CommandSnapshot& s)
{
    // The rule's checked state is kept as it is; only enabled is forced off for an unbuilt
    // command.
    CommandState state = CommandRule(id, s);
    if (!CommandBuilt(id))
        state.enabled = false;
    return state;
}

CommandState CommandRule(int id, const CommandSnapshot& s)
{
    // HasLevel(n) holds when level <= n, so level 0 passes every level check and HasLevel(2)
    // admits levels 0, 1 and 2.
    const bool anyOpen = s.openFiles > 0;
    const bool visible = s.visibleCount != 0;
    const bool callsLoaded = s.loadedCalls > 0;

    // An entry is enabled only if its offset is below the number of saved filters; with
    // savedFilters 2, offsets 0 and 1 are enabled and offset 2 is not, and none are enabled while
    // no calls are loaded.
    if (id >= kCmdApplySavedFilterFirst && id <= kCmdApplySavedFilterLast)
        return {callsLoaded && id - kCmdApplySavedFilterFirst < s.savedFilters, false};
    // The offset selects a bit: with quickFilters 0b1010, offset 1 is enabled and offset 2 is
    // disabled.
    if (id >= kCmdQuickFilterFirst && id <= kCmdQuickFilterLast)
        return {((s.quickFilters >> (id - kCmdQuickFilterFirst)) & 1u) != 0, false};
    // Language entries are always enabled; the one whose offset equals currentLanguage is checked,
    // but only while translations are available.
    if (id >= kCmdLanguageFirst && id <= kCmdLanguageLast)
        return {true, s.translationsAvailable && id - kCmdLanguageFirst == s.currentLanguage};

    switch (id) {
    case kCmdOpen:
    case kCmdExit:
    case kCmdEditQuickReport:
    case kCmdFilterEditor:
    case kCmdHelpTopics:
    case kCmdHelp:
    case kCmdAbout: return {true, false};
    case kCmdOverview: return {true, s.overviewShown};
    case kCmdSaveAs:
    case kCmdExport: return {visible && s.HasLevel(2), false};
    case kCmdClose:
    case kCmdReports:
    case kCmdQuickReport: return {anyOpen, false};
    case kCmdRefresh: return {s.openFiles == 1, false};
    // Stays enabled while switched on, even with several files open, so that it can still be
    // switched off.
    case kCmdAutoRefresh: return {s.autoRefresh || s.openFiles == 1, s.autoRefresh};
    case kCmdFind: return {visible, false};
    case kCmdFindNext: return {visible && !s.findTextEmpty, false};
    case kCmdPreferences:
    case kCmdSettings: return {s.HasLevel(1), false};
    case kCmdNewTranslation: return {s.HasLevel(0), false};
    case kCmdEditTranslation:
        return {s.HasLevel(0) && s.translationsAvailable && s.currentLanguage != 0, false};
    case kCmdUndoFilter: return {s.canUndoFilter, false};
    case kCmdClearFilter: return {s.canClearFilter, false};
    case kCmdDatabaseLocation: return {s.HasLevel(0), false};
    case kCmdChangeLoginLevel: return {s.loginRequired, false};
    case kCmdHideSelectedRecords: return {s.HasLevel(2) && s.rowsSelected, false};
    case kCmdAddEditEmployee:
    case kCmdAddEditTrunk: return {s.currentCall && s.HasLevel(1), false};
    case kCmdAddContact:
        return {s.currentCall && s.HasLevel(1) && !s.currentHasContact && s.currentHasDialedNumber,
                false};
    case kCmdAddProject:
        return {s.currentCall && s.HasLevel(1) && s.linkAccToProjects && !s.currentHasProject &&
                    s.currentHasAccountCode,
                false};
    case kCmdDialNumber: return {s.currentCall && s.currentHasDialedNumber, false};
    case kCmdExplainCost: return {s.currentCall, false};
    // Ids outside every range and case end here, so unknown commands are disabled.
    default: return {false, false};
    }
}

}  // namespace korvel
