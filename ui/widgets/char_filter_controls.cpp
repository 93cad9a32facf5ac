#include "ui/widgets/char_filter_controls.h"

#include "ui/widgets/control_id.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace korvel {
namespace {

bool AllIn(const QString& text, const QString& allowed)
{
    for (const QChar c : text)
        if (!allowed.contains(c))
            return false;
    return true;
}

}  // namespace

// --- CharFilterEdit --------------------------------------------------------------------------

CharFilterEdit::CharFilterEdit(const QString& allowed, QWidget* parent)
    : QLineEdit(parent)
    , allowed_(allowed)
{}

bool CharFilterEdit::AllowsAll(const QString& text) const { return AllIn(text, allowed_); }

void CharFilterEdit::InsertIfAllowed(const QString& text)
{
    if (!isReadOnly() && AllowsAll(text))
        insert(text);
}

void CharFilterEdit::FilteredPaste()
{
    InsertIfAllowed(QApplication::clipboard()->text(QClipboard::Clipboard));
}

void CharFilterEdit::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Paste) {
        FilteredPaste();
        event->accept();
        return;
    }
    // Control keys (Backspace, Tab, Ctrl+C...) carry no text of code 32 or more and pass;
    // a chord with Ctrl is a command, not typing.
    const QString text = event->text();
    const bool printable = !text.isEmpty() && text.front().unicode() >= 32;
    if (printable && !(event->modifiers() & Qt::ControlModifier) && !AllowsAll(text)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CharFilterEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Text composed by an input method counts as typed; a refused one leaves the edit as it was.
    if (!AllowsAll(event->commitString())) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void CharFilterEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // Newer Qt names the entry; older Qt only gives it the line edit's own wording.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste") ||
            action->text().section(u'\t', 0, 0) == pasteText) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &CharFilterEdit::FilteredPaste);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CharFilterEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X11 selection; it obeys the same rule.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        if (!AllowsAll(QApplication::clipboard()->text(QClipboard::Selection))) {
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CharFilterEdit::dropEvent(QDropEvent* event)
{
    if (event->mimeData() && !AllowsAll(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

// --- CharFilterCombo -------------------------------------------------------------------------

CharFilterCombo::CharFilterCombo(const QString& allowed, QWidget* parent)
    : QComboBox(parent)
    , allowed_(allowed)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion would put list text into the edit that was never checked.
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &CharFilterCombo::EditChanged);
    connect(this, &QComboBox::activated, this, &CharFilterCombo::ItemChosen);
}

void CharFilterCombo::SetMaxLength(int length) { lineEdit()->setMaxLength(length); }

void CharFilterCombo::Accept(const QString& text)
{
    accepted_ = text;
    Q_EMIT TextAccepted(ControlIdOf(this), text);
}

void CharFilterCombo::EditChanged(const QString& text)
{
    if (AllIn(text, allowed_)) {
        Accept(text);
        return;
    }
    lineEdit()->setText(accepted_);
    lineEdit()->setCursorPosition(static_cast<int>(accepted_.size()));
}

void CharFilterCombo::ItemChosen(int index) { Accept(itemText(index)); }

void CharFilterCombo::focusInEvent(QFocusEvent* event)
{
    accepted_ = currentText();
    QComboBox::focusInEvent(event);
}

}  // namespace korvel
