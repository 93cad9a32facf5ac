#pragma once
// The file dialog of Save as: a name Save as must not take (an open call file, a collector's
// file) is refused while the dialog is still open, before it would ask to overwrite the file.
#include <QFileDialog>

namespace korvel {

class Workspace;

class SaveCallsDialog final : public QFileDialog {
    Q_OBJECT
public:
    SaveCallsDialog(Workspace& ws, QWidget* parent);

    void accept() override;

private:
    Workspace& ws_;
};

}  // namespace korvel
