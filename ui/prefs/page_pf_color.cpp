/*
 * Builds the colours page from a copy of the preferences: a grid of text and background colour
 * buttons for the three outgoing types, unknown and incoming calls and four user types with
 * editable names, plus a delimiter check box and its colour. Nothing is written back until Store
 * copies every button and name into a Preferences object. UpdateEnabled keeps the delimiter colour
 * usable only while delimiters are on.
 */
#include "ui/prefs/page_pf_color.h"

#include "core/resources/dialog_ids.h"
#include "ui/widgets/color_button.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korvel {
namespace {

ColorButton* MakeColorButton(int controlId, ColorRef color, QWidget* parent)
{
    // The control id set here is what Button later looks up through FindControl.
    auto* b = new ColorButton(color, parent);
    SetControlId(b, controlId);
    return b;
}

}  // namespace

CPagePFColor::CPagePFColor(const Preferences& prefs, QWidget* parent)
    : QWidget(parent)
{
    auto* group = new QGroupBox(this);
    SetControlId(group, kCtlColorsGroup);
    auto* grid = new QGridLayout(group);
    // Column 0 holds the row labels, column 1 the text colour and column 2 the background colour.
    grid->addWidget(MakeLabel(kCtlTextHeading, group), 0, 1, Qt::AlignHCenter);
    grid->addWidget(MakeLabel(kCtlBackgroundHeading, group), 0, 2, Qt::AlignHCenter);

    int row = 1;
    // Rows follow the order of the calls: 1 to 3 for outgoing, 4 for unknown, 5 for incoming and 6
    // to 9 for the user types.
    auto addRow = [&](QWidget* label, ColorButton* text, ColorButton* back) {
        grid->addWidget(label, row, 0);
        grid->addWidget(text, row, 1);
        grid->addWidget(back, row, 2);
        ++row;
    };
    const int outLabels[3] = {kCtlColorLocalLabel, kCtlColorLongDistanceLabel, kCtlColorIntlLabel};
    for (int i = 0; i < 3; ++i) {
        // Control ids run consecutively from the first id, so outgoing type i gets
        // kCtlColorOutFirst + i.
        colorOut_[i] = MakeColorButton(kCtlColorOutFirst + i, prefs.colorOut[i], group);
        backOut_[i] = MakeColorButton(kCtlBackOutFirst + i, prefs.backOut[i], group);
        addRow(MakeLabel(outLabels[i], group), colorOut_[i], backOut_[i]);
    }
    colorUnknown_ = MakeColorButton(kCtlColorUnknown, prefs.colorUnknown, group);
    backUnknown_ = MakeColorButton(kCtlBackUnknown, prefs.backUnknown, group);
    addRow(MakeLabel(kCtlColorUnknownLabel, group), colorUnknown_, backUnknown_);
    colorIn_ = MakeColorButton(kCtlColorIn, prefs.colorIn, group);
    backIn_ = MakeColorButton(kCtlBackIn, prefs.backIn, group);
    addRow(MakeLabel(kCtlColorIncomingLabel, group), colorIn_, backIn_);
    for (int i = 0; i < 4; ++i) {
        // The starting name is kept so that Store can tell whether the user edited it.
        startName_[i] = UserTypeName(prefs, i);
        userName_[i] = new QLineEdit(startName_[i], group);
        SetControlId(userName_[i], kCtlUserType1 + i);
        userName_[i]->setMaxLength(kMaxUserTypeName);
        colorUser_[i] = MakeColorButton(kCtlColorUserFirst + i, prefs.colorUser[i], group);
        backUser_[i] = MakeColorButton(kCtlBackUserFirst + i, prefs.backUser[i], group);
        addRow(userName_[i], colorUser_[i], backUser_[i]);
    }

    // The delimiter controls are parented to the page, not the group, and sit in their own row
    // below the grid.
    delimiters_ = MakeCheck(kCtlDelimiters, this, prefs.delimiters);
    delimiterColor_ = MakeColorButton(kCtlDelimiterColor, prefs.delimiterColor, this);
    connect(delimiters_, &QCheckBox::toggled, this, &CPagePFColor::UpdateEnabled);

    auto* delimiterRow = new QHBoxLayout;
    delimiterRow->addWidget(delimiters_);
    delimiterRow->addWidget(delimiterColor_);
    delimiterRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(delimiterRow);
    layout->addStretch(1);
    TranslateDialog(kDlgPagePFColor, this);
    // Called once at the end so the colour button's enabled state matches the initial check state.
    UpdateEnabled();
}

void CPagePFColor::UpdateEnabled() { delimiterColor_->setEnabled(delimiters_->isChecked()); }

ColorButton* CPagePFColor::Button(int controlId) const
{
    return FindControl<ColorButton>(this, controlId);
}

void CPagePFColor::Store(Preferences& prefs) const
{
    for (int i = 0; i < 3; ++i) {
        prefs.colorOut[i] = colorOut_[i]->Color();
        prefs.backOut[i] = backOut_[i]->Color();
    }
    for (int i = 0; i < 4; ++i) {
        prefs.colorUser[i] = colorUser_[i]->Color();
        prefs.backUser[i] = backUser_[i]->Color();
        if (userName_[i]->text() != startName_[i])
            prefs.userTypeName[i] = userName_[i]->text();
    }
    prefs.colorIn = colorIn_->Color();
    prefs.backIn = backIn_->Color();
    prefs.colorUnknown = colorUnknown_->Color();
    prefs.backUnknown = backUnknown_->Color();
    prefs.delimiters = delimiters_->isChecked();
    // The delimiter colour is stored even while delimiters are off, so a chosen colour is kept.
    prefs.delimiterColor = delimiterColor_->Color();
}

}  // namespace korvel
