/*
 * Looks at the command line before anything else is set up. ReadProgramOptions stops at the first
 * argument that starts with a dash and is neither inside quotes nor passed on, and
 * AnswerProgramOptions prints the matching text and picks the exit status.
 */
#include "core/platform/program_options.h"

#include <cstdio>

namespace korvel {

namespace {

bool IsPassedOn(const QString& argument, const QStringList& passedOn)
{
    // The name is the part before any '=', with a leading "--" cut to one dash: "--platform=xcb"
    // gives "-platform".
    QString name = argument.section(u'=', 0, 0);
    if (name.startsWith(QLatin1String("--")))
        name.remove(0, 1);
    return passedOn.contains(name);
}

}  // namespace

ProgramOptions ReadProgramOptions(const QStringList& arguments, const QStringList& passedOn)
{
    ProgramOptions options;
    bool inValue = false;
    for (const QString& argument : arguments) {
        // This is read before the toggle, so an argument that opens quotes can still be an option.
        // Every later argument, up to and including the one that closes the quotes, is not.
        const bool quoted = inValue;
        if (argument.count(u'"') % 2 != 0)
            inValue = !inValue;
        // Arguments without a leading dash, such as a call file, are left to the program.
        if (quoted || !argument.startsWith(u'-') || IsPassedOn(argument, passedOn))
            continue;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            options.answer = ProgramOptions::kHelp;
        else if (argument == QLatin1String("--version"))
            options.answer = ProgramOptions::kVersion;
        else {
            options.answer = ProgramOptions::kUnknown;
            options.unknown = argument;
        }
        return options;
    }
    return options;
}

int AnswerProgramOptions(const char* program, const ProgramOptions& options, const char* help)
{
    switch (options.answer) {
    case ProgramOptions::kHelp: std::fputs(help, stdout); return 0;
    case ProgramOptions::kVersion: std::printf("%s %s\n", program, kProgramVersion); return 0;
    case ProgramOptions::kUnknown:
        std::fprintf(stderr, "%s: unknown option %s\nTry '%s --help' for more information.\n",
                     program, options.unknown.toLocal8Bit().constData(), program);
        return 2;
    case ProgramOptions::kRun: break;
    }
    return 0;
}

QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

}  // namespace korvel
