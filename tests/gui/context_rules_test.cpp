/*
 * Checks the enabled state that CommandRule reports for context-menu commands, given a snapshot of
 * the selection, the current call and the login level. Every case starts from OnACall and changes
 * one field, so each expectation names the single fact that turns a command on or off.
 */
#include "core/resources/command_ids.h"
#include "ui/shell/command_rules.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

bool Enabled(int id, const CommandSnapshot& s) { return CommandRule(id, s).enabled; }

// A Supervisor's right click on a call with a dialed number, an account code, no contact and
// no project, with account codes linked to projects.
CommandSnapshot OnACall()
{
    CommandSnapshot s;
    s.openFiles = 1;
    s.loadedCalls = s.visibleCount = 10;
    s.level = 1;
    s.rowsSelected = true;
    s.currentCall = true;
    s.currentHasDialedNumber = true;
    s.currentHasAccountCode = true;
    s.linkAccToProjects = true;
    return s;
}

TEST(ContextMenuRules, AddContactAndAddProjectNeedWhatTheRecordWouldBeMadeFrom)
{
    // One row per single change to the base snapshot, with the expected enabled state of Add
    // contact and Add project after it; what labels a failing row.
    struct Case {
        const char* what;
        void (*change)(CommandSnapshot&);
        bool contact;
        bool project;
    } const cases[] = {
        {"as given", [](CommandSnapshot&) {}, true, true},
        {"contact known", [](CommandSnapshot& s) { s.currentHasContact = true; }, false, true},
        {"no number", [](CommandSnapshot& s) { s.currentHasDialedNumber = false; }, false, true},
        {"project known", [](CommandSnapshot& s) { s.currentHasProject = true; }, true, false},
        {"no account code", [](CommandSnapshot& s) { s.currentHasAccountCode = false; }, true,
         false},
        {"not linked", [](CommandSnapshot& s) { s.linkAccToProjects = false; }, true, false},
        {"Manager", [](CommandSnapshot& s) { s.level = 2; }, false, false},
        {"no call", [](CommandSnapshot& s) { s.currentCall = false; }, false, false},
    };
    for (const Case& c : cases) {
        // A fresh base snapshot for each row, so no change carries into the next case.
        CommandSnapshot s = OnACall();
        c.change(s);
        EXPECT_EQ(c.contact, Enabled(kCmdAddContact, s)) << c.what;
        EXPECT_EQ(c.project, Enabled(kCmdAddProject, s)) << c.what;
    }
}

TEST(ContextMenuRules, HideNeedsASelectionAndQuickFiltersTheirBit)
{
    CommandSnapshot s = OnACall();
    s.level = 2;
    EXPECT_TRUE(Enabled(kCmdHideSelectedRecords, s));
    s.rowsSelected = false;
    EXPECT_FALSE(Enabled(kCmdHideSelectedRecords, s));

    // Quick filters are a bit mask indexed from kCmdQuickFilterFirst; with only the date bit set,
    // the project and extension commands must stay off.
    s.quickFilters = 1u << (kCmdQuickFilterDate - kCmdQuickFilterFirst);
    EXPECT_TRUE(Enabled(kCmdQuickFilterDate, s));
    EXPECT_FALSE(Enabled(kCmdQuickFilterProject, s));
    EXPECT_FALSE(Enabled(kCmdQuickFilterExtension, s));
}

}  // namespace
}  // namespace korvel
