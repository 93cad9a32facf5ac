#pragma once
// Long work reports its progress and learns whether the user pressed Escape.

namespace korvel {

class Progress {
public:
    virtual ~Progress() = default;
    // textId: the status text's string id; total: the number of steps to come.
    virtual void Begin(int textId, int total) = 0;
    // Returns false when the user cancelled.
    virtual bool Step(int position) = 0;
    virtual void End() = 0;
};

// Never cancels and shows nothing.
class NullProgress final : public Progress {
public:
    void Begin(int, int) override {}
    bool Step(int) override { return true; }
    void End() override {}
};

}  // namespace korvel
