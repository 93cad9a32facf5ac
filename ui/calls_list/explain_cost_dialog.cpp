/*
 * Shows the cost explanation in a read-only fixed-width text browser, where some lines are
 * followed by a link label and all labels line up in one column. SetExplanation rebuilds the text
 * and keeps the bare lines for Text and CopyText. Each active link carries its line number as its
 * href; Clicked parses that number back, and FollowLink checks it before emitting LinkFollowed.
 * ActiveLinkLines reads the hrefs from the document, so it reports only links drawn as active.
 */
#include "ui/calls_list/explain_cost_dialog.h"

#include "core/lang/text.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPalette>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace korvel {

ExplainCostDialog::ExplainCostDialog(const QStringList& lines, QWidget* parent)
    : QDialog(parent)
    , text_(new QTextBrowser(this))
{
    SetControlId(text_, kCtlExplainText);
    // A link click must not navigate the browser; it only reaches Clicked through anchorClicked.
    text_->setOpenLinks(false);
    text_->setLineWrapMode(QTextEdit::NoWrap);
    // The amounts of the rate periods line up in a fixed-width font.
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connect(text_, &QTextBrowser::anchorClicked, this, &ExplainCostDialog::Clicked);
    SetExplanation(lines, {}, false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    SetControlId(buttons->button(QDialogButtonBox::Close), kCtlCancel);
    QPushButton* copy = MakeButton(kCtlCopy, this);
    buttons->addButton(copy, QDialogButtonBox::ActionRole);
    connect(copy, &QPushButton::clicked, this, &ExplainCostDialog::CopyText);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addWidget(buttons);
    resize(680, 600);
    TranslateDialog(kDlgExplainCost, this);
    // Close, not the text, has the focus when the dialog opens.
    buttons->button(QDialogButtonBox::Close)->setFocus();
}

void ExplainCostDialog::SetExplanation(const QStringList& lines, const QStringList& links,
                                       bool linksActive)
{
    // lines_ keeps the text without link labels, and that is what Text and the clipboard get.
    lines_ = lines;
    text_->clear();
    QTextCursor cursor(text_->document());
    const QTextCharFormat plain;
    QTextCharFormat inactive;
    inactive.setForeground(palette().color(QPalette::Disabled, QPalette::Text));
    // A line has a link only when links reaches it and its caption is not empty, so a shorter
    // links list leaves the later lines without one.
    const auto linked = [&links](qsizetype line) {
        return line < links.size() && !links[line].isEmpty();
    };
    // The links stand in one column: the font is fixed-width.
    qsizetype column = 0;
    for (qsizetype line = 0; line < lines.size(); ++line)
        if (linked(line))
            column = std::max(column, lines[line].size());
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line > 0)
            cursor.insertBlock();
        cursor.insertText(lines[line], plain);
        if (!linked(line))
            continue;
        // For example, linked lines of 10 and 14 characters give a column of 14, so they are
        // followed by 6 and 2 spaces and both labels start at character 16.
        cursor.insertText(QString(column - lines[line].size() + 2, u' '), plain);
        const QString label = FormatText(kStrExplainLink, {links[line]});
        if (!linksActive) {
            // An inactive label gets the disabled text colour and no anchor, so it can't be
            // clicked and ActiveLinkLines skips it.
            cursor.insertText(label, inactive);
            continue;
        }
        QTextCharFormat link;
        link.setAnchor(true);
        // The href is the line index, which Clicked reads back.
        link.setAnchorHref(QString::number(line));
        link.setForeground(palette().color(QPalette::Link));
        link.setFontUnderline(true);
        cursor.insertText(label, link);
    }
    text_->moveCursor(QTextCursor::Start);
}

QString ExplainCostDialog::Text() const { return lines_.join(u'\n'); }

void ExplainCostDialog::CopyText() const { QApplication::clipboard()->setText(Text()); }

std::vector<int> ExplainCostDialog::ActiveLinkLines() const
{
    std::vector<int> lines;
    for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                lines.push_back(it.fragment().charFormat().anchorHref().toInt());
    return lines;
}

void ExplainCostDialog::FollowLink(int line)
{
    // Line numbers outside the explanation emit nothing.
    if (line >= 0 && line < lines_.size())
        Q_EMIT LinkFollowed(line);
}

void ExplainCostDialog::Clicked(const QUrl& url)
{
    bool ok = false;
    const int line = url.toString().toInt(&ok);
    // An href that is not a whole number is ignored.
    if (ok)
        FollowLink(line);
}

}  // namespace korvel
