/*
 * Checks the built-in dialog text tables against their look-ups. Caption and control rows are read
 * straight from DialogCaptionTable and ControlTextTable and then compared with what DialogCaption
 * and ControlText return. The tests require unique keys, a caption for every dialog that has
 * control texts, and non-empty texts that survive the Windows-1252 round trip. Keys not in the
 * tables must come back empty. ExactWording pins a sample of texts exactly, with their && and &
 * markers left as stored.
 */
#include "core/resources/dialog_texts.h"

#include "core/platform/ansi.h"
#include "core/resources/dialog_ids.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace korvel {
namespace {

// The catalogue keys are made from these ids: a repeated id would give one key two texts.
TEST(DialogTexts, IdsAreUniqueAndEveryControlDialogHasACaption)
{
    // Every captioned dialog id is collected here, and a repeated id fails because insert().second
    // is false. This set is filled before the control loop runs, so the caption check at the end
    // does not depend on how rows are ordered across the two tables.
    std::set<int> captioned;
    for (const auto& e : DialogCaptionTable())
        EXPECT_TRUE(captioned.insert(e.dialogId).second) << "dialog " << e.dialogId;

    // A control text's key is the pair (dialog, control), so one control id may appear in several
    // dialogs but only once within a dialog.
    std::set<std::pair<int, int>> pairs;
    for (const auto& e : ControlTextTable()) {
        EXPECT_TRUE(pairs.insert({e.dialogId, e.controlId}).second)
            << "dialog " << e.dialogId << " control " << e.controlId;
        EXPECT_TRUE(captioned.count(e.dialogId)) << "dialog " << e.dialogId << " has no caption";
    }
}

// Texts go into fixed Windows-1252 fields of the catalogue; an empty text would be a dead key.
TEST(DialogTexts, EveryTextIsNonEmptyWindows1252)
{
    // The text goes from UTF-8 to QString, then to ANSI in a 256-byte buffer, then back to
    // QString. A character outside the code page would not come back equal, and the UTF-8 source
    // is printed on failure.
    auto check = [](const char* utf8) {
        const QString text = QString::fromUtf8(utf8);
        EXPECT_FALSE(text.isEmpty());
        char buffer[256];
        QStringToAnsi(text, buffer);
        EXPECT_EQ(AnsiToQString(buffer), text) << utf8;
    };
    for (const auto& e : DialogCaptionTable())
        check(e.text);
    for (const auto& e : ControlTextTable())
        check(e.text);
}

// The first test makes every key unique, so each row's own text is the only right answer for its
// key.
TEST(DialogTexts, LookUpFindsEveryEntry)
{
    for (const auto& e : DialogCaptionTable())
        EXPECT_EQ(DialogCaption(e.dialogId), QString::fromUtf8(e.text));
    for (const auto& e : ControlTextTable())
        EXPECT_EQ(ControlText(e.dialogId, e.controlId), QString::fromUtf8(e.text))
            << "dialog " << e.dialogId << " control " << e.controlId;
}

TEST(DialogTexts, LookUpMissesAbsentKeys)
{
    // 0, 209 and 100000 are absent from the caption table, so the look-up must return an empty
    // string rather than some other dialog's caption.
    EXPECT_TRUE(DialogCaption(0).isEmpty());
    EXPECT_TRUE(DialogCaption(209).isEmpty());
    EXPECT_TRUE(DialogCaption(100000).isEmpty());
    // A control number that exists in another dialog must not leak across.
    EXPECT_TRUE(ControlText(kDlgLogin, kCtlHelp).isEmpty());
    EXPECT_TRUE(ControlText(kDlgAbout, kCtlCancel).isEmpty());
    EXPECT_TRUE(ControlText(kDlgReportForm, kCtlBrowserPlace).isEmpty());
    // Ids one below kDlgAbout and one above kDlgProject check that the dialog must match exactly,
    // not the nearest entry on either side.
    EXPECT_TRUE(ControlText(kDlgAbout - 1, kCtlOk).isEmpty());
    EXPECT_TRUE(ControlText(kDlgProject + 1, kCtlOk).isEmpty());
    // A control number far beyond any in kDlgProject must also miss.
    EXPECT_TRUE(ControlText(kDlgProject, 99999).isEmpty());
}

TEST(DialogTexts, ExactWording)
{
    struct Case {
        int dialog;
        int control;  // 0: the caption
        const char* text;
    };
    // kCtlChangePasswordFirst + 3 reaches an entry inside a numbered run of controls, and the "-"
    // text shows that a single character is a valid entry.
    const Case cases[] = {
        {kDlgDatabaseLocation, 0, "Set database location"},
        {kDlgDatabaseLocation, kCtlUseNetwork, "Use network installation"},
        {kDlgDatabaseLocation, kCtlNetworkPathLabel, "Network path"},
        {kDlgDatabaseLocation, kCtlHelp, "Help"},
        {kDlgAbout, kCtlAboutProductName, "Korvelion"},
        {kDlgPagePFColor, 0, "Colors && call types"},
        {kDlgPageFTType, kCtlFilterLongDistance, "Long - distance"},
        {kDlgPageUDTrunk, kCtlSelectByFirst, "Select by Ca&rrier"},
        {kDlgPageUDRate, kCtlSelectByFirst, "Select by C&ountry"},
        {kDlgPageUDContact, kCtlExport, "E&xport"},
        {kDlgPageFTSave, kCtlFilterSaveAs, "&Save As..."},
        {kDlgPageUDSecurity, kCtlChangePasswordFirst + 3, "Change password"},
        {kDlgPageUDRate, kCtlModeCostCalc, "Cost calculation"},
        {kDlgPrefix, kCtlTreatAsLocal, "Treat calls as local"},
        {kDlgTextTableOptions, kCtlTableSkipLess, "-"},
    };
    for (const auto& c : cases) {
        // A control of 0 routes the case to DialogCaption, as the field comment in Case says;
        // every other value goes to ControlText.
        const QString actual =
            c.control == 0 ? DialogCaption(c.dialog) : ControlText(c.dialog, c.control);
        EXPECT_EQ(actual, QString::fromUtf8(c.text))
            << "dialog " << c.dialog << " control " << c.control;
    }
}

}  // namespace
}  // namespace korvel
