#pragma once
// The commands of the main window: one QAction per command id (menu 101, the accelerators,
// toolbar 101 and the run-time entries of the "&Language" and "&Apply Filter" popups), the menu
// bar and the toolbar built from them, and their enabled and checked states.
#include "ui/shell/command_rules.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <map>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QToolButton;

namespace korvel {

class CommandSet final : public QObject {
    Q_OBJECT
public:
    explicit CommandSet(QMainWindow* window);

    // The action of a command id; nullptr when the window has none.
    QAction* Action(int commandId) const;
    QToolBar* ToolBar() const { return toolBar_; }
    QToolButton* FilterButton() const { return filterButton_; }
    QMenu* ApplyFilterMenu() const { return applyFilterMenu_; }
    QMenu* FilterDropDown() const { return filterDropDown_; }
    // The "&Language" popup; nullptr after it was removed for want of translations.
    QMenu* LanguageMenu() const { return languageMenu_; }
    QMenu* TopMenu(int index) const;

    // Rebuilds the "&Language" popup: without translations the popup leaves the "&View" menu;
    // otherwise one entry per language name, at most ten.
    void SetLanguages(bool available, const QStringList& names);
    // The saved filters' names, at most the first 30, as entries of both "Apply Filter" popups.
    void SetSavedFilters(const QStringList& names);
    // Texts, prompts and tooltips from the translation layer again.
    void ReloadTexts();

    // Every action's enabled and checked state from the rules.
    void Apply(const CommandSnapshot& snapshot);

Q_SIGNALS:
    void Triggered(int commandId);
    // A top-level menu or the filter drop-down is about to open.
    void MenuOpening();

protected:
    // Keeps the Filter button's drop-down shut while no filter is saved.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A new language: ReloadTexts.
    bool event(QEvent* event) override;

private:
    QAction* Make(int commandId);
    void SetTexts(QAction* action, const QString& text);
    void BuildMenuBar();
    void BuildToolBar();
    // Actions firstId .. firstId + count - 1 exist and sit in these menus; the rest are gone.
    void SetEntries(int firstId, int maxEntries, int count, const QList<QMenu*>& menus);

    QMainWindow* window_;
    std::map<int, QAction*> actions_;
    struct MenuText {
        uint32_t key;
        QString builtIn;
    };
    struct PopupText {
        QMenu* menu;
        uint32_t key;
        QString builtIn;
    };
    std::map<int, MenuText> menuTexts_;  // by command id
    QList<PopupText> popupKeys_;
    QList<QMenu*> topMenus_;
    QMenu* viewMenu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QMenu* applyFilterMenu_ = nullptr;
    QMenu* filterDropDown_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QToolButton* filterButton_ = nullptr;
    QStringList savedFilterNames_;
};

}  // namespace korvel
