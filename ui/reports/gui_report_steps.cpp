/*
 * Implements the ReportSteps callbacks with Qt dialogs: EditReport runs the report dialog and
 * PreviewReport the report form, both modal over the parent window.
 */
#include "ui/reports/gui_report_steps.h"

#include "core/resources/string_ids.h"
#include "core/workspace/workspace.h"
#include "ui/reports/report_dialog.h"
#include "ui/reports/report_form.h"
#include "ui/shell/status_panes.h"

namespace korvel {

bool GuiReportSteps::EditReport(const QStringList& templates, bool quick, ReportSettings& settings,
                                FilterPeriod& period)
{
    ReportDialog dialog(ws_.UserData(), ws_.Prefs(), templates, quick, settings, period, parent_);
    // On anything but OK, settings and period are left untouched and false is returned.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    settings = dialog.Settings();
    period = dialog.Period();
    return true;
}

bool GuiReportSteps::PreviewReport(const QString& path)
{
    if (panes_)
        panes_->ShowStatusText(kStrProgressDisplayingReport);
    // The idle text is restored after the modal preview closes, so the progress text shows only
    // while the form is open. Panes may be null.
    CReportForm form(path, ws_.AppProfile(), ws_.Notify(), parent_);
    form.exec();
    if (panes_)
        panes_->ShowStatusText(kStrIdlePrompt);
    // Returns the form's OpenedElsewhere flag, not whether the preview succeeded.
    return form.OpenedElsewhere();
}

}  // namespace korvel
