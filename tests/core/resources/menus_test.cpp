/*
 * Checks the static menu, accelerator and toolbar tables. A menu is a flat span of MenuItem in
 * which each Popup opens a nesting level that a matching EndPopup closes. Children and
 * TopLevelPopup walk that nesting with a depth counter to find items by position or by text. The
 * tests check nesting and item shape, unique command ids, and a string-table prompt for every
 * command that menus, accelerators or toolbars reach. They also check where the Language and
 * run-time popups sit, and that accelerator keys and toolbar tooltips agree with their menu and
 * string entries.
 */
#include "core/resources/menus.h"

#include "core/resources/command_ids.h"
#include "core/resources/string_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace korvel {
namespace {

// This pairs a menu's items with a label that is printed only in failure messages.
struct NamedMenu {
    const char* name;
    std::span<const MenuItem> items;
};

// The names "101" and "252" only label messages; every menu test loops over both spans.
std::vector<NamedMenu> Menus() { return {{"101", MainMenu()}, {"252", CallsContextMenu()}}; }

// Indexes of the direct children of the popup that starts at `popup`.
std::vector<std::size_t> Children(std::span<const MenuItem> items, std::size_t popup)
{
    // depth counts popups opened after `popup`, and only items seen at depth 0 are direct
    // children.
    std::vector<std::size_t> out;
    int depth = 0;
    for (std::size_t i = popup + 1; i < items.size(); ++i) {
        const MenuItemKind kind = items[i].kind;
        if (kind == MenuItemKind::EndPopup) {
            // The post-decrement means an EndPopup met at depth 0 closes `popup` itself and ends
            // the walk, while one met deeper closes a nested popup. For example, with Popup(0),
            // Cmd(1), Popup(2), Cmd(3), EndPopup(4), EndPopup(5), Children(items, 0) yields {1,
            // 2}: item 3 is skipped at depth 1, item 4 drops the depth to 0, and item 5 breaks.
            if (depth-- == 0)
                break;
            continue;
        }
        if (depth == 0)
            out.push_back(i);
        // A nested Popup has already been pushed as a child before depth rises, so its contents
        // are skipped but the popup itself is listed.
        if (kind == MenuItemKind::Popup)
            ++depth;
    }
    return out;
}

// This returns the index of the top-level popup whose text matches exactly, & markers included. It
// returns items.size() when nothing matches, and callers ASSERT_LT against that value.
std::size_t TopLevelPopup(std::span<const MenuItem> items, const char* text)
{
    int depth = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == MenuItemKind::Popup) {
            if (depth == 0 && std::strcmp(items[i].text, text) == 0)
                return i;
            ++depth;
        } else if (items[i].kind == MenuItemKind::EndPopup) {
            --depth;
        }
    }
    return items.size();
}

TEST(Menus, PopupsBalancedAndItemsWellFormed)
{
    // Within each menu, commands and separators must sit inside some popup. Popups carry command
    // id 0 and commands a positive id, and the depth must end at 0.
    for (const NamedMenu& m : Menus()) {
        int depth = 0;
        for (const MenuItem& item : m.items) {
            ASSERT_NE(nullptr, item.text) << m.name;
            switch (item.kind) {
            case MenuItemKind::Popup:
                EXPECT_EQ(0, item.commandId) << m.name << " " << item.text;
                EXPECT_NE('\0', item.text[0]) << m.name;
                ++depth;
                break;
            case MenuItemKind::Command:
                EXPECT_GT(item.commandId, 0) << m.name << " " << item.text;
                EXPECT_NE('\0', item.text[0]) << m.name << " " << item.commandId;
                EXPECT_GT(depth, 0) << m.name << ": command outside any popup";
                break;
            case MenuItemKind::Separator:
                EXPECT_EQ(0, item.commandId);
                EXPECT_GT(depth, 0) << m.name << ": separator outside any popup";
                break;
            case MenuItemKind::EndPopup:
                EXPECT_EQ(0, item.commandId);
                --depth;
                // ASSERT_GE ends the whole test at the first unmatched EndPopup, because every
                // depth after that point would be meaningless.
                ASSERT_GE(depth, 0) << m.name << ": end without popup";
                break;
            }
        }
        EXPECT_EQ(0, depth) << m.name << ": popup left open";
    }
}

TEST(Menus, CommandIdsUniqueWithinEachMenu)
{
    for (const NamedMenu& m : Menus()) {
        // Ids only need to be unique within one menu, so the same command may appear in both the
        // main and the context menu.
        std::set<int> seen;
        for (const MenuItem& item : m.items) {
            if (item.kind == MenuItemKind::Command) {
                EXPECT_TRUE(seen.insert(item.commandId).second) << m.name << " " << item.commandId;
            }
        }
    }
}

TEST(Menus, EveryCommandHasAPrompt)
{
    // This collects every command reachable from either menu, an accelerator or a toolbar. A
    // toolbar entry of 0 is a separator and is skipped.
    std::set<int> ids;
    for (const NamedMenu& m : Menus())
        for (const MenuItem& item : m.items)
            if (item.kind == MenuItemKind::Command)
                ids.insert(item.commandId);
    for (const Accelerator& a : MainAccelerators())
        ids.insert(a.commandId);
    for (const auto toolbar : {MainToolbar(), ReportPreviewToolbar()})
        for (const int id : toolbar)
            if (id != 0)
                ids.insert(id);
    for (const int id : ids) {
        const QString text = BuiltInText(id);
        // section(u'\n', 0, 0) is the text before the first line feed, which is the prompt. An id
        // with no table entry yields an empty string and fails here.
        EXPECT_FALSE(text.section(u'\n', 0, 0).isEmpty()) << id;
    }
}

