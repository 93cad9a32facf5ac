#pragma once
// Preferences page 232 "View": number forms, destination forms, the dash, USA-format and
// incoming options, and auto refresh after opening.
#include "core/prefs/preferences.h"

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace korvel {

class CPagePFView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8240;

    CPagePFView(const Preferences& prefs, QWidget* parent = nullptr);
    void Store(Preferences& prefs) const;

private:
    QComboBox* ext_;
    QComboBox* trunk_;
    QComboBox* destLongDistance_;
    QComboBox* destIntl_;
    QComboBox* destUser_;
    QCheckBox* dashToll_;
    QCheckBox* dashLocal_;
    QCheckBox* dashCode_;
    QCheckBox* usa_;
    QCheckBox* incomingLocal_;
    QCheckBox* autoRefresh_;
};

}  // namespace korvel
