#pragma once
// Preferences page 234 "Reports customization": the five texts reports can print.
#include "core/prefs/preferences.h"

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace korvel {

class CPagePFReport final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8243;
    static constexpr int kMaxTextLength = 255;

    CPagePFReport(const ReportTexts& texts, QWidget* parent = nullptr);
    // Line breaks of the address as carriage return and line feed, as the profile reads them.
    void Store(ReportTexts& texts) const;

private:
    void LimitAddress();

    QLineEdit* edits_[kReportTextCount] = {};  // the address slot stays empty
    QPlainTextEdit* address_;
    QString lastAddress_;
};

}  // namespace korvel
