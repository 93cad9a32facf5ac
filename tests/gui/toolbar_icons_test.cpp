// The toolbar's icons come from one theme: the desktop's when it has them all, else the
// program's own.
#include "core/resources/command_ids.h"
#include "core/resources/menus.h"
#include "gui_fixture.h"
#include "ui/shell/bundled_icons.h"
#include "ui/shell/command_set.h"
#include "ui/shell/toolbar_icons.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

namespace korvel {
namespace {

// QIcon's theme name and search paths are process-wide, so SetUp saves them and TearDown restores
// them after the base teardown; the search path points only at themes_, so only themes written by
// the test can be found.
class GuiToolbarIcons : public test::GuiTest {
protected:
    void SetUp() override
    {
        test::GuiTest::SetUp();
        searchPaths_ = QIcon::themeSearchPaths();
        themeName_ = QIcon::themeName();
        QIcon::setThemeSearchPaths({themes_.path()});
    }
    void TearDown() override
    {
        test::GuiTest::TearDown();
        QIcon::setThemeSearchPaths(searchPaths_);
        QIcon::setThemeName(themeName_);
    }

    // A freedesktop icon theme with these icons, each a red square.
    void WriteTheme(const QString& name, const QStringList& icons)
    {
        // index.theme declares one fixed 16-pixel directory, and each icon is saved there as a PNG
        // named after the icon.
        const QString dir = themes_.filePath(name);
        ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/16x16/actions")));
        QFile index(dir + QStringLiteral("/index.theme"));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=" + name.toUtf8() +
                    "\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
        QPixmap square(16, 16);
        square.fill(Qt::red);
        for (const QString& icon : icons)
            ASSERT_TRUE(square.save(dir + QStringLiteral("/16x16/actions/") + icon +
                                    QStringLiteral(".png")));
    }

    // Ids of 0 are skipped, matching the separators that ShownIconNames skips, so the two lists
    // line up index by index.
    static QStringList ToolbarIconNames()
    {
        QStringList names;
        for (const int id : MainToolbar())
            if (id != 0)
                names << QString::fromLatin1(ToolbarIconName(id));
        return names;
    }

    // The theme name of every toolbar button's icon (empty for the program's own).
    std::vector<QString> ShownIconNames()
    {
        std::vector<QString> names;
        for (QAction* a : Frame().Commands()->ToolBar()->actions()) {
            if (a->isSeparator())
                continue;
            // Every button must draw something whichever theme is active; icon().name() is empty
            // for an icon that did not come from the theme.
            EXPECT_FALSE(a->icon().pixmap(20, 20).isNull()) << a->toolTip().toStdString();
            names.push_back(a->icon().name());
        }
        return names;
    }

