/*
 * Builds the title's child widgets in the viewport, places them, keeps them above the note's
 * content and takes them down again. A layout computes the band's top edge first, since a pinned
 * band follows the visible top while an unpinned one stays at 0, and derives the frames from it.
 * It then cuts floating objects away beneath a pinned band and restores the stacking order.
 * Scrolling repeats this while the title is pinned. During a full layout pass raising is put off
 * to a posted call, and the band's height is likewise reported later if no note window holds the
 * view yet.
 */
#include "editor/title/NoteTitleStrip.h"

#include "editor/ChromeDragPhase.h"
#include "editor/floating/FloatingObjectViews.h"
#include "editor/host/NoteWindowHost.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextCaret.h"
#include "editor/textview/TextViewCursor.h"
#include "editor/textview/WindowDragZone.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "editor/title/MirvoTitleCloseButton.h"
#include "editor/title/MirvoTitleField.h"
#include "editor/title/MirvoTitleHoverProbe.h"
#include "model/values/FiniteOr.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QFontMetricsF>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <cmath>

namespace {

constexpr double titleDividerThickness = 0.75;
constexpr double titleMaskOutset = 48;
constexpr double titleScrollEpsilon = 0.01;

// Rounds outwards to whole pixels, so thin parts do not vanish. With a band 40 high at top 0, the
// divider spans 39.25 to 40 and becomes one pixel row at 39.
QRect titleAlignedRect(double x, double y, double width, double height)
{
    return QRectF(x, y, width, height).toAlignedRect();
}

} // namespace

QWidget *NoteTitleStrip::embeddedTitleDivider() const
{
    return m_strip.divider;
}

QWidget *NoteTitleStrip::embeddedTitleBackdrop() const
{
    return m_strip.backdrop;
}

// Can be called repeatedly: the field brings backdrop and divider with it, the hover probe brings
// the close button, and each group is built only while its first widget is missing.
void NoteTitleStrip::ensureEmbeddedTitleViews()
{
    EmbeddedTitleStrip &strip = m_strip;
    if (!strip.field) {
        strip.backdrop = new QWidget(m_view.viewport());
        strip.backdrop->setObjectName(QStringLiteral("title-backdrop"));
        // Lets mouse events pass through to what lies beneath; the divider does the same.
        strip.backdrop->setAttribute(Qt::WA_TransparentForMouseEvents);
        strip.backdrop->setAutoFillBackground(true);
        strip.backdrop->hide();

        auto *field = new MirvoTitleField(m_view.viewport());
        strip.field = field;
        // The view is the context of these connections, so they end when either the field or the
        // view is deleted, which is what allows the bare this.
        QObject::connect(field, &MirvoTitleField::titleEditingBegan, &m_view,
                         [this] { applyRainbowToTitleEditor(); });
        QObject::connect(field, &MirvoTitleField::titleChanged, &m_view,
                         [this](const QString &title) {
                             if (m_embeddedTitleSettings.onChange)
                                 m_embeddedTitleSettings.onChange(title);
                             applyRainbowToTitleEditor();
                         });
        QObject::connect(field, &MirvoTitleField::submitRequested, &m_view,
                         [this] { submitEmbeddedTitle(); });
        QObject::connect(field, &MirvoTitleField::cancelRequested, &m_view,
                         [this] { cancelEmbeddedTitleEditing(); });
        QObject::connect(field, &MirvoTitleField::titleEditingEnded, &m_view, [this] {
            // What was typed is stored at once; the rest of the end waits for the next turn,
            // when the keyboard has settled.
            commitPendingEmbeddedTitle();
            m_view.scheduler().post(&m_view, [this] { finishEmbeddedTitleEditing(); });
        });
        field->show();

        strip.divider = new QWidget(m_view.viewport());
        strip.divider->setObjectName(QStringLiteral("title-divider"));
        strip.divider->setAttribute(Qt::WA_TransparentForMouseEvents);
        strip.divider->setAutoFillBackground(true);
        strip.divider->show();
    }
    if (!strip.hoverProbe) {
        strip.hoverProbe = new MirvoTitleHoverProbe(m_view.viewport());
        // The callbacks below are plain function members without a Qt context to end them, so they
        // hold a guarded pointer and do nothing once the view is gone.
        const QPointer<MirvoTextView> self(&m_view);
        strip.hoverProbe->onEnter = [self] {
            if (self)
                self->titleStrip().revealTitleCloseButton(true, 0.18);
        };
        strip.hoverProbe->onExit = [self] {
            if (self)
                self->titleStrip().hideTitleCloseButton();
        };
        strip.hoverProbe->show();

        auto *button = new MirvoTitleCloseButton(m_view.viewport());
        // The button is shown as a widget but starts at alpha 0. Were it hidden instead, the
        // reveal and hide calls would return without fading it.
        button->setAlphaValue(0);
        button->onClick = [self] {
            if (self && self->titleStrip().embeddedTitleSettings().onClose)
                self->titleStrip().embeddedTitleSettings().onClose();
        };
        button->onWindowDrag = [self](const ChromeDragPhase &phase) {
            if (self && self->windowDragZone().chromeDragHandler)
                self->windowDragZone().chromeDragHandler(phase);
        };
        button->isStackMember = [self] {
            return self && self->titleStrip().isStackMember();
        };
        button->isHoverSuppressedInStack = [self] {
            return self && self->titleStrip().isTitleCloseHoverSuppressedInStack();
        };
        // The anchor comes in the button's coordinates and is mapped to the view's. False is
        // returned when the view is gone or no menu came up.
        button->showStyleMenu = [self, button](const QPointF &anchor) {
            return self && self->titleStrip().showTitleCloseStyleMenu(
                               button->mapTo(self, anchor.toPoint()));
        };
        strip.closeButton = button;
        button->show();
    }
}

