#pragma once
// The filter editor `CSheetFE` (caption 25630): pages Type && dialing, Date, time, cost, Lines
// and, from login level 2 up, Save / Load, over a private copy of the filter, the saved filters
// and the default filter name. OK and Cancel, no Apply.
#include "core/filter/filter_edit.h"

#include <QDialog>

#include <vector>

class QTabWidget;

namespace korvel {

class CFilterPage;
class CPageFTDate;
class CPageFTLine;
class CPageFTSave;
class CPageFTType;
class CUserData;
class Notifier;
struct Preferences;

class CSheetFE final : public QDialog {
    Q_OBJECT
public:
    CSheetFE(FilterEdit edit, const CUserData& userData, const Preferences& prefs, int level,
             int firstPage, Notifier& notifier, QWidget* parent = nullptr);

    // The edited copies; the caller takes them only after OK.
    const FilterEdit& Edit() const { return edit_; }
    int CurrentPage() const;

    CPageFTType* TypePage() const { return type_; }
    CPageFTDate* DatePage() const { return date_; }
    CPageFTLine* LinePage() const { return line_; }
    CPageFTSave* SavePage() const { return save_; }  // nullptr below login level 2
    QTabWidget* Tabs() const { return tabs_; }

    void accept() override;

private:
    void PageChanged(int index);
    CFilterPage* PageAt(int index) const;

    FilterEdit edit_;
    QTabWidget* tabs_;
    CPageFTType* type_;
    CPageFTDate* date_;
    CPageFTLine* line_;
    CPageFTSave* save_ = nullptr;
    std::vector<CFilterPage*> pages_;
    int shown_ = -1;
};

}  // namespace korvel
