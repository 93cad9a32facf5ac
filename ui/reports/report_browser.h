#pragma once
// The preview's browser. Qt's rich text needs seconds to lay out a table of thousands of rows,
// so a long report is shown by its first rows at once and the rest is added in steps from the
// event loop; the window is usable meanwhile. Printing takes the report whole, never the part
// on screen.
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QUrl>

#include <memory>

class QTextDocument;
class QTextTable;
class QTimer;

namespace korvel {

class ReportPieces;

class ReportBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    explicit ReportBrowser(QWidget* parent = nullptr);
    ~ReportBrowser() override;

    // Shows the report at path; a long one goes on filling in after this returns.
    void Open(const QString& path);
    // Everything of the report is on screen.
    bool Complete() const;
    // Adds what is still missing now.
    void FillNow();
    // Leaves the rest out (the preview is closing).
    void StopFilling();
    // The whole report laid out as one document: the shown one when it was shown whole, else
    // one made from the file's text on first use.
    QTextDocument& WholeDocument();

Q_SIGNALS:
    void Completed();

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void FillStep();
    void AppendPiece();

    QUrl url_;
    QString firstPiece_;  // served once, as the file's content
    std::unique_ptr<ReportPieces> pieces_;
    qsizetype next_ = 0;
    QPointer<QTextTable> lastTable_;
    QTimer* timer_;
    std::unique_ptr<QTextDocument> whole_;
};

}  // namespace korvel