// Places the title's widgets from the band height, the view width and the settings. Non-finite
// input falls back to usable numbers and widths are kept from going negative, so a view that has
// no proper size yet still gets valid frames.
void NoteTitleStrip::layoutEmbeddedTitleViews()
{
    EmbeddedTitleStrip &strip = m_strip;
    const EmbeddedTitleSettings &settings = m_embeddedTitleSettings;
    const double height = m_view.embeddedTitleBand().height();
    const double width = std::max(0.0, finiteOr(m_view.width(), 0));
    QWidget *accessory = strip.accessoryHost;
    // Without a title only the accessory is placed, in the top corner. With width 300 and a hint
    // 40 wide, x is 249.8, which rounds outwards to the pixels from 249 up to 290.
    if (!strip.field) {
        if (accessory) {
            const QSize size = accessory->sizeHint();
            // An empty size hint leaves the geometry as it was.
            if (size.width() > 0 && size.height() > 0) {
                const double x = settings.badgesOnLeft ? 8.2 : width - 10.2 - size.width();
                accessory->setGeometry(titleAlignedRect(x, 7.2, size.width(), size.height()));
            }
        }
        return;
    }
    // A pinned band moves with the visible top and so seems to stand still; an unpinned one sits
    // at 0 and scrolls away with the text.
    const double top =
        m_view.embeddedTitleBand().alwaysShown() ? finiteOr(m_view.visibleTop(), 0) : 0;
    if (m_view.embeddedTitleBand().alwaysShown() && height > 0)
        m_view.viewport()->update();
    // The field's height outside editing, at least 24. A band of 40 with padding 2 and gap 3
    // leaves 40 - 0.75 - 6 - 2 - 3 = 28.25.
    double idleHeight = std::max(24.0, height - titleDividerThickness - 6 - settings.topPadding -
                                           settings.fieldToDividerGap);
    // A NaN has already become 24 in the comparison inside std::max, so what this catches is an
    // infinite value.
    if (!std::isfinite(idleHeight))
        idleHeight = 0;
    const double stripBody = std::max(0.0, height - titleDividerThickness);
    // Centres the field in the band above the divider, then moves it down by 3. In the same
    // example that is (39.25 - 28.25) / 2 + 3 = 8.5.
    const double idleTop = std::max(0.0, (stripBody - idleHeight) / 2) + top + 3;

    MirvoTitleField &field = *strip.field;
    const bool editing = field.isInTitleEditSession() || field.hasFieldEditor();
    // While editing, the field fills the whole band above the divider. The content offset of 3
    // then replaces the 3 that idleTop adds, so the text keeps its downward shift.
    const double fieldTop = editing ? top : idleTop;
    const double fieldHeight = editing ? stripBody : idleHeight;
    field.setEditorContentOffsetY(editing ? 3 : 0);

    const MirvoTitleCloseButton *close = strip.closeButton;
    const bool closeShown = close && !close->isHidden();
    // The return arrow adds 24 to the reserve, the same distance by which the button is moved
    // inwards further down. The two numbers have to change together.
    const double closeReserve = closeShown ? (settings.peekReturnArrowOnCloseEdge ? 42 : 18) : 0;
    const double badgeReserve =
        std::isfinite(settings.rightReservedWidth) ? std::max(0.0, settings.rightReservedWidth) : 0;
    double leftReserve = 0;
    double rightReserve = 0;
    if (settings.alignment == TitleAlignment::Center) {
        // A centred title gives both sides the larger reserve, or its middle would shift. With
        // width 300, 18 for the button and 60 for badges, the field starts at 81 and is 138 wide.
        leftReserve = rightReserve = std::max(closeReserve, badgeReserve);
    } else if (settings.badgesOnLeft) {
        leftReserve = badgeReserve;
        rightReserve = closeReserve;
    } else {
        leftReserve = closeReserve;
        rightReserve = badgeReserve;
    }
    // The field keeps 21 free at each edge besides the reserves, hence the 42 taken off the width.
    const QRect fieldFrame =
        titleAlignedRect(21 + leftReserve, fieldTop,
                         std::max(0.0, width - 42 - leftReserve - rightReserve), fieldHeight);
    // An unchanged frame is left alone, which matters because this runs on each observed scroll
    // step.
    if (field.geometry() != fieldFrame) {
        field.setGeometry(fieldFrame);
        field.update();
    }
    if (strip.divider)
        strip.divider->setGeometry(titleAlignedRect(1, height + top - titleDividerThickness,
                                                    std::max(0.0, width - 2),
                                                    titleDividerThickness));
    if (strip.backdrop && !strip.backdrop->isHidden())
        strip.backdrop->setGeometry(titleAlignedRect(0, top, width, height));
    if (strip.hoverProbe) {
        strip.hoverProbe->setGeometry(titleAlignedRect(0, top, width, std::max(0.0, height)));
        // The band may have moved under a pointer that stood still, so the hover state is brought
        // up to date after the move.
        strip.hoverProbe->syncHoverState();
    }
    if (strip.closeButton) {
        const double inward = settings.peekReturnArrowOnCloseEdge ? 24 : 0;
        const double side = MirvoTitleCloseButton::side;
        // The button stands on the side away from the badges, 13.5 from the edge, or 37.5 when the
        // arrow takes the outer place.
        const double x = settings.badgesOnLeft ? width - 13.5 - side - inward : 13.5 + inward;
        strip.closeButton->move(QPointF(x, (height - side) / 2 + top + 1).toPoint());
        strip.closeButton->syncHoverState();
    }
    if (accessory) {
        const QSize hint = accessory->sizeHint();
        // Without a usable height in its hint the accessory takes the field's idle height. It is
        // centred on the idle field even during editing, so it does not jump when editing starts.
        const double accessoryHeight = hint.height() > 0 ? hint.height() : idleHeight;
        const double x = settings.badgesOnLeft ? 8 : width - 12 - hint.width();
        accessory->setGeometry(titleAlignedRect(x, idleTop + (idleHeight - accessoryHeight) / 2 + 1,
                                                hint.width(), accessoryHeight));
    }
    // The masks need the same top as the frames above. Raising comes last, once everything is
    // placed.
    layoutEmbeddedTitle(top);
    raiseEmbeddedTitleViews();
}

