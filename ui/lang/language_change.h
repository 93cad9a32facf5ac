#pragma once
// The one way a new language reaches the open windows: every part that shows texts re-reads
// them when it receives QEvent::LanguageChange (a widget in changeEvent, any other object in
// event), and a widget hands the event on to its children.
namespace korvel {

// Sends QEvent::LanguageChange to every window that has no parent, at once (not posted), so
// that the whole user interface speaks the new language when this returns.
void AnnounceLanguageChange();

}  // namespace korvel
