/*
 * Shows the project list of the working copy under a check box that decides whether account codes
 * are linked to projects. Toggling the box enables or disables the list. Its state is written into
 * the working copy's header both when the page is stored and when it is left, so a plain switch to
 * another page keeps it too.
 */
#include "ui/settings/page_ud_project.h"

#include "core/resources/dialog_ids.h"
#include "core/settings/user_data.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/ui_texts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korvel {

CPageUDProject::CPageUDProject(CUserData& data, const ListContext& context,
                               RecordDialogFn<UDProject> dialog, Profile& profile,
                               Notifier& notifier, QWidget* parent)
    : ListPageOf<UDProject>(kDlgPageUDProject, kHelpContext, data, context, dialog, profile,
                            notifier, parent)
    , data_(data)
    , link_(MakeCheck(kCtlLinkAccToProjects, this, data.header.linkAccToProjects != 0))
{
    TopArea()->addWidget(link_);
    TranslateDialog(kDlgPageUDProject, this);
    setWindowTitle(QString());
    setTabOrder(link_, QuickFindBox());
    connect(link_, &QCheckBox::toggled, this, [this](bool on) { SetListEnabled(on); });
    // The list is matched to the box as loaded, because toggled fires only on a change.
    SetListEnabled(link_->isChecked());
}

void CPageUDProject::StoreLink() { data_.header.linkAccToProjects = link_->isChecked() ? 1 : 0; }

void CPageUDProject::StorePage()
{
    ListPageOf<UDProject>::StorePage();
    StoreLink();
}

void CPageUDProject::LeavePage() { StoreLink(); }

}  // namespace korvel
