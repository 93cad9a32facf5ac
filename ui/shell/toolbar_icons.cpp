#include "ui/shell/toolbar_icons.h"

#include "core/resources/command_ids.h"
#include "ui/shell/bundled_icons.h"

namespace korvel {

namespace {
struct IconName {
    int commandId;
    const char* themeName;
};

constexpr IconName kIcons[] = {
    {kCmdOpen, "document-open"},         {kCmdClose, "document-close"},
    {kCmdRefresh, "view-refresh"},       {kCmdAutoRefresh, "media-playlist-repeat"},
    {kCmdFilterEditor, "view-filter"},   {kCmdUndoFilter, "edit-undo"},
    {kCmdClearFilter, "edit-clear"},     {kCmdReports, "x-office-document"},
    {kCmdQuickReport, "document-print"}, {kCmdFind, "edit-find"},
    {kCmdFindNext, "go-down"},           {kCmdSettings, "preferences-system"},
    {kCmdHelpTopics, "help-contents"},   {kCmdAbout, "help-about"},
};
}  // namespace

const char* ToolbarIconName(int commandId)
{
    for (const IconName& i : kIcons)
        if (i.commandId == commandId)
            return i.themeName;
    return nullptr;
}

bool DesktopThemeHasToolbarIcons()
{
    if (QIcon::themeName().isEmpty())
        return false;
    // An icon the theme names but Qt cannot read (an SVG without the SVG plugin) counts as
    // missing.
    for (const IconName& i : kIcons) {
        const QIcon icon = QIcon::fromTheme(QString::fromLatin1(i.themeName));
        if (icon.isNull() || icon.pixmap(QSize(22, 22)).isNull())
            return false;
    }
    return true;
}

QIcon ToolbarIcon(int commandId, bool fromDesktop)
{
    const char* name = ToolbarIconName(commandId);
    if (!name)
        return QIcon();
    return fromDesktop ? QIcon::fromTheme(QString::fromLatin1(name)) : BundledIcon(name);
}

}  // namespace korvel
