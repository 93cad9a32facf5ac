/*
 * Tests the rules that map a command id and a CommandSnapshot of the window's state to enabled and
 * checked flags. CommandRule gives the rule's own answer. EvaluateCommand also keeps a command off
 * while CommandBuilt says it has nothing to run. A default snapshot is the state with no files
 * open. The per-level expectations come from the shared kLevelCases table, which the context menu
 * tests check as well.
 */
#include "ui/shell/command_rules.h"

#include "core/resources/command_ids.h"
#include "gui/level_cases.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Looks only at the rule's answer, ignoring whether the command is built.
bool Enabled(int id, const CommandSnapshot& s) { return CommandRule(id, s).enabled; }

// One file with 120 loaded calls, all of them visible; every other field keeps its default.
CommandSnapshot OneFileOpen()
{
    CommandSnapshot s;
    s.openFiles = 1;
    s.loadedCalls = 120;
    s.visibleCount = 120;
    return s;
}

TEST(CommandRules, WithoutFilesOnlyTheAlwaysCommandsRun)
{
    const CommandSnapshot s;
    for (const int id :
         {kCmdOpen, kCmdExit, kCmdFilterEditor, kCmdEditQuickReport, kCmdHelpTopics, kCmdHelp,
          kCmdAbout, kCmdPreferences, kCmdSettings, kCmdDatabaseLocation, kCmdNewTranslation})
        EXPECT_TRUE(Enabled(id, s)) << id;
    for (const int id :
         {kCmdSaveAs, kCmdExport, kCmdClose, kCmdReports, kCmdQuickReport, kCmdRefresh,
          kCmdAutoRefresh, kCmdFind, kCmdFindNext, kCmdUndoFilter, kCmdClearFilter,
          kCmdChangeLoginLevel, kCmdEditTranslation, kCmdApplySavedFilterFirst})
        EXPECT_FALSE(Enabled(id, s)) << id;
    // An id with no rule comes out disabled.
    EXPECT_FALSE(Enabled(12345, s));
}

// A command with nothing to run yet is shown disabled whatever its rule says.
TEST(CommandRules, ACommandWithoutItsDialogStaysDisabled)
{
    // Every rule for the listed commands is met here, so a disabled result from EvaluateCommand
    // can only come from CommandBuilt.
    CommandSnapshot s = OneFileOpen();
    s.translationsAvailable = true;
    s.currentLanguage = 1;
    s.currentCall = true;
    s.currentHasDialedNumber = s.currentHasContact = s.currentHasProject = true;
    s.rowsSelected = true;
    for (const int id :
         {kCmdReports, kCmdQuickReport, kCmdSettings, kCmdFilterEditor, kCmdExport, kCmdFind}) {
        EXPECT_TRUE(CommandRule(id, s).enabled) << id;
        EXPECT_EQ(CommandBuilt(id), EvaluateCommand(id, s).enabled) << id;
    }
    // Ensures CommandBuilt is not simply false for every command.
    EXPECT_TRUE(CommandBuilt(kCmdOpen));
}

