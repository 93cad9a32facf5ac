/*
 * Creates one QAction per command id and shares it between menu, toolbar and accelerator, so state
 * and shortcuts agree. The constructor builds the menu bar from the MainMenu table, then the
 * accelerators, then toolbar 101, and finally loads every text. Each action re-emits its id
 * through Triggered, and Apply sets every action from the rules. SetLanguages and SetSavedFilters
 * add or remove the run-time popup entries through SetEntries, which keeps surviving actions
 * alive.
 */
#include "ui/shell/command_set.h"

#include "core/lang/catalog_keys.h"
#include "core/lang/command_text.h"
#include "core/resources/command_ids.h"
#include "core/resources/menus.h"
#include "ui/shell/toolbar_icons.h"
#include "ui/widgets/ui_texts.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace korvel {

namespace {
// A saved filter's name as it stands: an ampersand is not a mnemonic.
QString MenuEntryText(const QString& name)
{
    QString text = name;
    // Doubling each ampersand stops Qt reading it as a mnemonic: "R&D" becomes "R&&D" and displays
    // as "R&D".
    return text.replace(u'&', QStringLiteral("&&"));
}
}  // namespace

CommandSet::CommandSet(QMainWindow* window)
    : QObject(window)
    , window_(window)
{
    // The menu bar comes first; Make then hands the accelerators and the toolbar the same actions
    // the menus already own.
    BuildMenuBar();
    // An accelerator whose command appears in no menu still gets its own action here.
    for (const Accelerator& a : MainAccelerators())
        Make(a.commandId)->setShortcut(QKeySequence(QString::fromLatin1(a.key)));
    BuildToolBar();
    // Texts are loaded last so that toolbar-only and accelerator-only actions are covered too.
    ReloadTexts();
}

QAction* CommandSet::Action(int commandId) const
{
    const auto it = actions_.find(commandId);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* CommandSet::TopMenu(int index) const
{
    // topMenus_ holds only top-level popups, in menu order; an index out of range gives nullptr.
    return index >= 0 && index < topMenus_.size() ? topMenus_[index] : nullptr;
}

QAction* CommandSet::Make(int commandId)
{
    // Returns the existing action when the id already has one, so no command ever gets two
    // actions.
    if (QAction* existing = Action(commandId))
        return existing;
    auto* action = new QAction(window_);
    // SetTexts later reads this property back to find the action's command id.
    action->setProperty(kCommandIdProperty, commandId);
    action->setShortcutContext(Qt::WindowShortcut);
    // Only these two are made checkable here; Apply sets the check mark only on checkable actions.
    if (commandId == kCmdAutoRefresh || commandId == kCmdOverview)
        action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, commandId] { Q_EMIT Triggered(commandId); });
    // Accelerators work whether or not the action sits in an open menu.
    window_->addAction(action);
    actions_[commandId] = action;
    return action;
}

void CommandSet::SetTexts(QAction* action, const QString& text)
{
    // The id comes from the property set in Make.
    const int id = action->property(kCommandIdProperty).toInt();
    const QString status = CommandPrompt(id);
    const QString tooltip = CommandTooltip(id);
    // An empty text keeps the current one; the status tip and tooltip are still refreshed, and the
    // tooltip falls back to the status prompt.
    if (!text.isEmpty())
        action->setText(text);
    action->setStatusTip(status);
    action->setToolTip(tooltip.isEmpty() ? status : tooltip);
}

