/*
 * Keeps the image's state as the host sets it and derives size, layout and colours from it. Apart
 * from setSourceImageSize, the setters for the record's values do nothing when the value is
 * unchanged and otherwise store it and refresh what depends on it. The layout is not stored:
 * layout() builds it from the current fields on every call, so hit tests and frame placement
 * cannot work from a stale one. Scheduled decoding, the crop click watch and the held cursor are
 * ended both on removal and on destruction.
 */
#include "objects/media/images/FloatingImageView.h"

#include "editor/host/FloatingAccentColor.h"
#include "editor/textview/EnclosingTextView.h"
#include "editor/textview/reach/TextViewColours.h"
#include "model/objects/FloatingObjectColorTheme.h"
#include "model/objects/FloatingObjectPalette.h"
#include "model/values/AssignIfChanged.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/media/images/FloatingImageViewDelegate.h"
#include "objects/media/images/GIFAnimator.h"
#include "objects/media/images/ImageCaptionEditor.h"
#include "platform/input/CursorStack.h"

#include <cmath>

// Rotation, flips, footnote and width keep their defaults here and arrive through the setters, so
// the width is 0 until the host sets it.
FloatingImageView::FloatingImageView(const FloatingImage &image,
                                     const std::optional<QByteArray> &bytes, Scheduler &scheduler)
    : FloatingObjectView(image.id),
      m_scheduler(scheduler), m_sourceSize{image.naturalWidth, image.naturalHeight},
      m_crop(image.cropRect), m_caption(image.caption), m_outlined(image.isOutlined),
      m_colorTheme(image.colorTheme), m_customColorHex(image.customColorHex)
{
    // Needs the source size and crop from the initialiser list, and comes before the decode so
    // that the natural size is already known.
    recomputeNaturalSize();
    decodeInitial(bytes);
    m_awaitingBytes = !bytes;
    refreshAnimatedImage();
    updateAccessibility();
}

// Repeats part of aboutToBeRemoved, so a view destroyed without that call leaves no pending work,
// click watch or held cursor behind.
FloatingImageView::~FloatingImageView()
{
    m_pendingStaticRelease.cancel();
    m_pendingStaticRefresh.cancel();
    setCropClickOutsideWatch(false);
    popCursor();
}

MirvoTextView *FloatingImageView::textView() const
{
    return enclosingTextView(*this);
}

// Does nothing without a delegate. The call is made at once and not stored here, so callers may
// capture their locals by reference.
void FloatingImageView::withDelegate(const std::function<void(FloatingImageViewDelegate &)> &call)
{
    if (m_delegate)
        call(*m_delegate);
}

// Only stores the size; the natural size, and with it the layout, follows once
// recomputeNaturalSize is called.
void FloatingImageView::setSourceImageSize(Size size)
{
    m_sourceSize = size;
}

void FloatingImageView::recomputeNaturalSize()
{
    if (!m_crop) {
        m_naturalSize = m_sourceSize;
        return;
    }
    // The crop is in fractions: half the width and a quarter of the height of a 4000 by 3000
    // source give 2000 by 750. A sliver that would come to 0.4 is raised to 1, so the layout gets
    // no side near zero.
    m_naturalSize = {std::max(m_crop->width() * m_sourceSize.width, 1.0),
                     std::max(m_crop->height() * m_sourceSize.height, 1.0)};
}

void FloatingImageView::setCropRect(const std::optional<Rect> &crop)
{
    if (!assignIfChanged(m_crop, crop))
        return;
    // While the crop editor is open the new crop is stored, but the natural size and the display
    // stay as they are.
    if (m_cropping)
        return;
    recomputeNaturalSize();
    update();
    updateAccessibility();
}

void FloatingImageView::setCaption(const std::optional<QString> &caption)
{
    if (!assignIfChanged(m_caption, caption))
        return;
    update();
    updateAccessibility();
}

void FloatingImageView::setOutlined(bool outlined)
{
    // The exchange stores the new value and returns the old one, so the field is already up to
    // date when the comparison runs.
    if (std::exchange(m_outlined, outlined) == outlined)
        return;
    update();
    updateAccessibility();
}

void FloatingImageView::setFootnoteID(const std::optional<QUuid> &footnoteID)
{
    if (!assignIfChanged(m_footnoteID, footnoteID))
        return;
    update();
    updateAccessibility();
}

void FloatingImageView::setRotation(double rotation)
{
    // A value that is not a number always counts as a change.
    if (!assignIfChanged(m_rotation, rotation))
        return;
    update();
    // hitTest chose the cursor for the old angle; the next hit test sets one that fits the new
    // angle.
    unsetCursor();
}

void FloatingImageView::setFlippedHorizontally(bool flipped)
{
    if (std::exchange(m_flippedHorizontally, flipped) != flipped) {
        clearHitTestBitmapCache();
        update();
    }
}

void FloatingImageView::setFlippedVertically(bool flipped)
{
    if (std::exchange(m_flippedVertically, flipped) != flipped) {
        clearHitTestBitmapCache();
        update();
    }
}

// The picture in hand is redrawn at the new width at once, while the decode for that size is only
// scheduled, since a resize can change the width on every mouse move.
void FloatingImageView::setBodyImageWidth(double width)
{
    if (!assignIfChanged(m_bodyImageWidth, width))
        return;
    update();
    scheduleStaticDisplayRefresh();
}

void FloatingImageView::selectionDidChange()
{
    FloatingObjectView::selectionDidChange();
    updateAccessibility();
}

// A handle that is pressed but not yet moved does not count, as the gesture flags are set by the
// first mouse move.
bool FloatingImageView::isBusy() const
{
    return isDragging() || isResizing() || m_rotating || m_cropping || m_editingCaption;
}

