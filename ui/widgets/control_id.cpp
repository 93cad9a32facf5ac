/*
 * Stores and reads a control number as a dynamic Qt property on any QObject.
 */
#include "ui/widgets/control_id.h"

#include <QVariant>

namespace korvel {

void SetControlId(QObject* object, int controlId)
{
    object->setProperty(kControlIdProperty, controlId);
}

// A missing property is an invalid QVariant, which toInt turns into 0.
int ControlIdOf(const QObject* object) { return object->property(kControlIdProperty).toInt(); }

}  // namespace korvel
