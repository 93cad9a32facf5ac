#pragma once
// Dialog 204 "Set database location": whether this workstation uses a network installation and
// its folder, chosen with a folder dialog. The choice takes effect at the next start.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace korvel {

class DatabaseLocationDialog final : public QDialog {
    Q_OBJECT
public:
    DatabaseLocationDialog(bool networkInstall, const QString& networkPath,
                           QWidget* parent = nullptr);

    bool NetworkInstall() const;
    QString NetworkPath() const;

    // For tests and the folder button: sets the path as the folder dialog would.
    void SetPath(const QString& path);

private:
    void ChooseFolder();
    void UpdateEnabled();

    QCheckBox* network_;
    QLineEdit* path_;
    QPushButton* browse_;
};

}  // namespace korvel
