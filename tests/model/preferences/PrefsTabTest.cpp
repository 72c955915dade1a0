/*
 * Checks the three strings each preferences tab carries and the lookup of a tab by its raw value.
 * Raw values, titles and identifiers are gathered in one pass over allCases, so their order is
 * fixed along with their text.
 */
#include "model/preferences/PrefsTab.h"

#include <QtCore/QStringList>
#include <gtest/gtest.h>

TEST(PrefsTabTest, RawValuesTitlesAndIdentifiersRunInTabBarOrder)
{
    QStringList raw, titles, identifiers;
    for (PrefsTab tab : PrefsTab::allCases) {
        raw << tab.rawValue();
        titles << tab.title();
        identifiers << tab.identifier();
    }
    EXPECT_EQ(raw, (QStringList{"Default Note", "General", "Full Picture", "Appearance", "Displays",
                                "Shortcuts", "Advanced", "About"}));
    // Two titles differ from their raw values: "Default Note" is shown as "Note Design" and "Full
    // Picture" as "Fan & Spring".
    EXPECT_EQ(titles, (QStringList{"Note Design", "General", "Fan & Spring", "Appearance",
                                   "Displays", "Shortcuts", "Advanced", "About"}));
    // Identifiers follow the raw value, not the title, so renaming a title leaves them unchanged.
    EXPECT_EQ(identifiers.first(), "preferences-tab-default-note");
    EXPECT_EQ(identifiers.at(2), "preferences-tab-full-picture");
    EXPECT_EQ(identifiers.last(), "preferences-tab-about");
}

TEST(PrefsTabTest, OnlyAnExactRawValueNamesATab)
{
    struct Case
    {
        const char *text;
        std::optional<PrefsTab> tab;
    };
    // The lookup neither trims nor ignores case: "general" and "General " both give no tab.
    for (const Case &c : {Case{"Default Note", PrefsTab::DefaultNote},
                          Case{"Full Picture", PrefsTab::FullPicture}, Case{"About", PrefsTab::About},
                          // Titles are not raw values.
                          Case{"Note Design", std::nullopt}, Case{"Fan & Spring", std::nullopt},
                          Case{"general", std::nullopt}, Case{"General ", std::nullopt},
                          Case{"", std::nullopt}})
        EXPECT_EQ(PrefsTab::fromRawValue(QString::fromUtf8(c.text)), c.tab) << c.text;
}
