#include "ui/shell/toolbar_icons.h"

#include "core/resources/command_ids.h"

#include <QStyle>

namespace korvel {

namespace {
struct IconChoice {
    int commandId;
    const char* themeName;
    QStyle::StandardPixmap fallback;
};

constexpr IconChoice kIcons[] = {
    {kCmdOpen, "document-open", QStyle::SP_DialogOpenButton},
    {kCmdClose, "document-close", QStyle::SP_DialogCloseButton},
    {kCmdRefresh, "view-refresh", QStyle::SP_BrowserReload},
    {kCmdAutoRefresh, "media-playlist-repeat", QStyle::SP_MediaPlay},
    {kCmdFilterEditor, "view-filter", QStyle::SP_FileDialogListView},
    {kCmdUndoFilter, "edit-undo", QStyle::SP_ArrowBack},
    {kCmdClearFilter, "edit-clear", QStyle::SP_DialogResetButton},
    {kCmdReports, "x-office-document", QStyle::SP_FileDialogDetailedView},
    {kCmdQuickReport, "document-print", QStyle::SP_FileIcon},
    {kCmdFind, "edit-find", QStyle::SP_FileDialogContentsView},
    {kCmdFindNext, "go-down", QStyle::SP_ArrowDown},
    {kCmdSettings, "preferences-system", QStyle::SP_ComputerIcon},
    {kCmdHelpTopics, "help-contents", QStyle::SP_DialogHelpButton},
    {kCmdAbout, "help-about", QStyle::SP_MessageBoxInformation},
    {kCmdHelp, "help-contents", QStyle::SP_DialogHelpButton},
    {kCmdPreviewPrint, "document-print", QStyle::SP_FileIcon},
    {kCmdPreviewPrintPreview, "document-print-preview", QStyle::SP_FileDialogContentsView},
    {kCmdPreviewSave, "document-save-as", QStyle::SP_DialogSaveButton},
    {kCmdPreviewOpenInBrowser, "internet-web-browser", QStyle::SP_DirLinkIcon},
    {kCmdPreviewPageSetup, "document-properties", QStyle::SP_FileDialogDetailedView},
    {kCmdPreviewPageNumbers, "format-list-ordered", QStyle::SP_FileDialogListView},
    {kCmdPreviewClose, "window-close", QStyle::SP_DialogCloseButton},
};
}  // namespace

QIcon ToolbarIcon(int commandId, const QStyle* style)
{
    for (const IconChoice& c : kIcons) {
        if (c.commandId != commandId)
            continue;
        return QIcon::fromTheme(QString::fromLatin1(c.themeName), style->standardIcon(c.fallback));
    }
    return QIcon();
}

}  // namespace korvel
