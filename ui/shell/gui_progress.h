#pragma once
// Progress of long work in the main window: the status text, a bar for 1000 steps or more,
// the window kept painted, and Escape reported as a cancel. While it runs, mouse and key input
// to the window is held back so that no other command can start in the middle.
#include "core/platform/progress.h"

#include <QObject>

class QWidget;

namespace korvel {

class StatusPanes;

class GuiProgress final : public QObject, public Progress {
    Q_OBJECT
public:
    explicit GuiProgress(QObject* parent = nullptr);

    // The window whose input is held back and the panes that show the progress.
    void Attach(QWidget* window, StatusPanes* panes);

    void Begin(int textId, int total) override;
    bool Step(int position) override;
    void End() override;

    bool Running() const { return depth_ > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_ = nullptr;
    StatusPanes* panes_ = nullptr;
    int depth_ = 0;
    bool cancelled_ = false;
};

}  // namespace korvel
