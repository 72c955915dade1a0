/*
 * A caption change is named from its two ends: an empty old text makes it an addition, an empty
 * new text a removal, and two filled texts an edit.
 */
#include "objects/hosting/views/CaptionStepName.h"

#include <QtCore/QString>
#include <gtest/gtest.h>

TEST(CaptionStepNameTest, NamesTheStepByWhatTheCaptionWasAndBecomes)
{
    const struct
    {
        QString old;
        QString now;
        QString name;
    } cases[] = {
        {{}, QStringLiteral("Sunset"), QStringLiteral("Add Caption")},
        {QStringLiteral("Sunset"), {}, QStringLiteral("Remove Caption")},
        {QStringLiteral("Sunset"), QStringLiteral("Dusk"), QStringLiteral("Edit Caption")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(captionStepName(c.old, c.now), c.name)
            << c.old.toStdString() << " → " << c.now.toStdString();
}
