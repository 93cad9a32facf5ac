#pragma once
// Dialog 270 "Explain cost": how the rating reached one call's cost, step by step, as text the
// user can copy, with links from the steps to the settings that decided them.
#include <QDialog>
#include <QStringList>

#include <vector>

class QTextBrowser;
class QUrl;

namespace korvel {

class ExplainCostDialog final : public QDialog {
    Q_OBJECT
public:
    ExplainCostDialog(const QStringList& lines, QWidget* parent = nullptr);

    // links: per line the caption of its link, empty for none; inactive links are plain text.
    void SetExplanation(const QStringList& lines, const QStringList& links, bool linksActive);
    // The explanation without the links.
    QString Text() const;
    // Puts the whole explanation on the clipboard (the Copy button).
    void CopyText() const;
    // The lines whose link can be clicked, as the text shows them.
    std::vector<int> ActiveLinkLines() const;
    // What a click on the link of a line does.
    void FollowLink(int line);

Q_SIGNALS:
    void LinkFollowed(int line);

private:
    void Clicked(const QUrl& url);

    QTextBrowser* text_;
    QStringList lines_;
};

}  // namespace korvel
