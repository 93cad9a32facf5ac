/*
 * Tests for the help window. Most of them run against a temporary home folder, and Start() picks
 * the language and loads the translations before ShowHelp or ShowHelpTopics is called. They check
 * that a single window serves every request, which page a help context opens, the fallback to
 * English pages, navigation by links and toolbar, the switch of language, and the window's parent
 * while a modal dialog is open. The parameterised suite then scans the program's sources for the
 * help contexts it asks for and checks every shipped help folder for pages, titles, links and
 * contents coverage.
 */
#include "ui/lang/help_window.h"

#include "core/lang/base_catalog.h"
#include "core/lang/catalog_keys.h"
#include "core/lang/translations.h"
#include "core/platform/profile.h"
#include "core/resources/command_ids.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace korvel {
namespace {

// A home folder with the base catalogue, a German translation of the help window's title and
// English help pages; German help only where a test adds it.
class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, BuildBaseCatalog().Save(Path("korvel.lna")));
        LanguageCatalog german;
        // The German catalogue translates only the Help Topics command, and that text becomes the
        // window-title prefix ("Hilfethemen - ...") once German is selected.
        german.Append(StringKey(kCmdHelpTopics), QStringLiteral("Hilfethemen\nHilfethemen"));
        ASSERT_EQ(0, german.Save(Path("Deutsch.lng")));
        // The contents page links to every kind of target FollowLink meets: a page, a page in a
        // subfolder, mail, web, a local non-HTML file and a fragment.
        WritePage("English", "index.html", "Contents",
                  "<a href=\"8240.html\">View</a> <a href=\"sub/other.html\">Other</a>"
                  " <a href=\"mailto:help@example.com\">Mail</a>"
                  " <a href=\"https://example.com/korvel\">Web</a>"
                  " <a href=\"notes.txt\">Notes</a> <a href=\"#top\">Top</a>");
        WritePage("English", "8240.html", "View", "<a href=\"index.html\">Contents</a>");
        WritePage("English", "sub/other.html", "Other", "<a href=\"../8240.html\">View</a>");
        // notes.txt is written through the same HTML template, so it exists as a file but is not
        // an .html page.
        WritePage("English", "notes.txt", "", "");
    }

    void TearDown() override
    {
        // The help window outlives the code that showed it, so it is deleted here together with
        // the translations; otherwise the window and the language would carry over into the next
        // test.
        delete CurrentHelpWindow();
        ResetTranslations();
    }

    QString Path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    QString Page(const char* language, const char* name) const
    {
        // Pages live at Help/<language>/<name> under the home folder, and CurrentPage() is
        // compared against this full path.
        return Path(QStringLiteral("Help/%1/%2").arg(QLatin1String(language), QLatin1String(name)));
    }

    void WritePage(const char* language, const char* name, const char* title, const char* body)
    {
        const QString path = Page(language, name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A page's title is what appears after " - " in the window title, e.g. "View" gives "Help
        // Topics - View".
        file.write(QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>")
                       .arg(QLatin1String(title), QLatin1String(body))
                       .toUtf8());
    }

    // Stores the language name in the profile before InitTranslations reads it; the empty default
    // gives English pages and the English title, as the first test shows.
    void Start(const char* language = "")
    {
        profile_.WriteString(QStringLiteral("Language"), QStringLiteral("Korvel"),
                             QLatin1String(language));
        ASSERT_EQ(0, InitTranslations(dir_.path(), profile_));
    }

    QTemporaryDir dir_;
    Profile profile_{QDir(dir_.path()).filePath(QStringLiteral("korvel.ini"))};
};

