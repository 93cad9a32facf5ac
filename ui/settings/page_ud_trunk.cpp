/*
 * Shows the trunk list through the generic list page with the trunk dialog id and help context,
 * and adds no behaviour of its own.
 */
#include "ui/settings/page_ud_trunk.h"

#include "core/resources/dialog_ids.h"

namespace korvel {

CPageUDTrunk::CPageUDTrunk(CUserData& data, const ListContext& context,
                           RecordDialogFn<UDTrunk> dialog, Profile& profile, Notifier& notifier,
                           QWidget* parent)
    : ListPageOf<UDTrunk>(kDlgPageUDTrunk, kHelpContext, data, context, dialog, profile, notifier,
                          parent)
{}

}  // namespace korvel
