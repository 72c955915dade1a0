/*
 * Builds an image's mini: the thumbnail in a rounded, outlined frame that acts as the preview
 * button, with the object's caption below. imageCard works out the aspect and the optional fixed
 * frame first, because the sizing of the thumbnail and the width of the caption both depend on
 * them. The picture itself is not fetched here; the thumbnail node gets a function and calls it
 * when painting.
 */
#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniSideEchoNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniThumbnailPicture.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/references/ImageThumbnailNode.h"
#include "library/minis/references/ReferenceMinis.h"
#include "model/previews/MiniFrame.h"
#include "model/previews/minis/ImageMiniRules.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/MiniTexts.h"

#include <QtCore/QCoreApplication>

namespace {

constexpr double heightCap = 130;
// Shared by the frame and the button, so that both follow the same corners; no padding lies
// between them.
constexpr double imageMiniCornerRadius = 10;
constexpr double columnSpacing = 3;
constexpr double fallbackOpacity = 0.6;

std::unique_ptr<CardNode> framedThumbnail(const StructuredCardMiniView &mini,
                                          CardBodyContext &context, MediaSizing sizing,
                                          const Rgb &accent)
{
    auto thumbnail = std::make_unique<ImageThumbnailNode>(
        std::move(sizing), mini.preview.mediaRotation, MiniThumbnailPicture::of(mini, context),
        accent.withAlpha(fallbackOpacity).toQColor());
    const ImageMiniRules::MediaOutline outline = ImageMiniRules::outline(mini.preview, accent);
    MiniRoundedBoxNode::Look look;
    look.cornerRadius = imageMiniCornerRadius;
    look.outline = outline.color;
    look.outlineWidth = outline.width;
    look.outlineInside = true;
    // The thumbnail is painted turned about its centre while its layout size stays unturned, so it
    // can reach past its frame: 100 × 50 turned by 90 degrees covers 50 × 100. Clipping cuts that
    // off along with the corners.
    look.clipsContent = true;
    return std::make_unique<MiniRoundedBoxNode>(std::move(thumbnail), look);
}

} // namespace

std::unique_ptr<CardNode> ReferenceMinis::imageCard(const StructuredCardMiniView &mini,
                                                    CardBodyContext &context,
                                                    const MiniColorInputs &colors)
{
    const double aspect = ImageMiniRules::aspect(mini.preview);
    // The same aspect goes in here and into the sizing below, or frame and picture would disagree.
    // Without a frame the thumbnail's size follows from the aspect, the offered width and the
    // height cap.
    const std::optional<Size> frame =
        MiniFrame::mediaFrameSize(mini.preview, mini.referenceWidth, aspect);
    const Rgb accent = MiniColors::miniAccent(colors);

    const MiniControlButton button{FanObjectControl::of(FanObjectControl::Kind::previewImage),
                                   QCoreApplication::translate("FanCard", "Preview Image"),
                                   imageMiniCornerRadius, 0, false};
    auto column = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, columnSpacing);
    column->add(MiniControls::objectControlButton(
        mini, context, button,
        framedThumbnail(mini, context, MediaSizing::forFrame(frame, aspect, heightCap), accent)));
    // A null line means there is no caption, and the column then holds the picture alone.
    if (std::unique_ptr<CardNode> line = MiniTextLines::objectCaptionLine(colors)) {
        // A fixed-size image keeps its caption to its own width.
        if (frame)
            line = std::make_unique<CardWidthNode>(std::move(line), frame->width);
        column->add(std::move(line));
    }
    return std::make_unique<MiniSideEchoNode>(std::move(column), mini);
}
