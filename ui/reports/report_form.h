#pragma once
// The report preview (dialog 261): the written report in a browser under toolbar 251, with
// printing, print preview, page setup, saving as HTML or PDF, page numbers and opening the file
// in the desktop's web browser.
#include "ui/print/page_settings.h"
#include "ui/reports/report_browser.h"

#include <QDialog>
#include <QHash>
#include <QString>

#include <functional>

class QAction;
class QToolBar;
class QUrl;

namespace korvel {

class Notifier;
class Profile;

class CReportForm final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8209;
    // Hands a file to the desktop; true when a handler took it.
    using Opener = std::function<bool(const QUrl&)>;

    // Placement from "ReportLayout", page setup from "PageSettings"; both written back on close.
    CReportForm(const QString& path, Profile& profile, Notifier& notifier,
                QWidget* parent = nullptr);

    // The preview's result: the file was opened in the web browser and must be kept.
    bool OpenedElsewhere() const { return openedElsewhere_; }
    const QString& Path() const { return path_; }
    ReportBrowser* Browser() const { return browser_; }
    QAction* Action(int commandId) const { return actions_.value(commandId); }
    const PageSettings& Settings() const { return settings_; }
    void SetOpener(Opener opener) { opener_ = std::move(opener); }

    void RunCommand(int commandId);

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildToolbar();
    void OnPrint();
    void OnPrintPreview();
    void OnPageSetup();
    void OnSave();
    void OnPageNumbers();
    void OnOpenInBrowser();

    QString path_;
    Profile& profile_;
    Notifier& notifier_;
    PageSettings settings_;
    Opener opener_;
    bool openedElsewhere_ = false;
    QToolBar* toolbar_;
    ReportBrowser* browser_;
    QHash<int, QAction*> actions_;
};

}  // namespace korvel
