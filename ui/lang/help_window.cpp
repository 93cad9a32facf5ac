#include "ui/lang/help_window.h"

#include "core/lang/command_text.h"
#include "core/lang/translations.h"
#include "core/resources/command_ids.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>

namespace korvel {
namespace {

constexpr int kContents = 0;

QPointer<HelpWindow>& Instance()
{
    static QPointer<HelpWindow> window;
    return window;
}

// A modal dialog blocks every window that is not its own, so help asked for while one is
// open must live under it to be usable.
QWidget* HostFor(QWidget* parent)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return parent ? parent->window() : nullptr;
}

QIcon ToolIcon(const char* themeName, QStyle::StandardPixmap fallback, const QWidget* widget)
{
    return QIcon::fromTheme(QString::fromLatin1(themeName),
                            widget->style()->standardIcon(fallback));
}

bool IsPageFile(const QFileInfo& file)
{
    const QString suffix = file.suffix().toLower();
    return (suffix == u"html" || suffix == u"htm") && file.isFile();
}

// The same page in the current language's help folder: `path` relative to its own language
// folder, found again below the current one; the current folder's contents where it lacks the
// page; empty when `path` is no help page.
QString PageInCurrentLanguage(const QString& path)
{
    const QString folder = HelpFolder();
    const QDir root = QFileInfo(folder).dir();
    const QString relative = root.relativeFilePath(path);
    const qsizetype slash = relative.indexOf(u'/');
    if (path.isEmpty() || relative.startsWith(QStringLiteral("../")) || slash <= 0)
        return {};
    const QString page = folder + relative.mid(slash);
    return IsPageFile(QFileInfo(page)) ? page : HelpPagePath(kContents);
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QMainWindow(parent)
{
    browser_ = new QTextBrowser(this);
    // Links are ours to follow: the browser would try to load web and mail addresses itself.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    setCentralWidget(browser_);

    auto* bar = new QToolBar(this);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, bar);

    back_ = bar->addAction(ToolIcon("go-previous", QStyle::SP_ArrowBack, this), QString());
    back_->setShortcut(QKeySequence::Back);
    back_->setEnabled(false);
    forward_ = bar->addAction(ToolIcon("go-next", QStyle::SP_ArrowForward, this), QString());
    forward_->setShortcut(QKeySequence::Forward);
    forward_->setEnabled(false);
    home_ = bar->addAction(ToolIcon("go-home", QStyle::SP_DirHomeIcon, this), QString());
    home_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    contents_ = bar->addAction(ToolIcon("help-contents", QStyle::SP_FileDialogContentsView, this),
                               QString());

    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(close);

    connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(home_, &QAction::triggered, this, &HelpWindow::GoHome);
    connect(contents_, &QAction::triggered, this, &HelpWindow::ShowContents);
    connect(close, &QAction::triggered, this, &QWidget::close);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::UpdateTitle);

    resize(780, 580);
    UpdateTitle();
}

void HelpWindow::OpenPage(const QString& path)
{
    const QFileInfo file(path);
    homeUrl_ = QUrl::fromLocalFile(file.absoluteFilePath());
    if (file.isFile())
        browser_->setSource(homeUrl_);
    else  // no help installed for this: at least say which file is missing
        browser_->setHtml(QStringLiteral("<p>%1</p>").arg(file.absoluteFilePath().toHtmlEscaped()));
    UpdateTitle();
}

QString HelpWindow::CurrentPage() const
{
    const QUrl source = browser_->source();
    return source.isLocalFile() ? source.toLocalFile() : QString();
}

void HelpWindow::FollowLink(const QUrl& link)
{
    const QUrl url = browser_->source().resolved(link);
    if (url.isLocalFile()) {
        // Only pages: the help folder may come with a translation, so it is not trusted to
        // start programs through the desktop.
        if (IsPageFile(QFileInfo(url.toLocalFile())))
            browser_->setSource(url);
        return;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https" || scheme == u"mailto")
        QDesktopServices::openUrl(url);
}

void HelpWindow::LanguageChanged()
{
    const QString home = PageInCurrentLanguage(homeUrl_.toLocalFile());
    const QString page = PageInCurrentLanguage(CurrentPage());
    if (!home.isEmpty())
        homeUrl_ = QUrl::fromLocalFile(home);
    if (!page.isEmpty()) {
        browser_->setSource(QUrl::fromLocalFile(page));
        // The pages behind and ahead are of the language left behind.
        browser_->clearHistory();
    }
    UpdateTitle();
}

void HelpWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        LanguageChanged();
    QMainWindow::changeEvent(event);
}

void HelpWindow::MoveTo(QWidget* host)
{
    if (host_)
        host_->removeEventFilter(this);
    host_ = nullptr;
    if (parentWidget() != host) {
        const bool visible = isVisible();
        const QRect frame = geometry();
        setParent(host, windowFlags());  // makes it hidden
        if (visible) {
            setGeometry(frame);
            show();
        }
    }
    if (host && host->isModal()) {
        host_ = host;
        host->installEventFilter(this);
    }
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The dialog that held the window closes: the window stays open under the dialog's owner
    // instead of going away with it.
    if (watched == host_ && event->type() == QEvent::Hide && !event->spontaneous()) {
        QWidget* owner = host_->parentWidget();
        MoveTo(owner ? owner->window() : nullptr);
    }
    return QMainWindow::eventFilter(watched, event);
}

void HelpWindow::ShowContents()
{
    const QFileInfo contents(HelpPagePath(kContents));
    if (IsPageFile(contents))
        browser_->setSource(QUrl::fromLocalFile(contents.absoluteFilePath()));
}

void HelpWindow::GoHome()
{
    if (homeUrl_.isValid() && IsPageFile(QFileInfo(homeUrl_.toLocalFile())))
        browser_->setSource(homeUrl_);
}

void HelpWindow::UpdateTitle()
{
    QString title = CommandTooltip(kCmdHelpTopics);
    if (title.isEmpty())
        title = CommandPrompt(kCmdHelpTopics);
    contents_->setToolTip(title);
    const QString page = browser_->documentTitle();
    if (!page.isEmpty())
        title += QStringLiteral(" - ") + page;
    setWindowTitle(title);
}

HelpWindow* ShowHelp(QWidget* parent, int contextId)
{
    QPointer<HelpWindow>& window = Instance();
    if (!window)
        window = new HelpWindow;
    QWidget* host = HostFor(parent);
    if (host != window.data())  // help asked for from the help window itself
        window->MoveTo(host);
    window->OpenPage(HelpPagePath(contextId));
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
    return window;
}

HelpWindow* ShowHelpTopics(QWidget* parent) { return ShowHelp(parent, kContents); }

HelpWindow* CurrentHelpWindow() { return Instance(); }

}  // namespace korvel
