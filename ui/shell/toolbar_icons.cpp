/*
 * Maps the command ids of the toolbar and the report preview to icon-theme names and builds their
 * icons. For the main toolbar, Find looks a command up in kIcons, and DesktopIcon tries the
 * entry's theme name and then its alternative, keeping only icons that render.
 * DesktopThemeHasToolbarIcons checks the whole table, so the caller can choose desktop or bundled
 * icons for every command at once. Preview commands fall back to a style icon of their own.
 */
#include "ui/shell/toolbar_icons.h"

#include "core/resources/command_ids.h"
#include "ui/shell/bundled_icons.h"

#include <QStyle>

namespace korvel {

namespace {
// The name a theme is asked for first, and the one of the freedesktop standard where desktops
// differ in what they call it.
struct IconName {
    int commandId;
    const char* themeName;
    const char* otherName;
};

// Each themeName is also the key of the bundled icon in ToolbarIcon. otherName is tried only when
// the first name gives no readable icon.
constexpr IconName kIcons[] = {
    {kCmdOpen, "document-open", nullptr},
    {kCmdClose, "document-close", nullptr},
    {kCmdRefresh, "view-refresh", nullptr},
    {kCmdAutoRefresh, "media-playlist-repeat", nullptr},
    {kCmdFilterEditor, "view-filter", nullptr},
    {kCmdUndoFilter, "edit-undo", nullptr},
    {kCmdClearFilter, "edit-clear", nullptr},
    {kCmdReports, "x-office-document", nullptr},
    {kCmdQuickReport, "document-print", nullptr},
    {kCmdFind, "edit-find", nullptr},
    {kCmdFindNext, "go-down", nullptr},
    {kCmdSettings, "configure", "preferences-system"},
    {kCmdHelpTopics, "help-contents", nullptr},
    {kCmdAbout, "help-about", nullptr},
};

// The report preview's toolbar: the desktop theme's icon, else the style's own.
struct PreviewIconChoice {
    int commandId;
    const char* themeName;
    QStyle::StandardPixmap fallback;
};

constexpr PreviewIconChoice kPreviewIcons[] = {
    {kCmdHelp, "help-contents", QStyle::SP_DialogHelpButton},
    {kCmdPreviewPrint, "document-print", QStyle::SP_FileIcon},
    {kCmdPreviewPrintPreview, "document-print-preview", QStyle::SP_FileDialogContentsView},
    {kCmdPreviewSave, "document-save-as", QStyle::SP_DialogSaveButton},
    {kCmdPreviewOpenInBrowser, "internet-web-browser", QStyle::SP_DirLinkIcon},
    {kCmdPreviewPageSetup, "document-properties", QStyle::SP_FileDialogDetailedView},
    {kCmdPreviewPageNumbers, "format-list-ordered", QStyle::SP_FileDialogListView},
    {kCmdPreviewClose, "window-close", QStyle::SP_DialogCloseButton},
};

// Linear search in which the first entry with the id wins; a command missing from the table gives
// nullptr.
const IconName* Find(int commandId)
{
    for (const IconName& i : kIcons)
        if (i.commandId == commandId)
            return &i;
    return nullptr;
}

// An icon the theme names but Qt cannot read (an SVG without the SVG plugin) counts as missing.
QIcon ReadableThemeIcon(const char* name)
{
    if (!name)
        return QIcon();
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    // Rendering a 22x22 pixmap shows that the file can actually be read; having a theme entry is
    // not enough.
    return icon.isNull() || icon.pixmap(QSize(22, 22)).isNull() ? QIcon() : icon;
}

QIcon DesktopIcon(const IconName& i)
{
    const QIcon icon = ReadableThemeIcon(i.themeName);
    return icon.isNull() ? ReadableThemeIcon(i.otherName) : icon;
}
}  // namespace

const char* ToolbarIconName(int commandId)
{
    const IconName* i = Find(commandId);
    return i ? i->themeName : nullptr;
}

bool DesktopThemeHasToolbarIcons()
{
    // With no icon theme set, the desktop set is refused without looking at any icon. One missing
    // icon in the table also refuses the whole set, so the toolbar never mixes sources.
    if (QIcon::themeName().isEmpty())
        return false;
    for (const IconName& i : kIcons)
        if (DesktopIcon(i).isNull())
            return false;
    return true;
}

QIcon ToolbarIcon(int commandId, bool fromDesktop)
{
    const IconName* i = Find(commandId);
    if (!i)
        return QIcon();
    return fromDesktop ? DesktopIcon(*i) : BundledIcon(i->themeName);
}

QIcon PreviewToolbarIcon(int commandId, const QStyle* style)
{
    for (const PreviewIconChoice& c : kPreviewIcons)
        if (c.commandId == commandId)
            return QIcon::fromTheme(QString::fromLatin1(c.themeName),
                                    style->standardIcon(c.fallback));
    return QIcon();
}

}  // namespace korvel
