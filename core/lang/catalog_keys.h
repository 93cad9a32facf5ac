#pragma once
// Keys of the text catalogues. The top two bits tell the kind of text; the rest names it by
// the same numbers the resources use, so a catalogue written by the old program still fits.
#include "core/resources/menus.h"

#include <cstdint>
#include <span>
#include <vector>

namespace korvel {

enum class KeyKind {
    None = 0,
    Menu = 1,
    Dialog = 2,
    String = 3
};

KeyKind KindOfKey(uint32_t key);

uint32_t StringKey(int stringId);
uint32_t DialogCaptionKey(int dialogId);
uint32_t ControlKey(int dialogId, int controlId);
// commandId 0 names a popup item.
uint32_t MenuItemKey(int menuId, int popupCounter, int commandId);

// The running popup counter of a menu walk: items are visited in order, submenus right after
// their popup item, and the counter is never restored on leaving a submenu.
class MenuKeyWalker {
public:
    explicit MenuKeyWalker(int menuId)
        : menuId_(menuId)
    {}

    // Counts the popup and returns its key.
    uint32_t PopupKey();
    uint32_t CommandKey(int commandId) const;
    int Counter() const { return counter_; }

private:
    int menuId_;
    int counter_ = 0;
};

// The key of every item of a built-in menu table, index for index; 0 for separators and ends.
std::vector<uint32_t> MenuTableKeys(int menuId, std::span<const MenuItem> items);

}  // namespace korvel
