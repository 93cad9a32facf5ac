/*
 * Builds a gtest fixture that opens a CSheetUD over a UDBuilder database of two carriers, three
 * users, two trunks, three contacts and two projects. Every record dialog goes to a FakeDialog
 * template, whose static counters a test reads and whose answer a test sets. SetUp resets all six
 * fakes before seeding, because their statics outlive a single test. Sheet constructs and shows
 * the sheet, and Page then casts one of its pages and switches to it, so Sheet must run before
 * Page.
 */
#pragma once
// A settings sheet over a small database, its record dialogs replaced by stand-ins that count
// their openings and answer as a test tells them.
#include "core/platform/profile.h"
#include "core/settings/ud_builder.h"
#include "support/recording_notifier.h"
#include "ui/settings/settings_sheet.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace korvel::test {

template <class R>
struct FakeDialog {
    // One copy of these statics exists for each record type R, shared by every test in the
    // process, which is why SetUp resets them.
    static inline int opened = 0;
    static inline bool single = true;
    // nullptr: Cancel.
    static inline std::function<bool(R&)> answer;

    // Has the record-dialog signature that RecordDialogs stores; with no answer set it returns
    // false as Cancel would, otherwise the answer may change the record and decides the result.
    static bool Run(R& record, bool singleMode, const CUserData&, QWidget*)
    {
        ++opened;
        single = singleMode;
        return answer ? answer(record) : false;
    }
    static void Reset()
    {
        opened = 0;
        single = true;
        answer = nullptr;
    }
};

// Brace-initialises RecordDialogs in the order user, trunk, contact, project, prefix, exchange
// rate.
inline RecordDialogs FakeRecordDialogs()
{
    return {&FakeDialog<UDUser>::Run,    &FakeDialog<UDTrunk>::Run,
            &FakeDialog<UDContact>::Run, &FakeDialog<UDProject>::Run,
            &FakeDialog<UDPrefix>::Run,  &FakeDialog<UDExchangeRate>::Run};
}

class SettingsSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FakeDialog<UDUser>::Reset();
        FakeDialog<UDTrunk>::Reset();
        FakeDialog<UDContact>::Reset();
        FakeDialog<UDProject>::Reset();
        FakeDialog<UDPrefix>::Reset();
        FakeDialog<UDExchangeRate>::Reset();
        data_.Carrier(0, "Telco")
            .Carrier(1, "Other")
            .User(100, "", "Ann", "Sales")
            .User(101, "", "Bob", "Support")
            .User(102, "", "Cid", "Sales")
            .Trunk(1, 0, "Main")
            .Trunk(2, 1, "Back")
            .Contact("1250", "Beta")
            .Contact("999", "Gamma")
            .Contact("1234", "Alpha")
            .Project("11", "Roof")
            .Project("22", "Cellar");
        // Starts with account codes linked to projects, so the projects page opens with its link
        // box checked.
        data_.Data().header.linkAccToProjects = 1;
    }

    // Drops the sheet while the data, profile and notifier it was built on still exist.
    void TearDown() override { sheet_.reset(); }

    CSheetUD& Sheet(int firstPage = CSheetUD::kPageDirectory, bool security = true)
    {
        // Each call replaces the previous sheet, so a test can reopen it and see what the profile
        // kept from the last one.
        sheet_ = std::make_unique<CSheetUD>(data_.Data(), FakeRecordDialogs(), 2, 1, profile_,
                                            notifier_, firstPage, security);
        sheet_->show();
        return *sheet_;
    }

    template <class P>
    P& Page(int page)
    {
        // The cast gives nullptr, which the expectation reports, when the page at that index is
        // not a P.
        auto* p = qobject_cast<P*>(sheet_->PageWidget(page));
        EXPECT_NE(nullptr, p);
        sheet_->ShowPage(page);
        return *p;
    }

    QTemporaryDir dir_;
    // The profile file lives in the temporary directory; dir_ is declared first so that it exists
    // when this path is taken.
    Profile profile_{dir_.filePath(QStringLiteral("korvel.ini"))};
    RecordingNotifier notifier_;
    UDBuilder data_;
    std::unique_ptr<CSheetUD> sheet_;
};

}  // namespace korvel::test
