/*
 * Runs the report preview window: a toolbar of commands above a ReportBrowser that shows the
 * report file. Every toolbar action and the F1 shortcut go through RunCommand, which dispatches to
 * the handlers for print, preview, page setup, save, page numbers, open and close. settings_ is
 * loaded from the profile at construction and changed by page setup, print preview and page
 * numbers, with the header and footer recomputed after each change. done stores it again together
 * with the window placement.
 */
#include "ui/reports/report_form.h"

#include "core/format/texts.h"
#include "core/lang/command_text.h"
#include "core/platform/notifier.h"
#include "core/platform/profile.h"
#include "core/reports/report_copy.h"
#include "core/resources/command_ids.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/menus.h"
#include "core/resources/string_ids.h"
#include "ui/lang/help_window.h"
#include "ui/print/report_printing.h"
#include "ui/reports/page_numbers_dialog.h"
#include "ui/shell/app_icon.h"
#include "ui/shell/toolbar_icons.h"
#include "ui/shell/window_layout.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QShortcut>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace korvel {

namespace {

// Pixels between the browser and the window's edges.
constexpr int kBrowserMargin = 2;
// A copy is read whole; a file this large is no report the preview could have shown.
constexpr qint64 kMaxSavedReportBytes = qint64(1) << 30;

// Picks the PDF writer over a plain copy; the suffix test ignores case.
bool IsPdfName(const QString& path)
{
    return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

}  // namespace

CReportForm::CReportForm(const QString& path, Profile& profile, Notifier& notifier, QWidget* parent)
    : QDialog(parent)
    , path_(path)
    , profile_(profile)
    , notifier_(notifier)
    , settings_(LoadPageSettings(profile))
    , opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); })
    , toolbar_(new QToolBar(this))
    , browser_(new ReportBrowser(this))
{
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowIcon(AppIcon());
    ComputeHeaderFooter(settings_);

    BuildToolbar();
    SetControlId(browser_, kCtlBrowserPlace);
    browser_->setContextMenuPolicy(Qt::NoContextMenu);
    browser_->setOpenExternalLinks(true);
    // Open only shows the first piece of a long report; the rest goes on filling in from the event
    // loop after the constructor returns.
    browser_->Open(path_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    auto* place = new QVBoxLayout;
    place->setContentsMargins(kBrowserMargin, kBrowserMargin, kBrowserMargin, kBrowserMargin);
    place->addWidget(browser_, 1);
    layout->addLayout(place, 1);

    // 50 horizontal and 12.5 vertical dialog units at the least.
    const QFontMetrics fm = fontMetrics();
    // A dialog unit is a quarter of the average character width across and an eighth of the line
    // height down: an 8-pixel average and a 16-pixel line give 100 by 25 pixels.
    setMinimumSize(50 * fm.averageCharWidth() / 4, 100 * fm.height() / 64);
    TranslateDialog(kDlgReportForm, this);

    const WindowLayout placement =
        LoadWindowLayout(profile_, WorkArea(this), ReportPreviewLayoutKeys());
    setGeometry(placement.geometry);
    if (placement.maximize)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void CReportForm::BuildToolbar()
{
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const int id : ReportPreviewToolbar()) {
        // An id of 0 in the command list stands for a separator.
        if (id == 0) {
            toolbar_->addSeparator();
            continue;
        }
        const QString tooltip = CommandTooltip(id);
        // A command without a tooltip text is labelled by its prompt; the label then serves as the
        // tooltip, and the prompt as the status tip.
        QAction* action = toolbar_->addAction(PreviewToolbarIcon(id, style()),
                                              tooltip.isEmpty() ? CommandPrompt(id) : tooltip);
        action->setProperty(kCommandIdProperty, id);
        action->setToolTip(action->text());
        action->setStatusTip(CommandPrompt(id));
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        // Kept by id so that Action can return a command's action, or null for a command not on
        // the toolbar.
        actions_.insert(id, action);
    }
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] { RunCommand(kCmdHelp); });
}

