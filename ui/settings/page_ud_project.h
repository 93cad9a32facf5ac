#pragma once
// The Projects page: the projects of the working copy, and whether account codes are linked to
// them at all; unlinked, the list stays as it is but cannot be edited.
#include "core/lists/project_traits.h"
#include "ui/settings/list_page_of.h"

class QCheckBox;

namespace korvel {

class CPageUDProject final : public ListPageOf<UDProject> {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8268;

    CPageUDProject(CUserData& data, const ListContext& context, RecordDialogFn<UDProject> dialog,
                   Profile& profile, Notifier& notifier, QWidget* parent = nullptr);

    QCheckBox* LinkBox() const { return link_; }

    // The link box goes into the working copy as well.
    void StorePage() override;
    void LeavePage() override;

private:
    void StoreLink();

    CUserData& data_;
    QCheckBox* link_;
};

}  // namespace korvel
