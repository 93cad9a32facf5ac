#pragma once
// The settings sheet shown on one page and painted, its record dialogs answering Cancel at once:
// the starting point of the benchmarks that time a settings page.
#include "ui/settings/settings_sheet.h"

#include <QSize>

#include <memory>

namespace korvel {
class Notifier;
class Profile;
}  // namespace korvel

namespace korvel::bench {

std::unique_ptr<CSheetUD> ShowSheet(const CUserData& data, Profile& profile, Notifier& notifier,
                                    int page, QSize size);

}  // namespace korvel::bench
