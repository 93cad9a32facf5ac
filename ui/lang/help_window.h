#pragma once
// The help window: the pages of the current language's help folder in a browser with back,
// forward, home and contents. One window serves every help request of the program; it stays
// open beside the windows it explains.
#include <QMainWindow>
#include <QPointer>
#include <QUrl>

class QAction;
class QTextBrowser;

namespace korvel {

class HelpWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows a page file; it becomes the page that Home returns to.
    void OpenPage(const QString& path);
    // The local file of the page shown; empty before the first page.
    QString CurrentPage() const;
    // Follows a link as a click on it would: pages of the help folder open here, web and
    // mail addresses go to the desktop, anything else is ignored.
    void FollowLink(const QUrl& link);

    // The language changed: the same page from the new language's help folder (its contents
    // where that folder lacks the page), and the window's texts in the new language.
    void LanguageChanged();

    // Lives under `host` from now on (a modal dialog blocks every window that is not its own).
    void MoveTo(QWidget* host);

    QTextBrowser* Browser() const { return browser_; }
    QAction* BackAction() const { return back_; }
    QAction* ForwardAction() const { return forward_; }
    QAction* HomeAction() const { return home_; }
    QAction* ContentsAction() const { return contents_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A new language: LanguageChanged.
    void changeEvent(QEvent* event) override;

private:
    void ShowContents();
    void GoHome();
    void UpdateTitle();

    QTextBrowser* browser_;
    QAction* back_;
    QAction* forward_;
    QAction* home_;
    QAction* contents_;
    QUrl homeUrl_;
    QPointer<QWidget> host_;  // watched while it is a modal dialog
};

// Shows the page of a help context in the help window, creating the window on first use: an
// id of 0x2000..0x2FFF opens its page in the current language (else English), anything else
// or an id without a page opens the contents. Returns the window.
HelpWindow* ShowHelp(QWidget* parent, int contextId);
// The table of contents.
HelpWindow* ShowHelpTopics(QWidget* parent);
// The help window when one exists.
HelpWindow* CurrentHelpWindow();

}  // namespace korvel
