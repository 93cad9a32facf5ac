#pragma once
// The Directory page: the employees of the working copy.
#include "core/lists/user_traits.h"
#include "ui/settings/list_page_of.h"

namespace korvel {

class CPageUDUser final : public ListPageOf<UDUser> {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8263;

    CPageUDUser(CUserData& data, const ListContext& context, RecordDialogFn<UDUser> dialog,
                Profile& profile, Notifier& notifier, QWidget* parent = nullptr);
};

}  // namespace korvel
