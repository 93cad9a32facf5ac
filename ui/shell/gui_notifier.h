#pragma once
// Messages and questions as modal message boxes over the main window.
#include "core/platform/notifier.h"

class QWidget;

namespace korvel {

class GuiNotifier final : public Notifier {
public:
    explicit GuiNotifier(QWidget* parent = nullptr)
        : parent_(parent)
    {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    void ShowMessage(int stringId, const QStringList& args, MessageIcon icon) override;
    bool AskYesNo(int stringId, const QStringList& args) override;

private:
    QWidget* parent_;
};

}  // namespace korvel
