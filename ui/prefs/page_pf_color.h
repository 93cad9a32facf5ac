#pragma once
// Preferences page 233 "Colors && call types": the calls list's colours, the names of the four
// user-defined call types and the delimiter lines.
#include "core/prefs/preferences.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace korvel {

class ColorButton;

class CPagePFColor final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8242;
    static constexpr int kMaxUserTypeName = 32;

    CPagePFColor(const Preferences& prefs, QWidget* parent = nullptr);
    // A user type name is taken only when it differs from the name the edit started with, so an
    // untouched default name is not stored.
    void Store(Preferences& prefs) const;

    // The colour button of a control number; nullptr when the page has none.
    ColorButton* Button(int controlId) const;

private:
    void UpdateEnabled();

    ColorButton* colorOut_[3];
    ColorButton* backOut_[3];
    ColorButton* colorUser_[4];
    ColorButton* backUser_[4];
    ColorButton* colorIn_;
    ColorButton* backIn_;
    ColorButton* colorUnknown_;
    ColorButton* backUnknown_;
    ColorButton* delimiterColor_;
    QLineEdit* userName_[4];
    QString startName_[4];
    QCheckBox* delimiters_;
};

}  // namespace korvel
