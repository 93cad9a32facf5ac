/*
 * Supplies the translation editor's list: shown_ holds, in ascending order, the work-list rows
 * that passed the last SetFilter, and every view index is a position in shown_. data reads text,
 * tooltip and icon from the work list through BaseRow, and the six icons are drawn once in the
 * constructor.
 */
#include "ui/lang/translation_rows_model.h"

#include "core/lang/translation_work_list.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace korvel {
namespace {

constexpr int kIconSize = 16;

// Menu, dialog and string keys in three shapes; an untranslated row's shape is grey and hollow.
QIcon RowKindIcon(int icon)
{
    // An icon number packs kind and state: kind is icon / 2 (0 menu, 1 dialog, else string), and
    // even means translated; e.g. 3 is an untranslated dialog, drawn grey and unfilled.
    const int kind = icon / 2;
    const bool translated = icon % 2 == 0;
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = translated ? QColor(0x1f, 0x6f, 0xb5) : QColor(0x99, 0x99, 0x99);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(translated ? QBrush(ink.lighter(170)) : QBrush(Qt::NoBrush));
    switch (kind) {
    case 0:  // menu: a column of items
        p.drawRect(QRectF(3.5, 2.5, 9, 11));
        p.drawLine(QPointF(5.5, 6), QPointF(10.5, 6));
        p.drawLine(QPointF(5.5, 10), QPointF(10.5, 10));
        break;
    case 1:  // dialog: a window with its title bar
        p.drawRect(QRectF(1.5, 3.5, 13, 10));
        p.fillRect(QRectF(1.5, 3.5, 13, 3), ink);
        break;
    default:  // string: a speech bubble
        p.drawRoundedRect(QRectF(1.5, 2.5, 13, 8), 2, 2);
        p.drawLine(QPointF(4.5, 10.5), QPointF(3.5, 14));
        p.drawLine(QPointF(3.5, 14), QPointF(8, 10.5));
        break;
    }
    return QIcon(pixmap);
}

}  // namespace

TranslationRowsModel::TranslationRowsModel(const TranslationWorkList& rows, QObject* parent)
    : QAbstractListModel(parent)
    , rows_(rows)
{
    for (int i = 0; i < static_cast<int>(icons_.size()); ++i)
        icons_[i] = RowKindIcon(i);
    SetFilter(false, QString());
}

int TranslationRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant TranslationRowsModel::data(const QModelIndex& index, int role) const
{
    // An index outside shown_ maps to -1 and gives an empty variant for every role.
    const int row = BaseRow(index.row());
    if (row < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole: return rows_.RowText(row);
    case Qt::ToolTipRole: return rows_.BaseText(row);
    case Qt::DecorationRole: {
        const int icon = rows_.RowIcon(row);
        return icon < 0 ? QVariant() : QVariant(icons_[icon]);
    }
    default: return {};
    }
}

void TranslationRowsModel::SetFilter(bool untranslatedOnly, const QString& search)
{
    beginResetModel();
    untranslatedOnly_ = untranslatedOnly;
    search_ = search;
    shown_.clear();
    // Rows are pushed in ascending order, which the binary search in ShownRow relies on.
    for (int row = 0; row < rows_.RowCount(); ++row)
        if (Passes(row))
            shown_.push_back(row);
    endResetModel();
}

bool TranslationRowsModel::Passes(int baseRow) const
{
    // Under untranslated only, a translated row fails first; the search then matches either text
    // in any case, e.g. "dial" passes the base text "Dialed number".
    if (untranslatedOnly_ && rows_.HasTranslation(baseRow))
        return false;
    return search_.isEmpty() || rows_.BaseText(baseRow).contains(search_, Qt::CaseInsensitive) ||
           rows_.Translation(baseRow).contains(search_, Qt::CaseInsensitive);
}

int TranslationRowsModel::BaseRow(int shownRow) const
{
    if (shownRow < 0 || shownRow >= static_cast<int>(shown_.size()))
        return -1;
    return shown_[static_cast<std::size_t>(shownRow)];
}

int TranslationRowsModel::ShownRow(int baseRow) const
{
    // Binary search over the sorted shown_: with {2,7,9}, 7 maps to 1 and 8 to -1.
    const auto it = std::lower_bound(shown_.begin(), shown_.end(), baseRow);
    return it != shown_.end() && *it == baseRow ? static_cast<int>(it - shown_.begin()) : -1;
}

void TranslationRowsModel::RowChanged(int baseRow)
{
    const int row = ShownRow(baseRow);
    // Only the icon is announced as changed; the row stays listed even if it no longer passes the
    // filter.
    if (row >= 0)
        Q_EMIT dataChanged(index(row), index(row), {Qt::DecorationRole});
}

}  // namespace korvel
