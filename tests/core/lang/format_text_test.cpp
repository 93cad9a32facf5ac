/*
 * Checks FormatTextWith on a table of texts. %1 to %n take the argument at that position, and %d
 * and %s take the arguments in order. A number with no argument turns into nothing, and a percent
 * sign with no such mark after it is kept as written.
 */
#include "core/lang/text.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(FormatText, NumberedAndPrintfStylePlaceholders)
{
    struct Case {
        const char* text;
        QStringList args;
        const char* expected;
    } cases[] = {
        {"Error opening file!\n\n%1", {QStringLiteral("a.kvl")}, "Error opening file!\n\na.kvl"},
        {"%2 before %1", {QStringLiteral("x"), QStringLiteral("y")}, "y before x"},
        {"%d records processed\n\n%d records added",
         {QStringLiteral("5"), QStringLiteral("2")},
         "5 records processed\n\n2 records added"},
        {"%s calls", {QStringLiteral("4 (3)")}, "4 (3) calls"},
        {"%1 and %3", {QStringLiteral("a")}, "a and "},
        {"100% sure, %", {}, "100% sure, %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromUtf8(c.expected), FormatTextWith(QString::fromUtf8(c.text), c.args))
            << c.text;
}

}  // namespace
}  // namespace korvel
