/*
 * Checks that a drawing made through PixelMemo gives exactly the pixels of the same drawing made
 * directly. Each trial takes its own copy of a noisy picture, sets a clip and an offset, and draws
 * a ring one way or the other; then whole images are compared. Every trial has a new picture and a
 * new painter, so whatever the memo keeps must outlast both.
 */
#include "widgets/painting/PixelMemo.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

// Every pixel different, translucent and opaque ones mixed, so a blend off by one shows.
QImage noisy(QImage::Format format, quint32 state)
{
    QImage picture(90, 70, format);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The shifts turn each state into the next, so a seed always gives the same picture. A
            // seed of 0 would stay 0 and must not be used.
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int alpha = (x + y) % 3 == 0 ? 255 : int(state >> 24);
            picture.setPixel(x, y, qPremultiply(qRgba(int(state & 0xff), int(state >> 8 & 0xff),
                                                      int(state >> 16 & 0xff), alpha)));
        }
    }
    return picture;
}

// A thin translucent ring: Qt blends its segments' joins twice.
void ring(QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 90, 200, 115), 1));
    painter.setBrush(Qt::NoBrush);
    // With half the pen's width on either side the ring reaches from 0 to 22, just filling the 22
    // by 22 rect that drawn passes to the memo.
    painter.drawEllipse(QRectF(0.5, 0.5, 21, 21));
    painter.restore();
}

enum class Clip { none, region, softShape, softShapeOverRegion, softShapeAtTheRing };

// The picture comes by value and is detached when painted on, so the caller's stays as it was for
// the next trial.
QImage drawn(QImage picture, QPointF at, Clip clip, bool memo)
{
    QPainter painter(&picture);
    // The guards are optionals out here, not locals of the blocks below, because they have to live
    // until the ring is drawn.
    std::optional<RoundedFillStamp::PixelClip> wholePixels;
    if (clip == Clip::region || clip == Clip::softShapeOverRegion) {
        // Two overlapping rects make a clip that is no single rectangle. It is set before the
        // painter is moved, so it stays in the picture's coordinates.
        painter.setClipRegion(QRegion(0, 0, 60, 50) + QRegion(20, 40, 60, 30));
        wholePixels.emplace(painter);
    }
    std::optional<RoundedFillStamp::SoftClip> soft;
    if (clip == Clip::softShape || clip == Clip::softShapeOverRegion
        || clip == Clip::softShapeAtTheRing) {
        QPainterPath shape;
        // Without the inset the shape starts 6 and 5 outside the ring's box and its edge misses
        // the ring. With it the shape starts 2.4 and 3.4 inside, so its soft edge cuts through the
        // ring.
        const double inset = clip == Clip::softShapeAtTheRing ? 8.4 : 0;
        shape.addRoundedRect(QRectF(at, QSizeF(22, 22)).adjusted(-6 + inset, -5 + inset, 30, 20), 9,
                             9);
        soft.emplace(painter, shape);
    }
    // Only now, since the soft shape has the offset in it already and would be moved twice.
    painter.translate(at);
    if (memo)
        PixelMemo::draw(painter, QRectF(0, 0, 22, 22), 1, ring);
    else
        ring(painter);
    return picture;
}

} // namespace

TEST(PixelMemoTest, DrawsTheVeryPixelsOfTheDrawingWhetherKeptOrNot)
{
    // Offsets with fractions, one on whole pixels, and one that hangs over the picture's left
    // edge.
    const QPointF places[] = {{7.3, 11.62}, {5, 9}, {30.55, 20.125}, {-4.5, 3.25}};
    const Clip clips[] = {Clip::none, Clip::region, Clip::softShape, Clip::softShapeOverRegion,
                          Clip::softShapeAtTheRing};
    for (const QImage::Format format :
         {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        for (quint32 seed : {2463534242u, 88172645u}) {
            const QImage before = noisy(format, seed);
            for (const QPointF &at : places) {
                for (const Clip clip : clips) {
                    // Drawn afresh, then kept, then from what was kept.
                    for (int paint = 0; paint < 3; ++paint)
                        EXPECT_EQ(drawn(before, at, clip, true), drawn(before, at, clip, false))
                            << "at " << at.x() << ", " << at.y() << ", clip " << int(clip)
                            << ", paint " << paint << ", format " << int(format);
                }
            }
        }
    }
}

TEST(PixelMemoTest, OverOtherPixelsItDrawsAfresh)
{
    QImage first = noisy(QImage::Format_ARGB32_Premultiplied, 7u);
    const QImage second = noisy(QImage::Format_ARGB32_Premultiplied, 9u);
    // The result is dropped: the call is there to give the memo this place and clip over other
    // pixels, so that only the pixels beneath differ in the next draw.
    drawn(first, {3.5, 4.5}, Clip::none, true);
    EXPECT_EQ(drawn(second, {3.5, 4.5}, Clip::none, true),
              drawn(second, {3.5, 4.5}, Clip::none, false));
}
