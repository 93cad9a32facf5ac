#include "ui/shell/instance_link.h"

#include "core/platform/home_folder.h"
#include "core/reports/command_line.h"
#include "gui/gui_fixture.h"

#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <atomic>
#include <thread>

namespace korvel {
namespace {

TEST(CommandLine, OnePathStaysWholeAndTaskQuotesComeBack)
{
    EXPECT_EQ(QStringLiteral("/a b/2024_03.kvl"),
              CommandLineText({QStringLiteral("/a b/2024_03.kvl")}));
    EXPECT_EQ(QStringLiteral("from=\"previous\" to=\"today\" report=\"sum\" out=\"x y\""),
              CommandLineText({QStringLiteral("from=previous"), QStringLiteral("to=today"),
                               QStringLiteral("report=sum"), QStringLiteral("out=x y")}));
    EXPECT_EQ(QStringLiteral("@monthly.task"), CommandLineText({QStringLiteral("@monthly.task")}));
    EXPECT_EQ(QString(), CommandLineText({}));
}

// A running instance listening on a name of its own, and second instances sending to it from
// another thread while this one runs the window's event loop.
class GuiHandOver : public test::GuiTest {
protected:
    void SetUp() override
    {
        test::GuiTest::SetUp();
        name_ = QStringLiteral("korvel-test-") + QUuid::createUuid().toString(QUuid::Id128);
        Frame().SetTaskRunner([this](const QString& task) { tasks_.append(task); });
        server_ = std::make_unique<InstanceServer>(
            [this](int kind, const QString& text) { return frame_->HandOver(kind, text); });
        ASSERT_TRUE(server_->Listen(name_));
    }

    int Send(int kind, const QString& text)
    {
        std::atomic<int> answer{-2};
        std::thread sender([&] { answer = SendHandOver(name_, kind, text, 3000); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer != -2; }, 10000));
        sender.join();
        return answer;
    }

    QString name_;
    QStringList tasks_;
    std::unique_ptr<InstanceServer> server_;
};

TEST_F(GuiHandOver, ACallFileIsOpenedInTheRunningInstance)
{
    const QString path = CallFile("2024_03.kvl", test::MakeFileCalls(7));
    frame_->showMinimized();
    EXPECT_EQ(1, Send(kHandOverFromSecond, path));
    EXPECT_EQ(7, static_cast<int>(frame_->Work().Store().visibleCount));
    EXPECT_FALSE(frame_->isMinimized());
    EXPECT_TRUE(tasks_.isEmpty());
}

TEST_F(GuiHandOver, ATaskRunsAndTheWindowStaysUnlessItWasItsOwnStart)
{
    const QString task = QStringLiteral("from=\"previous\" to=\"previous\" report=\"r\" out=\"o\"");
    EXPECT_EQ(1, Send(kHandOverFromSecond, task));
    EXPECT_EQ(QStringList{task}, tasks_);
    EXPECT_TRUE(frame_->isVisible());

    EXPECT_EQ(0, Send(7, task));
    EXPECT_EQ(1, tasks_.size());

    // Only this process starts itself: the same kind from outside is refused and changes nothing.
    EXPECT_EQ(0, Send(kHandOverOwnStart, task));
    EXPECT_EQ(1, tasks_.size());
    EXPECT_TRUE(frame_->isVisible());

    // The own start: the task runs, "Closing" is logged and the window closes.
    EXPECT_EQ(1, frame_->HandOver(kHandOverOwnStart, task));
    EXPECT_EQ(2, tasks_.size());
    EXPECT_FALSE(frame_->isVisible());
    QFile log(HomeFolder() + QStringLiteral("/debug.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains(" - Closing\n"));
}

TEST_F(GuiHandOver, AnOpenDialogRefusesTheHandOver)
{
    QDialog dialog(frame_.get());
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 2000));
    EXPECT_EQ(0, Send(kHandOverFromSecond, CallFile("2024_03.kvl", test::MakeFileCalls(2))));
    EXPECT_EQ(0, frame_->Work().Store().openFiles);
    dialog.close();
}

TEST(InstanceLockTest, OnlyTheFirstHolderRuns)
{
    QTemporaryDir dir;
    const QString name =
        QStringLiteral("korvel-lock-") + QUuid::createUuid().toString(QUuid::Id128);
    InstanceLock first(dir.filePath(name + QStringLiteral(".lock")));
    InstanceLock second(dir.filePath(name + QStringLiteral(".lock")));
    EXPECT_TRUE(first.TryLock());
    EXPECT_FALSE(second.TryLock());
    EXPECT_EQ(-1, SendHandOver(name, kHandOverFromSecond, QStringLiteral("x.kvl"), 200));
}

// A second instance that gives up while the window is still busy with its message (a message box
// runs its own loop) must not bring the window down when the handler finally answers.
TEST(InstanceServerTest, ASenderThatLeavesDuringTheHandlerIsNotWrittenTo)
{
    const QString name =
        QStringLiteral("korvel-gone-") + QUuid::createUuid().toString(QUuid::Id128);
    std::atomic<bool> senderGone{false};
    int handled = 0;
    InstanceServer server([&](int, const QString&) {
        ++handled;
        QEventLoop box;
        QTimer poll;
        // The box stays open a little after the sender has gone, so its leaving is seen.
        QObject::connect(&poll, &QTimer::timeout, &box, [&] {
            if (senderGone) {
                poll.stop();
                QTimer::singleShot(200, &box, &QEventLoop::quit);
            }
        });
        poll.start(20);
        QTimer::singleShot(3000, &box, &QEventLoop::quit);
        box.exec();
        return 1;
    });
    ASSERT_TRUE(server.Listen(name));
    std::thread sender([&] {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(2000)) {
            socket.write(EncodeHandOver(kHandOverFromSecond, QStringLiteral("missing.kvl")));
            socket.waitForBytesWritten(2000);
            QThread::msleep(300);
            socket.abort();
        }
        senderGone = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return handled == 1; }, 5000));
    sender.join();
    QTest::qWait(300);
    EXPECT_EQ(1, handled);
}

// A running instance that takes the message and never answers does not keep the second one.
TEST(InstanceServerTest, TheSecondInstanceGivesUpWhenNoAnswerComes)
{
    const QString name =
        QStringLiteral("korvel-mute-") + QUuid::createUuid().toString(QUuid::Id128);
    auto mute = std::make_unique<QLocalServer>();
    ASSERT_TRUE(mute->listen(name));
    std::atomic<int> answer{-2};
    std::thread sender(
        [&] { answer = SendHandOver(name, kHandOverFromSecond, QStringLiteral("a.kvl")); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer != -2; }, kHandOverAnswerWaitMs + 5000));
    mute.reset();  // lets a sender that waits for ever go, so the test ends either way
    sender.join();
    EXPECT_EQ(-1, answer);
}

}  // namespace
}  // namespace korvel
