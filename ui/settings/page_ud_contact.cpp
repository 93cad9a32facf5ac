#include "ui/settings/page_ud_contact.h"

#include "core/resources/dialog_ids.h"

namespace korvel {

CPageUDContact::CPageUDContact(CUserData& data, const ListContext& context,
                               RecordDialog<UDContact> dialog, Profile& profile, Notifier& notifier,
                               QWidget* parent)
    : ListPageOf<UDContact>(kDlgPageUDContact, kHelpContext, data, context, dialog, profile,
                            notifier, parent)
{}

}  // namespace korvel
