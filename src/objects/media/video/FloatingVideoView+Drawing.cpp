/*
 * Draws a media object and lays out the widgets that sit on it. paintObject is the entry: a video
 * gets its live picture, or a still poster when an export is rendered, and then caption and
 * selection follow for audio and video alike. The audio bar, caption editor and badges are child
 * widgets, placed by layoutChildren and layOutBadges and faded apart from the painter. Colours are
 * looked up from the note at each use, so refreshNoteAppearance has to repaint and pass them on
 * when the note changes.
 */
#include "objects/media/video/FloatingVideoView.h"

#include "editor/host/FloatingAccentColor.h"
#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/title/TitleStripForObjects.h"
#include "model/objects/FloatingObjectPalette.h"
#include "objects/footnotes/FloatingFootnoteBadgeView.h"
#include "objects/media/video/FloatingAudioControlsView.h"
#include "objects/media/video/VideoControlGlyphs.h"
#include "objects/media/video/VideoPlaybackControls.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/media/MediaPlayer.h"
#include "widgets/opacity/WidgetOpacity.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLineEdit>

using namespace VideoViewGeometry;

namespace {

constexpr double videoCaptionFontPoints = 11;
constexpr double videoHandleDiameter = 9;
constexpr double audioHandleInsetShare = 0.2;
constexpr double posterGlyphLargest = 38;

QPainterPath videoRoundedPath(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace

// A view outside a note, or a note without a valid text colour, falls back to the widget palette.
QColor FloatingVideoView::textColorOfNote() const
{
    const MirvoTextView *textView = hostTextView();
    return textView && noteTextColor(*textView).isValid() ? noteTextColor(*textView)
                                                          : palette().color(QPalette::WindowText);
}

// The palette chooses the selection colour from the object's own colour if it has one, its accent
// colour and the note's paper.
QColor FloatingVideoView::selectionColor() const
{
    const MirvoTextView *textView = hostTextView();
    const std::optional<QColor> paper = textView ? notePaperColor(*textView) : std::nullopt;
    const std::optional<QColor> own = overrideColor();
    return FloatingObjectPalette::forView(
               {own ? std::optional(Rgb::fromQColor(*own)) : std::nullopt,
                Rgb::fromQColor(floatingObjectAccentColor(*this, overrideColor())),
                ObjectViewColors::NoteText{
                    paper ? std::optional(Rgb::fromQColor(*paper)) : std::nullopt, std::nullopt}})
        .selection.toQColor();
}

// The audio bar and the editor exist only at times, so each is tested; rectangles are widened to
// whole pixels because widgets cannot lie between them.
void FloatingVideoView::layoutChildren()
{
    layOutBadges();
    if (m_audioControls)
        m_audioControls->setGeometry(mediaRect().toAlignedRect());
    if (m_captionEditor)
        m_captionEditor->setGeometry(captionStripRect(bodyRect()).toAlignedRect());
}

void FloatingVideoView::refreshNoteAppearance()
{
    update();
    layOutBadges();
    if (!m_audioControls)
        return;
    m_audioControls->applyColors();
    // The bar fades with the note's text, as the rest of the object does.
    const MirvoTextView *textView = hostTextView();
    const double alpha = textView ? noteTextOpacity(*textView) : 1.0;
    // At practically full opacity the effect is taken off, and Qt deletes it, which spares the bar
    // the detour through an offscreen picture.
    if (alpha >= 0.999) {
        m_audioControls->setGraphicsEffect(nullptr);
        return;
    }
    // An effect already in place is reused, so repeated refreshes change its opacity rather than
    // replace it.
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_audioControls->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(m_audioControls);
        m_audioControls->setGraphicsEffect(effect);
    }
    effect->setOpacity(alpha);
}

void FloatingVideoView::paintObject(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const MirvoTextView *textView = hostTextView();
    painter.save();
    // Multiplied with the opacity already set on the painter, so a caller's own fading is kept:
    // 0.5 from outside and 0.8 from the note give 0.4.
    painter.setOpacity(painter.opacity() * (textView ? noteTextOpacity(*textView) : 1.0));
    if (!isAudioOnly()) {
        const QRectF media = mediaRect();
        // An export draws the still poster, without playback controls or live frames.
        if (m_renderingExportSnapshot) {
            paintPoster(painter, media);
        } else {
            paintPicture(painter, media);
        }
        // The outline is the picture's border, in the note's text colour.
        if (m_record.isOutlined && media.width() > 0 && media.height() > 0) {
            painter.setPen(QPen(textColorOfNote(), FloatingObjectOutlining::outlineWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(videoRoundedPath(media, outlineRadius));
        }
    }
    paintCaption(painter);
    paintSelection(painter);
    painter.restore();
    // The badges fade with the note's text, and while an object is dragged over the note.
    const double badgeAlpha =
        textView ? std::clamp(noteTextOpacity(*textView) *
                                  titleStripForObjects(*textView).floatingBadgeDragAlpha(),
                              0.0, 1.0)
                 : 1.0;
    // Child widgets paint themselves, so the painter's opacity does not reach them and is set on
    // each here.
    WidgetOpacity::set(*m_footnoteBadge, badgeAlpha);
    WidgetOpacity::set(*m_reminderBadge, badgeAlpha);
}

void FloatingVideoView::paintPicture(QPainter &painter, const QRectF &media)
{
    if (media.width() <= 0 || media.height() <= 0)
        return;
    painter.save();
    // Clips picture, placeholder and controls alike to the rounded corners that the outline
    // follows.
    painter.setClipPath(videoRoundedPath(media, outlineRadius));
    m_frames.paint(painter, media);
    if (!m_frames.hasPicture() && !m_player) {
        // No file to play (yet): the placeholder of a picture.
        const double side = std::min(0.28 * media.height(), posterGlyphLargest);
        VideoControlGlyphs::drawPlayRectangle(
            painter,
            QRectF(media.center().x() - side, media.center().y() - side / 2, 2 * side, side),
            QColor(255, 255, 255, 184));
    }
    // While a player window shows the picture, the note shows it without controls.
    if (showsControls() && !isPresentingPlayerWindow()) {
        // Placed within the same media rectangle as the picture, so the controls move and scale
        // with it.
        const QRectF centre = centerPassThroughRect(media);
        m_controls->paint(painter, VideoViewGeometry::controls(media, centre), true,
                          !m_controls->isPlaying(), false);
    }
    painter.restore();
}

void FloatingVideoView::paintPoster(QPainter &painter, const QRectF &media) const
{
    if (media.width() <= 0 || media.height() <= 0)
        return;
    painter.save();
    painter.setClipPath(videoRoundedPath(media, outlineRadius));
    // Black shows as bars wherever the poster's proportions differ from the frame's.
    painter.fillRect(media, Qt::black);
    if (!m_exportPoster.isNull() && m_exportPoster.width() > 0 && m_exportPoster.height() > 0) {
        // The smaller of the two ratios fits the whole poster in without cropping: 400 by 200 in a
        // frame of 200 by 200 scales by 0.5 and is drawn 200 by 100, centred.
        const double scale = std::min(media.height() / m_exportPoster.height(),
                                      media.width() / m_exportPoster.width());
        const QSizeF drawn(m_exportPoster.width() * scale, m_exportPoster.height() * scale);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(
            QRectF(media.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn),
            m_exportPoster);
    } else {
        // Without a poster the export gets a play sign of the same height as the live placeholder,
        // but in a square rectangle.
        const double side = std::min(0.28 * media.height(), posterGlyphLargest);
        VideoControlGlyphs::drawPlayRectangle(
            painter,
            QRectF(media.center().x() - side / 2, media.center().y() - side / 2, side, side),
            QColor(255, 255, 255, 184));
    }
    painter.restore();
}

// Skipped while the caption is being edited, or the old text would show through the field's
// transparent background.
void FloatingVideoView::paintCaption(QPainter &painter) const
{
    if (!m_record.caption || isEditingCaption())
        return;
    const QRectF strip = captionStripRect(bodyRect());
    if (strip.width() <= 0)
        return;
    QColor ink = floatingObjectAccentColor(*this, overrideColor());
    ink.setAlphaF(0.8f);
    painter.setFont(Fonts::system(videoCaptionFontPoints));
    painter.setPen(ink);
    // A caption too long for the strip ends in an ellipsis rather than running over its sides.
    painter.drawText(
        strip, Qt::AlignCenter,
        painter.fontMetrics().elidedText(*m_record.caption, Qt::ElideRight, int(strip.width())));
}

void FloatingVideoView::paintSelection(QPainter &painter) const
{
    if (!isSelected())
        return;
    const QColor selection = selectionColor();
    painter.setPen(QPen(selection, 1.5));
    painter.setBrush(Qt::NoBrush);
    // The selection ring lies 2 outside the picture, so it does not cover the outline.
    painter.drawPath(videoRoundedPath(mediaRect().adjusted(-2, -2, 2, 2), 10));
    for (const Handle &handle : handleRects(bodyRect(), captionBandHeight())) {
        if (isAudioOnly()) {
            // An audio handle is drawn smaller than its rectangle: a width of 10 loses 2 on each
            // side and shows a dot of 6.
            const double inset = handle.rect.width() * audioHandleInsetShare;
            painter.setBrush(selection);
            painter.setPen(QPen(QColor(255, 255, 255, 242), 1.25));
            painter.drawEllipse(handle.rect.adjusted(inset, inset, -inset, -inset));
        } else {
            painter.setBrush(Qt::white);
            painter.setPen(QPen(selection, 1.5));
            // Drawn at a fixed diameter about the centre, whatever the size of the handle's
            // rectangle.
            const double r = videoHandleDiameter / 2;
            painter.drawEllipse(handle.rect.center(), r, r);
        }
    }
}

// Puts both badges where badgeFrames says at this moment. It runs on each step of a slide as well
// as on layout, so it reads the frames anew each time and keeps nothing.
void FloatingVideoView::layOutBadges()
{
    const BadgeFrames badges = badgeFrames();
    const QColor color = textColorOfNote();
    m_footnoteBadge->accent = color;
    for (auto [badge, frame] :
         {std::pair<FloatingBadgeView *, std::optional<QRectF>>{m_footnoteBadge, badges.footnote},
          {m_reminderBadge, badges.reminder}}) {
        // A missing frame means the object has no such badge; it is hidden and its old geometry
        // left alone.
        badge->setVisible(frame.has_value());
        if (!frame)
            continue;
        badge->setGeometry(frame->toAlignedRect());
        badge->update();
    }
}
