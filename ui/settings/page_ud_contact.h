#pragma once
// The Contacts page: the phone book of the working copy.
#include "core/lists/contact_traits.h"
#include "ui/settings/list_page_of.h"

namespace korvel {

class CPageUDContact final : public ListPageOf<UDContact> {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8258;

    CPageUDContact(CUserData& data, const ListContext& context, RecordDialogFn<UDContact> dialog,
                   Profile& profile, Notifier& notifier, QWidget* parent = nullptr);
};

}  // namespace korvel
