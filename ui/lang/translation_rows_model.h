#pragma once
// The rows of the translation editor's list: the work list's rows that pass the filter, in
// base order. The filter is applied only when asked, so that a row being translated does not
// vanish from under the translator while "untranslated only" is on.
#include <QAbstractListModel>
#include <QIcon>
#include <QString>

#include <array>
#include <vector>

namespace korvel {

class TranslationWorkList;

class TranslationRowsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    TranslationRowsModel(const TranslationWorkList& rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Shows the rows without a translation only, or all; and of those the rows whose base text
    // or translation contains `search` (any case; empty: every row).
    void SetFilter(bool untranslatedOnly, const QString& search);
    // The work-list row of a shown row, and back (-1 when not shown).
    int BaseRow(int shownRow) const;
    int ShownRow(int baseRow) const;
    // The work list's row changed (its icon follows its translation).
    void RowChanged(int baseRow);

private:
    bool Passes(int baseRow) const;

    const TranslationWorkList& rows_;
    std::vector<int> shown_;
    std::array<QIcon, 6> icons_;
    bool untranslatedOnly_ = false;
    QString search_;
};

}  // namespace korvel