void CommandSet::BuildMenuBar()
{
    // This stack of open popups mirrors the Popup/EndPopup nesting of the table; when it is empty,
    // the next popup goes on the menu bar.
    std::vector<QMenu*> stack;
    const std::span<const MenuItem> items = MainMenu();
    // keys runs parallel to items, so keys[i] is the text key of items[i].
    const std::vector<uint32_t> keys = MenuTableKeys(kMenuMain, items);
    // Holds the command directly before the current item; any popup, separator or end resets it.
    // As a result only a popup that directly follows the filter-editor command becomes the Apply
    // Filter menu.
    int lastCommand = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        switch (item.kind) {
        case MenuItemKind::Popup: {
            const QString text = MenuItemText(keys[i], QString::fromUtf8(item.text));
            QMenu* menu = nullptr;
            if (stack.empty()) {
                menu = window_->menuBar()->addMenu(text);
                topMenus_.append(menu);
                connect(menu, &QMenu::aboutToShow, this, [this] { Q_EMIT MenuOpening(); });
            } else {
                QMenu* parent = stack.back();
                // The language popup is found by its position: a child of a top-level menu that
                // already holds kViewLanguagePopupPosition actions. The count must be taken before
                // addMenu, which appends one more action.
                const bool languagePopup =
                    stack.size() == 1 && parent->actions().size() == kViewLanguagePopupPosition;
                menu = parent->addMenu(text);
                if (languagePopup) {
                    viewMenu_ = parent;
                    languageMenu_ = menu;
                } else if (lastCommand == kCmdFilterEditor) {
                    applyFilterMenu_ = menu;
                }
            }
            // Each popup's key and built-in title are stored so that ReloadTexts can set the title
            // again.
            popupKeys_.append({menu, keys[i], QString::fromUtf8(item.text)});
            stack.push_back(menu);
            lastCommand = 0;
            break;
        }
        case MenuItemKind::Command: {
            QAction* action = Make(item.commandId);
            menuTexts_[item.commandId] = {keys[i], QString::fromUtf8(item.text)};
            // A command outside any popup still gets an action, but it is placed in no menu.
            if (!stack.empty())
                stack.back()->addAction(action);
            lastCommand = item.commandId;
            break;
        }
        case MenuItemKind::Separator:
            if (!stack.empty())
                stack.back()->addSeparator();
            lastCommand = 0;
            break;
        case MenuItemKind::EndPopup:
            // The guard keeps a surplus EndPopup from popping an empty stack.
            if (!stack.empty())
                stack.pop_back();
            lastCommand = 0;
            break;
        }
    }
}

void CommandSet::BuildToolBar()
{
    toolBar_ = new QToolBar(window_);
    toolBar_->setObjectName(QStringLiteral("toolbar101"));
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(QSize(20, 20));
    window_->addToolBar(Qt::TopToolBarArea, toolBar_);
    const bool desktopIcons = DesktopThemeHasToolbarIcons();
    for (const int id : MainToolbar()) {
        // A zero in the toolbar table stands for a separator, not a command.
        if (id == 0) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* action = Make(id);
        action->setIcon(ToolbarIcon(id, desktopIcons));
        toolBar_->addAction(action);
    }
    // This drop-down is a menu of its own; SetSavedFilters fills it and the Apply Filter popup
    // with the same actions.
    filterDropDown_ = new QMenu(window_);
    connect(filterDropDown_, &QMenu::aboutToShow, this, [this] { Q_EMIT MenuOpening(); });
    // If the toolbar has no filter-editor button, the cast gives nullptr and the button gets no
    // drop-down.
    filterButton_ = qobject_cast<QToolButton*>(toolBar_->widgetForAction(Action(kCmdFilterEditor)));
    if (filterButton_) {
        filterButton_->setMenu(filterDropDown_);
        // In MenuButtonPopup mode the main part of the button triggers the action and only the
        // arrow opens the menu.
        filterButton_->setPopupMode(QToolButton::MenuButtonPopup);
        filterButton_->installEventFilter(this);
    }
}

bool CommandSet::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ReloadTexts();
    return QObject::event(event);
}

void CommandSet::ReloadTexts()
{
    // Run-time entries are skipped because their texts are names set by SetLanguages or
    // SetSavedFilters, which this loop would overwrite.
    for (const auto& [id, action] : actions_) {
        if (id >= kCmdApplySavedFilterFirst && id <= kCmdApplySavedFilterLast)
            continue;
        if (id >= kCmdLanguageFirst && id <= kCmdLanguageLast)
            continue;
        const auto text = menuTexts_.find(id);
        // A command that is not in the menus (toolbar or accelerator only) takes its prompt as its
        // text.
        if (text == menuTexts_.end())
            SetTexts(action, CommandPrompt(id));
        else
            SetTexts(action, MenuItemText(text->second.key, text->second.builtIn));
    }
    for (const PopupText& popup : popupKeys_)
        popup.menu->setTitle(MenuItemText(popup.key, popup.builtIn));
}

