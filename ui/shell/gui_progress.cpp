/*
 * Marks long work with Begin, Step and End calls; nested Begin calls are counted in depth_. Only
 * the outermost Begin installs an application-wide event filter, which swallows user input to the
 * attached window while the work runs. Escape sets cancelled_; Step processes pending events so
 * the filter can see it, and returns false once it is set. Each Begin pushes a wait cursor and
 * each End pops one.
 */
#include "ui/shell/gui_progress.h"

#include "core/resources/string_ids.h"
#include "ui/shell/status_panes.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace korvel {

namespace {
// Below this total only the status text is shown; a total of 500 shows no bar, while 2000 shows
// one.
constexpr int kBarFrom = 1000;

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::StatusTip:
    case QEvent::ToolTip:
    case QEvent::Close: return true;
    default: return false;
    }
}
}  // namespace

GuiProgress::GuiProgress(QObject* parent)
    : QObject(parent)
{}

void GuiProgress::Attach(QWidget* window, StatusPanes* panes)
{
    window_ = window;
    panes_ = panes;
}

void GuiProgress::Begin(int textId, int total)
{
    // Only the outermost Begin clears the cancel flag and installs the filter, so nested work
    // shares one cancellation.
    if (depth_++ == 0) {
        cancelled_ = false;
        if (qApp)
            qApp->installEventFilter(this);
    }
    // Each Begin pushes a wait cursor, and the matching End restores it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!panes_)
        return;
    panes_->ShowStatusText(textId);
    if (total >= kBarFrom)
        panes_->BeginBar(total);
}

bool GuiProgress::Step(int position)
{
    if (panes_)
        panes_->StepBar(position);
    // Processing events here is what lets the filter see Escape; a false return tells the caller
    // to stop.
    QCoreApplication::processEvents();
    return !cancelled_;
}

void GuiProgress::End()
{
    // An End without a matching Begin does nothing.
    if (depth_ == 0)
        return;
    QApplication::restoreOverrideCursor();
    if (panes_) {
        panes_->EndBar();
        // Every End, including a nested one, closes the bar and puts the idle prompt back.
        panes_->ShowStatusText(kStrIdlePrompt);
    }
    if (--depth_ == 0 && qApp)
        qApp->removeEventFilter(this);
}

bool GuiProgress::eventFilter(QObject* watched, QEvent* event)
{
    if (!window_ || !IsUserInput(event->type()))
        return false;
    // Accelerators reach their actions directly.
    if (event->type() == QEvent::Shortcut && qobject_cast<QAction*>(watched))
        return true;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    // Other windows (a message box shown in the middle of the work) keep their input.
    if (widget->window() != window_)
        return false;
    // Escape marks the work as cancelled and, like every other input to the window, is swallowed.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        cancelled_ = true;
    if (event->type() == QEvent::Close) {
        // The close request is ignored, so the window stays open until the work finishes.
        event->ignore();
        return true;
    }
    return true;
}

}  // namespace korvel
