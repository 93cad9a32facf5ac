#include "ui/lang/language_change.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace korvel {

void AnnounceLanguageChange()
{
    // A window with a parent hears it from the parent; sending it twice would reload twice.
    QList<QPointer<QWidget>> roots;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget() && w->windowType() != Qt::Desktop)
            roots.append(w);
    for (const QPointer<QWidget>& w : roots) {
        if (!w)
            continue;
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(w, &event);
    }
}

}  // namespace korvel
