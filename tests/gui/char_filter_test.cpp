/*
 * Tests the line edit and combo box that accept only characters from a given set. Typed keys are
 * filtered one character at a time, while a paste from either a shortcut or the context menu is
 * all or nothing. The combo also keeps the last accepted text, falls back to it after a rejected
 * paste, and signals each newly accepted text with its control id. The tests drive the widgets
 * with QTest key events and the shared application clipboard.
 */
#include "ui/widgets/char_filter_controls.h"
#include "ui/widgets/control_id.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(CharFilterEditTest, TypedLettersAreIgnoredAndControlKeysWork)
{
    CharFilterEdit edit(kDigitChars);
    // The letters, the space and the dash are dropped one by one, so "1a2 3-" leaves "123".
    QTest::keyClicks(&edit, QStringLiteral("1a2 3-"));
    EXPECT_EQ(QStringLiteral("123"), edit.text());
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(QStringLiteral("12"), edit.text());
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);  // select all, not the letter
    // A selected text of "12" shows that Ctrl+A reached the edit as a shortcut and was not
    // filtered as a letter.
    EXPECT_EQ(QStringLiteral("12"), edit.selectedText());
}

TEST(CharFilterEditTest, APasteWithOneForeignCharacterPastesNothing)
{
    CharFilterEdit edit(kDigitChars);
    edit.setText(QStringLiteral("00"));
    // "12a3" holds one letter, so the edit inserts nothing rather than "123".
    QApplication::clipboard()->setText(QStringLiteral("12a3"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(QStringLiteral("00"), edit.text());
    // Shift+Insert is the other paste shortcut and follows the same rule.
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(QStringLiteral("00"), edit.text());

    // The edit's own menu pastes by the same rule.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                                edit.mapToGlobal(QPoint(2, 2)));
    // Sending the event opens the edit's standard menu as the active popup, which is how it is
    // found next.
    QApplication::sendEvent(&edit, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(nullptr, menu);
    QAction* paste = nullptr;
    // Matched by prefix because the action text can carry its shortcut after the translated label.
    for (QAction* a : menu->actions())
        if (a->text().startsWith(QLineEdit::tr("&Paste")))
            paste = a;
    ASSERT_NE(nullptr, paste);
    paste->trigger();
    // Closed by hand because triggering an action directly does not close the popup.
    menu->close();
    EXPECT_EQ(QStringLiteral("00"), edit.text());

    // An allowed text replaces the selection.
    QApplication::clipboard()->setText(QStringLiteral("123"));
    // Selecting all first makes the paste replace "00" instead of inserting into it.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(QStringLiteral("123"), edit.text());
}

TEST(CharFilterComboTest, ForeignTextFallsBackToTheAcceptedTextAndChoicesNotify)
{
    // Allows digits and '*', so the list items below are acceptable texts.
    CharFilterCombo combo(kDigitChars + QLatin1Char('*'));
    // This id comes back as the first argument of TextAccepted.
    SetControlId(&combo, 6246);
    combo.addItems({QStringLiteral("55*"), QStringLiteral("123")});
    // Clears the text so that typing starts from an empty edit.
    combo.setEditText(QString());
    QSignalSpy spy(&combo, &CharFilterCombo::TextAccepted);

    // '1' is accepted and signalled, 'x' is dropped without a signal, and '2' is accepted and
    // signalled, which gives the two signals checked below.
    QTest::keyClicks(&combo, QStringLiteral("1x2"));
    EXPECT_EQ(QStringLiteral("12"), combo.currentText());
    EXPECT_EQ(QStringLiteral("12"), combo.AcceptedText());
    ASSERT_EQ(2, spy.count());
    EXPECT_EQ(6246, spy.last().at(0).toInt());
    EXPECT_EQ(QStringLiteral("12"), spy.last().at(1).toString());

    // A paste that holds a letter: the edit returns to the accepted text, caret at its end.
    QApplication::clipboard()->setText(QStringLiteral("9a"));
    // "9a" is rejected whole, so the text stays "12" and no third signal follows.
    QTest::keyClick(&combo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(QStringLiteral("12"), combo.currentText());
    // Position 2 is the end of "12".
    EXPECT_EQ(2, combo.lineEdit()->cursorPosition());
    EXPECT_EQ(2, spy.count());

    // Choosing a list item.
    combo.setCurrentIndex(0);
    // In Qt, setCurrentIndex does not emit activated, which a user's choice would; the test emits
    // it by hand.
    Q_EMIT combo.activated(0);
    EXPECT_EQ(QStringLiteral("55*"), combo.AcceptedText());
    EXPECT_EQ(QStringLiteral("55*"), spy.last().at(1).toString());
}

}  // namespace
}  // namespace korvel
