/*
 * Tests the prefix dialog, the carriers page of the settings sheet and how an added prefix changes
 * the rating of calls. RunPrefixDialog queues one ModalScript step that fills the dialog and
 * presses OK, then reports whether the record was accepted. The page tests open CSheetUD on its
 * carriers page, replace the prefix dialog with FakeDialog answers and read the sheet's working
 * copy after accept. The rating test goes through the whole settings command of the main frame,
 * with two queued steps for the sheet and the nested prefix dialog.
 */
#include "core/calls/call_field_text.h"
#include "core/lists/prefix_traits.h"
#include "core/platform/ansi.h"
#include "core/resources/command_ids.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "gui/gui_fixture.h"
#include "gui/modal_script.h"
#include "gui/settings_fixture.h"
#include "ui/settings/carrier_tabs.h"
#include "ui/settings/page_ud_carrier.h"
#include "ui/settings/prefix_dialog.h"
#include "ui/shell/main_frame.h"
#include "ui/widgets/control_id.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace korvel {
namespace {

using test::FakeDialog;
using test::SettingsSheetTest;

// Call type numbers used both as the call type combo's index and as the stored callType, so a test
// sets an index and expects the same number back.
constexpr int kLocal = 0;
constexpr int kLongDistance = 1;
constexpr int kInternational = 2;
constexpr int kUserType2 = 4;

// Runs the prefix dialog; fill sees it first, then OK is pressed.
bool RunPrefixDialog(UDPrefix& record, bool single, const CUserData& data,
                     const std::function<void(QWidget*)>& fill)
{
    test::ModalScript script;
    script.Then([fill](QWidget* dialog) {
        fill(dialog);
        FindControl<QPushButton>(dialog, kCtlOk)->click();
    });
    // single is true for one prefix and false for several edited at once, as in the mixed case
    // below.
    const bool accepted = PrefixDialog(record, single, data, nullptr);
    EXPECT_EQ(0u, script.Pending()) << "no dialog was shown";
    return accepted;
}

class PrefixDialogTest : public ::testing::Test {
protected:
    test::UDBuilder b_;
};

TEST_F(PrefixDialogTest, TheCallTypeDecidesWhichFieldsCountAndWhatIsStored)
{
    // Local: the international code goes off and is stored empty.
    UDPrefix local = test::MakePrefix("0", kInternational, "44");
    ASSERT_TRUE(RunPrefixDialog(local, true, b_.Data(), [](QWidget* d) {
        auto* intl = FindControl<QLineEdit>(d, kCtlIntlCode);
        EXPECT_TRUE(intl->isEnabled());
        // Free calls are off for an international prefix.
        EXPECT_FALSE(FindControl<QCheckBox>(d, kCtlFreeCalls)->isEnabled());
        FindControl<QComboBox>(d, kCtlCallType)->setCurrentIndex(kLocal);
        EXPECT_FALSE(intl->isEnabled());
    }));
    EXPECT_EQ(kLocal, local.callType);
    // The code stored before, "44", is cleared once the type is local.
    EXPECT_STREQ("", local.intlCode);

    // A user-defined type treated as local: no international code either.
    UDPrefix user = test::MakePrefix("9", kInternational, "49");
    ASSERT_TRUE(RunPrefixDialog(user, true, b_.Data(), [](QWidget* d) {
        // Index 4 is a user-defined type, which enables the treat-as-local box.
        FindControl<QComboBox>(d, kCtlCallType)->setCurrentIndex(kUserType2);
        auto* treat = FindControl<QCheckBox>(d, kCtlTreatAsLocal);
        ASSERT_TRUE(treat->isEnabled());
        treat->setChecked(true);
        EXPECT_FALSE(FindControl<QLineEdit>(d, kCtlIntlCode)->isEnabled());
        FindControl<QCheckBox>(d, kCtlFreeCalls)->setChecked(true);
    }));
    EXPECT_EQ(kUserType2, user.callType);
    EXPECT_STREQ("", user.intlCode);
    // Both ticked boxes end up as bits in flags.
    EXPECT_EQ(kPrefixTreatAsLocal | kPrefixFree, user.flags);

    // Long distance never keeps the flags it had as a user-defined type.
    ASSERT_TRUE(RunPrefixDialog(user, true, b_.Data(), [](QWidget* d) {
        EXPECT_TRUE(FindControl<QCheckBox>(d, kCtlFreeCalls)->isChecked());
        FindControl<QComboBox>(d, kCtlCallType)->setCurrentIndex(kLongDistance);
    }));
    EXPECT_EQ(0, user.flags);
}

TEST_F(PrefixDialogTest, ChangeCarrierTakesTheChosenCarrierOnlyWhenChecked)
{
    // The last argument 0 means no carrier change, shown as no selection and a disabled combo.
    UDPrefix prefix = test::MakePrefix("010", kInternational, "", 0);
    ASSERT_TRUE(RunPrefixDialog(prefix, true, b_.Data(), [](QWidget* d) {
        auto* carrier = FindControl<QComboBox>(d, kCtlCarrierField);
        EXPECT_EQ(-1, carrier->currentIndex());
        EXPECT_FALSE(carrier->isEnabled());
        FindControl<QCheckBox>(d, kCtlChangeCarrier)->setChecked(true);
        EXPECT_TRUE(carrier->isEnabled());
        carrier->setCurrentIndex(3);
    }));
    // Combo index 3 is stored as 4: the stored value is the index plus one, leaving 0 for no
    // change; the next run shows index 3 again.
    EXPECT_EQ(4, prefix.changeCarrierTo);
    ASSERT_TRUE(RunPrefixDialog(prefix, true, b_.Data(), [](QWidget* d) {
        EXPECT_EQ(3, FindControl<QComboBox>(d, kCtlCarrierField)->currentIndex());
        FindControl<QCheckBox>(d, kCtlChangeCarrier)->setChecked(false);
    }));
    EXPECT_EQ(0, prefix.changeCarrierTo);

    // Several prefixes of mixed carriers: no carrier chosen keeps each one's own.
    UDPrefix mixed = test::MakePrefix("", kMixedNumber, "", kMixedNumber);
    ASSERT_TRUE(RunPrefixDialog(mixed, false, b_.Data(), [](QWidget* d) {
        EXPECT_FALSE(FindControl<QLineEdit>(d, kCtlPrefix)->isEnabled());
    }));
    // Pressing OK without choosing leaves the markers in place, so each prefix keeps its own
    // value.
    EXPECT_EQ(kMixedNumber, mixed.changeCarrierTo);
    EXPECT_EQ(kMixedNumber, mixed.callType);
}

// Two carriers, each with an international "00" prefix.
class CarrierPageTest : public SettingsSheetTest {
protected:
    void SetUp() override
    {
        SettingsSheetTest::SetUp();
        data_.Prefix(0, "00", kInternational).Prefix(1, "00", kInternational);
    }