void CommandSet::SetLanguages(bool available, const QStringList& names)
{
    // Both menus are found during BuildMenuBar; if either is missing, there is nothing to rebuild.
    if (!languageMenu_ || !viewMenu_)
        return;
    QAction* popup = languageMenu_->menuAction();
    // The popup is hidden by removing its menuAction from the View menu; when it is added back,
    // addAction puts it at the end of that menu.
    const bool inView = viewMenu_->actions().contains(popup);
    if (!available && inView)
        viewMenu_->removeAction(popup);
    else if (available && !inView)
        viewMenu_->addAction(popup);
    // Names beyond kMaxLanguageEntries are dropped, and an unavailable list gives 0, which removes
    // every entry.
    const int count =
        available ? static_cast<int>(std::min<qsizetype>(names.size(), kMaxLanguageEntries)) : 0;
    SetEntries(kCmdLanguageFirst, kMaxLanguageEntries, count, {languageMenu_});
    for (int i = 0; i < count; ++i) {
        QAction* action = Action(kCmdLanguageFirst + i);
        // Set on each call because SetEntries may have just created the action; Apply then sets
        // its check mark from the rule.
        action->setCheckable(true);
        action->setText(MenuEntryText(names[i]));
    }
}

void CommandSet::SetSavedFilters(const QStringList& names)
{
    // Only the first kMaxSavedFilterEntries names are kept; an identical list returns early and
    // leaves the menus untouched.
    const QStringList shown = names.mid(0, kMaxSavedFilterEntries);
    if (shown == savedFilterNames_)
        return;
    savedFilterNames_ = shown;
    // Both popups receive the same actions, so an entry behaves the same from the menu and from
    // the toolbar drop-down.
    SetEntries(kCmdApplySavedFilterFirst, kMaxSavedFilterEntries, static_cast<int>(shown.size()),
               {applyFilterMenu_, filterDropDown_});
    for (int i = 0; i < shown.size(); ++i)
        Action(kCmdApplySavedFilterFirst + i)->setText(MenuEntryText(shown[i]));
    // The Apply Filter popup is greyed out when no filter is saved.
    if (applyFilterMenu_)
        applyFilterMenu_->menuAction()->setEnabled(!shown.isEmpty());
}

void CommandSet::SetEntries(int firstId, int maxEntries, int count, const QList<QMenu*>& menus)
{
    // Entries that stay keep their actions: the one being triggered may be among them.
    for (int i = count; i < maxEntries; ++i) {
        // Ids at or above count are removed; for example, going from 5 entries to 3 removes
        // firstId+3 and firstId+4 and keeps firstId..firstId+2.
        QAction* action = Action(firstId + i);
        if (!action)
            continue;
        // The id is erased from the map first, so Action stops returning it; deleteLater then
        // waits until the action's current trigger has finished.
        actions_.erase(firstId + i);
        for (QMenu* menu : menus)
            if (menu)
                menu->removeAction(action);
        window_->removeAction(action);
        action->deleteLater();
    }
    for (int i = 0; i < count; ++i) {
        // An entry that already existed is already in the menus; adding it again would move it to
        // the end, so only new actions are added.
        const bool existed = Action(firstId + i) != nullptr;
        QAction* action = Make(firstId + i);
        if (existed)
            continue;
        for (QMenu* menu : menus)
            if (menu)
                menu->addAction(action);
    }
}

bool CommandSet::eventFilter(QObject* watched, QEvent* event)
{
    // The filter acts only on the Filter button, and only while no filter is saved; otherwise
    // every event passes through.
    if (watched != filterButton_ || !savedFilterNames_.isEmpty())
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    // Builds a style option like the button's own so that the style reports where it draws the
    // arrow.
    QStyleOptionToolButton option;
    option.initFrom(filterButton_);
    option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    option.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
    option.rect = filterButton_->rect();
    const QRect arrow = filterButton_->style()->subControlRect(
        QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, filterButton_);
    // A press inside the arrow is swallowed, so the empty menu never opens. A press on the main
    // part passes on and still triggers the filter editor.
    return arrow.contains(static_cast<QMouseEvent*>(event)->position().toPoint());
}

void CommandSet::Apply(const CommandSnapshot& snapshot)
{
    // Covers every action in the map, including the run-time entries.
    for (const auto& [id, action] : actions_) {
        const CommandState state = EvaluateCommand(id, snapshot);
        action->setEnabled(state.enabled);
        if (action->isCheckable())
            action->setChecked(state.checked);
    }
    // The popup's own action follows the snapshot's count of saved filters, since no command rule
    // covers it.
    if (applyFilterMenu_)
        applyFilterMenu_->menuAction()->setEnabled(snapshot.savedFilters > 0);
}

}  // namespace korvel
