/*
 * Checks image cards against a fake thumbnail source that answers from a table and records each
 * request to load. The fake decodes nothing: it keeps the callback, and a test calls it when the
 * picture is meant to arrive. This makes it possible to look at a card before, after and without a
 * decode, and to deliver one too late. Further tests cover size, position, rotation and the
 * preview button.
 */
#include "cardbody/FakeCardBodyContext.h"
#include "library/cardbody/MiniThumbnails.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/references/ImageThumbnailNode.h"
#include "library/minis/references/ReferenceMinis.h"
#include "minis/MiniTestSupport.h"
#include "model/previews/FullPictureThumbnailSource.h"
#include "model/previews/minis/MiniColors.h"

#include <QtCore/QHash>
#include <gtest/gtest.h>
#include <limits>

// Holds the pictures a test puts in and records what the minis ask for.
class RecordingMiniThumbnails final : public MiniThumbnails
{
public:
    std::optional<QImage> cachedImage(const FullPictureThumbnailSource &source) override
    {
        // The key is looked up first because value() gives a null picture for an unknown key,
        // which would pass for an answer. Returning nothing is what sends the mini on to load().
        if (!cached.contains(source.key))
            return std::nullopt;
        return cached.value(source.key);
    }
    void load(const FullPictureThumbnailSource &source, QObject *,
              std::function<void(const QImage &)> done) override
    {
        loads.append(source.key);
        // Only the latest callback is kept. A test that needs an earlier one has to copy it before
        // the next card asks for a load.
        pendingDone = std::move(done);
    }

    QHash<QString, QImage> cached;
    QStringList loads;
    std::function<void(const QImage &)> pendingDone;
};

class ImageMiniTest : public ::testing::Test
{
protected:
    ImageMiniTest()
    {
        mini.preview.kind = StructuredCardPreview::Kind::image;
        mini.preview.objectID = QUuid::createUuid();
        // The key is what the fake goes by. The image data itself is empty, so a red picture can
        // reach the card only from the fake.
        mini.preview.thumbnailSource = FullPictureThumbnailSource{
            QStringLiteral("image-data-1"), FullPictureThumbnailSource::ImageData{}, {}, {}};
        mini.textColor = QColor(40, 40, 40);
        mini.referenceWidth = 300;
        context.shownThumbnails = &thumbnails;
        // A QImage made from a size and format starts with undefined pixels, so it is filled
        // before any test uses it.
        red.fill(Qt::red);
    }

    std::unique_ptr<CardNode> card(double width = 300)
    {
        std::unique_ptr<CardNode> node =
            ReferenceMinis::imageCard(mini, context, miniColorInputs(mini));
        node->frame = QRectF(QPointF(), node->layout(width));
        return node;
    }
    static ImageThumbnailNode &thumbnailOf(CardNode &card)
    {
        return *nodesOfType<ImageThumbnailNode>(card).front();
    }
    static QColor centreOf(CardNode &card)
    {
        // Taken from the thumbnail's own frame, so the sample follows the picture wherever the
        // card puts it.
        const QRectF thumbnail = thumbnailOf(card).rootFrame();
        return paintedOnWhite(card).pixelColor(thumbnail.center().toPoint());
    }
    // Has to be called before card(), since a card built without the handler has no button.
    void takeActions()
    {
        mini.onObjectControlTap = [this](const QUuid &objectID, const FanObjectControl &control) {
            EXPECT_EQ(objectID, mini.preview.objectID);
            reported.append(control);
        };
    }

    FakeCardBodyContext context;
    RecordingMiniThumbnails thumbnails;
    StructuredCardMiniView mini;
    QImage red{40, 30, QImage::Format_ARGB32};
    QList<FanObjectControl> reported;
};

TEST_F(ImageMiniTest, WithoutAnAspectItIsFourThirdsAndANarrowOneAFifth)
{
    std::unique_ptr<CardNode> plain = card();
    // The height is 130, so the default shape is about 173.33 wide. The aspect of 0.1 would give
    // 13 points but is raised to a fifth, which gives 26.
    EXPECT_NEAR(thumbnailOf(*plain).frame.width(), 130 * 4.0 / 3.0, 0.01);
    EXPECT_EQ(thumbnailOf(*plain).frame.height(), 130);

    mini.preview.mediaAspect = 0.1;
    std::unique_ptr<CardNode> narrow = card();
    EXPECT_NEAR(thumbnailOf(*narrow).frame.width(), 26, 0.01);
    EXPECT_EQ(thumbnailOf(*narrow).frame.height(), 130);
}

