/*
 * Builds the node tree for a video object. Sound-only objects get a row with a waveform and a
 * name, which has no playback of its own; others get a poster inside an inline video node inside a
 * clipped, outlined box. A caption, if there is one, goes below in a column, and the whole is
 * wrapped in a side echo node. The aspect is worked out first, because the frame, and through it
 * the caption's width, depends on it.
 */
#include "library/minis/media/VideoMini.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardLayoutNodes.h"
#include "library/cardbody/MiniThumbnails.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniSideEchoNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniThumbnailPicture.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/media/InlineVideoNode.h"
#include "library/minis/references/ImageThumbnailNode.h"
#include "model/previews/MiniFrame.h"
#include "model/previews/minis/ImageMiniRules.h"
#include "model/previews/minis/LinkMiniTexts.h"
#include "model/previews/minis/MiniColors.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardSymbols.h"

#include <QtGui/QPainter>

namespace {

constexpr double videoDefaultAspect = 16.0 / 9.0;
constexpr double videoSmallestAspect = 0.05;
constexpr double videoHeightCap = 130;
constexpr double videoColumnSpacing = 3;
constexpr double videoAudioRowSpacing = 7;
constexpr QMarginsF videoAudioRowPadding(9, 8, 9, 8);
constexpr double videoAudioRowRadius = 8;
constexpr double videoWaveformPoints = 12;

// Made once: cards are built again and again.
const QFont &audioNameFont()
{
    static const QFont font = Fonts::system(11, QFont::Medium);
    return font;
}

// A waveform and the file's name across the full width.
std::unique_ptr<CardNode> audioRow(const StructuredCardMiniView &mini,
                                   const MiniColorInputs &colors)
{
    // A video has no role palette: its accessory tint is its accent.
    const Rgb accent = MiniColors::miniAccent(colors);
    const QColor waveform = accent.withAlpha(0.9).toQColor();
    auto row = std::make_unique<CardStackNode>(
        CardStackNode::Axis::horizontal, videoAudioRowSpacing, CardStackNode::Alignment::center);
    row->fillingWidth();
    row->add(std::make_unique<CardPaintNode>(CardSymbols::naturalSize(videoWaveformPoints),
                                             [waveform](QPainter &painter, const QSizeF &size) {
                                                 CardSymbols::draw(painter,
                                                                   CardSymbols::Symbol::waveform,
                                                                   QRectF(QPointF(), size).center(),
                                                                   videoWaveformPoints, waveform);
                                             }));
    // Eliding in the middle keeps both the start of a long name and its ending, where a file
    // extension stands, in sight.
    row->add(std::make_unique<MiniTextLineNode>(LinkMiniTexts::audioName(mini.preview),
                                                audioNameFont(), accent.withAlpha(0.85).toQColor(),
                                                Qt::ElideMiddle));
    MiniRoundedBoxNode::Look look;
    look.cornerRadius = videoAudioRowRadius;
    look.padding = videoAudioRowPadding;
    look.fill = MiniColors::cardFill(colors);
    look.outline = MiniColors::cardStroke(colors);
    return std::make_unique<MiniRoundedBoxNode>(std::move(row), look);
}

// The file that plays: the poster's own video, when it lies in the attachment store.
std::optional<QString> playableFile(const StructuredCardMiniView &mini, CardBodyContext &context)
{
    // The inline video node needs these same two to play anything, so without them the file is not
    // even looked up.
    if (!mini.fanNoteID || !mini.fanVideoPlayback)
        return std::nullopt;
    const std::optional<QUrl> url = mini.preview.videoURL();
    if (!url)
        return std::nullopt;
    return context.thumbnails().attachmentFile(*url);
}

std::unique_ptr<CardNode> mediaBox(const StructuredCardMiniView &mini, CardBodyContext &context,
                                   const Rgb &accent, MediaSizing sizing)
{
    // The tint at 0.6 and the video symbol are passed along with the picture to the thumbnail
    // node, which becomes the inline video node's first and only child.
    auto poster = std::make_unique<ImageThumbnailNode>(
        std::move(sizing), 0, MiniThumbnailPicture::of(mini, context),
        accent.withAlpha(0.6).toQColor(), CardSymbols::Symbol::videoPoster);
    auto stage = std::make_unique<InlineVideoNode>(std::move(poster), mini, context,
                                                   playableFile(mini, context));
    const ImageMiniRules::MediaOutline outline = ImageMiniRules::outline(mini.preview, accent);
    MiniRoundedBoxNode::Look look;
    // The same radius the inline video node uses for its hit test, so the clickable shape matches
    // the visible one. Change it in that class and both follow.
    look.cornerRadius = InlineVideoNode::cornerRadius;
    look.outline = outline.color;
    look.outlineWidth = outline.width;
    look.outlineInside = true;
    look.clipsContent = true;
    return std::make_unique<MiniRoundedBoxNode>(std::move(stage), look);
}

} // namespace

// A missing aspect gives 16:9, about 1.78; 0.01, zero and negative values all give 0.05. The
// comparison must stay this way round: for a value that is not a number it is false, which selects
// the smallest aspect. There is no upper limit.
double VideoMini::aspect(const StructuredCardMiniView &mini)
{
    // Written so that an aspect that is not a number also ends at the smallest one.
    const double aspect = mini.preview.mediaAspect.value_or(videoDefaultAspect);
    return aspect >= videoSmallestAspect ? aspect : videoSmallestAspect;
}

std::unique_ptr<CardNode> VideoMini::make(const StructuredCardMiniView &mini,
                                          CardBodyContext &context, const MiniColorInputs &colors)
{
    const double ratio = aspect(mini);
    // Sizes the poster and, for audio too, the caption.
    const std::optional<Size> frame =
        MiniFrame::mediaFrameSize(mini.preview, mini.referenceWidth, ratio);
    std::unique_ptr<CardNode> media =
        mini.preview.isAudioOnly ? audioRow(mini, colors)
                                 : mediaBox(mini, context, MiniColors::miniAccent(colors),
                                            MediaSizing::forFrame(frame, ratio, videoHeightCap));
    // The caption line may be null, and then the media goes on alone without a column.
    if (std::unique_ptr<CardNode> caption = MiniTextLines::objectCaptionLine(colors)) {
        // Holds the caption to the width of the media's frame. Without a frame the caption goes
        // into the column with no width of its own set.
        if (frame)
            caption = std::make_unique<CardWidthNode>(std::move(caption), frame->width);
        auto column =
            std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, videoColumnSpacing);
        column->add(std::move(media));
        column->add(std::move(caption));
        // Reusing the variable lets the return below wrap either the bare media or the column in
        // the same way, so a caption is inside the echo node together with its media.
        media = std::move(column);
    }
    return std::make_unique<MiniSideEchoNode>(std::move(media), mini);
}