// Carries both the stored caption and the editor's current text, so the caption area can be
// measured from what is being typed.
ImageViewGeometry::CaptionState FloatingImageView::captionState() const
{
    return {m_caption, m_editingCaption, m_captionEditor ? m_captionEditor->text() : QString(),
            m_captionEditorShowsPlaceholder};
}

double FloatingImageView::captionAreaHeight() const
{
    return ImageViewGeometry::captionAreaHeight(captionState(), m_bodyImageWidth,
                                                ImageViewGeometry::measureCaption);
}

// Reads the frame as it is now for its bounds, so the result holds only until the next change to
// the view.
FloatingImageView::Layout FloatingImageView::layout() const
{
    const ImageViewGeometry::CaptionState caption = captionState();
    Layout layout;
    layout.width = m_bodyImageWidth;
    layout.natural = m_naturalSize;
    layout.captionArea = captionAreaHeight();
    layout.editingCaption = m_editingCaption;
    if (m_editingCaption)
        layout.editorHeight = ImageViewGeometry::captionEditorHeight(
            caption, m_bodyImageWidth, ImageViewGeometry::measureCaption);
    layout.rotation = m_rotation;
    layout.bounds = frame().size;
    // The remembered origin is in the parent's coordinates and the layout wants the view's: an
    // origin at x 52 with the frame at 40 becomes 12.
    if (m_editingCaption && m_captionEditingBodyOrigin)
        layout.editingBodyOrigin = Point{m_captionEditingBodyOrigin->x - frame().x(),
                                         m_captionEditingBodyOrigin->y - frame().y()};
    layout.cropping = m_cropping;
    return layout;
}

// The wanted frame comes from the current layout, so width, rotation and caption must be set
// before this call. If a single edge or side is off by more than the tolerance, the whole frame is
// applied.
void FloatingImageView::setFrameForBodyOrigin(Point origin)
{
    const Rect wanted = layout().frameForBodyOrigin(origin);
    const Rect current = frame();
    constexpr double tolerance = ImageViewGeometry::frameTolerance;
    if (std::abs(wanted.x() - current.x()) <= tolerance &&
        std::abs(wanted.y() - current.y()) <= tolerance &&
        std::abs(wanted.width() - current.width()) <= tolerance &&
        std::abs(wanted.height() - current.height()) <= tolerance)
        return;
    setFrame(wanted);
    update();
}

Point FloatingImageView::bodyOriginInParent() const
{
    return layout().bodyOrigin(frame().origin);
}

// With the frame at (0.4, 0.6) in the widget, the widget point (10, 10) is (9.6, 9.4) in the view.
// toWidget is the exact reverse.
Point FloatingImageView::toView(const QPointF &widgetPoint) const
{
    const QPointF offset = frameInWidget().topLeft();
    return {widgetPoint.x() - offset.x(), widgetPoint.y() - offset.y()};
}

QPointF FloatingImageView::toWidget(Point viewPoint) const
{
    return QPointF(viewPoint.x, viewPoint.y) + frameInWidget().topLeft();
}

QColor FloatingImageView::accentColor() const
{
    return floatingObjectAccentColor(*this, overrideColor());
}

void FloatingImageView::setColorChoice(FloatingObjectColorTheme theme,
                                       const std::optional<QString> &customHex)
{
    if (theme == m_colorTheme && customHex == m_customColorHex)
        return;
    m_colorTheme = theme;
    m_customColorHex = customHex;
    update();
}

std::optional<QColor> FloatingImageView::overrideColor() const
{
    return FloatingObjectColorSelection{m_colorTheme, m_customColorHex}.ownColor();
}

double FloatingImageView::noteTextOpacity() const
{
    const MirvoTextView *text = textView();
    // The leading colons pick the free function; without them the name would find this member,
    // which takes no argument. Off a text view the opacity is full.
    return text ? ::noteTextOpacity(*text) : 1.0;
}

// The override is passed apart from the accent, although accentColor() already takes it into
// account, and stays empty when the record chose no colour. The paper colour is likewise empty off
// a text view.
QColor FloatingImageView::selectionColor() const
{
    const MirvoTextView *text = textView();
    const std::optional<QColor> paper = text ? notePaperColor(*text) : std::nullopt;
    const std::optional<QColor> own = overrideColor();
    return FloatingObjectPalette::forView(
               {own ? std::optional(Rgb::fromQColor(*own)) : std::nullopt,
                Rgb::fromQColor(accentColor()),
                ObjectViewColors::NoteText{
                    paper ? std::optional(Rgb::fromQColor(*paper)) : std::nullopt, std::nullopt}})
        .selection.toQColor();
}

FloatingImageMeasures FloatingImageView::imageMeasures() const
{
    return {m_bodyImageWidth, m_naturalSize.width, m_naturalSize.height, captionAreaHeight()};
}

QRectF FloatingImageView::bodyRect() const
{
    return frameInWidget().adjusted(margin, margin, -margin, -margin);
}

// Static pictures are let go while their window is hidden, so being shown calls for a decode at
// the present size and another look for bytes that were missing.
void FloatingImageView::showEvent(QShowEvent *event)
{
    FloatingObjectView::showEvent(event);
    scheduleStaticDisplayRefresh();
    scheduleSidecarBytesRecheck();
}

// The view's own colour session, click watch, cursor and pending work end first; the base class's
// part runs last.
void FloatingImageView::aboutToBeRemoved()
{
    closeColorSession();
    setCropClickOutsideWatch(false);
    popCursor();
    m_pendingStaticRelease.cancel();
    m_pendingStaticRefresh.cancel();
    FloatingObjectView::aboutToBeRemoved();
}