TEST_F(HelpWindowTest, AContextOpensItsPageAndEverythingElseTheContents)
{
    Start();
    const struct {
        int context;
        const char* page;
    } cases[] = {
        {8240, "8240.html"},    {0, "index.html"},
        {8241, "index.html"},    // a context without a page
        {0x3000, "index.html"},  // outside the help contexts
        {-1, "index.html"},     {8240, "8240.html"},
    };
    // Remembers the window from the first request, so every later one can be compared with it.
    HelpWindow* first = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        HelpWindow* window = ShowHelp(nullptr, c.context);
        ASSERT_NE(nullptr, window);
        if (!first)
            first = window;
        EXPECT_EQ(first, window) << "one window serves every request";
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Page("English", c.page), window->CurrentPage());
    }
    // The title follows the page shown last, which is 8240.html, titled "View".
    EXPECT_EQ(QStringLiteral("Help Topics - View"), first->windowTitle());
    EXPECT_EQ(Page("English", "index.html"), ShowHelpTopics(nullptr)->CurrentPage());
    EXPECT_EQ(QStringLiteral("Help Topics - Contents"), first->windowTitle());
    // Help asked for from the help window itself.
    EXPECT_EQ(first, ShowHelp(first->Browser(), 8240));
    // Asking from the help window's own browser does not make the window a child of itself.
    EXPECT_EQ(nullptr, first->parentWidget());
    EXPECT_EQ(Page("English", "8240.html"), first->CurrentPage());
}

TEST_F(HelpWindowTest, ALanguageWithoutHelpUsesTheEnglishPages)
{
    Start("Deutsch");
    ASSERT_EQ(QStringLiteral("Deutsch"), CurrentLanguageName());
    HelpWindow* window = ShowHelp(nullptr, 8240);
    EXPECT_EQ(Page("English", "8240.html"), window->CurrentPage());
    // There is no Deutsch help folder yet, so the page is English while the title prefix is
    // already German.
    EXPECT_EQ(QStringLiteral("Hilfethemen - View"), window->windowTitle());

    WritePage("Deutsch", "index.html", "Inhalt", "");
    WritePage("Deutsch", "8240.html", "Ansicht", "");
    EXPECT_EQ(Page("Deutsch", "8240.html"), ShowHelp(nullptr, 8240)->CurrentPage());
    // The language's own folder answers even where it lacks a page.
    EXPECT_EQ(Page("Deutsch", "index.html"), ShowHelp(nullptr, 8241)->CurrentPage());

    // Back to language 0 (English); the next ShowHelp re-titles the same window in English.
    ASSERT_TRUE(SelectLanguage(0));
    EXPECT_EQ(Page("English", "8240.html"), ShowHelp(nullptr, 8240)->CurrentPage());
    EXPECT_EQ(QStringLiteral("Help Topics - View"), window->windowTitle());
}

TEST_F(HelpWindowTest, TheShippedGermanHelpAnswersUnderDeutsch)
{
    // The shipped German pages are copied into the temporary home, so the real files are read
    // through the window.
    const QDir shipped(QStringLiteral(KORVEL_SOURCE_DIR "/data/Help/Deutsch"));
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("Help/Deutsch"))));
    for (const QString& name : shipped.entryList(QDir::Files))
        ASSERT_TRUE(
            QFile::copy(shipped.filePath(name), Page("Deutsch", name.toLatin1().constData())));
    Start("Deutsch");

    // F1 over the main window opens the contents.
    HelpWindow* window = ShowHelpTopics(nullptr);
    EXPECT_EQ(Page("Deutsch", "index.html"), window->CurrentPage());
    // The second half of the title comes from the shipped page's own title.
    EXPECT_EQ(QStringLiteral("Hilfethemen - Korvel-Hilfe"), window->windowTitle());
    ShowHelp(nullptr, 8240);
    EXPECT_EQ(Page("Deutsch", "8240.html"), window->CurrentPage());
    EXPECT_EQ(QStringLiteral("Hilfethemen - Voreinstellungen: Ansicht"), window->windowTitle());
}

