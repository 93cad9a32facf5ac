#pragma once
// What each login level may use: one table for the rules and for the real window's menus.
#include "core/resources/command_ids.h"

namespace korvel::test {

struct LevelCase {
    int id;
    int highestLevel;  // enabled at this level and the ones with more rights
    bool contextMenu;  // found in the calls list's context menu rather than the main menus
};

inline constexpr LevelCase kLevelCases[] = {
    {kCmdDatabaseLocation, 0, false},
    {kCmdNewTranslation, 0, false},
    {kCmdPreferences, 1, false},
    {kCmdSettings, 1, false},
    {kCmdAddEditEmployee, 1, true},
    {kCmdAddEditTrunk, 1, true},
    {kCmdAddContact, 1, true},
    {kCmdSaveAs, 2, false},
    {kCmdExport, 2, false},
    {kCmdHideSelectedRecords, 2, true},
    {kCmdOpen, 3, false},
    {kCmdFind, 3, false},
    {kCmdReports, 3, false},
    {kCmdFilterEditor, 3, false},
    {kCmdDialNumber, 3, true},
    {kCmdExplainCost, 3, true},
    {kCmdQuickFilterExtension, 3, true},
};

inline constexpr const char* kLevelNames[] = {"Administrator", "Supervisor", "Manager", "Operator"};

}  // namespace korvel::test
