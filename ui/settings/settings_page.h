#pragma once
// What the settings sheet asks of each of its pages.

namespace korvel {

class SettingsPage {
public:
    virtual ~SettingsPage() = default;
    // The sheet's OK, for a page that was shown at least once: store what the page keeps.
    virtual void StorePage() = 0;
    // Another page comes to the front.
    virtual void LeavePage() {}
    virtual int HelpContext() const = 0;
    // The width the page needs to show its list's columns at their widths; 0 when any will do.
    virtual int WidthWanted() const { return 0; }
};

}  // namespace korvel
