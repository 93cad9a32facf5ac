/*
 * Checks how catalogue keys are packed into 32 bits and how menu items get their keys. Traced from
 * the expected values, the top two bits give the kind: 11 for strings, 10 for dialogs, 01 for
 * menus and 00 for none. MenuKeyWalker and MenuTableKeys number popups with a counter that runs on
 * across submenus, and the built-in menus must follow that walk.
 */
#include "core/lang/catalog_keys.h"

#include "core/resources/command_ids.h"
#include "core/resources/menus.h"

#include <gtest/gtest.h>

#include <cstring>

namespace korvel {
namespace {

TEST(CatalogKeys, EachKindHasItsNumberAndTopBits)
{
    struct Case {
        uint32_t key;
        uint32_t expected;
        KeyKind kind;
    };
    // From the values: a string keeps its id in the low 16 bits (25001 is 0x61A9); a dialog puts
    // its number at bit 16 and a control in the low bits (202 is 0xCA, 6246 is 0x1866); a menu
    // puts its id at bit 20, the popup counter at bit 16 and the command in the low 16 bits (252,
    // 3 and 10106 give 0x0FC, 3 and 0x277A).
    const Case cases[] = {
        {StringKey(25001), 0xC00061A9u, KeyKind::String},
        {StringKey(57344), 0xC000E000u, KeyKind::String},
        {DialogCaptionKey(202), 0x80CA0000u, KeyKind::Dialog},
        {ControlKey(202, 6246), 0x80CA1866u, KeyKind::Dialog},
        // Only the low 14 bits of a dialog number count.
        {DialogCaptionKey(0x4000 + 202), 0x80CA0000u, KeyKind::Dialog},
        {MenuItemKey(101, 1, 0), 0x46510000u, KeyKind::Menu},
        {MenuItemKey(101, 1, 57601), 0x4651E101u, KeyKind::Menu},
        {MenuItemKey(252, 3, 10106), 0x4FC3277Au, KeyKind::Menu},
        // The popup counter wraps at 16.
        {MenuItemKey(101, 17, 0), 0x46510000u, KeyKind::Menu},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, c.key) << std::hex << c.key;
        EXPECT_EQ(c.kind, KindOfKey(c.key)) << std::hex << c.key;
    }
    EXPECT_EQ(KeyKind::None, KindOfKey(0x00001234u));
}

TEST(MenuKeyWalker, CounterRunsOnAcrossSubmenus)
{
    // &View(1) > &Language(2) > item; an item after the submenu keeps counter 2.
    MenuKeyWalker walk(101);
    EXPECT_EQ(MenuItemKey(101, 1, 0), walk.PopupKey());
    EXPECT_EQ(MenuItemKey(101, 1, kCmdRefresh), walk.CommandKey(kCmdRefresh));
    EXPECT_EQ(MenuItemKey(101, 2, 0), walk.PopupKey());
    EXPECT_EQ(MenuItemKey(101, 2, kCmdNewTranslation), walk.CommandKey(kCmdNewTranslation));
    EXPECT_EQ(MenuItemKey(101, 2, kCmdFind), walk.CommandKey(kCmdFind));
    EXPECT_EQ(2, walk.Counter());
}

// Finds the first item whose text matches exactly, tab and shortcut included; a miss records a
// non-fatal failure and returns 0.
uint32_t KeyOf(int menuId, std::span<const MenuItem> items, const char* text)
{
    const std::vector<uint32_t> keys = MenuTableKeys(menuId, items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (std::strcmp(items[i].text, text) == 0)
            return keys[i];
    }
    ADD_FAILURE() << "no item " << text;
    return 0;
}

TEST(MenuTableKeys, BuiltInMenusFollowTheWalk)
{
    const auto main = MainMenu();
    EXPECT_EQ(MenuItemKey(101, 1, 0), KeyOf(101, main, "&File"));
    EXPECT_EQ(MenuItemKey(101, 1, kCmdOpen), KeyOf(101, main, "&Open...\tCtrl+O"));
    EXPECT_EQ(MenuItemKey(101, 3, 0), KeyOf(101, main, "&Language"));
    EXPECT_EQ(MenuItemKey(101, 4, kCmdFilterEditor), KeyOf(101, main, "F&ilter\tCtrl+I"));
    // Items after the "&Apply Filter" submenu keep its counter.
    EXPECT_EQ(MenuItemKey(101, 5, kCmdUndoFilter), KeyOf(101, main, "&Undo last filter\tCtrl+U"));
    EXPECT_EQ(MenuItemKey(101, 7, kCmdAbout), KeyOf(101, main, "&About"));

    const auto context = CallsContextMenu();
    EXPECT_EQ(MenuItemKey(252, 2, 0), KeyOf(252, context, "Apply Filter"));
    EXPECT_EQ(MenuItemKey(252, 3, kCmdDialNumber), KeyOf(252, context, "&Dial number"));

    const std::vector<uint32_t> keys = MenuTableKeys(101, main);
    for (std::size_t i = 0; i < main.size(); ++i) {
        // Only popups and commands get a key; every other kind of item gets 0.
        const bool textItem =
            main[i].kind == MenuItemKind::Popup || main[i].kind == MenuItemKind::Command;
        EXPECT_EQ(textItem, keys[i] != 0) << i;
    }
}

}  // namespace
}  // namespace korvel