// Gives the area that counts as a hit on a title widget. For the field this is the full band above
// the divider: with a band 40 high at top 0 it spans 0 to 39.25, even where the idle field is
// shorter. Other widgets answer with their own geometry.
QRectF NoteTitleStrip::embeddedTitleHitFrame(const QWidget &view) const
{
    const QRectF frame = view.geometry();
    if (&view != m_strip.field.data())
        return frame;
    const double top =
        m_view.embeddedTitleBand().alwaysShown() ? finiteOr(m_view.visibleTop(), 0) : 0;
    const double height =
        std::isfinite(m_view.embeddedTitleBand().height())
            ? std::max(0.0, m_view.embeddedTitleBand().height() - titleDividerThickness)
            : 0;
    return QRectF(frame.x(), top, frame.width(), height);
}

void NoteTitleStrip::updateEmbeddedTitleScrollObserver()
{
    EmbeddedTitleStrip &strip = m_strip;
    // Dropping the old connection first keeps a second call from leaving two observers behind. It
    // also ends the observation when the conditions below no longer hold.
    QObject::disconnect(strip.scrollObserver);
    strip.observedScrollY.reset();
    QScrollArea *area = m_view.enclosingScrollArea();
    if (!m_view.embeddedTitleBand().alwaysShown() || !strip.field || !area)
        return;
    // Starting from the current value lets the handler ignore a signal that brings no movement.
    strip.observedScrollY = area->verticalScrollBar()->value();
    strip.scrollObserver = QObject::connect(
        area->verticalScrollBar(), &QScrollBar::valueChanged, &m_view, [this](int value) {
            std::optional<double> &observed = m_strip.observedScrollY;
            if (observed && std::abs(*observed - value) <= titleScrollEpsilon)
                return;
            observed = value;
            layoutEmbeddedTitleViews();
            // Runs after the layout, so the carets are adjusted with the band in its new place.
            m_view.caret().adjustInsertionIndicators();
        });
}

