/*
 * Builds the calls list's context menu once from the static menu table and then keeps its texts
 * and enabled states current. Build walks the table with a stack of open popups: the first popup
 * becomes the root menu, the first nested one becomes the "Apply Filter" menu, and commands become
 * QActions stored by id in actions_. Each menu and action also records its catalog key and
 * built-in text in texts_. ReloadTexts uses those records at construction and on a language
 * change, and Popup runs Prepare before showing, which refills the saved-filter entries and
 * enables each command from a fresh snapshot.
 */
#include "ui/calls_list/calls_list_context_menu.h"

#include "core/lang/catalog_keys.h"
#include "core/lang/command_text.h"
#include "core/resources/command_ids.h"
#include "core/resources/menus.h"
#include "ui/widgets/ui_texts.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include <vector>

namespace korvel {

CallsListContextMenu::CallsListContextMenu(SnapshotSource snapshot, SavedFilterNames savedFilters,
                                           QWidget* parent)
    : QObject(parent)
    , snapshot_(std::move(snapshot))
    , savedFilters_(std::move(savedFilters))
{
    // Build must run first, because ReloadTexts only walks the texts_ entries that Build records.
    Build();
    ReloadTexts();
}

QAction* CallsListContextMenu::Action(int commandId) const
{
    const auto it = actions_.find(commandId);
    return it == actions_.end() ? nullptr : it->second;
}

void CallsListContextMenu::Build()
{
    const std::span<const MenuItem> items = korvel::CallsContextMenu();
    const std::vector<uint32_t> keys = MenuTableKeys(kMenuCallsContext, items);
    auto* parent = qobject_cast<QWidget*>(this->parent());
    // The table's first popup is the menu itself; the ones inside it are its submenus.
    std::vector<QMenu*> stack;
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        const QString builtIn = QString::fromUtf8(item.text);
        switch (item.kind) {
        case MenuItemKind::Popup: {
            // The root menu is parented to the widget, and nested popups come from addMenu on the
            // enclosing menu, so Build's stack is the only bookkeeping of where an item belongs.
            QMenu* menu = stack.empty() ? new QMenu(parent) : stack.back()->addMenu(builtIn);
            // Any nested popup can fill applyFilter_, at any depth, but only the first one in
            // table order does, because the pointer is then no longer null.
            if (stack.empty())
                menu_ = menu;
            else if (!applyFilter_)
                applyFilter_ = menu;
            // keys[i] is the catalog key for table row i, so keys must have one entry per row of
            // items.
            texts_.append({menu, keys[i], builtIn});
            stack.push_back(menu);
            break;
        }
        case MenuItemKind::Command: {
            auto* action = new QAction(builtIn, this);
            const int id = item.commandId;
            action->setProperty(kCommandIdProperty, id);
            connect(action, &QAction::triggered, this, [this, id] { Q_EMIT Triggered(id); });
            // A command that comes before any popup has no menu to go in; it still gets an id, a
            // Triggered connection and translated texts.
            if (!stack.empty())
                stack.back()->addAction(action);
            actions_[id] = action;
            texts_.append({action, keys[i], builtIn});
            break;
        }
        case MenuItemKind::Separator:
            if (!stack.empty())
                stack.back()->addSeparator();
            break;
        case MenuItemKind::EndPopup:
            if (!stack.empty())
                stack.pop_back();
            break;
        }
    }
    // A table with no popup still leaves a menu, so Popup never dereferences a null menu_.
    if (!menu_)
        menu_ = new QMenu(parent);
}

bool CallsListContextMenu::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ReloadTexts();
    return QObject::event(event);
}

void CallsListContextMenu::ReloadTexts()
{
    for (const Text& t : texts_) {
        const QString text = MenuItemText(t.key, t.builtIn);
        if (auto* action = qobject_cast<QAction*>(t.item)) {
            action->setText(text);
            // The status tip is looked up from the command id stored on the action, so a language
            // change updates it along with the text.
            action->setStatusTip(CommandPrompt(action->property(kCommandIdProperty).toInt()));
        } else if (auto* menu = qobject_cast<QMenu*>(t.item)) {
            menu->setTitle(text);
        }
    }
}

void CallsListContextMenu::Prepare()
{
    const CommandSnapshot s = snapshot_();
    if (applyFilter_) {
        // Rebuilt each time: one entry per saved filter, at most the first 30.
        applyFilter_->clear();
        const QStringList names = savedFilters_().mid(0, kMaxSavedFilterEntries);
        for (int i = 0; i < names.size(); ++i) {
            QString text = names[i];
            // The ampersand is doubled so a name such as "R&D" shows as written and is not read as
            // a keyboard mnemonic.
            auto* action = applyFilter_->addAction(text.replace(u'&', QStringLiteral("&&")));
            const int id = kCmdApplySavedFilterFirst + i;
            action->setProperty(kCommandIdProperty, id);
            action->setEnabled(EvaluateCommand(id, s).enabled);
            connect(action, &QAction::triggered, this, [this, id] { Q_EMIT Triggered(id); });
        }
        // The submenu itself is disabled when the snapshot reports no saved filters, even though
        // its entries are evaluated one by one.
        applyFilter_->menuAction()->setEnabled(s.savedFilters > 0);
    }
    for (const auto& [id, action] : actions_)
        action->setEnabled(EvaluateCommand(id, s).enabled);
}

void CallsListContextMenu::Popup(const QPoint& globalPos)
{
    Prepare();
    menu_->popup(globalPos);
}

}  // namespace korvel
