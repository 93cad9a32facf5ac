/*
 * Tests the employee, trunk, contact and project record dialogs by running each one modally
 * against user data built in the fixture. A ModalScript step fills the shown window's controls and
 * presses a button, and the test then checks the record that was passed to the dialog function by
 * reference. A true mode flag edits one record with every field open. The false flag keeps the key
 * fields disabled and leaves mixed values alone unless something is typed. Edit and Combo find
 * controls by their id for the fill steps.
 */
#include "core/platform/ansi.h"
#include "core/resources/dialog_ids.h"
#include "core/settings/ud_builder.h"
#include "gui/modal_script.h"
#include "ui/settings/contact_dialog.h"
#include "ui/settings/employee_dialog.h"
#include "ui/settings/project_dialog.h"
#include "ui/settings/trunk_dialog.h"
#include "ui/widgets/control_id.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace korvel {
namespace {

using Fill = std::function<void(QWidget*)>;

// Looks up the line edit by control id; when it is absent, it records a non-fatal failure that
// names the id and returns null.
QLineEdit* Edit(QWidget* dialog, int id)
{
    auto* edit = FindControl<QLineEdit>(dialog, id);
    EXPECT_NE(nullptr, edit) << id;
    return edit;
}

QComboBox* Combo(QWidget* dialog, int id)
{
    auto* combo = FindControl<QComboBox>(dialog, id);
    EXPECT_NE(nullptr, combo) << id;
    return combo;
}

// Runs a dialog whose window the fill step sees first; then OK (or Cancel) is pressed.
bool Answer(const std::function<bool()>& run, const Fill& fill, int button = kCtlOk)
{
    // The step is queued before run() is called because the dialog blocks inside run(), and the
    // step fires only once its window is shown.
    test::ModalScript script;
    script.Then([fill, button](QWidget* dialog) {
        fill(dialog);
        FindControl<QPushButton>(dialog, button)->click();
    });
    // Returns only after the scripted button press closes the dialog; true means it was accepted.
    const bool accepted = run();
    // A step still pending means the dialog function returned without ever showing a window.
    EXPECT_EQ(0u, script.Pending()) << "no dialog was shown";
    return accepted;
}

// Replaces a box's text the way typing does, through its character filter.
void Retype(QLineEdit* edit, const QString& keys)
{
    // Clearing goes through the Delete key and refilling goes key by key, so the box's filter
    // drops characters that setText would let through. For example, "2x05" becomes "205".
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, keys);
}

class RecordDialogs : public ::testing::Test {
protected:
    RecordDialogs()
    {
        // Four users with the departments Sales, Support, empty and Sales again, which gives a
        // duplicate and an empty value for the department list. There is also one trunk in group
        // "Main", one phone book entry and one project.
        b_.User(100, "", "Ann", "Sales").User(101, "", "Bob", "Support").User(102, "", "Cy", "");
        b_.User(103, "", "Dee", "Sales").Trunk(1, 0, "Main").Contact("0301", "Berlin office");
        b_.Project("77", "Alpha");
    }
    test::UDBuilder b_;
};

TEST_F(RecordDialogs, EmployeeSingleModeTakesEveryFieldAndAnEmptyModifierIsNoChange)
{
    // No extension, empty texts and a cost modifier of 100, to be edited in single mode.
    UDUser user = test::MakeUser(kNoExtension, "", "", "", 100);
    QStringList departments;
    const bool ok = Answer([&] { return EmployeeDialog(user, true, b_.Data(), nullptr); },
                           [&](QWidget* d) {
                               EXPECT_EQ(QStringLiteral("Employee information"), d->windowTitle());
                               EXPECT_EQ(QString(), Edit(d, kCtlExtensionField)->text());
                               // A common modifier is shown as its number; the extension box shows
                               // nothing for kNoExtension.
                               EXPECT_EQ(QStringLiteral("100"), Edit(d, kCtlCostModifier)->text());
                               QComboBox* department = Combo(d, kCtlDepartmentField);
                               for (int i = 0; i < department->count(); ++i)
                                   departments << department->itemText(i);
                               // The filter keeps only the digits, so the extension is stored as
                               // 205, and "47a11" below becomes "4711".
                               Retype(Edit(d, kCtlExtensionField), QStringLiteral("2x05"));
                               Retype(Edit(d, kCtlAccCodeField), QStringLiteral("47a11"));
                               Edit(d, kCtlNameField)->setText(QStringLiteral("Carl"));
                               department->setEditText(QStringLiteral("Ops"));
                               // In single mode an emptied modifier means no change, so 100
                               // survives.
                               Retype(Edit(d, kCtlCostModifier), QString());
                           });
    ASSERT_TRUE(ok);
    // Every distinct department once, the empty one included, in collation order.
    EXPECT_EQ(QStringList({QString(), QStringLiteral("Sales"), QStringLiteral("Support")}),
              departments);
    EXPECT_EQ(205u, user.extension);
    EXPECT_STREQ("4711", user.accountCode);
    EXPECT_STREQ("Carl", user.name);
    EXPECT_STREQ("Ops", user.department);
    EXPECT_EQ(100, user.costModifier);

    // An emptied extension is none; Cancel gives the record back untouched.
    ASSERT_TRUE(Answer([&] { return EmployeeDialog(user, true, b_.Data(), nullptr); },
                       [](QWidget* d) { Retype(Edit(d, kCtlExtensionField), QString()); }));
    EXPECT_EQ(kNoExtension, user.extension);
    // Cancel makes the dialog function return false, and the name typed before it never reaches
    // the record.
    EXPECT_FALSE(Answer([&] { return EmployeeDialog(user, true, b_.Data(), nullptr); },
                        [](QWidget* d) { Edit(d, kCtlNameField)->setText(QStringLiteral("X")); },
                        kCtlCancel));
    EXPECT_STREQ("Carl", user.name);
}

