#include "model/previews/StructuredCardPreview.h"
#include "model/previews/minis/LinkMiniTexts.h"

#include <gtest/gtest.h>

TEST(LinkMiniTextsTest, AudioNameIsShownAsWrittenElseAudio)
{
    StructuredCardPreview preview;
    EXPECT_EQ(LinkMiniTexts::audioName(preview), QStringLiteral("Audio"));
    preview.fileName = QString();
    EXPECT_EQ(LinkMiniTexts::audioName(preview), QStringLiteral("Audio"));
    // A colon is part of a Linux file name, not a separator to show as a slash.
    preview.fileName = QStringLiteral("Take 2: final.m4a");
    EXPECT_EQ(LinkMiniTexts::audioName(preview), QStringLiteral("Take 2: final.m4a"));
}
