#pragma once
// The rate editor `CSheetUDERate` (caption 25580): one rate block, with its destination for a
// toll rate, on the Destination, General and four period pages. It edits copies; the caller
// stores the result on OK.
#include "core/settings/ud_records.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>

class QTabWidget;

namespace korvel {

struct MoneyFormats;
class RateCodePage;
class RateGeneralPage;
class RatePeriodPage;

struct RateEdit {
    bool toll = true;    // a destination's rate: the Destination page comes first
    bool single = true;  // false: several destinations at once, the code disabled
    QString code;
    QString country;
    QString city;
    UDRateBlock block{};
    // The page shown, counted with the Destination page first also for local rates.
    int page = 0;
    QStringList countries;
};

class CSheetUDERate final : public QDialog {
    Q_OBJECT
public:
    CSheetUDERate(const RateEdit& edit, const MoneyFormats& formats, QWidget* parent = nullptr);

    QTabWidget* Tabs() const { return tabs_; }
    // The pages' values into the edit by the storing rules of OK, and the page in front.
    void Store(RateEdit& edit) const;

private:
    void ShowHelpOfPage();

    bool toll_;
    QTabWidget* tabs_;
    RateCodePage* code_ = nullptr;
    RateGeneralPage* general_;
    std::array<RatePeriodPage*, 4> periods_{};
};

// True on OK with the edit stored; Cancel leaves it as it was.
bool RunRateEditor(RateEdit& edit, const MoneyFormats& formats, QWidget* parent);

}  // namespace korvel
