/*
 * Implements Notifier with modal QMessageBox dialogs titled with the application name. Both
 * methods go through Run, which switches any wait cursor to an arrow, restores a minimised parent
 * window, and shows the box.
 */
#include "ui/shell/gui_notifier.h"

#include "core/lang/text.h"
#include "core/resources/string_ids.h"

#include <QApplication>
#include <QMessageBox>

namespace korvel {
namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    // Reached only for a value outside the enum's cases; such a value gets no icon.
    return QMessageBox::NoIcon;
}

// A message in the middle of long work shows the normal cursor while it waits.
class NormalCursor {
public:
    // Only pushes an arrow cursor when an override cursor is already active; the destructor pops
    // it again, leaving the stack as it was.
    NormalCursor()
        : active_(QApplication::overrideCursor() != nullptr)
    {
        if (active_)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~NormalCursor()
    {
        if (active_)
            QApplication::restoreOverrideCursor();
    }

private:
    bool active_;
};

int Run(QWidget* parent, QMessageBox::Icon icon, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    NormalCursor cursor;
    // A message over a minimised window would go unseen.
    if (parent && parent->window()->isMinimized()) {
        QWidget* window = parent->window();
        // Clears only the minimised flag and keeps other state bits such as maximised.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    QMessageBox box(icon, LoadText(kStrAppTitle), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    // exec returns the StandardButton that was clicked.
    return box.exec();
}

}  // namespace

void GuiNotifier::ShowMessage(int stringId, const QStringList& args, MessageIcon icon)
{
    Run(parent_, BoxIcon(icon), FormatText(stringId, args), QMessageBox::Ok, QMessageBox::Ok);
}

bool GuiNotifier::AskYesNo(int stringId, const QStringList& args)
{
    // Yes is the default button; any result other than Yes gives false.
    return Run(parent_, QMessageBox::Question, FormatText(stringId, args),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

}  // namespace korvel
