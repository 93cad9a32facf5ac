#pragma once
// Filter page "Save / Load" (dialog 243): the saved filters and the default filter.
#include "ui/filter/filter_page.h"

class QComboBox;
class QPushButton;

namespace korvel {

class Notifier;

class CPageFTSave final : public CFilterPage {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8227;

    CPageFTSave(FilterEdit& edit, Notifier& notifier, QWidget* parent);

    int DialogId() const override;
    int HelpContext() const override { return kHelpContext; }
    void ShowFilter() override { Refill(); }
    void StoreFilter() override {}

    // Stores the edited filter under name; an existing name is replaced only after a yes.
    // False when nothing was stored.
    bool SaveAs(const QString& name);

private:
    void Refill();
    void OnSaveAs();
    void OnDelete();

    Notifier& notifier_;
    QComboBox* load_;
    QComboBox* default_;
};

}  // namespace korvel
