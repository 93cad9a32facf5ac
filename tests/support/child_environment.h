#pragma once
// The environment the whole-run tests start a program in: a given home folder, a fixed locale
// and time zone, and a password only when one is given.
#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace korvel::test {

inline QProcessEnvironment ChildEnvironment(const QString& home,
                                            const std::optional<QString>& password = std::nullopt)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVEL_HOME"), home);
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en_US"));
    env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    env.remove(QStringLiteral("KORVEL_PASSWORD"));
    if (password)
        env.insert(QStringLiteral("KORVEL_PASSWORD"), *password);
    return env;
}

}  // namespace korvel::test
