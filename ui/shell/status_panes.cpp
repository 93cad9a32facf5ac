#include "ui/shell/status_panes.h"

#include "core/lang/text.h"
#include "core/resources/string_ids.h"
#include "core/workspace/workspace.h"

#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>
#include <QStatusBar>

#include <algorithm>

namespace korvel {

// Pane 0: the prompt text with room on its right for the progress bar.
class PromptPane final : public QWidget {
public:
    explicit PromptPane(QWidget* parent)
        : QWidget(parent)
        , label_(new QLabel(this))
    {
        label_->setIndent(2);
        bar_ = new QProgressBar(this);
        bar_->setTextVisible(false);
        bar_->hide();
        setMinimumHeight(label_->sizeHint().height() + 2);
    }
    QLabel* Label() const { return label_; }
    QProgressBar* Bar() const { return bar_; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        const QSize s = event->size();
        label_->setGeometry(0, 0, s.width(), s.height());
        // From 96 pixels right of the pane's left edge to 2 pixels inside its other edges.
        bar_->setGeometry(96, 2, std::max(0, s.width() - 96 - 2), std::max(0, s.height() - 4));
    }

private:
    QLabel* label_;
    QProgressBar* bar_;
};

namespace {
constexpr int kPaneIds[3] = {kStrPaneCallCount, kStrPaneDuration, kStrPaneCost};
constexpr int kPaneWidths[3] = {120, 120, 128};
}  // namespace

StatusPanes::StatusPanes(QStatusBar* bar)
    : QObject(bar)
    , bar_(bar)
    , prompt_(new PromptPane(bar))
{
    bar_->setSizeGripEnabled(true);
    bar_->addWidget(prompt_, 1);
    // The widths suit a font with digits five and a half pixels wide; larger fonts widen them,
    // and a longer text (the selection's sums) widens its pane.
    const double digit = bar_->fontMetrics().horizontalAdvance(QStringLiteral("0123456789")) / 10.0;
    const double scale = std::max(1.0, digit / 5.5);
    filter_ = new QLabel(bar_);
    filter_->setContentsMargins(6, 0, 6, 0);
    filter_->setFrameShape(QFrame::StyledPanel);
    filter_->setFrameShadow(QFrame::Sunken);
    filter_->setObjectName(QStringLiteral("filterPane"));
    filter_->hide();
    bar_->addPermanentWidget(filter_);
    for (int i = 0; i < 3; ++i) {
        panes_[i] = new QLabel(LoadText(kPaneIds[i]).trimmed(), bar_);
        panes_[i]->setMinimumWidth(qRound(kPaneWidths[i] * scale));
        panes_[i]->setIndent(4);
        panes_[i]->setFrameShape(QFrame::StyledPanel);
        panes_[i]->setFrameShadow(QFrame::Sunken);
        panes_[i]->setProperty("paneId", kPaneIds[i]);
        bar_->addPermanentWidget(panes_[i]);
    }
    // The lock indicators keep their place; the key state is not readable here, so they stay
    // blank like an indicator whose key is off.
    for (const int id : {kStrPaneCapsLock, kStrPaneNumLock}) {
        auto* indicator = new QLabel(bar_);
        indicator->setFixedWidth(indicator->fontMetrics().horizontalAdvance(LoadText(id)) + 10);
        indicator->setProperty("paneId", id);
        bar_->addPermanentWidget(indicator);
    }
}

void StatusPanes::ShowStatusText(int stringId)
{
    prompt_->Label()->setText(LoadText(stringId));
    bar_->clearMessage();
    prompt_->Label()->repaint();
}

QString StatusPanes::StatusText() const { return prompt_->Label()->text(); }

void StatusPanes::SetTotals(const StatusTexts& texts)
{
    panes_[0]->setText(texts.calls);
    panes_[1]->setText(texts.duration);
    panes_[2]->setText(texts.cost);
    filter_->setText(texts.filter);
    filter_->setVisible(!texts.filter.isEmpty());
}

QString StatusPanes::PaneText(int paneId) const
{
    for (int i = 0; i < 3; ++i)
        if (kPaneIds[i] == paneId)
            return panes_[i]->text();
    return QString();
}

QString StatusPanes::FilterText() const
{
    return filter_->isHidden() ? QString() : filter_->text();
}

void StatusPanes::BeginBar(int total)
{
    QProgressBar* bar = prompt_->Bar();
    bar->setRange(0, total);
    bar->setValue(1);
    lastPosition_ = 1;
    bar->show();
    bar->repaint();
}

void StatusPanes::StepBar(int position)
{
    QProgressBar* bar = prompt_->Bar();
    if (bar->isHidden() || position <= lastPosition_)
        return;
    lastPosition_ = position;
    bar->setValue(position);
}

void StatusPanes::EndBar()
{
    prompt_->Bar()->hide();
    lastPosition_ = 0;
}

bool StatusPanes::BarShown() const { return !prompt_->Bar()->isHidden(); }

int StatusPanes::BarPosition() const { return lastPosition_; }

}  // namespace korvel
