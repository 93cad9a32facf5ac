#pragma once
// The control number a widget carries, so that translation, help contexts and tests find it.
#include <QObject>
#include <QWidget>

namespace korvel {

// The property that carries a widget's control number.
inline constexpr char kControlIdProperty[] = "controlId";

void SetControlId(QObject* object, int controlId);
// 0 when the object carries no control number (no control has the number 0).
int ControlIdOf(const QObject* object);

// The first descendant of root of type W that carries controlId; nullptr when there is none.
template <class W>
W* FindControl(const QWidget* root, int controlId)
{
    for (W* w : root->findChildren<W*>())
        if (ControlIdOf(w) == controlId)
            return w;
    return nullptr;
}

}  // namespace korvel
