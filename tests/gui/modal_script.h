#pragma once
// Answers modal dialogs in tests without blocking: each step acts on the next modal window
// that is shown (a dialog shown again counts anew), right after it appears.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace korvel::test {

class ModalScript final : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    ModalScript() { qApp->installEventFilter(this); }
    ~ModalScript() override { qApp->removeEventFilter(this); }

    ModalScript& Then(Step step)
    {
        steps_.push_back(std::move(step));
        return *this;
    }
    // Steps not yet run.
    size_t Pending() const { return steps_.size(); }

    // Steps that accept, reject or just look.
    template <class W>
    static Step On(std::function<void(W*)> act)
    {
        return [act](QWidget* w) {
            if (auto* typed = qobject_cast<W*>(w))
                act(typed);
        };
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || steps_.empty())
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !w->isWindow() || !w->isModal())
            return false;
        Step step = std::move(steps_.front());
        steps_.pop_front();
        QPointer<QWidget> target(w);
        // After the show has finished and the dialog's own loop runs.
        QTimer::singleShot(0, this, [target, step] {
            if (target)
                step(target);
        });
        return false;
    }

private:
    std::deque<Step> steps_;
};

}  // namespace korvel::test
