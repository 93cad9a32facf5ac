/*
 * Builds catalogue keys whose top two bits give the kind (01 menu, 10 dialog, 11 string) and whose
 * remaining bits hold masked resource numbers.
 */
#include "core/lang/catalog_keys.h"

namespace korvel {

KeyKind KindOfKey(uint32_t key) { return static_cast<KeyKind>(key >> 30); }

uint32_t StringKey(int stringId) { return 0xC0000000u + static_cast<uint32_t>(stringId); }

uint32_t DialogCaptionKey(int dialogId)
{
    // Dialog 100 gives 0x8064 shifted up, 0x80640000; the id keeps 14 bits, so it never reaches
    // the kind bits.
    return (0x8000u + (static_cast<uint32_t>(dialogId) & 0x3FFFu)) << 16;
}

uint32_t ControlKey(int dialogId, int controlId)
{
    return DialogCaptionKey(dialogId) + (static_cast<uint32_t>(controlId) & 0xFFFFu);
}

uint32_t MenuItemKey(int menuId, int popupCounter, int commandId)
{
    // Menu 101 with counter 2: 1616 + 2 + 0x4000 = 0x4652, so command 0 gives 0x46520000. The
    // counter keeps only its low four bits.
    const uint32_t high = 0x4000u + ((static_cast<uint32_t>(menuId) * 16u) & 0x3FFFu) +
                          (static_cast<uint32_t>(popupCounter) & 15u);
    return (high << 16) + (static_cast<uint32_t>(commandId) & 0xFFFFu);
}

uint32_t MenuKeyWalker::PopupKey()
{
    // The counter is incremented before use, so the first popup gets 1 and commands before any
    // popup use 0.
    ++counter_;
    return MenuItemKey(menuId_, counter_, 0);
}

uint32_t MenuKeyWalker::CommandKey(int commandId) const
{
    return MenuItemKey(menuId_, counter_, commandId);
}

std::vector<uint32_t> MenuTableKeys(int menuId, std::span<const MenuItem> items)
{
    std::vector<uint32_t> keys;
    keys.reserve(items.size());
    MenuKeyWalker walker(menuId);
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItemKind::Popup: keys.push_back(walker.PopupKey()); break;
        case MenuItemKind::Command: keys.push_back(walker.CommandKey(item.commandId)); break;
        case MenuItemKind::Separator:
        case MenuItemKind::EndPopup: keys.push_back(0); break;
        }
    }
    return keys;
}

}  // namespace korvel
