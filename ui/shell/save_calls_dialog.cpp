/*
 * A save file dialog for call files that starts in the workspace's calls folder and adds the call
 * file suffix. On OK it asks the workspace whether the chosen name may be written, and stays open
 * when it may not.
 */
#include "ui/shell/save_calls_dialog.h"

#include "core/calls/call_file_names.h"
#include "core/format/texts.h"
#include "core/workspace/workspace.h"

namespace korvel {

SaveCallsDialog::SaveCallsDialog(Workspace& ws, QWidget* parent)
    : QFileDialog(parent, QString(), ws.CallsFolder(), FileDialogFilter({kFileCalls}))
    , ws_(ws)
{
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(QLatin1String(kCallFileSuffix));
}

void SaveCallsDialog::accept()
{
    // Refused, the dialog stays open for another name.
    const QStringList files = selectedFiles();
    // With no selected file, the check is skipped and the dialog closes as usual.
    if (!files.isEmpty() && !ws_.CheckSaveCallsTarget(files.constFirst()))
        return;
    QFileDialog::accept();
}

}  // namespace korvel
