// Report templates are text files anyone can edit: any text must parse or fail with a template
// error, and whatever parses must evaluate over calls without harm. A progress that cancels
// after a while stands for the user's Escape, which bounds templates that nest enumerations
// deeply (24 hours within 24 hours within ...).
#include "core/calls/call_field_text.h"
#include "core/calls/call_record.h"
#include "core/platform/progress.h"
#include "core/prefs/preferences.h"
#include "core/reports/report_evaluator.h"
#include "core/reports/report_exception.h"
#include "core/reports/report_renderer.h"
#include "core/settings/user_data.h"
#include "fuzz/fuzz_fixture.h"

#include <QCollator>
#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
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
        BuildFuzzOffice(ud);
        texts.Load();
        calls = BuildFuzzCalls(ud);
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