    QTemporaryDir themes_;
    QStringList searchPaths_;
    QString themeName_;
};

TEST_F(GuiToolbarIcons, ADesktopThemeWithEveryIconGivesThemAll)
{
    // The toolbar has 14 named icons; with a theme holding all of them, each button shows the
    // theme icon of the same name, in order.
    ASSERT_EQ(14, ToolbarIconNames().size());
    WriteTheme(QStringLiteral("complete"), ToolbarIconNames());
    QIcon::setThemeName(QStringLiteral("complete"));
    const std::vector<QString> shown = ShownIconNames();
    ASSERT_EQ(14u, shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(ToolbarIconNames()[static_cast<qsizetype>(i)], shown[i]);
}

TEST_F(GuiToolbarIcons, ADesktopThemeThatLacksOneGivesNoneOfThem)
{
    QStringList most = ToolbarIconNames();
    // Removing a single name, view-filter, is enough to make every button fall back to the
    // program's own icons.
    most.removeAll(QStringLiteral("view-filter"));
    WriteTheme(QStringLiteral("partial"), most);
    QIcon::setThemeName(QStringLiteral("partial"));
    const std::vector<QString> shown = ShownIconNames();
    ASSERT_EQ(14u, shown.size());
    for (const QString& name : shown)
        EXPECT_TRUE(name.isEmpty()) << name.toStdString();
}

TEST_F(GuiToolbarIcons, SettingsTakesTheStandardNameWhereTheThemeLacksConfigure)
{
    QStringList names = ToolbarIconNames();
    // The theme offers preferences-system instead of configure; the set still counts as complete
    // and the settings button shows preferences-system.
    names.replace(names.indexOf(QStringLiteral("configure")), QStringLiteral("preferences-system"));
    WriteTheme(QStringLiteral("standard"), names);
    QIcon::setThemeName(QStringLiteral("standard"));
    const std::vector<QString> shown = ShownIconNames();
    ASSERT_EQ(14u, shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(names[static_cast<qsizetype>(i)], shown[i]);
}

TEST_F(GuiToolbarIcons, AnIconTheThemeNamesButNobodyCanReadCountsAsMissing)
{
    WriteTheme(QStringLiteral("damaged"), ToolbarIconNames());
    // The file is still present but is not an image, so the theme is judged incomplete and every
    // button uses a bundled icon.
    QFile broken(themes_.filePath(QStringLiteral("damaged/16x16/actions/view-filter.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not an image");
    broken.close();
    QIcon::setThemeName(QStringLiteral("damaged"));
    EXPECT_FALSE(DesktopThemeHasToolbarIcons());
    for (const QString& name : ShownIconNames())
        EXPECT_TRUE(name.isEmpty()) << name.toStdString();
}

TEST_F(GuiToolbarIcons, TheAutoRefreshButtonShowsWhenItIsOn)
{
    // No theme called "none" exists under the search path, so the bundled icons are used.
    QIcon::setThemeName(QStringLiteral("none"));
    CMainFrame& f = Frame();
    ASSERT_TRUE(f.OpenFiles({CallFile("2024_03.kvl", test::MakeFileCalls(3))}));
    // Auto refresh is stopped first, so the test starts from the off state whatever opening the
    // file did.
    f.Work().StopAutoRefresh();
    QAction* action = f.Commands()->Action(kCmdAutoRefresh);
    auto* button = qobject_cast<QToolButton*>(f.Commands()->ToolBar()->widgetForAction(action));
    ASSERT_NE(nullptr, button);
    EXPECT_FALSE(button->isChecked());
    f.RunCommand(kCmdAutoRefresh);
    EXPECT_TRUE(button->isChecked());
    // The icon itself differs when on, whatever the style makes of a checked button.
    const QIcon icon = button->icon();
    // The Off and On pixmaps are compared directly, so the test does not depend on how the style
    // draws a checked button.
    EXPECT_NE(icon.pixmap(QSize(20, 20), QIcon::Normal, QIcon::Off).toImage(),
              icon.pixmap(QSize(20, 20), QIcon::Normal, QIcon::On).toImage());
    f.RunCommand(kCmdAutoRefresh);
    EXPECT_FALSE(button->isChecked());
}

TEST(BundledIcons, EveryToolbarIconIsDrawnAndDisabledOnesFade)
{
    for (const int id : MainToolbar()) {
        if (id == 0)
            continue;
        // Runs without the fixture: each toolbar icon must exist, differ when disabled and not be
        // fully transparent, and an unknown name gives a null icon.
        const QIcon icon = BundledIcon(ToolbarIconName(id));
        ASSERT_FALSE(icon.isNull()) << id;
        const QImage normal = icon.pixmap(24, 24).toImage();
        const QImage disabled = icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage();
        EXPECT_NE(normal, disabled) << id;
        QImage blank(normal.size(), normal.format());
        blank.fill(Qt::transparent);
        EXPECT_NE(blank, normal) << id;
    }
    EXPECT_TRUE(BundledIcon("no-such-icon").isNull());
}

}  // namespace
}  // namespace korvel