// Commands on the open files need a file; commands on the rows need a visible row.
TEST(CommandRules, OpenFileAgainstVisibleRows)
{
    // onFiles commands need an open file, and onRows commands need a visible row. For example,
    // with 120 calls loaded but 0 visible, Close stays on while Save As is off.
    struct Case {
        const char* state;
        int openFiles;
        uint32_t loadedCalls;
        uint32_t visibleCount;
        bool onFiles;
        bool onRows;
    } const cases[] = {
        {"no file", 0, 0, 0, false, false},
        {"file open, rows shown", 1, 120, 120, true, true},
        {"file open, every call filtered out", 1, 120, 0, true, false},
        {"empty file open", 1, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        CommandSnapshot s;
        s.openFiles = c.openFiles;
        s.loadedCalls = c.loadedCalls;
        s.visibleCount = c.visibleCount;
        for (const int id : {kCmdClose, kCmdReports, kCmdQuickReport})
            EXPECT_EQ(c.onFiles, Enabled(id, s)) << id << ", " << c.state;
        for (const int id : {kCmdSaveAs, kCmdExport, kCmdFind})
            EXPECT_EQ(c.onRows, Enabled(id, s)) << id << ", " << c.state;
    }
}

TEST(CommandRules, RefreshNeedsExactlyOneFile)
{
    CommandSnapshot s = OneFileOpen();
    EXPECT_TRUE(Enabled(kCmdRefresh, s));
    EXPECT_TRUE(Enabled(kCmdAutoRefresh, s));
    // With two files, both refresh commands go off, but the commands on files stay on.
    s.openFiles = 2;
    EXPECT_FALSE(Enabled(kCmdRefresh, s));
    EXPECT_FALSE(Enabled(kCmdAutoRefresh, s));
    EXPECT_TRUE(Enabled(kCmdClose, s));
    EXPECT_TRUE(Enabled(kCmdReports, s));

    // Auto refresh that runs can always be switched off, and shows its check mark.
    s.autoRefresh = true;
    // openFiles is still 2 here, so the enabled result comes from autoRefresh being on.
    EXPECT_TRUE(Enabled(kCmdAutoRefresh, s));
    EXPECT_TRUE(CommandRule(kCmdAutoRefresh, s).checked);
    s.autoRefresh = false;
    // Back to one file, so a missing check mark can only come from autoRefresh being off.
    s.openFiles = 1;
    EXPECT_FALSE(CommandRule(kCmdAutoRefresh, s).checked);
}

TEST(CommandRules, LevelsGateSavingExportPreferencesAndSettings)
{
    // A right click on a selected call with a dialed number, every quick filter possible.
    CommandSnapshot s = OneFileOpen();
    s.rowsSelected = true;
    s.currentCall = true;
    s.currentHasDialedNumber = true;
    // All bits set, so no quick filter is kept off by this field.
    s.quickFilters = ~0u;
    for (const test::LevelCase& c : test::kLevelCases) {
        for (int level = 0; level <= 3; ++level) {
            s.level = level;
            // A command is expected on for each level from 0 up to its highestLevel; for example,
            // highestLevel 2 allows 0, 1 and 2 but not 3.
            EXPECT_EQ(level <= c.highestLevel, Enabled(c.id, s))
                << c.id << " as " << test::kLevelNames[level];
        }
    }
}

TEST(CommandRules, VisibleRowsFindTextAndFilters)
{
    CommandSnapshot s = OneFileOpen();
    s.visibleCount = 0;
    EXPECT_FALSE(Enabled(kCmdSaveAs, s));
    EXPECT_FALSE(Enabled(kCmdExport, s));
    EXPECT_FALSE(Enabled(kCmdFind, s));
    s.visibleCount = 3;
    EXPECT_TRUE(Enabled(kCmdFind, s));
    // The default snapshot's find text keeps Find Next off until findTextEmpty is cleared.
    EXPECT_FALSE(Enabled(kCmdFindNext, s));
    s.findTextEmpty = false;
    EXPECT_TRUE(Enabled(kCmdFindNext, s));

    EXPECT_FALSE(Enabled(kCmdUndoFilter, s));
    s.canUndoFilter = true;
    EXPECT_TRUE(Enabled(kCmdUndoFilter, s));
    s.canClearFilter = true;
    EXPECT_TRUE(Enabled(kCmdClearFilter, s));

    // Saved filter entries exist for the saved filters only, and need loaded calls.
    s.savedFilters = 2;
    EXPECT_TRUE(Enabled(kCmdApplySavedFilterFirst + 1, s));
    EXPECT_FALSE(Enabled(kCmdApplySavedFilterFirst + 2, s));
    // No loaded calls turns off even an entry within the saved count.
    s.loadedCalls = 0;
    EXPECT_FALSE(Enabled(kCmdApplySavedFilterFirst, s));
}

TEST(CommandRules, LoginAndTranslations)
{
    CommandSnapshot s;
    s.loginRequired = true;
    // The login command needs no open file.
    EXPECT_TRUE(Enabled(kCmdChangeLoginLevel, s));

    // Language entries are enabled without translations, but none is checked until translations
    // are available.
    EXPECT_TRUE(Enabled(kCmdLanguageFirst + 3, s));
    EXPECT_FALSE(CommandRule(kCmdLanguageFirst, s).checked);
    s.translationsAvailable = true;
    s.currentLanguage = 2;
    EXPECT_TRUE(CommandRule(kCmdLanguageFirst + 2, s).checked);
    EXPECT_FALSE(CommandRule(kCmdLanguageFirst, s).checked);
    EXPECT_TRUE(Enabled(kCmdEditTranslation, s));
    // Language 0 cannot be edited.
    s.currentLanguage = 0;
    EXPECT_FALSE(Enabled(kCmdEditTranslation, s));
    s.currentLanguage = 2;
    // Level 1 turns Edit Translation off, even for an editable language.
    s.level = 1;
    EXPECT_FALSE(Enabled(kCmdEditTranslation, s));
}

}  // namespace
}  // namespace korvel
