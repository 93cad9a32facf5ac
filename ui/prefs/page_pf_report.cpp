/*
 * Builds a form of the five report texts. The address uses a multi-line plain text edit, and the
 * others use single-line edits capped at kMaxTextLength. The address is edited with plain line
 * feeds and stored with carriage return and line feed; LimitAddress enforces the length cap in
 * stored characters on every change. Store writes all five texts back.
 */
#include "ui/prefs/page_pf_report.h"

#include "core/resources/dialog_ids.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace korvel {
namespace {

constexpr int kAddress = 1;  // company, address, phones, custom line 1, custom line 2
constexpr int kLabels[kReportTextCount] = {kCtlCompanyLabel, kCtlAddressLabel, kCtlPhonesLabel,
                                           kCtlCustomText1Label, kCtlCustomText2Label};
constexpr int kEdits[kReportTextCount] = {kCtlCompany, kCtlAddress, kCtlPhones, kCtlCustomText1,
                                          kCtlCustomText2};

// A line break counts as the two characters it is stored as.
int StoredLength(const QString& plain)
{
    // For example, "ab\ncd" is 5 characters in the edit and 6 when stored.
    return static_cast<int>(plain.size() + plain.count(u'\n'));
}

}  // namespace

CPagePFReport::CPagePFReport(const ReportTexts& texts, QWidget* parent)
    : QWidget(parent)
    , address_(new QPlainTextEdit(this))
{
    auto* form = new QFormLayout(this);
    for (int i = 0; i < kReportTextCount; ++i) {
        QWidget* edit = nullptr;
        if (i == kAddress) {
            QString plain = texts.text[i];
            // Stored carriage return and line feed pairs become single line feeds for editing.
            plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            address_->setPlainText(plain);
            address_->setLineWrapMode(QPlainTextEdit::NoWrap);
            address_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            address_->setTabChangesFocus(true);
            // The edit is tall enough for four lines plus 12 pixels of frame; more lines scroll.
            address_->setFixedHeight(address_->fontMetrics().lineSpacing() * 4 + 12);
            // The starting text is what a rejected change falls back to.
            lastAddress_ = address_->toPlainText();
            connect(address_, &QPlainTextEdit::textChanged, this, &CPagePFReport::LimitAddress);
            edit = address_;
        } else {
            // The address slot of edits_ is never filled; Store reads the address from address_
            // instead.
            edits_[i] = new QLineEdit(texts.text[i], this);
            edits_[i]->setMaxLength(kMaxTextLength);
            edit = edits_[i];
        }
        SetControlId(edit, kEdits[i]);
        edit->setMinimumWidth(320);
        form->addRow(MakeLabel(kLabels[i], this, edit), edit);
    }
    TranslateDialog(kDlgPagePFReport, this);
}

void CPagePFReport::LimitAddress()
{
    const QString text = address_->toPlainText();
    // A text stored longer than the limit may still shrink.
    if (StoredLength(text) <= kMaxTextLength || StoredLength(text) <= StoredLength(lastAddress_)) {
        lastAddress_ = text;
        return;
    }
    // Too long: the edit keeps what it held before the change.
    const QSignalBlocker block(address_);
    address_->setPlainText(lastAddress_);
    // setPlainText moves the cursor to the start, so it is put back at the end.
    address_->moveCursor(QTextCursor::End);
}

void CPagePFReport::Store(ReportTexts& texts) const
{
    for (int i = 0; i < kReportTextCount; ++i) {
        if (i == kAddress) {
            QString text = address_->toPlainText();
            // The line feeds are replaced in a copy, so the edit keeps single line feeds.
            texts.text[i] = text.replace(u'\n', QStringLiteral("\r\n"));
        } else {
            texts.text[i] = edits_[i]->text();
        }
    }
}

}  // namespace korvel
