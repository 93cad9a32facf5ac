/*
 * Fixes the data, the two number formats and two collators taken from the default locale when the
 * context is built.
 */
#include "core/lists/record_list.h"

#include <QLocale>

namespace korvel {

ListContext::ListContext(const CUserData& data, int extensionFormat, int trunkFormat)
    : data(data)
    , extensionFormat(extensionFormat)
    , trunkFormat(trunkFormat)
    , collator(QLocale())
    , collatorNoCase(QLocale())
{
    // collator serves select-by equality, and collatorNoCase serves quick-find name prefixes.
    collator.setCaseSensitivity(Qt::CaseSensitive);
    collatorNoCase.setCaseSensitivity(Qt::CaseInsensitive);
}

}  // namespace korvel
