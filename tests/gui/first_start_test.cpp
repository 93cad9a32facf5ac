// The window on a new office's starter database, and on a home folder that lost its database.
#include "core/resources/string_ids.h"
#include "core/settings/starter_settings.h"
#include "gui_fixture.h"
#include "ui/shell/status_panes.h"

#include <QFile>

namespace korvel {
namespace {

class GuiFirstStart : public test::GuiTest {
protected:
    void SetUp() override
    {
        test::GuiTest::SetUp();
        // Removes the database that the base SetUp saved, so SeedStarterSettings alone decides
        // whether this is a new home (true) or an existing home that lost its database (false).
        ASSERT_TRUE(QFile::remove(Path("korvel.dat")));
    }
};

TEST_F(GuiFirstStart, ANewHomeStartsWithAnEmptyListAndNoMessage)
{
    ASSERT_TRUE(SeedStarterSettings(dir_.path(), true));
    CMainFrame& f = Frame();
    EXPECT_EQ(0, test::ListModelOf(f)->rowCount());
    EXPECT_EQ(QStringLiteral("0 calls"), f.Panes()->PaneText(kStrPaneCallCount));
    EXPECT_TRUE(notifier_.messages.empty());
}

TEST_F(GuiFirstStart, AnExistingHomeWithoutItsDatabaseSaysSoAndEnds)
{
    ASSERT_TRUE(SeedStarterSettings(dir_.path(), false));
    // Built directly rather than through Frame(), because Frame() expects Start() to succeed.
    CMainFrame frame(profile_, dir_.path(), &notifier_);
    EXPECT_FALSE(frame.Start());
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrDatabaseMissing, notifier_.messages[0].id);
    // A failed start leaves no database file behind.
    EXPECT_FALSE(QFile::exists(Path("korvel.dat")));
}

}  // namespace
}  // namespace korvel
