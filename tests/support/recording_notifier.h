#pragma once
// A Notifier that remembers every message and answers questions as told.
#include "core/platform/notifier.h"

#include <vector>

namespace korvel::test {

class RecordingNotifier final : public Notifier {
public:
    struct Message {
        int id;
        QStringList args;
        MessageIcon icon;
    };
    std::vector<Message> messages;
    std::vector<int> questions;
    bool answer = false;

    void ShowMessage(int id, const QStringList& args, MessageIcon icon) override
    {
        messages.push_back({id, args, icon});
    }
    bool AskYesNo(int id, const QStringList&) override
    {
        questions.push_back(id);
        return answer;
    }
};

}  // namespace korvel::test
