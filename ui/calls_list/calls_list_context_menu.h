#pragma once
// The calls list's context menu (menu 252): the "Apply Filter" popup with the saved filters,
// the quick filters, Undo and Clear, hiding records, the settings records of the call and
// dialing its number. Entries are enabled by the main window's rules when the menu opens.
#include "ui/shell/command_rules.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <map>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace korvel {

class CallsListContextMenu final : public QObject {
    Q_OBJECT
public:
    using SnapshotSource = std::function<CommandSnapshot()>;
    using SavedFilterNames = std::function<QStringList()>;

    CallsListContextMenu(SnapshotSource snapshot, SavedFilterNames savedFilters, QWidget* parent);

    QMenu* Menu() const { return menu_; }
    QMenu* ApplyFilterMenu() const { return applyFilter_; }
    // The entry of a command id; nullptr when the menu has none.
    QAction* Action(int commandId) const;

    // Texts from the translation layer again (after a language change).
    void ReloadTexts();
    // The "Apply Filter" entries and every entry's state from the rules.
    void Prepare();
    // Prepares the menu and shows it at a global position (not waiting for it to close).
    void Popup(const QPoint& globalPos);

Q_SIGNALS:
    void Triggered(int commandId);

protected:
    // A new language: ReloadTexts.
    bool event(QEvent* event) override;

private:
    void Build();

    SnapshotSource snapshot_;
    SavedFilterNames savedFilters_;
    QMenu* menu_ = nullptr;
    QMenu* applyFilter_ = nullptr;
    std::map<int, QAction*> actions_;
    struct Text {
        QObject* item;  // QAction or QMenu
        uint32_t key;
        QString builtIn;
    };
    QList<Text> texts_;
};

}  // namespace korvel
