#pragma once
// The toll list of the Rates page: destinations with the current carrier's rate block, edited in
// the rate editor. The carrier is the one of the context the page owns.
#include "core/lists/destination_traits.h"
#include "ui/settings/list_page_of.h"
#include "ui/settings/rate_editor.h"

#include <QStringList>

namespace korvel {

class CTollRateList final : public ListPageOf<UDDestination> {
    Q_OBJECT
public:
    // The rate columns sort by one key, shown on the first of them.
    static constexpr int kRateKeyColumn = 3;

    // editorPage: the rate-editor page remembered by the Rates page.
    CTollRateList(CUserData& data, ListContext& context, int& editorPage, Profile& profile,
                  Notifier& notifier, QWidget* parent);

    // After a carrier change: sorted again when the order depends on the carrier.
    void CarrierChanged();
    const QStringList& Countries() const { return countries_; }

protected:
    void SortKeeping(int& row) override;
    void AddFrom(int sourceRow) override;
    void EditOne(int row) override;
    void EditMany(const std::vector<int>& rows) override;
    int SortColumnFor(int clicked) const override;

private:
    bool RunEditor(RateEdit& edit);
    int Carrier() const { return context_.carrier; }

    CUserData& data_;
    ListContext& context_;
    int& editorPage_;
    QStringList countries_;
};

}  // namespace korvel