    // Opens the sheet on the carriers page and returns that page.
    CPageUDCarrier& CarrierPage()
    {
        Sheet(CSheetUD::kPageCarriers);
        return Page<CPageUDCarrier>(CSheetUD::kPageCarriers);
    }
};

TEST_F(CarrierPageTest, APrefixIsAddedToTheShownCarrierOnlyWithTheDialogsRules)
{
    // The last carrier shown is kept under "CarrierEdit"; the page opens on 1, the test switches
    // to 0, and accept stores 0.
    profile_.WriteInt(QStringLiteral("CarrierEdit"), QStringLiteral("Carrier"), 1);
    CPageUDCarrier& page = CarrierPage();
    EXPECT_EQ(1, page.Tabs()->Carrier());
    page.Tabs()->SetCarrier(0);
    ASSERT_EQ(1, page.Prefixes()->List().Count());

    // The carrier itself as the carrier to change to is no change.
    FakeDialog<UDPrefix>::answer = [](UDPrefix& p) {
        // changeCarrierTo 1 points at carrier 0, the shown one, so it is stored as 0; the local
        // type also clears "44".
        p = test::MakePrefix("0161", kLocal, "44", 1);
        return true;
    };
    FindControl<QPushButton>(page.Prefixes(), kCtlAdd)->click();
    ASSERT_EQ(2, page.Prefixes()->List().Count());
    EXPECT_TRUE(notifier_.messages.empty());

    // 0* equals 00 by the prefix comparison.
    FakeDialog<UDPrefix>::answer = [](UDPrefix& p) {
        p = test::MakePrefix("0*", kInternational);
        return true;
    };
    // Refused as a duplicate of "00", so carrier 0 keeps two prefixes, as the working copy below
    // shows.
    FindControl<QPushButton>(page.Prefixes(), kCtlAdd)->click();
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrDuplicatePrefix, notifier_.messages[0].id);

    sheet_->accept();
    const CUserData& copy = sheet_->WorkingCopy();
    ASSERT_EQ(2u, copy.prefixes[0].size());
    ASSERT_EQ(1u, copy.prefixes[1].size());
    // The order of the two prefixes is not assumed; "0161" is told from "00" by its second
    // character.
    const UDPrefix added =
        copy.prefixes[0][0].prefix[1] == '1' ? copy.prefixes[0][0] : copy.prefixes[0][1];
    EXPECT_STREQ("0161", added.prefix);
    EXPECT_STREQ("", added.intlCode);
    EXPECT_EQ(0, added.changeCarrierTo);
    EXPECT_EQ(0, profile_.GetInt(QStringLiteral("CarrierEdit"), QStringLiteral("Carrier"), -1));
}

