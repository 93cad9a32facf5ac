#pragma once
// The translation editor (dialog 208): every text of the base catalogue in its order, its
// translation edited in place, Reset, and the filter and search that a translator of several
// hundred texts needs.
#include "core/lang/language_catalog.h"
#include "core/lang/translation_work_list.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;

namespace korvel {

class TranslationRowsModel;

class TranslationEditor final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8198;

    TranslationEditor(const LanguageCatalog& base, const LanguageCatalog& translation,
                      QWidget* parent = nullptr);

    // The rows as edited so far; the row on show is stored on OK or when another is chosen.
    const TranslationWorkList& Rows() const { return rows_; }
    // The work-list row on show; -1 for none.
    int CurrentRow() const { return current_; }
    // Shows a work-list row as choosing it in the list does; a row the filter hides is not shown.
    void SelectRow(int row);

    QListView* List() const { return list_; }
    QPlainTextEdit* OriginalBox() const { return original_; }
    QPlainTextEdit* TranslationBox() const { return translation_; }
    QPushButton* ResetButton() const { return reset_; }
    QCheckBox* UntranslatedOnlyBox() const { return untranslatedOnly_; }
    QLineEdit* SearchBox() const { return search_; }

    void accept() override;

private:
    void OnCurrentChanged(int shownRow);
    void ShowRow(int row);
    void StoreCurrent();
    void ResetCurrent();
    void ApplyFilter();

    TranslationWorkList rows_;
    TranslationRowsModel* model_;
    QListView* list_;
    QPlainTextEdit* original_;
    QPlainTextEdit* translation_;
    QPushButton* reset_;
    QCheckBox* untranslatedOnly_;
    QLineEdit* search_;
    int current_ = -1;
};

// Dialog 208 over `translation` and the base catalogue: on OK `translation` becomes the edited
// catalogue (rows with a translation, in base order) and the result is true.
bool EditTranslation(LanguageCatalog& translation, QWidget* parent);

}  // namespace korvel
