#pragma once
// Stands in for the file dialogs and the options dialog of a text table run.
#include "core/textio/text_table.h"

#include <functional>

namespace korvel::test {

class FakeTextTableDialogs final : public TextTableDialogs {
public:
    QString importPath;  // empty: cancel
    QString exportPath;  // empty: cancel
    bool acceptOptions = true;
    std::function<void(TextTableOptions&)> edit;  // what the person changes

    QStringList steps;  // "import", "options", "export" in the order shown
    QString startPath;
    QString filter;
    TextTableOptions shown;
    QStringList shownNames;

    QString ChooseImportFile(const QString& start, const QString& f) override
    {
        steps << QStringLiteral("import");
        startPath = start;
        filter = f;
        return importPath;
    }
    bool EditOptions(bool, const QStringList& names, TextTableOptions& options) override
    {
        steps << QStringLiteral("options");
        shown = options;
        shownNames = names;
        if (edit)
            edit(options);
        return acceptOptions;
    }
    QString ChooseExportFile(const QString& start, const QString& f) override
    {
        steps << QStringLiteral("export");
        startPath = start;
        filter = f;
        return exportPath;
    }
};

}  // namespace korvel::test
