/*
 * Builds floating objects in memory and compares the spoken label that FloatingAccessibility
 * derives from each. The overloads of label pick the wording by record type, falling back to the
 * kind's name when the record is null or has no usable text. viewLabel does the same for widgets
 * that carry their own accessible name.
 */
#include "model/objects/FloatingChecklist.h"
#include "model/objects/cards/FloatingClicker.h"
#include "model/objects/cards/FloatingCountdown.h"
#include "model/objects/FloatingDivider.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/cards/FloatingLinkPreview.h"
#include "model/objects/FloatingShape.h"
#include "model/objects/media/FloatingVideo.h"
#include "model/tables/FloatingTable.h"
#include "objects/hosting/FloatingAccessibility.h"

#include <QtCore/QJsonObject>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

using namespace FloatingAccessibility;

TEST(FloatingAccessibilityTest, CaptionsAndNamesAreReadAsStoredOrTrimmedByKind)
{
    FloatingImage image;
    image.caption = QString();
    EXPECT_EQ(label(&image), "Image attachment");
    // The single space is kept after "Image: ", so the label ends in two spaces.
    image.caption = QStringLiteral(" ");
    EXPECT_EQ(label(&image), "Image:  ") << "images are not trimmed";
    // The cast gives the null a type, without which the compiler could not choose an overload.
    EXPECT_EQ(label(static_cast<const FloatingImage *>(nullptr)), "Image attachment");

    FloatingVideo audio;
    audio.isAudioOnly = true;
    audio.filename = QString();
    EXPECT_EQ(label(&audio), "Audio attachment");
    audio.filename = QStringLiteral("memo.m4a");
    EXPECT_EQ(label(&audio), "Audio: memo.m4a");
    EXPECT_EQ(label(static_cast<const FloatingVideo *>(nullptr)), "Video attachment");

    FloatingLinkPreview link;
    // A title of spaces counts as empty once trimmed, so the label moves on to the domain, trimmed
    // as well.
    link.title = QStringLiteral("  ");
    link.domain = QStringLiteral(" example.org ");
    EXPECT_EQ(label(&link), "Link preview: example.org");
    link.domain = QStringLiteral(" ");
    EXPECT_EQ(label(&link), "Link preview");

    FloatingCountdown countdown;
    countdown.title = QStringLiteral("  Launch  ");
    EXPECT_EQ(label(&countdown), "Launch");
    // A countdown title can be absent altogether, and then the kind is used.
    countdown.title.reset();
    EXPECT_EQ(label(&countdown), "Countdown");

    FloatingShape sticker;
    sticker.kind = FloatingShapeKind::emoji;
    EXPECT_EQ(label(&sticker), "Shape: Emoji Sticker");
    EXPECT_EQ(label(static_cast<const FloatingDivider *>(nullptr)), "Divider");
}

TEST(FloatingAccessibilityTest, CountsComeFromTheRecord)
{
    FloatingChecklist checklist;
    EXPECT_EQ(label(&checklist), "Checklist, 0 of 0 complete");
    // Two of the five items are checked, and the label counts them from the list itself.
    for (const bool checked : {true, false, true, false, false}) {
        InlineChecklistItem item;
        item.isChecked = checked;
        checklist.items.append(item);
    }
    EXPECT_EQ(label(&checklist), "Checklist, 2 of 5 complete");

    FloatingTable table;
    // Default columns and rows are enough, as the label reports the lengths of the two lists.
    table.columns.resize(3);
    table.rows.resize(4);
    EXPECT_EQ(label(&table), "Table, 3 columns, 4 rows");

    FloatingClicker clicker;
    // A blank title gives way to "Clicker", but the count is still read out.
    clicker.title = QStringLiteral("   ");
    clicker.count = 7;
    EXPECT_EQ(label(&clicker), "Clicker, count 7");
    clicker.title = QStringLiteral(" Laps ");
    EXPECT_EQ(label(&clicker), "Laps, count 7");
}

TEST(FloatingAccessibilityTest, SelfNamingViewsFallBackToTheirKind)
{
    QWidget view;
    // A null view is allowed and gives the fallback name.
    EXPECT_EQ(viewLabel(nullptr, QStringLiteral("Mind Map")), "Mind Map");
    EXPECT_EQ(viewLabel(&view, QStringLiteral("Progress")), "Progress");
    // Once the view has a name of its own, it replaces the fallback entirely.
    view.setAccessibleName(QStringLiteral("Reading, 40 percent"));
    EXPECT_EQ(viewLabel(&view, QStringLiteral("Progress")), "Reading, 40 percent");
}
