/*
 * Tests writing a note as a PNG: a snapshot with transparent parts is laid over the note's paper,
 * badges are added and the result is saved at the requested scale. The tests read the file back to
 * check size, resolution and single pixels, try the numbering of taken names, and make sure that
 * refused or failed exports leave nothing in the folder.
 */
#include "windows/export/png/PNGExportWriter.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <gtest/gtest.h>

namespace {

// Sizes are in points: 500 by 800 at scale 2 matches the 1000 by 1600 pixels of pngSnapshot.
PNGExportRequest pngRequest(const QString &destination)
{
    PNGExportRequest request;
    request.capture = QSizeF(500, 800);
    request.scale = 2;
    request.paper = {QColor(250, 0, 0), QColor(0, 0, 250), QColor(0, 0, 0)};
    request.destination = destination;
    return request;
}

// Transparent but for one green pixel, so the paper must show through everywhere else. setPixel
// counts raw pixels, whatever the device pixel ratio.
QImage pngSnapshot()
{
    QImage snapshot(1000, 1600, QImage::Format_ARGB32_Premultiplied);
    snapshot.setDevicePixelRatio(2);
    snapshot.fill(Qt::transparent);
    snapshot.setPixel(500, 800, qRgb(0, 255, 0));
    return snapshot;
}

} // namespace

TEST(PNGExport, pixelsAtTheScaleOverTheNotesPaper)
{
    QTemporaryDir dir;
    // The sub folder does not exist yet, so the export has to create it.
    const QString path = dir.filePath(QStringLiteral("sub/Report.png"));
    PNGExportRequest request = pngRequest(path);
    request.badges = {PDFExportBadge::pin};
    request.badgesOnLeft = true;
    ASSERT_TRUE(renderNotePNG(request, pngSnapshot()));

    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "png");
    const QImage image = reader.read();
    ASSERT_EQ(image.size(), QSize(1000, 1600));
    // Scale 2 means 2 x 72 = 144 dots per inch. PNG stores whole dots per metre, hence the
    // conversion by 0.0254 and the rounding.
    EXPECT_EQ(qRound(image.dotsPerMeterX() * 0.0254), 144);
    EXPECT_EQ(qRound(image.dotsPerMeterY() * 0.0254), 144);
    EXPECT_GT(qRed(image.pixel(500, 2)), 230);
    EXPECT_GT(qBlue(image.pixel(500, 1597)), 230);
    EXPECT_EQ(image.pixel(500, 800), qRgb(0, 255, 0));
    // The pin's circle starts 12 points from the left, 13 below the top: 24 and 26 pixels.
    bool inked = false;
    // The circle is 18 points wide, 36 pixels at this scale, so it spans 24 to 60 across and 26 to
    // 62 down. Red is near 250 on the paper this high up, so a value below 120 must come from the
    // glyph.
    for (int y = 26; y < 62; ++y)
        for (int x = 24; x < 60; ++x)
            inked = inked || qRed(image.pixel(x, y)) < 120;
    EXPECT_TRUE(inked);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("sub"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Report.png")});
}

// Numbering starts at 2 and moves on past each name already present; empty files are enough to
// take a name.
TEST(PNGExport, aTakenNameGetsTheNextNumber)
{
    QTemporaryDir dir;
    EXPECT_EQ(uniqueExportPNGName(dir.path(), QStringLiteral("Report")),
              QStringLiteral("Report.png"));
    QFile(dir.filePath(QStringLiteral("Report.png"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(uniqueExportPNGName(dir.path(), QStringLiteral("Report")),
              QStringLiteral("Report (2).png"));
    QFile(dir.filePath(QStringLiteral("Report (2).png"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(uniqueExportPNGName(dir.path(), QStringLiteral("Report")),
              QStringLiteral("Report (3).png"));
}

TEST(PNGExport, refusedOrFailedWritesLeaveNoFile)
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    // A plain file stands where the export needs a folder, so the folder cannot be made.
    QFile(blocker).open(QIODevice::WriteOnly);
    EXPECT_FALSE(renderNotePNG(pngRequest(blocker + QStringLiteral("/a.png")), pngSnapshot()));

    PNGExportRequest tooLarge = pngRequest(dir.filePath(QStringLiteral("a.png")));
    // Comes to 8000 by 8002 pixels at scale 2, about 64 million.
    tooLarge.capture = QSizeF(4000, 4001);
    tooLarge.scale = 2;
    EXPECT_FALSE(renderNotePNG(tooLarge, pngSnapshot()));
    EXPECT_FALSE(renderNotePNG(pngRequest(dir.filePath(QStringLiteral("a.png"))), QImage()));
    PNGExportRequest empty = pngRequest(dir.filePath(QStringLiteral("a.png")));
    empty.capture = QSizeF(0, 800);
    EXPECT_FALSE(renderNotePNG(empty, pngSnapshot()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("file")});
}
