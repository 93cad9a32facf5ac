// Report templates are text files anyone can edit: any text must parse or fail with a template
// error, and whatever parses must evaluate over calls without harm. A progress that cancels
// after a while stands for the user's Escape, which bounds templates that nest enumerations
// deeply (24 hours within 24 hours within ...).
#include "core/calls/call_field_text.h"
#include "core/calls/call_record.h"
#include "core/platform/ansi.h"
#include "core/platform/progress.h"
#include "core/prefs/preferences.h"
#include "core/reports/report_evaluator.h"
#include "core/reports/report_exception.h"
#include "core/reports/report_renderer.h"
#include "core/settings/user_data.h"

#include <QCollator>
#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using namespace korvel;

class BudgetProgress final : public Progress {
public:
    void Begin(int, int) override {}
    bool Step(int) override { return ++steps_ < 40; }
    void End() override {}

private:
    int steps_ = 0;
};

struct Fixture {
    CUserData ud;
    Preferences prefs;
    CallTexts texts;
    QCollator collator;
    std::vector<CallRecord> calls;

    Fixture()
    {
        const char* names[][3] = {
            {"Ann", "Sales", ""}, {"Ann", "Sales", "12"}, {"Bob", "Support", "7"}};
        for (int i = 0; i < 3; ++i) {
            UDUser u{};
            u.extension = 100 + i;
            CopyAnsi(u.name, names[i][0]);
            CopyAnsi(u.department, names[i][1]);
            CopyAnsi(u.accountCode, names[i][2]);
            ud.users.push_back(u);
        }
        for (int t = 0; t < 3; ++t) {
            UDTrunk tr{};
            tr.trunk = 1 + t;
            tr.carrier = t % 2;
            CopyAnsi(tr.group, t < 2 ? "Main" : "Spare");
            ud.trunks.push_back(tr);
        }
        CopyAnsi(ud.carriers[0].name, "Telco");
        CopyAnsi(ud.carriers[1].name, "Other");
        ud.Rebuild();
        texts.Load();
        for (int i = 0; i < 12; ++i) {
            CallRecord c{};
            c.extension = 100 + i % 4;
            c.trunk = 1 + i % 3;
            std::snprintf(c.dialedNumber, sizeof c.dialedNumber, "55%05d", i * 37);
            if (i % 3 == 0)
                CopyAnsi(c.accountCode, "12");
            c.start =
                PackedDateTime{PackedDate{2024, 3, static_cast<uint8_t>(1 + i % 5)},
                               static_cast<uint8_t>(i * 2 % 24), static_cast<uint8_t>(i * 7 % 60)};
            c.duration = 10 + i * 45;
            c.ringTime = static_cast<uint32_t>(i);
            c.direction = i % 4 == 0 ? kIncoming : kOutgoing;
            c.callType = i % 7;
            c.cost = 0.37 * i;
            c.employee = i % 4 < 3 ? i % 4 : -1;
            c.department = c.employee >= 0 ? ud.EmployeeDepartment(c.employee) : -1;
            c.trunkIndex = i % 3;
            c.carrier = i % 3 == 2 ? 2 : i % 2;
            c.destination = -1;
            c.contact = -1;
            c.project = -1;
            c.isLocal = i % 2;
            if (i % 5 == 0)
                CopyAnsi(c.partyName, "<\"x\"&>");
            calls.push_back(c);
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char arg0[] = "template_fuzz";
    static char* argv[] = {arg0, nullptr};
    static QCoreApplication app(argc, argv);
    static Fixture f;

    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CompiledReport report;
    try {
        if (!CompileReport(text, report))
            return 0;
        std::vector<uint32_t> recordSet;
        for (uint32_t i = 0; i < f.calls.size(); ++i)
            recordSet.push_back(i);
        BudgetProgress progress;
        const CallTextContext ctx{f.ud, f.prefs, f.texts};
        ReportRenderer renderer(ctx, ReportValues{}, ValueEscaping::Html);
        const ReportEnvironment env{f.calls.data(), ctx, f.collator, SortKeys{}, &progress};
        ReportOutput output;
        EvaluateReport(report, env, renderer, recordSet, output);
        if (output.Joined().size() != output.Size())
            __builtin_trap();
    } catch (const CReportException& e) {
        if (e.Code() < kTemplateTagNotClosed || e.Code() > kTemplateCancelled)
            __builtin_trap();
        (void)ReportErrorExcerpt(e.Text());
    }
    return 0;
}
