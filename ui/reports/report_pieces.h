#pragma once
// A long report cut between the rows of its tables, so that the preview can show the first part
// at once and add the rest in steps. Every piece is a whole HTML document: the pieces after the
// first carry the report's head (its styles and body settings) and reopen the elements that were
// open at the cut; every piece closes what it leaves open.
#include <QList>
#include <QString>

#include <vector>

namespace korvel {

class ReportPieces {
public:
    // Cuts before the first row that starts at least firstChars into the text, then before the
    // first row at least pieceChars after each cut. Only rows of a table that is not itself
    // inside a table, and not in its head or foot, are cut before.
    ReportPieces(QString html, qsizetype firstChars, qsizetype pieceChars);

    const QString& Html() const { return html_; }
    qsizetype Count() const { return static_cast<qsizetype>(cuts_.size()) + 1; }
    QString Piece(qsizetype index) const;
    // The piece ends inside a table that the next piece goes on with.
    bool EndsInTable(qsizetype index) const;

private:
    struct OpenTag {
        QString name;      // lower case
        QString startTag;  // as written
    };
    struct Cut {
        qsizetype at;         // start of the row's tag
        QList<OpenTag> open;  // outermost first
    };

    void FindCuts(qsizetype firstChars, qsizetype pieceChars);

    QString html_;
    qsizetype headEnd_ = 0;  // just after the body's start tag
    std::vector<Cut> cuts_;
};

}  // namespace korvel
