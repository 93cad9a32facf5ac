#pragma once
// Marks the main window busy for the life of a command's long work and shows the wait cursor.
#include "ui/shell/main_frame.h"

#include <QApplication>

namespace korvel {

class BusyScope {
public:
    explicit BusyScope(CMainFrame& frame, bool waitCursor = true)
        : frame_(frame)
        , waitCursor_(waitCursor)
    {
        ++frame_.busy_;
        if (waitCursor_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyScope()
    {
        if (waitCursor_)
            QApplication::restoreOverrideCursor();
        --frame_.busy_;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    CMainFrame& frame_;
    bool waitCursor_;
};

}  // namespace korvel