void CReportForm::RunCommand(int commandId)
{
    switch (commandId) {
    case kCmdPreviewPrint: OnPrint(); break;
    case kCmdPreviewPrintPreview: OnPrintPreview(); break;
    case kCmdPreviewSave: OnSave(); break;
    case kCmdPreviewOpenInBrowser: OnOpenInBrowser(); break;
    case kCmdPreviewPageSetup: OnPageSetup(); break;
    case kCmdPreviewPageNumbers: OnPageNumbers(); break;
    case kCmdHelp: ShowHelp(this, kHelpContext); break;
    case kCmdPreviewClose: reject(); break;
    // Ids without a handler here are ignored.
    default: break;
    }
}

void CReportForm::OnPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    // The stored settings go onto the printer before the dialog opens so that it shows them;
    // changes made in the print dialog apply to this print only and are not taken into settings_.
    ApplyPageSettings(settings_, printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintDocument(browser_->WholeDocument(), printer, settings_);
}

void CReportForm::OnPrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    ApplyPageSettings(settings_, printer);
    QPrintPreviewDialog dialog(&printer, this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { PrintDocument(browser_->WholeDocument(), *p, settings_); });
    dialog.exec();
    // The preview's own page setup is kept, as the page setup command keeps its.
    TakePageLayout(printer.pageLayout(), settings_);
    ComputeHeaderFooter(settings_);
}

void CReportForm::OnPageSetup()
{
    QPrinter printer(QPrinter::HighResolution);
    ApplyPageSettings(settings_, printer);
    QPageSetupDialog dialog(&printer, this);
    // A cancelled page setup changes nothing, and an accepted one reaches the profile only in
    // done.
    if (dialog.exec() != QDialog::Accepted)
        return;
    TakePageLayout(printer.pageLayout(), settings_);
    ComputeHeaderFooter(settings_);
}

void CReportForm::OnSave()
{
    const QString start = QDir(QDir::homePath()).filePath(QFileInfo(path_).fileName());
    const QString target = QFileDialog::getSaveFileName(
        this, QString(), start, FileDialogFilter({kFileWebPage, kFilePdf, kFileAll}));
    if (target.isEmpty())
        return;
    if (QFileInfo(target) == QFileInfo(path_)) {
        // Saved where it already is: it stays after the preview.
        openedElsewhere_ = true;
        return;
    }
    bool ok = false;
    if (IsPdfName(target)) {
        QString error;
        // The PDF is made from the file at path_ with the current page settings; the copy gets
        // kMaxSavedReportBytes as its limit.
        ok = WriteReportPdf(path_, target, settings_, &error);
    } else {
        ok = CopyReport(path_, target, kMaxSavedReportBytes);
    }
    // Either kind of failure gives the same message, with the target shown in the platform's
    // separators.
    if (!ok)
        notifier_.ShowMessage(kStrErrorSavingFile, {QDir::toNativeSeparators(target)},
                              MessageIcon::Error);
}

void CReportForm::OnPageNumbers()
{
    PageNumbersDialog dialog(settings_.pageNo, settings_.pagePos, settings_.pageAlign, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    settings_.pageNo = dialog.PageNo();
    settings_.pagePos = dialog.PagePos();
    settings_.pageAlign = dialog.PageAlign();
    ComputeHeaderFooter(settings_);
    // Unlike page setup, page numbers are written to the profile at once.
    StorePageSettings(profile_, settings_);
}

void CReportForm::OnOpenInBrowser()
{
    // The file is marked as kept only when a handler took it; the opener is the desktop's unless
    // SetOpener replaced it.
    if (opener_(QUrl::fromLocalFile(path_)))
        openedElsewhere_ = true;
}

void CReportForm::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close the preview; Close and the window's close button do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CReportForm::done(int result)
{
    // Filling stops first, so that no further step runs while the window is closing.
    browser_->StopFilling();
    ProfileUpdate update(profile_);
    WindowLayout placement;
    // normalGeometry is the unmaximized rectangle, stored next to the maximize flag; the current
    // geometry stands in when it is invalid.
    placement.geometry = normalGeometry().isValid() ? normalGeometry() : geometry();
    placement.maximize = isMaximized();
    SaveWindowLayout(profile_, placement, ReportPreviewLayoutKeys());
    StorePageSettings(profile_, settings_);
    QDialog::done(result);
}

}  // namespace korvel
