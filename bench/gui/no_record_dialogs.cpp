/*
 * Builds a RecordDialogs whose six record hooks each ignore their arguments and return false
 * without showing any window.
 */
#include "bench/gui/no_record_dialogs.h"

namespace korvel::bench {
namespace {

template <class R>
bool NoDialog(R&, bool, const CUserData&, QWidget*)
{
    return false;
}

}  // namespace

RecordDialogs NoRecordDialogs()
{
    return {&NoDialog<UDUser>,    &NoDialog<UDTrunk>,  &NoDialog<UDContact>,
            &NoDialog<UDProject>, &NoDialog<UDPrefix>, &NoDialog<UDExchangeRate>};
}

}  // namespace korvel::bench
