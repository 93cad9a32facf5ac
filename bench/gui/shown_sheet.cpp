/*
 * Opens the settings sheet on one page at a given size, shown and painted, and hands it to the
 * caller to own; its record hooks all return false at once.
 */
#include "bench/gui/shown_sheet.h"

#include <QCoreApplication>

namespace korvel::bench {
namespace {

template <class R>
bool NoDialog(R&, bool, const CUserData&, QWidget*)
{
    return false;
}

RecordDialogs NoRecordDialogs()
{
    return {&NoDialog<UDUser>,    &NoDialog<UDTrunk>,  &NoDialog<UDContact>,
            &NoDialog<UDProject>, &NoDialog<UDPrefix>, &NoDialog<UDExchangeRate>};
}

}  // namespace

std::unique_ptr<CSheetUD> ShowSheet(const CUserData& data, Profile& profile, Notifier& notifier,
                                    int page, QSize size)
{
    auto sheet =
        std::make_unique<CSheetUD>(data, NoRecordDialogs(), 2, 1, profile, notifier, page, false);
    sheet->resize(size);
    sheet->show();
    sheet->repaint();
    // Runs queued events so the returned sheet has finished the work its show and paint started.
    QCoreApplication::processEvents();
    return sheet;
}

}  // namespace korvel::bench
