#pragma once
// The options both programs answer before anything else runs: --help and --version print and
// end without a display, a home folder or a running instance; any other option is refused.
// Everything else on the command line (a call file, a task) is left to the program.
#include <QStringList>

namespace korvel {

// The version both programs and the About box name.
inline constexpr char kProgramVersion[] = "2.1";

struct ProgramOptions {
    enum Answer {
        kRun,
        kHelp,
        kVersion,
        kUnknown
    };
    Answer answer = kRun;
    QString unknown;  // the refused option
};

// Reads the arguments (without the program's own name) in order; the first --help, --version
// or unknown option decides. An argument inside a task's open quotes is part of a value, never
// an option. passedOn names options another layer takes (Qt's "-platform"), written with one
// dash; such an option is also accepted with two dashes or as "-name=value".
ProgramOptions ReadProgramOptions(const QStringList& arguments, const QStringList& passedOn = {});

// Prints the answer (help on standard output; a refusal, with a hint to --help, on standard
// error) and gives the exit status: 0 for help and version, 2 for an unknown option.
int AnswerProgramOptions(const char* program, const ProgramOptions& options, const char* help);

// The arguments of main() as text, readable before a QCoreApplication exists.
QStringList ArgumentsOf(int argc, char** argv);

}  // namespace korvel