void NoteTitleStrip::hideEmbeddedTitleBackdrop()
{
    if (QWidget *backdrop = m_strip.backdrop)
        backdrop->hide();
}

// Undoes the title and gives the text the inset topInset. Inset, masks and the pending reveal are
// dealt with even if there is no field; the rest needs one. The accessory stays, since it can
// stand without a title.
void NoteTitleStrip::removeEmbeddedTitle(double topInset)
{
    EmbeddedTitleStrip &strip = m_strip;
    strip.titleCloseDragRevealWork.cancel();
    // Invalidating the whole text layout is costly, so it happens only when the inset really
    // changes.
    if (m_view.textContainerInset().height() != topInset) {
        m_view.setTextContainerInset(QSizeF(m_view.textContainerInset().width(), topInset));
        m_view.invalidateWholeTextLayout();
    }
    clearFloatingTitleMasks();
    if (!strip.field)
        return;
    // Moves the keyboard focus away while the field still exists, rather than leaving it on a
    // widget about to be deleted.
    if (strip.field->hasFieldEditor())
        m_view.window()->setFocus(Qt::OtherFocusReason);
    strip.originalText.reset();
    strip.originalStoredText.reset();
    strip.field->setTitleEditSession(false);
    for (QWidget *view :
         {static_cast<QWidget *>(strip.field), strip.divider.data(), strip.backdrop.data(),
          static_cast<QWidget *>(strip.hoverProbe), static_cast<QWidget *>(strip.closeButton)}) {
        if (view) {
            // deleteLater acts only when the event loop runs, so the widgets are hidden now to
            // disappear at once.
            view->hide();
            view->deleteLater();
        }
    }
    // With these cleared, ensureEmbeddedTitleViews builds a fresh set the next time, and the
    // layout treats the note as having no title.
    strip.field = nullptr;
    strip.divider = nullptr;
    strip.backdrop = nullptr;
    strip.hoverProbe = nullptr;
    strip.closeButton = nullptr;
    // Where the badges stand belongs to the note, title or not.
    EmbeddedTitleSettings cleared;
    cleared.badgesOnLeft = m_embeddedTitleSettings.badgesOnLeft;
    cleared.rightReservedWidth = m_embeddedTitleSettings.rightReservedWidth;
    cleared.peekReturnArrowOnCloseEdge = m_embeddedTitleSettings.peekReturnArrowOnCloseEdge;
    m_embeddedTitleSettings = cleared;
    m_view.embeddedTitleBand().set(false, 0);
    reportTitleBandHeight(std::nullopt);
    QObject::disconnect(strip.scrollObserver);
    strip.observedScrollY.reset();
    m_view.pointerCursor().refreshCursorAtPointer();
}

void NoteTitleStrip::clearFloatingTitleMasks()
{
    for (QWidget *view : m_view.floatingObjectViews().floatingObjectBodyViews()) {
        if (!view->mask().isEmpty())
            view->clearMask();
    }
}

