#include "ui/settings/page_ud_contact.h"

#include "core/resources/dialog_ids.h"

namespace korvel {

CPageUDContact::CPageUDContact(CUserData& data, const ListContext& context,
                               RecordDialogFn<UDContact> dialog, Profile& profile,
                               Notifier& notifier, QWidget* parent)
    : ListPageOf<UDContact>(kDlgPageUDContact, kHelpContext, data, context, dialog, profile,
                            notifier, parent)
{
    // A large phone book takes a while to import: the count shows it growing.
    Typed().SetImportProgress([this](int count) { ShowCount(count); });
}

}  // namespace korvel
