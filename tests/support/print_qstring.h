#pragma once
// Lets failed expectations and the parameters of parameterised tests show QStrings as text.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
