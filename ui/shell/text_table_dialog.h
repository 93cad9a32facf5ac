#pragma once
// Dialog 203, the import and export options of a text table: which fields, in which order,
// skipped columns or widths, the separator and the options of the mode; and the file dialogs
// of a text table run.
#include "core/textio/text_table.h"
#include "core/textio/text_table_options.h"

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace korvel {

class TextTableOptionsDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8197;

    TextTableOptionsDialog(bool import, const QStringList& fieldNames,
                           const TextTableOptions& options, QWidget* parent = nullptr);

    // The options as edited; on accept an empty separator text has become ";".
    const TextTableOptions& Options() const { return options_; }

    void accept() override;

private:
    void FillLines(int keepSelected);
    int SelectedPosition() const;
    void ItemChanged(QListWidgetItem* item);
    void Move(int delta);
    void Skip(int delta);
    void Size(int delta);
    void SeparatorTypeChosen(int type);
    void UpdateEnabled();

    const bool import_;
    const QStringList names_;
    TextTableOptions options_;
    bool filling_ = false;

    QListWidget* list_;
    QPushButton* up_;
    QPushButton* down_;
    QPushButton* skipLess_;
    QPushButton* skipMore_;
    QPushButton* sizeLess_;
    QPushButton* sizeMore_;
    QButtonGroup* separators_;
    QComboBox* separator_;
    QComboBox* encoding_;
    QCheckBox* header_;
    QCheckBox* option1_;  // trim spaces / export selected records
    QCheckBox* option2_;  // delete all existing records / Excel friendly format
    QCheckBox* addNew_;
    QCheckBox* update_;
};

// The person's part of a text table run, as dialogs over a parent window.
class GuiTextTableDialogs final : public TextTableDialogs {
public:
    explicit GuiTextTableDialogs(QWidget* parent)
        : parent_(parent)
    {}

    QString ChooseImportFile(const QString& startPath, const QString& filter) override;
    bool EditOptions(bool import, const QStringList& fieldNames,
                     TextTableOptions& options) override;
    QString ChooseExportFile(const QString& startPath, const QString& filter) override;

private:
    QWidget* parent_;
};

}  // namespace korvel
