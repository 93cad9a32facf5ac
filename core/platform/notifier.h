#pragma once
// How core reaches a person: the GUI shows message boxes, the task runner prints, tests record.
#include <QString>
#include <QStringList>

namespace korvel {

enum class MessageIcon {
    Error,
    Warning,
    Information,
    Question
};

class Notifier {
public:
    virtual ~Notifier() = default;
    // A message by string id; args replace %1, %2, ... of the text.
    virtual void ShowMessage(int stringId, const QStringList& args, MessageIcon icon) = 0;
    // A yes/no question by string id; true means yes.
    virtual bool AskYesNo(int stringId, const QStringList& args) = 0;
};

// Answers "no" and shows nothing; for callers that have no person to ask.
class SilentNotifier final : public Notifier {
public:
    void ShowMessage(int, const QStringList&, MessageIcon) override {}
    bool AskYesNo(int, const QStringList&) override { return false; }
};

}  // namespace korvel
