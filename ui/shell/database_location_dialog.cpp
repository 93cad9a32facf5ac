/*
 * Builds the database-location dialog: a network checkbox, a read-only path box with a browse
 * button, a translatable note, and OK/Cancel. The path is shown with native separators and
 * converted back when read. The browse button is enabled only while the checkbox is ticked.
 */
#include "ui/shell/database_location_dialog.h"

#include "core/lang/dialog_text.h"
#include "core/lang/text.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvel {

namespace {
// The note under the path; its own control number lets a translation replace it.
constexpr int kCtlNextStartNote = 5002;
// Used when the translation gives no text for the note's control number.
const char kNextStartNote[] = "The new location takes effect the next time the program starts.";
}  // namespace

DatabaseLocationDialog::DatabaseLocationDialog(bool networkInstall, const QString& networkPath,
                                               QWidget* parent)
    : QDialog(parent)
    , network_(MakeCheck(kCtlUseNetwork, this, networkInstall))
    , path_(new QLineEdit(this))
    , browse_(new QPushButton(QStringLiteral("..."), this))
{
    QLabel* label = MakeLabel(kCtlNetworkPathLabel, this, path_);
    SetControlId(path_, kCtlNetworkPath);
    // Read-only, so the path changes only through the folder dialog or SetPath.
    path_->setReadOnly(true);
    // Shown with native separators; on Windows "C:/data" appears as "C:\data", and NetworkPath
    // converts it back.
    path_->setText(QDir::toNativeSeparators(networkPath));
    path_->setMinimumWidth(320);
    browse_->setToolTip(LoadText(kStrSelectNetworkFolder));

    // An empty result means the translation has no text for the note.
    QString noteText = DialogControlText(kDlgDatabaseLocation, kCtlNextStartNote);
    if (noteText.isEmpty())
        noteText = QString::fromLatin1(kNextStartNote);
    auto* note = new QLabel(noteText, this);
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetControlId(buttons->button(QDialogButtonBox::Ok), kCtlOk);
    SetControlId(buttons->button(QDialogButtonBox::Cancel), kCtlCancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(path_, 1);
    pathRow->addWidget(browse_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(network_);
    layout->addWidget(label);
    layout->addLayout(pathRow);
    layout->addWidget(note);
    layout->addWidget(buttons);

    connect(network_, &QCheckBox::toggled, this, &DatabaseLocationDialog::UpdateEnabled);
    connect(browse_, &QPushButton::clicked, this, &DatabaseLocationDialog::ChooseFolder);
    // Runs after every control has been created and given its control id.
    TranslateDialog(kDlgDatabaseLocation, this);
    // Sets the starting state explicitly, because toggled fires only on a change.
    UpdateEnabled();
}

bool DatabaseLocationDialog::NetworkInstall() const { return network_->isChecked(); }

QString DatabaseLocationDialog::NetworkPath() const
{
    return QDir::fromNativeSeparators(path_->text());
}

void DatabaseLocationDialog::SetPath(const QString& path)
{
    path_->setText(QDir::toNativeSeparators(path));
}

void DatabaseLocationDialog::ChooseFolder()
{
    // The folder dialog opens at the current path. Cancelling returns an empty string, which
    // leaves the path unchanged.
    const QString folder =
        QFileDialog::getExistingDirectory(this, LoadText(kStrSelectNetworkFolder), NetworkPath());
    if (!folder.isEmpty())
        SetPath(folder);
}

// Only the button follows the checkbox; the path text is kept either way.
void DatabaseLocationDialog::UpdateEnabled() { browse_->setEnabled(network_->isChecked()); }

}  // namespace korvel
