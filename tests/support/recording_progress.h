#pragma once
// A Progress that remembers what long work reported and cancels at a chosen step.
#include "core/platform/progress.h"

#include <vector>

namespace korvel::test {

class RecordingProgress final : public Progress {
public:
    int textId = 0;
    int total = -1;
    std::vector<int> steps;
    int ends = 0;
    int cancelAt = -1;  // the step position that reports a pressed Escape

    void Begin(int id, int n) override
    {
        textId = id;
        total = n;
    }
    bool Step(int position) override
    {
        steps.push_back(position);
        return position != cancelAt;
    }
    void End() override { ++ends; }
};

}  // namespace korvel::test