TEST_F(HelpWindowTest, ASwitchOfLanguageShowsTheSamePageInTheNewLanguage)
{
    WritePage("Deutsch", "index.html", "Inhalt", "");
    WritePage("Deutsch", "8240.html", "Ansicht", "");
    Start();
    HelpWindow* window = ShowHelp(nullptr, 8240);
    // Following one link gives the window a history, which the switch of language must clear.
    window->FollowLink(QUrl(QStringLiteral("index.html")));
    ASSERT_TRUE(window->BackAction()->isEnabled());

    SelectLanguageByName(QStringLiteral("Deutsch"));
    // The window shows the page of the same name in the new language and drops its history,
    // because that history holds English pages.
    window->LanguageChanged();
    EXPECT_EQ(Page("Deutsch", "index.html"), window->CurrentPage());
    EXPECT_EQ(QStringLiteral("Hilfethemen - Inhalt"), window->windowTitle());
    EXPECT_FALSE(window->BackAction()->isEnabled()) << "the page behind is an English one";
    // Home leads to the page the help was asked for (8240.html), now in German.
    window->HomeAction()->trigger();
    EXPECT_EQ(Page("Deutsch", "8240.html"), window->CurrentPage());

    // A page the new language lacks: its contents.
    ASSERT_TRUE(SelectLanguage(0));
    window->LanguageChanged();
    EXPECT_EQ(Page("English", "8240.html"), window->CurrentPage());
    window->FollowLink(QUrl(QStringLiteral("index.html")));
    window->FollowLink(QUrl(QStringLiteral("sub/other.html")));
    ASSERT_EQ(Page("English", "sub/other.html"), window->CurrentPage());
    SelectLanguageByName(QStringLiteral("Deutsch"));
    // Deutsch has no sub/other.html, so the German contents page is shown instead.
    window->LanguageChanged();
    EXPECT_EQ(Page("Deutsch", "index.html"), window->CurrentPage());
}

TEST_F(HelpWindowTest, NoHelpInstalledShowsWhichFileIsMissing)
{
    // With no Help folder at all, the window still opens and names the contents file it looked
    // for.
    ASSERT_TRUE(QDir(Path(QStringLiteral("Help"))).removeRecursively());
    Start();
    HelpWindow* window = ShowHelp(nullptr, 8240);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Browser()->toPlainText().contains(Page("English", "index.html")));
}

TEST_F(HelpWindowTest, LinksAndTheToolbarNavigate)
{
    Start();
    HelpWindow* window = ShowHelp(nullptr, 8240);
    EXPECT_FALSE(window->BackAction()->isEnabled());

    window->FollowLink(QUrl(QStringLiteral("index.html")));
    EXPECT_EQ(Page("English", "index.html"), window->CurrentPage());
    window->FollowLink(QUrl(QStringLiteral("sub/other.html")));
    EXPECT_EQ(Page("English", "sub/other.html"), window->CurrentPage());
    // Relative to sub/other.html, ../8240.html resolves to the top-level 8240.html.
    window->FollowLink(QUrl(QStringLiteral("../8240.html")));  // relative to the page shown
    EXPECT_EQ(Page("English", "8240.html"), window->CurrentPage());

    // Missing pages and local files that are not pages leave the page as it is.
    window->FollowLink(QUrl(QStringLiteral("8299.html")));
    window->FollowLink(QUrl(QStringLiteral("notes.txt")));
    EXPECT_EQ(Page("English", "8240.html"), window->CurrentPage());

    ASSERT_TRUE(window->BackAction()->isEnabled());
    window->BackAction()->trigger();
    EXPECT_EQ(Page("English", "sub/other.html"), window->CurrentPage());
    ASSERT_TRUE(window->ForwardAction()->isEnabled());
    window->ForwardAction()->trigger();
    EXPECT_EQ(Page("English", "8240.html"), window->CurrentPage());

    window->ContentsAction()->trigger();
    EXPECT_EQ(Page("English", "index.html"), window->CurrentPage());
    // Contents and Home differ: Contents is index.html, Home is the page asked for.
    window->HomeAction()->trigger();  // the page the help was asked for
    EXPECT_EQ(Page("English", "8240.html"), window->CurrentPage());
}

