#pragma once
// The Trunks page: the trunks of the working copy and their carriers.
#include "core/lists/trunk_traits.h"
#include "ui/settings/list_page_of.h"

namespace korvel {

class CPageUDTrunk final : public ListPageOf<UDTrunk> {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8262;

    CPageUDTrunk(CUserData& data, const ListContext& context, RecordDialogFn<UDTrunk> dialog,
                 Profile& profile, Notifier& notifier, QWidget* parent = nullptr);
};

}  // namespace korvel
