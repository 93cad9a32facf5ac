/*
 * Runs the export and the import of one settings list as a text file, with no dialog.
 * RunListCommand seeds the starter settings, sets up the profile, calendar and translations, and
 * builds a Workspace with a ConsoleNotifier. It picks the list by name through MakeList, and only
 * then loads the settings database and checks the login level. The column options come from the
 * profile through LoadListTextOptions. An export writes the table; an import reads it into the
 * user data, rebuilds that data and saves the database, and every path returns an AdminExit value.
 */
#include "list_commands.h"

#include "admin_exit.h"
#include "core/format/calendar.h"
#include "core/lang/text.h"
#include "core/lang/translations.h"
#include "core/lists/contact_traits.h"
#include "core/lists/date_list_traits.h"
#include "core/lists/destination_traits.h"
#include "core/lists/prefix_traits.h"
#include "core/lists/project_traits.h"
#include "core/lists/record_list.h"
#include "core/lists/trunk_traits.h"
#include "core/lists/user_traits.h"
#include "core/platform/home_folder.h"
#include "core/platform/notifier.h"
#include "core/platform/profile.h"
#include "core/platform/progress.h"
#include "core/resources/string_ids.h"
#include "core/settings/starter_settings.h"
#include "core/settings/user_data.h"
#include "core/textio/text_table.h"
#include "core/workspace/environment_login.h"
#include "core/workspace/workspace.h"

#include <memory>

namespace korvel {
namespace {

// Results go to standard output, everything else to standard error. The only question a
// list import asks, whether to go on with a large phone book, is answered yes: nobody is there
// to answer it, and a batch run that stopped half-way would be worse.
class ConsoleNotifier final : public Notifier {
public:
    ConsoleNotifier(QTextStream& out, QTextStream& err)
        : out_(out)
        , err_(err)
    {}
    // Information messages are results and go to standard output; any other icon goes to standard
    // error with the program prefix. For example, "A\n\nB" prints as "A\nB".
    void ShowMessage(int stringId, const QStringList& args, MessageIcon icon) override
    {
        // The message boxes' blank lines are left out on a terminal.
        const QString text = FormatText(stringId, args)
                                 .trimmed()
                                 .replace(QLatin1String("\n\n"), QLatin1String("\n"));
        if (icon == MessageIcon::Information)
            out_ << text << Qt::endl;
        else
            err_ << "korvel-admin: " << text << Qt::endl;
    }
    bool AskYesNo(int stringId, const QStringList& args) override
    {
        // Only the large phone book question gets yes; every other question is answered no. Both
        // the question and the answer are echoed to standard error.
        const bool yes = stringId == kStrLargeContactImport;
        err_ << "korvel-admin: " << FormatText(stringId, args).trimmed() << ' '
             << (yes ? "yes" : "no") << Qt::endl;
        return yes;
    }

private:
    QTextStream& out_;
    QTextStream& err_;
};

// "prefixes" and "rates" are one carrier's: "prefixes:3" is carrier 3, no number carrier 1.
// -1 when the name gives no carrier 1..6.
int CarrierOfListName(const QString& name)
{
    // No colon means carrier index 0. "prefixes:3" gives 2, while "rates:7", "rates:0" and
    // "rates:" give -1, the last because toInt fails on empty text.
    const qsizetype colon = name.indexOf(u':');
    if (colon < 0)
        return 0;
    bool ok = false;
    const int number = name.mid(colon + 1).toInt(&ok);
    return ok && number >= 1 && number <= kCarrierCount ? number - 1 : -1;
}

std::unique_ptr<RecordListAccess> MakeList(const QString& name, CUserData& data,
                                           ListContext& context)
{
    if (name == QLatin1String("directory"))
        return std::make_unique<RecordListOf<UDUser>>(data, context);
    if (name == QLatin1String("trunks"))
        return std::make_unique<RecordListOf<UDTrunk>>(data, context);
    if (name == QLatin1String("contacts"))
        return std::make_unique<RecordListOf<UDContact>>(data, context);
    if (name == QLatin1String("projects"))
        return std::make_unique<RecordListOf<UDProject>>(data, context);
    if (name == QLatin1String("holidays"))
        return std::make_unique<RecordListOf<UDHoliday>>(data, context);
    if (name == QLatin1String("currency"))
        return std::make_unique<RecordListOf<UDExchangeRate>>(data, context);
    // Only prefixes and rates take a carrier. So "directory:2" passes the carrier check here but
    // matches no kind below, and comes back null.
    const QString kind = name.section(u':', 0, 0);
    const int carrier = CarrierOfListName(name);
    if (carrier < 0)
        return nullptr;
    // The carrier goes into context before the list is built from it.
    context.carrier = carrier;
    if (kind == QLatin1String("prefixes"))
        return std::make_unique<RecordListOf<UDPrefix>>(data, context);
    if (kind == QLatin1String("rates"))
        return std::make_unique<RecordListOf<UDDestination>>(data, context);
    return nullptr;
}

// With login levels on, only the Supervisor's or the Administrator's password opens the lists.
bool MayEditSettings(const CUserData& data)
{
    const int level = LevelFromEnvironment(data);
    return level == 0 || level == 1;
}

int RunListCommand(bool import, const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 2) {
        err << "korvel-admin: " << (import ? "import" : "export") << " takes LIST FILE" << Qt::endl;
        return kAdminArguments;
    }
    const QString home = HomeFolder();
    // A failed write shows as the missing database when the settings are loaded.
    SeedStarterSettings(home, HomeFolderIsNew());
    Profile& profile = AppProfile();
    InitCalendar();
    InitTranslations(home, profile);

