#pragma once
// The status bar of the main window: pane 0 for prompts and the progress bar, the panes with
// the call count, total duration and total cost, and the CAPS and NUM indicators; in front of
// the totals, while a filter is active, a pane that names it.
#include <QObject>
#include <QString>

class QLabel;
class QProgressBar;
class QStatusBar;

namespace korvel {

struct StatusTexts;
class PromptPane;

class StatusPanes final : public QObject {
    Q_OBJECT
public:
    explicit StatusPanes(QStatusBar* bar);

    // Pane 0 shows a string by id, painted at once.
    void ShowStatusText(int stringId);
    QString StatusText() const;
    void SetTotals(const StatusTexts& texts);
    // Texts of the panes 59200, 59201 and 59202.
    QString PaneText(int paneId) const;
    // The filter pane's text; empty while it is hidden.
    QString FilterText() const;

    // A bar inside pane 0 with range 0..total, at position 1.
    void BeginBar(int total);
    // Moves the bar forward to position (never backwards).
    void StepBar(int position);
    void EndBar();
    bool BarShown() const;
    int BarPosition() const;

private:
    QStatusBar* bar_;
    PromptPane* prompt_;
    QLabel* filter_;
    QLabel* panes_[3];
    int lastPosition_ = 0;
};

}  // namespace korvel
