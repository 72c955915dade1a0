/*
 * Builds an image mini whose source is a JPEG on disk, paints it before and after the cache has
 * decoded the file, and reads the colour at the centre of its thumbnail. The context joins the two
 * sides: it hands the cache to the mini and counts the repaints asked for once a picture is there.
 */
#include "FakeMediaTool.h"
#include "cardbody/FakeCardBodyContext.h"
#include "fullpicture/thumbnails/ThumbnailTestSupport.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/references/ImageThumbnailNode.h"
#include "library/minis/references/ReferenceMinis.h"
#include "minis/MiniTestSupport.h"
#include "model/previews/minis/MiniColors.h"

using namespace ThumbnailTestSupport;

namespace {

// Red as a JPEG keeps it, give or take its rounding.
bool isRedish(const QColor &color)
{
    return color.red() > 200 && color.green() < 60 && color.blue() < 60;
}

} // namespace

TEST(ThumbnailedImageMiniTest, AnImageMiniShowsItsAttachedJPEGOnceDecoded)
{
    // Declared before the context and the cards, the folder and the cache outlive everything that
    // points at them.
    AttachmentFolder attachments;
    const QString file =
        attachments.write(QStringLiteral("photo.jpg"),
                          GeneratedMedia::encodedImage(solidPicture({800, 600}, Qt::red), "JPEG"));
    FullPictureThumbnailCache cache(std::make_unique<FakeMediaTool>());
    cache.setAttachmentFolder(attachments.path());

    FakeCardBodyContext context;
    context.shownThumbnails = &cache;
    StructuredCardMiniView mini;
    mini.preview.kind = StructuredCardPreview::Kind::image;
    mini.preview.objectID = QUuid::createUuid();
    mini.preview.thumbnailSource = AttachmentFolder::fileSource(file);
    mini.textColor = QColor(40, 40, 40);
    mini.referenceWidth = 300;

    // Paints the card afresh on each call, so a later call sees whatever the cache has delivered
    // meanwhile.
    const auto centreOfThumbnail = [&](CardNode &card) {
        const QRectF thumbnail = nodesOfType<ImageThumbnailNode>(card).front()->rootFrame();
        return paintedOnWhite(card).pixelColor(thumbnail.center().toPoint());
    };
    const auto built = [&] {
        // The frame needs the height that layout gives for a width of 300, and the thumbnail's
        // place in the card is read from it afterwards.
        std::unique_ptr<CardNode> node =
            ReferenceMinis::imageCard(mini, context, miniColorInputs(mini));
        node->frame = QRectF(QPointF(), node->layout(300));
        return node;
    };
    std::unique_ptr<CardNode> card = built();
    // No events have run yet, so the answer cannot have arrived and something other than the
    // picture is painted.
    EXPECT_FALSE(isRedish(centreOfThumbnail(*card)));
    ASSERT_TRUE(processEventsUntil([&] { return context.repaints > 0; }));
    // The same card, not a rebuilt one: a repaint is enough to show the picture.
    EXPECT_TRUE(isRedish(centreOfThumbnail(*card)));

    // A card built again shows it at once, from the cache.
    EXPECT_TRUE(isRedish(centreOfThumbnail(*built())));
}