    ConsoleNotifier notifier(out, err);
    NullProgress progress;
    Workspace ws(profile, home, notifier, progress);
    ws.LoadState();
    CUserData& data = ws.MutableUserData();
    ListContext context(data, ws.Prefs().extensionForm, ws.Prefs().trunkForm);
    context.prefs = &ws.Prefs();
    const std::unique_ptr<RecordListAccess> list = MakeList(args[0], data, context);
    // The list name is checked before LoadSettings, so an unknown name returns status 2 without
    // reading the database.
    if (!list) {
        err << "korvel-admin: unknown list '" << args[0]
            << "' (directory, trunks, contacts, projects, prefixes[:N], rates[:N], holidays or "
               "currency)"
            << Qt::endl;
        return kAdminArguments;
    }
    if (!ws.LoadSettings())
        return kAdminDatabase;
    // Every level other than 0 or 1 is refused with the invalid-password message and status 1.
    if (!MayEditSettings(data)) {
        notifier.ShowMessage(kStrInvalidPassword, {}, MessageIcon::Error);
        return kAdminDatabase;
    }

    TextTable table(import, profile, notifier);
    LoadListTextOptions(table, *list);
    // With no active column there is nothing to write or read, so the run stops before FILE is
    // opened.
    if (table.Options().ActiveCount() == 0) {
        err << "korvel-admin: no column of " << list->Section() << " is active" << Qt::endl;
        return kAdminArguments;
    }
    if (!table.OpenFile(args[1]))
        return kAdminArguments;
    if (!import) {
        list->Export(table, nullptr);
        // The export's status comes from Finish, so a file that fails at its end still gives
        // status 2.
        return table.Finish() ? kAdminDone : kAdminArguments;
    }
    list->Import(table, notifier);
    table.Finish();
    // After the records are read, the user data is rebuilt before SaveSettings writes it; a failed
    // save returns kAdminNotWritten.
    data.Rebuild();
    return ws.SaveSettings() ? kAdminDone : kAdminNotWritten;
}

}  // namespace

int RunExport(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // Both entry points share RunListCommand; the flag alone chooses the direction.
    return RunListCommand(false, args, out, err);
}

int RunImport(const QStringList& args, QTextStream& out, QTextStream& err)
{
    return RunListCommand(true, args, out, err);
}

}  // namespace korvel
