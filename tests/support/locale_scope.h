#pragma once
// Makes a locale the default for one scope and puts the previous default back.
#include <QLocale>

namespace korvel::test {

class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale)
        : saved_(QLocale())
    {
        QLocale::setDefault(locale);
    }
    ~LocaleScope() { QLocale::setDefault(saved_); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale saved_;
};

}  // namespace korvel::test