TEST_F(HelpWindowTest, WebAndMailLinksGoToTheDesktop)
{
    Start();
    HelpWindow* window = ShowHelpTopics(nullptr);
    const struct {
        const char* link;
        bool opened;
    } cases[] = {
        {"mailto:help@example.com", true},
        {"https://example.com/korvel", true},
        {"ftp://example.com/file", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // Stands in for the desktop: takes the address it is asked to open as its source.
        QTextBrowser desktop;
        const QUrl url(QLatin1String(c.link));
        QDesktopServices::setUrlHandler(url.scheme(), &desktop, "setSource");
        window->FollowLink(url);
        QDesktopServices::unsetUrlHandler(url.scheme());
        EXPECT_EQ(c.opened ? url : QUrl(), desktop.source());
        // External links never replace the help page.
        EXPECT_EQ(Page("English", "index.html"), window->CurrentPage());
    }
}

TEST_F(HelpWindowTest, HelpFromAModalDialogIsUsableAndOutlivesTheDialog)
{
    Start();
    QWidget main;
    main.show();
    auto dialog = std::make_unique<QDialog>(&main);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();

    HelpWindow* window = ShowHelp(&main, 8240);
    EXPECT_EQ(dialog.get(), window->parentWidget()) << "a window outside the dialog is blocked";
    EXPECT_TRUE(window->isWindow());

    dialog->hide();
    // Once the dialog is hidden, the window moves back to the main widget, so destroying the
    // dialog no longer takes the window with it.
    EXPECT_EQ(&main, window->parentWidget());
    EXPECT_TRUE(window->isVisible());
    dialog.reset();
    ASSERT_EQ(window, CurrentHelpWindow());
    EXPECT_EQ(Page("English", "8240.html"), window->CurrentPage());

    // Closed, it stays closed when the next dialog goes away.
    auto next = std::make_unique<QDialog>(&main);
    next->setWindowModality(Qt::ApplicationModal);
    next->show();
    ShowHelp(next.get(), 0);
    // A new modal dialog takes the window over again, even while a request for the contents is
    // made through it.
    EXPECT_EQ(next.get(), window->parentWidget());
    window->close();
    next->hide();
    EXPECT_EQ(&main, window->parentWidget());
    // A closed window is not shown again when it is handed back to the main widget.
    EXPECT_FALSE(window->isVisible());
}

// The help contexts the program asks for: every "kHelpContext = n" and every literal id handed
// to a Help button or to ShowHelp in its sources, so a new context without a page fails here.
QSet<int> HelpContextsInSources()
{
    // Captures the digits after "kHelpContext =", "MakeHelpButton(" or the first argument of
    // "ShowHelp(", e.g. "ShowHelp(this, 8240)" gives 8240; a first argument containing a comma or
    // parentheses is not matched.
    static const QRegularExpression request(
        QStringLiteral(R"((?:kHelpContext\s*=|MakeHelpButton\(|ShowHelp\([^,()]*,)\s*(\d+))"));
    QSet<int> contexts;
    for (const char* folder : {"app", "core", "ui"}) {
        QDirIterator it(QStringLiteral(KORVEL_SOURCE_DIR "/") + QLatin1String(folder),
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // Files that cannot be opened are skipped, so they add no contexts.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = request.globalMatch(text); match.hasNext();)
                contexts.insert(match.next().captured(1).toInt());
        }
    }
    return contexts;
}

// The contexts of the dialogs whose pages are written ahead of the dialogs themselves.
constexpr int kDocumentedContexts[] = {8193, 8194, 8197, 8198, 8208, 8209, 8210, 8224, 8225,
                                       8226, 8227, 8240, 8241, 8242, 8243, 8257, 8258, 8259,
                                       8260, 8261, 8262, 8263, 8264, 8265, 8266, 8267, 8268};

QStringList ShippedHelpLanguages()
{
    // Each subfolder name is a language name, in name order, with English among them.
    return QDir(QStringLiteral(KORVEL_SOURCE_DIR "/data/Help"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(ShippedHelp, EveryShippedTranslationHasItsHelpFolder)
{
    // The help folder is chosen by the language's name, which is the translation's file name.
    const QStringList languages = ShippedHelpLanguages();
    ASSERT_TRUE(languages.contains(QStringLiteral("English")));
    const QStringList sources = QDir(QStringLiteral(KORVEL_SOURCE_DIR "/data/lang"))
                                    .entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_FALSE(sources.isEmpty());
    for (const QString& source : sources) {
        // Every .txt file except CMakeLists.txt names a translation; its base name, e.g. "Deutsch"
        // from "Deutsch.txt", must also name a help folder.
        if (source != u"CMakeLists.txt") {
            EXPECT_TRUE(languages.contains(QFileInfo(source).completeBaseName()))
                << source.toStdString();
        }
    }
}

// Every shipped language: a page for every help context of the program and for every page of
// the English help, every page titled, every link inside the help leading to a page, and the
// contents reaching every page.
class ShippedHelpLanguage : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedHelpLanguage, EveryContextHasAPageAndEveryLinkLeadsToOne)
{
    const QDir help(QStringLiteral(KORVEL_SOURCE_DIR "/data/Help/") +
                    QString::fromStdString(GetParam()));
    const QDir english(QStringLiteral(KORVEL_SOURCE_DIR "/data/Help/English"));
    // GetParam() is one folder name from ShippedHelpLanguages, so the folder exists unless it was
    // removed after collection.
    ASSERT_TRUE(help.exists()) << help.path().toStdString();

    const QSet<int> asked = HelpContextsInSources();
    // An empty set would mean the scan matched nothing and the page check would prove nothing.
    ASSERT_FALSE(asked.isEmpty()) << "no help context found in the sources";
    QSet<int> contexts = asked;
    // Pages written ahead of their dialogs are required as well as the contexts found in the
    // sources.
    for (int context : kDocumentedContexts)
        contexts.insert(context);
    for (int context : contexts)
        EXPECT_TRUE(help.exists(QStringLiteral("%1.html").arg(context))) << context;

    const QStringList pages = help.entryList({QStringLiteral("*.html")}, QDir::Files);
    // A language needs every page the English help has, by file name.
    for (const QString& name : english.entryList({QStringLiteral("*.html")}, QDir::Files))
        EXPECT_TRUE(pages.contains(name)) << "missing beside English: " << name.toStdString();

    // Only double-quoted href values are collected.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    QSet<QString> linkedFromIndex;
    ASSERT_TRUE(pages.contains(QStringLiteral("index.html")));
    for (const QString& name : pages) {
        SCOPED_TRACE(name.toStdString());
        QFile file(help.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QTextDocument document;
        document.setHtml(html);
        // The title is read from the page's title element, parsed as QTextDocument sees it.
        EXPECT_FALSE(document.metaInformation(QTextDocument::DocumentTitle).isEmpty());
        EXPECT_FALSE(html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
        for (auto it = href.globalMatch(html); it.hasNext();) {
            // The fragment is cut off, e.g. "8240.html#x" gives "8240.html", and a bare "#top"
            // leaves nothing and is skipped; targets are checked relative to the language folder.
            const QString target = it.next().captured(1).section(u'#', 0, 0);
            if (target.isEmpty())
                continue;
            EXPECT_TRUE(help.exists(target)) << target.toStdString();
            // Only links on index.html count toward the contents.
            if (name == u"index.html")
                linkedFromIndex.insert(target);
        }
    }
    for (const QString& name : pages) {
        // Every page except the contents itself must be linked from index.html directly.
        if (name != u"index.html") {
            EXPECT_TRUE(linkedFromIndex.contains(name))
                << "not in the contents: " << name.toStdString();
        }
    }
}

std::vector<std::string> ShippedHelpLanguageNames()
{
    std::vector<std::string> names;
    for (const QString& language : ShippedHelpLanguages())
        names.push_back(language.toStdString());
    return names;
}

// Each folder name becomes the test name's suffix, e.g. .../English.
INSTANTIATE_TEST_SUITE_P(ShippedHelp, ShippedHelpLanguage,
                         ::testing::ValuesIn(ShippedHelpLanguageNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
}  // namespace korvel
