#pragma once
// A push button that holds one colour: a 3-D frame around a swatch of the colour; a click
// lets the user choose another colour.
#include "core/prefs/preferences.h"

#include <QAbstractButton>

namespace korvel {

class ColorButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ColorButton(ColorRef color = 0, QWidget* parent = nullptr);

    ColorRef Color() const { return color_; }
    void SetColor(ColorRef color);

    // The swatch's rectangle, inset in the button (moved while pressed).
    QRect SwatchRect() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void ColorChanged(korvel::ColorRef color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ChooseColor();

    ColorRef color_;
};

}  // namespace korvel
