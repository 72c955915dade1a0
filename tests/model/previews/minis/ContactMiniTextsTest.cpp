/*
 * Checks the texts and action buttons that a small contact preview takes from
 * StructuredCardPreview. Names, values and actions are read from the preview's fields on each
 * call, so a test can change one field and ask again.
 */
#include "model/previews/StructuredCardPreview.h"
#include "model/previews/minis/ContactMiniTexts.h"

#include <gtest/gtest.h>

TEST(ContactMiniTextsTest, NameFallsBackToContactOnlyWhenAbsent)
{
    StructuredCardPreview preview;
    EXPECT_EQ(ContactMiniTexts::displayName(preview), QStringLiteral("Contact"));
    // A name that is present but empty stays empty. The fallback word is for an absent name, so
    // testing for emptiness instead of absence would change this result.
    preview.contactName = QString();
    EXPECT_EQ(ContactMiniTexts::displayName(preview), QString());
    preview.contactName = QStringLiteral("Ada Lovelace");
    EXPECT_EQ(ContactMiniTexts::displayName(preview), QStringLiteral("Ada Lovelace"));
}

TEST(ContactMiniTextsTest, EmptyValueShowsNoLine)
{
    StructuredCardPreview preview;
    EXPECT_FALSE(ContactMiniTexts::valueLine(preview));
    // Unlike the name, an empty value is treated the same as an absent one, so no blank line takes
    // up space.
    preview.contactValue = QString();
    EXPECT_FALSE(ContactMiniTexts::valueLine(preview));
    preview.contactValue = QStringLiteral("+1 555 0100");
    EXPECT_EQ(ContactMiniTexts::valueLine(preview), QStringLiteral("+1 555 0100"));
}

TEST(ContactMiniTextsTest, ActionsFollowWhatTheContactHasInOrder)
{
    using Control = FanObjectControl::Kind;
    // Reduces the actions to their control kinds, keeping their order, so that both content and
    // order can be compared at once.
    const auto controls = [](const StructuredCardPreview &preview) {
        QList<Control> found;
        for (const ContactMiniAction &action : ContactMiniTexts::actions(preview))
            found.append(action.control);
        return found;
    };
    StructuredCardPreview preview;
    EXPECT_TRUE(controls(preview).isEmpty());
    preview.contactHasPhone = true;
    // One phone flag produces two actions, call and then text.
    EXPECT_EQ(controls(preview), (QList<Control>{Control::contactCall, Control::contactText}));
    preview.contactHasEmail = true;
    preview.contactHasAddress = true;
    EXPECT_EQ(controls(preview), (QList<Control>{Control::contactCall, Control::contactText,
                                                 Control::contactEmail, Control::contactMap}));
    // Index 2 is the email action because the phone has already filled positions 0 and 1.
    EXPECT_EQ(ContactMiniTexts::actions(preview).at(2).label, QStringLiteral("Email"));
}