// A floating object (and its shadow, up to 48 points out) is cut away where it passes under a
// pinned strip.
void NoteTitleStrip::layoutEmbeddedTitle(double visibleTop)
{
    // Written as a negated comparison so that a NaN height also counts as no band and clears the
    // masks.
    if (!m_view.embeddedTitleBand().alwaysShown() || !(m_view.embeddedTitleBand().height() > 0)) {
        clearFloatingTitleMasks();
        return;
    }
    const QRectF title(0, visibleTop, m_view.width(), m_view.embeddedTitleBand().height());
    const QMarginsF outset(titleMaskOutset, titleMaskOutset, titleMaskOutset, titleMaskOutset);
    for (QWidget *view : m_view.floatingObjectViews().floatingObjectBodyViews()) {
        // Worked out in viewport coordinates, then moved into the view's own below. An object at y
        // 30 under a band from 0 to 40 overlaps it in those 40 rows, which become -30 to 10
        // locally: its top ten rows and the shadow above them are cut.
        const QRectF overlap = QRectF(view->geometry()).marginsAdded(outset) & title;
        const QRectF bounds = QRectF(view->rect()).marginsAdded(outset);
        const QRectF cut =
            overlap.isEmpty() ? QRectF() : overlap.translated(-QPointF(view->pos())) & bounds;
        // An empty mask means the widget is unmasked, so an object clear of the band loses a mask
        // left from an earlier position.
        if (cut.isEmpty()) {
            if (!view->mask().isEmpty())
                view->clearMask();
            continue;
        }
        // The mask starts from the widened bounds, which keeps the shadow outside the cut within
        // it.
        const QRegion mask = QRegion(bounds.toAlignedRect()).subtracted(cut.toAlignedRect());
        if (view->mask() != mask)
            view->setMask(mask);
    }
}

// Puts the title's widgets above everything else in the viewport, but only for a pinned title,
// since an unpinned one does not slide over the content.
void NoteTitleStrip::raiseEmbeddedTitleViews()
{
    if (!m_view.embeddedTitleBand().alwaysShown())
        return;
    EmbeddedTitleStrip &strip = m_strip;
    QList<QWidget *> wanted;
    // Listed from bottom to top: the backdrop lies under the field, and the close button comes
    // last so that it stays above the hover probe, which covers the whole band.
    for (QWidget *view : {strip.backdrop.data(), static_cast<QWidget *>(strip.field),
                          strip.divider.data(), static_cast<QWidget *>(strip.hoverProbe),
                          strip.accessoryHost.data(), static_cast<QWidget *>(strip.closeButton)}) {
        if (view && view->parentWidget() == m_view.viewport())
            wanted.append(view);
    }
    if (wanted.isEmpty())
        return;
    // Qt keeps sibling widgets in stacking order with the topmost last, so this list can be
    // compared with the wanted one.
    QList<QWidget *> order;
    for (QObject *child : m_view.viewport()->children()) {
        if (child->isWidgetType())
            order.append(static_cast<QWidget *>(child));
    }
    // If the last children are already the wanted ones in the same order, nothing is raised.
    if (order.size() >= wanted.size() && order.sliced(order.size() - wanted.size()) == wanted)
        return;
    // The order holds still while the layout pass runs: the raise follows right after it.
    if (strip.isPerformingLayout) {
        // Several requests within one pass share a single posted raise.
        if (!strip.titleChromeLiftScheduled) {
            strip.titleChromeLiftScheduled = true;
            m_view.scheduler().post(&m_view, [this] {
                m_strip.titleChromeLiftScheduled = false;
                raiseEmbeddedTitleViews();
            });
        }
        return;
    }
    // Each raise puts its widget on top, so going through the list in order leaves the last one
    // uppermost.
    for (QWidget *view : wanted)
        view->raise();
}

// Passes the band's height to the note window; an empty value reports that there is no title.
void NoteTitleStrip::reportTitleBandHeight(std::optional<double> height)
{
    EmbeddedTitleStrip &strip = m_strip;
    // Remembered before the window is looked up, so a delayed report sends the latest height even
    // if several came in meanwhile.
    strip.reportedBandHeight = height;
    NoteWindowHost *noteWindow = NoteWindowHost::of(&m_view);
    if (!noteWindow) {
        // The editor's first values arrive before the note window takes the editor in.
        if (!std::exchange(strip.bandReportPending, true))
            m_view.scheduler().post(&m_view, [this] {
                // Cleared before the second try. If there is still no window, that try ends here,
                // and a later report can post again.
                m_strip.bandReportPending = false;
                if (NoteWindowHost::of(&m_view))
                    reportTitleBandHeight(m_strip.reportedBandHeight);
            });
        return;
    }
    noteWindow->setTitleBandHeight(height);
}

// Lays out the title and then the floating objects. The flag has to span both, so that a raise
// asked for in either is posted instead of reordering the children midway.
void NoteTitleStrip::performLayoutPass()
{
    // The title views keep their stacking until the pass is over.
    m_strip.isPerformingLayout = true;
    layoutEmbeddedTitleViews();
    m_view.floatingObjectViews().relayoutFloatingObjectsForWidthChange();
    m_strip.isPerformingLayout = false;
}
