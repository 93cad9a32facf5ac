// The demo data must rate like a real office's: every dialed number finds its prefix and
// destination, toll calls cost something, free numbers nothing, incoming calls nothing.
#include "tools/korvel_demo/demo_home.h"

#include "core/calls/call_record.h"
#include "core/rating/call_rater.h"
#include "core/settings/user_data.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace korvel {
namespace {

// The dialed number is copied before ClassifyCall runs, so the prefix tests see the number as it
// was decoded, whatever rating then does to the record.
struct RatedCall {
    std::string dialed;  // as the file holds it
    CallRecord call;
};

class DemoRating : public ::testing::Test {
protected:
    // The demo office is built and rated once for the whole suite. The QTemporaryDir is removed
    // when this function returns, so every file must be read here.
    static void SetUpTestSuite()
    {
        QTemporaryDir dir;
        DemoOptions o;
        o.outDir = dir.path();
        o.calls = 30000;
        o.months = 2;
        o.seed = 11;
        o.endYear = 2024;
        o.endMonth = 5;
        DemoHomeReport report;
        ASSERT_TRUE(WriteDemoHome(o, report)) << report.error.toStdString();

        ud_ = new CUserData;
        // The settings are loaded from the demo's korvel.dat and rebuilt before the rater is
        // constructed and rebuilt on them.
        ASSERT_EQ(0, ud_->Exchange(false, dir.filePath(QStringLiteral("korvel.dat"))));
        ud_->Rebuild();
        CallRater rater(*ud_);
        rater.Rebuild();
        calls_ = new std::vector<RatedCall>;
        for (const DemoFileReport& f : report.callFiles) {
            QFile file(f.path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            // The call files are read in 64-byte slots, and a trailing partial slot is skipped.
            // For example, 130 bytes yield two records.
            for (qsizetype at = 0; at + 64 <= bytes.size(); at += 64) {
                CallFileRecord record;
                std::memcpy(&record, bytes.constData() + at, sizeof record);
                RatedCall r;
                DecodeCallRecord(record, r.call);
                r.dialed = r.call.dialedNumber;
                rater.ClassifyCall(r.call, RatingOptions());
                calls_->push_back(r);
            }
        }
    }
    static void TearDownTestSuite()
    {
        delete calls_;
        delete ud_;
    }

    static bool StartsWith(const std::string& s, const char* prefix)
    {
        // rfind starting at position 0 can only match at the start of the string, so this is a
        // prefix test.
        return s.rfind(prefix, 0) == 0;
    }
    static std::string Destination(const CallRecord& c)
    {
        return ud_->DestinationName(c.destination).toStdString();
    }

    // Static pointers let every test share the one rated run that SetUpTestSuite builds and
    // TearDownTestSuite frees.
    static CUserData* ud_;
    static std::vector<RatedCall>* calls_;
};

CUserData* DemoRating::ud_ = nullptr;
std::vector<RatedCall>* DemoRating::calls_ = nullptr;

TEST_F(DemoRating, EveryKindOfNumberIsRatedAsItsType)
{
    const int kCityCarrier = 1, kInternationalCarrier = 2;
    int international = 0, national = 0, mobile = 0, freePhone = 0, premium = 0, service = 0,
        selected = 0, local = 0, incoming = 0;
    // The order of the branches matters: "01070", "00", "0800", "0900", "0180" and the mobile
    // prefixes must be tested before the catch-all "0". Otherwise a number such as "0800..." would
    // be counted as national.
    for (const RatedCall& r : *calls_) {
        const CallRecord& c = r.call;
        const bool answered = c.duration > 0;
        // Short calls at a few cents a minute may round to nothing.
        const bool minute = c.duration >= 60;
        SCOPED_TRACE(r.dialed + " " + std::to_string(c.duration) + " s");
        // Incoming calls are checked first, whatever number they carry.
        if (c.direction == kIncoming) {
            ++incoming;
            EXPECT_EQ(0.0, c.cost);
            EXPECT_EQ(-1, c.destination);
        } else if (StartsWith(r.dialed, "01070")) {
            ++selected;
            EXPECT_EQ(kInternationalCarrier, c.carrier);  // the selection code changes carrier
            EXPECT_GE(c.destination, 0);
            if (minute) {
                EXPECT_GT(c.cost, 0.0);
            }
        } else if (StartsWith(r.dialed, "00")) {
            ++international;
            EXPECT_EQ(2, c.callType);
            EXPECT_GE(c.destination, 0);
            const int trunk = ud_->FindTrunk(c.trunk);
            // The carrier is checked only when the call's trunk is found in the settings.
            if (trunk >= 0 && ud_->trunks[trunk].carrier == kCityCarrier) {
                EXPECT_EQ(kInternationalCarrier, c.carrier);  // Citynet hands calls abroad on
            }
            if (answered) {
                EXPECT_GT(c.cost, 0.0);
            }
        } else if (StartsWith(r.dialed, "0800")) {
            ++freePhone;
            EXPECT_EQ(4, c.callType);
            EXPECT_NE(0u, c.isFree);
            EXPECT_EQ(0.0, c.cost);
            EXPECT_EQ("Germany - Toll-free numbers", Destination(c));
        } else if (StartsWith(r.dialed, "0900")) {
            ++premium;
            EXPECT_EQ(5, c.callType);
            if (answered) {
                EXPECT_GE(c.cost, 0.49);
            }
        } else if (StartsWith(r.dialed, "0180")) {
            ++service;
            EXPECT_EQ(6, c.callType);
            EXPECT_EQ("Germany - Service numbers", Destination(c));
        } else if (StartsWith(r.dialed, "015") || StartsWith(r.dialed, "016") ||
                   StartsWith(r.dialed, "017")) {
            ++mobile;
            EXPECT_EQ(3, c.callType);
            EXPECT_EQ(0u, c.isLocal);
            EXPECT_TRUE(StartsWith(Destination(c), "Germany - Mobile")) << Destination(c);
            if (minute) {
                EXPECT_GT(c.cost, 0.0);
            }
        } else if (StartsWith(r.dialed, "0")) {
            ++national;
            EXPECT_EQ(1, c.callType);
            // Every area code the demo dials has a city of its own.
            EXPECT_TRUE(StartsWith(Destination(c), "Germany - ")) << Destination(c);
            if (minute) {
                EXPECT_GT(c.cost, 0.0);
            }
        } else {
            ++local;
            EXPECT_EQ(0, c.callType);
            EXPECT_NE(0u, c.isLocal);
            EXPECT_EQ(-1, c.destination);
            if (minute) {
                EXPECT_GT(c.cost, 0.0);
            }
        }
        // Checking stops at the first failing call, so one broken rule does not report thousands
        // of times.
        if (HasFailure())
            return;
    }
    // Each kind must appear more than 20 times, so that no branch passes with nothing to check.
    for (int count :
         {international, national, mobile, freePhone, premium, service, selected, local, incoming})
        EXPECT_GT(count, 20);
}

TEST_F(DemoRating, CallsFindTheirPeopleProjectsAndContacts)
{
    int employee = 0, project = 0, contact = 0, altCurrencyCarrier = 0;
    for (const RatedCall& r : *calls_) {
        // Each comparison adds 1 when the call was matched and 0 when it was not.
        employee += r.call.employee >= 0;
        project += r.call.project >= 0;
        contact += r.call.contact >= 0;
        altCurrencyCarrier += r.call.carrier == 2 && r.call.cost > 0;
    }
    const auto n = static_cast<int>(calls_->size());
    // If 30000 calls were read, more than 27000 need an employee, more than 1000 a project and
    // more than 3000 a contact.
    EXPECT_GT(employee, n * 9 / 10);
    EXPECT_GT(project, n / 30);
    EXPECT_GT(contact, n / 10);
    EXPECT_GT(altCurrencyCarrier, 0);  // rated through the exchange-rate history
}

}  // namespace
}  // namespace korvel
