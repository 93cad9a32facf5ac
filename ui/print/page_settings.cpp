/*
 * Loads and saves the report page setup in the profile section PageSettings, and derives the
 * header and footer strings from the page-number choice. Load starts from a default PageSettings
 * and lets each stored key override its field; Store writes the same keys back.
 * ComputeHeaderFooter overwrites both header and footer, so any other text in them is replaced by
 * the page-number codes.
 */
#include "ui/print/page_settings.h"

#include "core/platform/profile.h"

namespace korvel {
namespace {

const QString kSection = QStringLiteral("PageSettings");

}  // namespace

// Order must match PageSettingIndex, because loading and storing walk this table by index.
const char* const kPageSettingNames[kPageSettingCount] = {
    "header",       "footer",     "margin_bottom", "margin_left",
    "margin_right", "margin_top", "orientation",   "paper_size"};

PageSettings LoadPageSettings(const Profile& profile)
{
    PageSettings s;
    for (int i = 0; i < kPageSettingCount; ++i)
        s.strings[i] =
            profile.GetString(kSection, QString::fromLatin1(kPageSettingNames[i]), s.strings[i]);
    s.pageNo = profile.GetInt(kSection, QStringLiteral("PageNo"), s.pageNo);
    s.pagePos = profile.GetInt(kSection, QStringLiteral("PagePos"), s.pagePos);
    s.pageAlign = profile.GetInt(kSection, QStringLiteral("PageAlign"), s.pageAlign);
    return s;
}

void StorePageSettings(Profile& profile, const PageSettings& settings)
{
    // The update object lives to the end of the function, so all eleven writes (eight strings,
    // three numbers) happen under it.
    const ProfileUpdate update(profile);
    for (int i = 0; i < kPageSettingCount; ++i)
        profile.WriteString(kSection, QString::fromLatin1(kPageSettingNames[i]),
                            settings.strings[i]);
    profile.WriteInt(kSection, QStringLiteral("PageNo"), settings.pageNo);
    profile.WriteInt(kSection, QStringLiteral("PagePos"), settings.pagePos);
    profile.WriteInt(kSection, QStringLiteral("PageAlign"), settings.pageAlign);
}

void ComputeHeaderFooter(PageSettings& settings)
{
    settings.strings[kPageHeader].clear();
    settings.strings[kPageFooter].clear();
    if (settings.pageNo == 0)
        return;
    // Example: pageNo 1, pagePos 0 and pageAlign 1 put "&b&p&b" in the header and leave the footer
    // empty. Any pageAlign other than 0 or 1 gives right alignment, and any pagePos other than 0
    // gives the footer.
    const QString text = settings.pageAlign == 0   ? QStringLiteral("&p")
                         : settings.pageAlign == 1 ? QStringLiteral("&b&p&b")
                                                   : QStringLiteral("&b&p");
    settings.strings[settings.pagePos == 0 ? kPageHeader : kPageFooter] = text;
}

}  // namespace korvel
