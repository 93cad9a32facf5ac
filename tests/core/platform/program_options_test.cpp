/*
 * Tests ReadProgramOptions. It walks the arguments and lets the first one that starts with a dash,
 * is not a known Qt option, and is not inside a quoted task value decide the answer: help, version
 * or unknown. If no argument decides, the answer is run. unknown holds the deciding argument only
 * when it is not recognized.
 */
#include "core/platform/program_options.h"

#include "support/print_qstring.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(ProgramOptions, TheFirstOptionOutsideATaskValueDecides)
{
    // The Qt options are given bare. The reader accepts them with one or two dashes and with
    // "=value" attached, but not with three dashes or extra letters.
    const QStringList qt = {QStringLiteral("-platform"), QStringLiteral("-style")};
    // Arguments after the deciding one are never looked at: "--help" before "--bogus" answers
    // help, and the other order answers unknown.
    struct Case {
        QStringList arguments;
        ProgramOptions::Answer answer;
        const char* unknown;
    } cases[] = {
        {{}, ProgramOptions::kRun, ""},
        {{QStringLiteral("/calls/2024_03.kvl")}, ProgramOptions::kRun, ""},
        {{QStringLiteral("@monthly.task")}, ProgramOptions::kRun, ""},
        {{QStringLiteral("from=current"), QStringLiteral("detail=-1")}, ProgramOptions::kRun, ""},
        // The shell split a quoted value at its blanks: the dash is part of the value.
        {{QStringLiteral("detail=\"Smith"), QStringLiteral("-"), QStringLiteral("Jones\""),
          QStringLiteral("out=\"x\"")},
         ProgramOptions::kRun,
         ""},
        {{QStringLiteral("detail=\"Smith"), QStringLiteral("--help\"")}, ProgramOptions::kRun, ""},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen")}, ProgramOptions::kRun, ""},
        {{QStringLiteral("--platform"), QStringLiteral("offscreen")}, ProgramOptions::kRun, ""},
        {{QStringLiteral("-style=fusion")}, ProgramOptions::kRun, ""},
        {{QStringLiteral("--help")}, ProgramOptions::kHelp, ""},
        {{QStringLiteral("-h")}, ProgramOptions::kHelp, ""},
        {{QStringLiteral("from=current"), QStringLiteral("--version")},
         ProgramOptions::kVersion,
         ""},
        {{QStringLiteral("--help"), QStringLiteral("--bogus")}, ProgramOptions::kHelp, ""},
        {{QStringLiteral("--bogus"), QStringLiteral("--help")},
         ProgramOptions::kUnknown,
         "--bogus"},
        {{QStringLiteral("-"), QStringLiteral("x")}, ProgramOptions::kUnknown, "-"},
        {{QStringLiteral("-platforms")}, ProgramOptions::kUnknown, "-platforms"},
        {{QStringLiteral("---platform")}, ProgramOptions::kUnknown, "---platform"},
        {{QStringLiteral("detail=\"a\""), QStringLiteral("-v")}, ProgramOptions::kUnknown, "-v"},
    };
    for (const Case& c : cases) {
        // The empty unknown in every case but kUnknown shows that the field stays empty when the
        // argument was recognized.
        const ProgramOptions options = ReadProgramOptions(c.arguments, qt);
        EXPECT_EQ(c.answer, options.answer) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(QString::fromLatin1(c.unknown), options.unknown);
    }
}

}  // namespace
}  // namespace korvel