// A name typed into the name box reaches the working copy and the tab's "1." label when the tab
// changes, and also when the sheet is accepted without a change of tab.
TEST_F(CarrierPageTest, ARenamedCarrierShowsInItsTabAfterTheSwitch)
{
    CPageUDCarrier& page = CarrierPage();
    EXPECT_EQ(QStringLiteral("1. Telco"), page.Tabs()->tabText(0));
    EXPECT_EQ(QStringLiteral("Telco"), page.NameBox()->text());
    page.NameBox()->setText(QStringLiteral("Telco North"));
    page.Tabs()->SetCarrier(1);
    EXPECT_EQ(QStringLiteral("1. Telco North"), page.Tabs()->tabText(0));
    EXPECT_EQ(QStringLiteral("Other"), page.NameBox()->text());
    EXPECT_STREQ("Telco North", sheet_->WorkingCopy().carriers[0].name);
    EXPECT_EQ(1, profile_.GetInt(QStringLiteral("CarrierEdit"), QStringLiteral("Carrier"), -1));

    // A name typed and the sheet closed at once is kept as well.
    page.NameBox()->setText(QStringLiteral("Other West"));
    sheet_->accept();
    EXPECT_STREQ("Other West", sheet_->WorkingCopy().carriers[1].name);
}

// Carrier 1 dials like carrier 0 and answers trunk 2.
class CarrierRatingTest : public test::GuiTest {
protected:
    // Loads the data file, adds trunk 2 for carrier 1 and copies carrier 0's prefixes to carrier
    // 1, then stores the file again; each Exchange returns 0 when it succeeds.
    void SetUp() override
    {
        GuiTest::SetUp();
        CUserData data;
        ASSERT_EQ(0, data.Exchange(false, Path("korvel.dat")));
        data.trunks.push_back(test::MakeTrunk(2, 1, "Back"));
        CopyPrefixes(data, 0, 1);
        ASSERT_EQ(0, data.Exchange(true, Path("korvel.dat")));
    }
};

TEST_F(CarrierRatingTest, APrefixAddedToOneCarrierChangesOnlyItsCallsAfterOk)
{
    CMainFrame& f = Frame();
    // Two calls to the same number that differ only in the third argument, 1 or 2, and in their
    // time.
    ASSERT_TRUE(f.OpenFiles(
        {CallFile("2024_03.kvl", {test::MakeFileCall("0301234", 100, 1, test::At(4, 9), 30),
                                  test::MakeFileCall("0301234", 100, 2, test::At(4, 10), 30)})}));
    const QString longDistance = CallTypeName(kLongDistance, nullptr);
    const auto types = [&f] {
        return QStringList{f.Work().CellText(0, kColType), f.Work().CellText(1, kColType)};
    };
    // Both start as long distance, since both carriers have the same prefixes.
    ASSERT_EQ((QStringList{longDistance, longDistance}), types());

    test::ModalScript script;
    // Add opens the prefix dialog as a nested modal while this step runs; the second step answers
    // it, and only then is the sheet accepted.
    script.Then(test::ModalScript::On<CSheetUD>([](CSheetUD* sheet) {
        sheet->ShowPage(CSheetUD::kPageCarriers);
        auto* page = qobject_cast<CPageUDCarrier*>(sheet->PageWidget(CSheetUD::kPageCarriers));
        page->Tabs()->SetCarrier(0);
        FindControl<QPushButton>(page->Prefixes(), kCtlAdd)->click();
        sheet->accept();
    }));
    script.Then([](QWidget* dialog) {
        auto* prefix = FindControl<QLineEdit>(dialog, kCtlPrefix);
        prefix->selectAll();
        // "030" begins the called number "0301234", so the new local prefix matches it.
        QTest::keyClicks(prefix, QStringLiteral("030"));
        FindControl<QComboBox>(dialog, kCtlCallType)->setCurrentIndex(kLocal);
        FindControl<QPushButton>(dialog, kCtlOk)->click();
    });
    f.RunCommand(kCmdSettings);
    EXPECT_EQ(0u, script.Pending());

    const CUserData& data = f.Work().UserData();
    // Carrier 0 now has 5 prefixes, carrier 1 still 4: the prefix went only to the carrier shown.
    EXPECT_EQ(5u, data.prefixes[0].size());
    EXPECT_EQ(4u, data.prefixes[1].size());
    const QStringList after = types();
    // Rows in date order: carrier 0's call first.
    EXPECT_EQ(CallTypeName(kLocal, nullptr), after[0]);
    // Carrier 1's call keeps the long-distance type.
    EXPECT_EQ(longDistance, after[1]);
}

}  // namespace
}  // namespace korvel