TEST(Menus, LanguagePopupSitsWhereTheWindowRebuildsIt)
{
    const auto menu = MainMenu();
    const std::size_t view = TopLevelPopup(menu, "&View");
    ASSERT_LT(view, menu.size());
    // kViewLanguagePopupPosition indexes the direct children of "&View", not the flat span.
    const auto children = Children(menu, view);
    ASSERT_GT(children.size(), std::size_t(kViewLanguagePopupPosition));
    const std::size_t language = children[kViewLanguagePopupPosition];
    EXPECT_EQ(MenuItemKind::Popup, menu[language].kind);
    EXPECT_STREQ("&Language", menu[language].text);
    // Without translations the popup is removed and "&View" ends with "&Preferences...".
    EXPECT_EQ(children.size(), std::size_t(kViewLanguagePopupPosition) + 1);
    EXPECT_EQ(kCmdPreferences, menu[children[kViewLanguagePopupPosition - 1]].commandId);
    const auto fixed = Children(menu, language);
    // The popup holds exactly the two translation commands and a trailing separator in the table.
    ASSERT_EQ(3u, fixed.size());
    EXPECT_EQ(kCmdNewTranslation, menu[fixed[0]].commandId);
    EXPECT_EQ(kCmdEditTranslation, menu[fixed[1]].commandId);
    EXPECT_EQ(MenuItemKind::Separator, menu[fixed[2]].kind);
}

TEST(Menus, RunTimePopupsHoldNoCommands)
{
    const auto main = MainMenu();
    const std::size_t filter = TopLevelPopup(main, "F&ilter");
    ASSERT_LT(filter, main.size());
    const auto filterItems = Children(main, filter);
    ASSERT_GE(filterItems.size(), 2u);
    EXPECT_STREQ("&Apply Filter", main[filterItems[1]].text);
    // The Apply Filter popups in both menus must be empty in the table.
    EXPECT_TRUE(Children(main, filterItems[1]).empty());

    const auto context = CallsContextMenu();
    ASSERT_FALSE(context.empty());
    // Children(context, 0) treats the context menu's first item as its root popup.
    const auto items = Children(context, 0);
    ASSERT_GE(items.size(), 2u);
    EXPECT_STREQ("Apply Filter", context[items[0]].text);
    EXPECT_TRUE(Children(context, items[0]).empty());
    const auto quick = Children(context, items[1]);
    // The quick filter ids form an inclusive range, so the count is Last - First + 1. They must
    // appear in order, each one more than the last, starting at kCmdQuickFilterFirst.
    ASSERT_EQ(std::size_t(kCmdQuickFilterLast - kCmdQuickFilterFirst + 1), quick.size());
    for (std::size_t i = 0; i < quick.size(); ++i)
        EXPECT_EQ(kCmdQuickFilterFirst + int(i), context[quick[i]].commandId);
}

TEST(Accelerators, UniqueAndShownInTheMenu)
{
    const auto accels = MainAccelerators();
    // The number of accelerators is pinned at 11, so adding or removing one means changing this
    // count.
    EXPECT_EQ(11u, accels.size());
    std::set<std::string> keys;
    std::set<int> commands;
    for (const Accelerator& a : accels) {
        EXPECT_TRUE(keys.insert(a.key).second) << a.key;
        EXPECT_TRUE(commands.insert(a.commandId).second) << a.commandId;
    }
    // A menu item that has an accelerator names its key after the tab.
    for (const Accelerator& a : accels)
        for (const MenuItem& item : MainMenu())
            if (item.kind == MenuItemKind::Command && item.commandId == a.commandId) {
                // The text after the first tab must equal the accelerator key string exactly. A
                // command with no tab fails the ASSERT.
                const char* tab = std::strchr(item.text, '\t');
                ASSERT_NE(nullptr, tab) << item.text;
                EXPECT_STREQ(a.key, tab + 1);
            }
}

TEST(Toolbars, ButtonsUniqueAndSeparatorsOnlyBetweenGroups)
{
    for (const auto toolbar : {MainToolbar(), ReportPreviewToolbar()}) {
        ASSERT_FALSE(toolbar.empty());
        // Both ends must be buttons, which also makes toolbar[i - 1] below valid whenever
        // toolbar[i] is a separator.
        EXPECT_NE(0, toolbar.front());
        EXPECT_NE(0, toolbar.back());
        std::set<int> seen;
        for (std::size_t i = 0; i < toolbar.size(); ++i) {
            if (toolbar[i] == 0) {
                EXPECT_NE(0, toolbar[i - 1]) << "double separator at " << i;
                continue;
            }
            EXPECT_TRUE(seen.insert(toolbar[i]).second) << toolbar[i];
            // Toolbar buttons show the part after the line feed as their tooltip.
            EXPECT_FALSE(BuiltInText(toolbar[i]).section(u'\n', 1).isEmpty()) << toolbar[i];
        }
    }
}

}  // namespace
}  // namespace korvel