TEST_F(RecordDialogs, EmployeeMultipleModeLeavesKeysAndMixedValuesAlone)
{
    // One multiple-mode run, with the modifier the record starts with, what gets typed and the
    // result OK must produce.
    struct Case {
        const char* what;
        int32_t modifier;   // as the page hands it over
        const char* typed;  // into the modifier box; nullptr: left as shown
        const char* department;
        int32_t wantModifier;
    };
    // A mixed modifier (-1) left empty stays -1, and typing 90 stores 90. A common 80 that is
    // emptied becomes -1, unlike single mode, where emptying keeps the old value.
    const Case cases[] = {
        {"mixed, left empty", -1, nullptr, "", -1},
        {"mixed, typed", -1, "90", "", 90},
        {"common, emptied", 80, "", "Ops", -1},
    };
    for (const Case& c : cases) {
        UDUser user = test::MakeUser(kNoExtension, "", "", "", c.modifier);
        ASSERT_TRUE(Answer(
            [&] { return EmployeeDialog(user, false, b_.Data(), nullptr); },
            [&](QWidget* d) {
                // In multiple mode the key fields (extension and account code) stay disabled,
                // while the name stays editable.
                EXPECT_FALSE(Edit(d, kCtlExtensionField)->isEnabled());
                EXPECT_FALSE(Edit(d, kCtlAccCodeField)->isEnabled());
                EXPECT_TRUE(Edit(d, kCtlNameField)->isEnabled());
                QLineEdit* modifier = Edit(d, kCtlCostModifier);
                // The box starts empty exactly when the incoming modifier is negative, i.e. mixed.
                EXPECT_EQ(c.modifier < 0, modifier->text().isEmpty());
                if (c.typed)
                    Retype(modifier, QString::fromLatin1(c.typed));
                Combo(d, kCtlDepartmentField)->setEditText(QString::fromLatin1(c.department));
            }))
            << c.what;
        EXPECT_EQ(c.wantModifier, user.costModifier) << c.what;
        EXPECT_EQ(kNoExtension, user.extension) << c.what;
        EXPECT_STREQ(c.department, user.department) << c.what;
        // A name left empty in multiple mode stays empty, and the disabled extension stays
        // kNoExtension.
        EXPECT_STREQ("", user.name) << c.what;
    }
}

