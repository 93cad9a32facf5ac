/*
 * Prints, for one record of one call file, the lines ExplainCallCost gives for how its cost was
 * reached. RunExplain checks the two arguments and the file first. It then builds a Workspace on
 * the home folder, with its own Profile on korvel.ini, a StreamNotifier and a NullProgress. From
 * there it goes in a fixed order: LoadState, LoadSettings, the login from the environment,
 * OpenCallFiles, then the index check against the loaded store. Each failure returns at once with
 * its ExplainExit value.
 */
#include "app/korvel_admin/explain_command.h"

#include "core/lang/text.h"
#include "core/platform/home_folder.h"
#include "core/platform/notifier.h"
#include "core/platform/profile.h"
#include "core/platform/progress.h"
#include "core/resources/string_ids.h"
#include "core/workspace/environment_login.h"
#include "core/workspace/explain_cost.h"
#include "core/workspace/workspace.h"

#include <QFileInfo>

namespace korvel {
namespace {

const char kUsage[] = "usage: korvel-admin explain FILE.kvl INDEX\n"
                      "Prints how the cost of the call at record INDEX (0-based) of FILE.kvl "
                      "was calculated.\n";

class StreamNotifier final : public Notifier {
public:
    explicit StreamNotifier(QTextStream& err)
        : err_(err)
    {}
    void ShowMessage(int stringId, const QStringList& args, MessageIcon) override
    {
        err_ << "korvel-admin: " << FormatText(stringId, args) << '\n';
    }
    bool AskYesNo(int stringId, const QStringList& args) override
    {
        // Questions are written out like messages and always answered no, since nobody is there to
        // answer them.
        ShowMessage(stringId, args, MessageIcon::Question);
        return false;
    }

private:
    QTextStream& err_;
};

}  // namespace

int RunExplain(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 2) {
        err << kUsage;
        return kExplainArguments;
    }
    const QString path = args[0];
    bool isNumber = false;
    // toUInt fails on "-1", on "2x" and on a value past the uint range, so each of these ends with
    // the usage text.
    const uint index = args[1].toUInt(&isNumber);
    if (!isNumber) {
        err << "korvel-admin: the index must be a record number from 0 upward, not \"" << args[1]
            << "\"\n"
            << kUsage;
        return kExplainArguments;
    }
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        err << "korvel-admin: cannot read the call file " << path << '\n';
        return kExplainArguments;
    }

    const QString home = HomeFolder();
    Profile profile(home + QStringLiteral("/korvel.ini"));
    StreamNotifier notifier(err);
    NullProgress progress;
    Workspace ws(profile, home, notifier, progress);
    ws.LoadState();
    if (!ws.LoadSettings())
        return kExplainDatabase;
    if (!LogInFromEnvironment(ws)) {
        notifier.ShowMessage(kStrInvalidPassword, {}, MessageIcon::Error);
        return kExplainDatabase;
    }
    if (!ws.OpenCallFiles({file.absoluteFilePath()}))
        return kExplainArguments;
    const uint32_t count = ws.Store().count;
    // The index is checked only after the file is loaded. With 3 calls, index 3 prints "holds 3
    // calls (0..2)"; with none, the range is left out because count - 1 would wrap.
    if (index >= count) {
        err << "korvel-admin: no call at index " << index << ": " << path << " holds " << count
            << (count == 1 ? " call" : " calls");
        if (count > 0)
            err << " (0.." << count - 1 << ")";
        err << '\n';
        return kExplainArguments;
    }
    for (const QString& line : ExplainCallCost(ws, index))
        out << line << '\n';
    out.flush();
    return kExplainDone;
}

}  // namespace korvel
