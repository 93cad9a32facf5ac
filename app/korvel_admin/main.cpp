// korvel-admin: the settings database without a display, for scripts and cron.
//
//   korvel-admin export directory staff.csv
//   korvel-admin import directory staff.csv
//   korvel-admin --help         the subcommands, the lists and the exit codes
//
// Works on the home folder ($KORVEL_HOME or the default).
#include "admin_exit.h"
#include "core/platform/program_options.h"
#include "explain_command.h"
#include "list_commands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <iterator>

using namespace korvel;

namespace {

// Printed by AnswerProgramOptions for --help. It is also printed on standard error after the error
// line whenever no subcommand matches.
const char kHelp[] =
    "usage: korvel-admin export LIST FILE\n"
    "       korvel-admin import LIST FILE\n"
    "       korvel-admin explain CALLFILE INDEX\n"
    "       korvel-admin --help | --version\n"
    "Exports or imports a list of the settings database as a text file, without a display;\n"
    "explain prints how the call at INDEX (0 first) of a call file was rated and costed.\n"
    "\n"
    "  LIST   directory, trunks, contacts, projects, prefixes[:N], rates[:N], holidays or\n"
    "         currency; N is the carrier 1..6 whose prefixes or toll rates are meant\n"
    "         (carrier 1 without it)\n"
    "  FILE   the text file to write or to read\n"
    "\n"
    "The columns, their order, the separator and the import options (delete all first, add\n"
    "new records, update existing ones) are those last chosen for that list in the settings\n"
    "dialog of korvel (sections ListUser, ListTrunk, ListContact, ListProject, ListPrefix,\n"
    "ListRateToll, ListHoliday, ListCurrency of korvel.ini). Toll rates go in 34 columns:\n"
    "code, country, city, the carrier's rate block and its four periods.\n"
    "An import saves the settings database and prints the records processed, added and\n"
    "updated. A contacts import that grows the phone book beyond 2000 contacts goes on\n"
    "without asking.\n"
    "\n"
    "The home folder is $KORVEL_HOME or the default. When the settings database asks for a\n"
    "login, $KORVEL_PASSWORD must hold the Supervisor's or the Administrator's password.\n"
    "\n"
    "Exit status:\n"
    "  0  done\n"
    "  1  the settings database is missing or damaged, or the password is refused\n"
    "  2  bad arguments, or the file cannot be read or written\n"
    "  3  the settings database could not be written; the old file is kept\n";

using Command = int (*)(const QStringList& args, QTextStream& out, QTextStream& err);

// One entry of the dispatch table: name is compared whole with the first argument, and run
// receives the remaining arguments and returns the exit status.
struct Subcommand {
    const char* name;
    Command run;
};

// Adding a subcommand takes one entry here. find_if stops at the first match, so a name listed
// twice reaches only its first entry.
const Subcommand kSubcommands[] = {
    {"export", RunExport},
    {"import", RunImport},
    {"explain", RunExplain},
};

}  // namespace

int main(int argc, char** argv)
{
    const QStringList arguments = ArgumentsOf(argc, argv);
    // --help and --version are answered here, before any Qt application exists. No Qt option list
    // is passed, so any option these subcommands do not know is treated as a Qt option by nothing.
    const ProgramOptions options = ReadProgramOptions(arguments);
    if (options.answer != ProgramOptions::kRun)
        return AnswerProgramOptions("korvel-admin", options, kHelp);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // An empty argument list goes straight to the end iterator, since arguments[0] would not
    // exist.
    const auto found = arguments.isEmpty()
                           ? std::end(kSubcommands)
                           : std::find_if(std::begin(kSubcommands), std::end(kSubcommands),
                                          [&](const Subcommand& s) {
                                              return arguments[0] == QLatin1String(s.name);
                                          });
    // Both a missing and an unknown subcommand print the help and give status 2.
    if (found == std::end(kSubcommands)) {
        if (arguments.isEmpty())
            err << "korvel-admin: no subcommand given" << Qt::endl;
        else
            err << "korvel-admin: unknown subcommand '" << arguments[0] << "'" << Qt::endl;
        err << kHelp;
        return kAdminArguments;
    }
    // The QCoreApplication is made only once a subcommand is found, and it lives until the
    // subcommand returns.
    QCoreApplication app(argc, argv);
    // mid(1) drops the subcommand's name, so "export directory staff.csv" hands {"directory",
    // "staff.csv"} to RunExport. Its return value becomes the program's exit status.
    return found->run(arguments.mid(1), out, err);
}