TEST_F(ImageMiniTest, CachedThumbnailShowsAtTheFirstPaint)
{
    thumbnails.cached.insert(mini.preview.thumbnailSource->key, red);
    std::unique_ptr<CardNode> node = card();
    EXPECT_EQ(centreOf(*node), QColor(Qt::red));
    // A picture already at hand must not be asked for a second time.
    EXPECT_TRUE(thumbnails.loads.isEmpty());
}

TEST_F(ImageMiniTest, MissShowsThePlaceholderUntilTheDecodeArrives)
{
    std::unique_ptr<CardNode> node = card();
    // Checked before anything is painted, so building and laying out the card must be enough to
    // ask for the picture.
    ASSERT_EQ(thumbnails.loads, QStringList{mini.preview.thumbnailSource->key});
    EXPECT_NE(centreOf(*node), QColor(Qt::red));

    // Counted just before the callback runs, so the rise is caused by the picture's arrival.
    const int repaints = context.repaints;
    thumbnails.pendingDone(red);
    EXPECT_GT(context.repaints, repaints);
    EXPECT_EQ(centreOf(*node), QColor(Qt::red)) << "the built node shows it without a rebuild";

    // Rebuilt, it shows the decoded picture and decodes nothing again.
    std::unique_ptr<CardNode> rebuilt = card();
    // The fake's table is still empty, so the red must come from what the mini kept after the
    // first decode.
    EXPECT_EQ(centreOf(*rebuilt), QColor(Qt::red));
    EXPECT_EQ(thumbnails.loads.size(), 1);
}

TEST_F(ImageMiniTest, DecodeOfASourceNoLongerShownIsDropped)
{
    card();
    // Copied now, because the next card asks for its own load and replaces the kept callback.
    const std::function<void(const QImage &)> staleDone = thumbnails.pendingDone;
    // A new key stands for another picture in the same object. The object ID stays the same, so
    // the late result has to be told apart by its source.
    mini.preview.thumbnailSource->key = QStringLiteral("image-data-2");
    std::unique_ptr<CardNode> node = card();
    EXPECT_EQ(thumbnails.loads.size(), 2);
    staleDone(red);
    EXPECT_NE(centreOf(*node), QColor(Qt::red));
}

TEST_F(ImageMiniTest, PreviewButtonReportsPreviewImageOnlyInActingCards)
{
    EXPECT_TRUE(interactiveNodes(*card()).empty());

    takeActions();
    std::unique_ptr<CardNode> node = card();
    const std::vector<CardNode *> buttons = interactiveNodes(*node);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons.front()->accessibleName(), QStringLiteral("Preview Image"));
    buttons.front()->accessibleActivate();
    EXPECT_EQ(reported,
              QList<FanObjectControl>{FanObjectControl::of(FanObjectControl::Kind::previewImage)});
}

TEST_F(ImageMiniTest, StandsWhereItsObjectStandsUnlessBesideText)
{
    mini.preview.sourceX = 1;
    // At 173.33 points the picture is narrower than the 300 offered, so there is room to see it
    // moved to the trailing end.
    std::unique_ptr<CardNode> right = card(300);
    EXPECT_EQ(right->frame.width(), 300);
    EXPECT_NEAR(thumbnailOf(*right).rootFrame().right(), 300, 0.01);

    // In a row beside text the source position is ignored, though it is still 1, and the picture
    // starts at the left edge.
    mini.inWrapRow = true;
    std::unique_ptr<CardNode> beside = card(300);
    EXPECT_EQ(thumbnailOf(*beside).rootFrame().left(), 0);
}

TEST_F(ImageMiniTest, ARotationThatIsNotANumberTurnsNothing)
{
    // With the picture cached, all three cards show it at their first paint, so any difference
    // between the paintings comes from the rotation.
    thumbnails.cached.insert(mini.preview.thumbnailSource->key, red);
    const QImage upright = paintedOnWhite(*card());
    mini.preview.mediaRotation = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(paintedOnWhite(*card()), upright);
    // An ordinary angle must change the painting; otherwise the equality above could simply mean
    // that rotation is not drawn at all.
    mini.preview.mediaRotation = 0.5;
    EXPECT_NE(paintedOnWhite(*card()), upright);
}
