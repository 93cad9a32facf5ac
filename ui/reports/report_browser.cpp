#include "ui/reports/report_browser.h"

#include "ui/print/report_printing.h"
#include "ui/print/svg_images.h"
#include "ui/reports/report_pieces.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>

namespace korvel {

namespace {

// About a window's height of call-list rows (some 40): laid out well within the time a preview
// may take to show; a taller window gets the rest with the first step.
constexpr qsizetype kFirstChars = 10 * 1024;
// Some 30 rows a piece: short pauses for the window between pieces while it fills in.
constexpr qsizetype kPieceChars = 8 * 1024;
// Quick pieces (short rows) are taken several to a step up to this time.
constexpr qint64 kStepMilliseconds = 30;

bool IsHtmlName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1StringView("htm") || suffix == QLatin1StringView("html");
}

QTextTable* LastTable(QTextDocument& document)
{
    const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
    return frames.isEmpty() ? nullptr : qobject_cast<QTextTable*>(frames.last());
}

}  // namespace

ReportBrowser::ReportBrowser(QWidget* parent)
    : QTextBrowser(parent)
    , timer_(new QTimer(this))
{
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, &ReportBrowser::FillStep);
}

ReportBrowser::~ReportBrowser() = default;

void ReportBrowser::Open(const QString& path)
{
    StopFilling();
    pieces_.reset();
    whole_.reset();
    next_ = 0;
    url_ = QUrl::fromLocalFile(path);
    QFile file(path);
    if (IsHtmlName(path) && file.size() > kFirstChars && file.open(QIODevice::ReadOnly)) {
        auto pieces = std::make_unique<ReportPieces>(DecodeReportHtml(file.readAll()), kFirstChars,
                                                     kPieceChars);
        if (pieces->Count() > 1) {
            firstPiece_ = pieces->Piece(0);
            pieces_ = std::move(pieces);
            next_ = 1;
        }
    }
    // The rest is added without keeping an undo record of it.
    document()->setUndoRedoEnabled(false);
    // The same name again is a new report: read it anew.
    if (source() == url_)
        reload();
    else
        setSource(url_);
    if (!pieces_)
        return;
    firstPiece_.clear();
    lastTable_ = LastTable(*document());
    timer_->start();
}

bool ReportBrowser::Complete() const { return !pieces_ || next_ >= pieces_->Count(); }

void ReportBrowser::FillNow()
{
    if (Complete())
        return;
    timer_->stop();
    while (!Complete())
        AppendPiece();
    Q_EMIT Completed();
}

void ReportBrowser::StopFilling() { timer_->stop(); }

QTextDocument& ReportBrowser::WholeDocument()
{
    if (!pieces_)
        return *document();
    if (!whole_) {
        whole_ = std::make_unique<QTextDocument>();
        whole_->setBaseUrl(url_);
        whole_->setDefaultFont(document()->defaultFont());
        whole_->setHtml(pieces_->Html());
    }
    return *whole_;
}

QVariant ReportBrowser::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::HtmlResource && name == url_ && !firstPiece_.isEmpty())
        return firstPiece_;
    // Charts: drawn here rather than by an image plugin, for every part as it comes in.
    if (type == QTextDocument::ImageResource &&
        name.path().endsWith(QLatin1StringView(".svg"), Qt::CaseInsensitive)) {
        const QUrl file = url_.resolved(name);
        if (file.isLocalFile()) {
            const QImage picture = RenderSvgFile(file.toLocalFile(), QSizeF(), devicePixelRatioF());
            if (!picture.isNull())
                return picture;
        }
    }
    return QTextBrowser::loadResource(type, name);
}

void ReportBrowser::FillStep()
{
    QElapsedTimer clock;
    clock.start();
    do
        AppendPiece();
    while (!Complete() && clock.elapsed() < kStepMilliseconds);
    if (Complete()) {
        timer_->stop();
        Q_EMIT Completed();
    }
}

void ReportBrowser::AppendPiece()
{
    // The piece is read into a document of its own, where joining it to the table above costs
    // no layout, and then laid out once where it belongs (the frames of an edit block are not
    // known before it ends).
    QTextDocument piece;
    piece.setBaseUrl(url_);
    piece.setHtml(pieces_->Piece(next_));
    const QList<QTextFrame*> frames = piece.rootFrame()->childFrames();
    auto* first = frames.isEmpty() ? nullptr : qobject_cast<QTextTable*>(frames.first());
    if (pieces_->EndsInTable(next_ - 1) && first && lastTable_) {
        // The reopened table lacks the head row that gave the columns their widths.
        QTextTableFormat format = first->format();
        const QTextTableFormat above = lastTable_->format();
        if (first->columns() == lastTable_->columns())
            format.setColumnWidthConstraints(above.columnWidthConstraints());
        // The two tables read as one: no margin between them and, where the cells draw their
        // own borders, no outer frame edge either.
        format.setTopMargin(0);
        first->setFormat(format);
        QTextTableFormat upper = above;
        upper.setBottomMargin(0);
        if (upper.borderCollapse())
            upper.setBorder(0);
        lastTable_->setFormat(upper);
    }
    ++next_;

    QTextDocument& doc = *document();
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const qreal top = layout->documentSize().height();
    {
        // Rows added out of sight need no paint of the window (Qt repaints all of it).
        const QSignalBlocker quiet(layout);
        cursor.insertFragment(QTextDocumentFragment(&piece));
    }
    Q_EMIT layout->documentSizeChanged(layout->documentSize());
    if (top < verticalScrollBar()->value() + viewport()->height())
        viewport()->update();

    lastTable_ = LastTable(doc);
}

}  // namespace korvel
