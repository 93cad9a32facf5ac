/*
 * Shows the employee list through the generic list page with the user dialog id and help context,
 * and adds nothing else.
 */
#include "ui/settings/page_ud_user.h"

#include "core/resources/dialog_ids.h"

namespace korvel {

CPageUDUser::CPageUDUser(CUserData& data, const ListContext& context, RecordDialogFn<UDUser> dialog,
                         Profile& profile, Notifier& notifier, QWidget* parent)
    : ListPageOf<UDUser>(kDlgPageUDUser, kHelpContext, data, context, dialog, profile, notifier,
                         parent)
{}

}  // namespace korvel