TEST_F(RecordDialogs, TrunkMixedCarrierStaysUnlessOneIsChosen)
{
    // Trunk number 0, carrier -1 (mixed) and an empty group, edited in multiple mode.
    UDTrunk mixed = test::MakeTrunk(0, -1, "");
    ASSERT_TRUE(Answer([&] { return TrunkDialog(mixed, false, b_.Data(), nullptr); },
                       [](QWidget* d) {
                           EXPECT_FALSE(Edit(d, kCtlTrunkNumber)->isEnabled());
                           QComboBox* carrier = Combo(d, kCtlCarrierField);
                           // A mixed carrier selects no entry out of the six carriers offered.
                           EXPECT_EQ(-1, carrier->currentIndex());
                           EXPECT_EQ(6, carrier->count());
                           QComboBox* group = Combo(d, kCtlNameField);
                           // The group box lists the groups from the data, and only "Main" exists.
                           ASSERT_EQ(1, group->count());
                           EXPECT_EQ(QStringLiteral("Main"), group->itemText(0));
                       }));
    // OK with nothing chosen keeps the carrier mixed and the group empty.
    EXPECT_EQ(-1, mixed.carrier);
    EXPECT_STREQ("", mixed.group);
    ASSERT_TRUE(Answer([&] { return TrunkDialog(mixed, false, b_.Data(), nullptr); },
                       [](QWidget* d) { Combo(d, kCtlCarrierField)->setCurrentIndex(2); }));
    EXPECT_EQ(2, mixed.carrier);

    // Single mode: the carrier starts on the trunk's own; an emptied number keeps the number.
    UDTrunk trunk = test::MakeTrunk(7, 3, "Main");
    ASSERT_TRUE(Answer([&] { return TrunkDialog(trunk, true, b_.Data(), nullptr); },
                       [](QWidget* d) {
                           EXPECT_EQ(3, Combo(d, kCtlCarrierField)->currentIndex());
                           // Only the final digit is checked, because the box's full text is not
                           // fixed by this test.
                           EXPECT_TRUE(Edit(d, kCtlTrunkNumber)->text().endsWith(u'7'));
                           Retype(Edit(d, kCtlTrunkNumber), QString());
                           Combo(d, kCtlNameField)->setEditText(QStringLiteral("Back"));
                       }));
    // Emptying the number box in single mode keeps trunk number 7, while the group takes the typed
    // "Back".
    EXPECT_EQ(7u, trunk.trunk);
    EXPECT_EQ(3, trunk.carrier);
    EXPECT_STREQ("Back", trunk.group);
}

TEST_F(RecordDialogs, ContactAndProjectKeysTakeTheirCharactersUpToTheirLength)
{
    UDContact contact = test::MakeContact("", "");
    ASSERT_TRUE(Answer([&] { return ContactDialog(contact, true, b_.Data(), nullptr); },
                       [](QWidget* d) {
                           EXPECT_EQ(QStringLiteral("Contact information"), d->windowTitle());
                           // The number filter keeps digits and '*', so "0-30*x1" becomes "030*1".
                           Retype(Edit(d, kCtlContactNumber), QStringLiteral("0-30*x1"));
                           // The name box offers the phone book's names, here the one entry from
                           // the fixture.
                           EXPECT_EQ(QStringLiteral("Berlin office"),
                                     Combo(d, kCtlNameField)->itemText(0));
                           Combo(d, kCtlNameField)->setEditText(QStringLiteral("Depot"));
                       }));
    EXPECT_STREQ("030*1", contact.number);
    EXPECT_STREQ("Depot", contact.name);

    UDProject project = test::MakeProject("", "");
    ASSERT_TRUE(Answer([&] { return ProjectDialog(project, true, b_.Data(), nullptr); },
                       [](QWidget* d) {
                           EXPECT_EQ(QStringLiteral("Project information"), d->windowTitle());
                           // The account code keeps digits only and stops after 15 of them, so the
                           // '*' is dropped and "12*34567890123456789" becomes "123456789012345".
                           Retype(Edit(d, kCtlAccCodeField),
                                  QStringLiteral("12*34567890123456789"));
                           Combo(d, kCtlNameField)->setEditText(QStringLiteral("Beta"));
                       }));
    EXPECT_STREQ("123456789012345", project.accountCode);
    EXPECT_STREQ("Beta", project.name);

    // Several at once: the key is off and an empty name leaves each name as it was.
    UDContact blended = test::MakeContact("", "");
    // In multiple mode the contact number is disabled, and OK with the name box empty keeps the
    // empty name.
    ASSERT_TRUE(Answer([&] { return ContactDialog(blended, false, b_.Data(), nullptr); },
                       [](QWidget* d) { EXPECT_FALSE(Edit(d, kCtlContactNumber)->isEnabled()); }));
    EXPECT_STREQ("", blended.name);
    // A large phone book offers no names to choose from.
    for (int i = 0; i < 2000; ++i)
        b_.Contact(QString::number(1000 + i).toLatin1().constData(), "Someone");
    ASSERT_TRUE(Answer([&] { return ContactDialog(blended, false, b_.Data(), nullptr); },
                       [](QWidget* d) { EXPECT_EQ(0, Combo(d, kCtlNameField)->count()); }));
    UDProject blendedProject = test::MakeProject("", "");
    // The project's key, its account code, is also disabled in multiple mode.
    ASSERT_TRUE(Answer([&] { return ProjectDialog(blendedProject, false, b_.Data(), nullptr); },
                       [](QWidget* d) { EXPECT_FALSE(Edit(d, kCtlAccCodeField)->isEnabled()); }));
}

}  // namespace
}  // namespace korvel
