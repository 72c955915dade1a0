/*
 * Builds the popover's nested widgets and keeps them in step with the note. Change signals lead to
 * requestRefresh(), which queues one refresh(); that takes a single snapshot and passes it to the
 * sections and the information face. Layout requests caught in eventFilter() lead to
 * measureFace(), which has the resizer fit the panel, while hover events go to the dwell object,
 * whose answer dims one zone. Drags move the note's window through the host, and the insert grid's
 * position is reported back to it.
 */
#include "popover/NoteContextPopover.h"

#include "model/appearance/EditorFormattingStore.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/popover/PopoverAccent.h"
#include "model/popover/PopoverPanelResizer.h"
#include "model/popover/PopoverZoneDwell.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "popover/menus/TintedMenus.h"
#include "popover/noteinfo/NoteInfoFace.h"
#include "popover/shell/PopoverSection.h"
#include "popover/shell/PopoverSnapshot.h"
#include "popover/surfaces/PopoverFaceBackground.h"
#include "popover/surfaces/PopoverSurfaces.h"
#include "popover/surfaces/SectionCardView.h"
#include "popover/surfaces/SectionDivider.h"
#include "popover/surfaces/ZoneDimmingEffect.h"
#include "store/NoteStore.h"
#include "widgets/DragHandle.h"
#include "widgets/ScheduledTween.h"
#include "widgets/buttons/HoldToConfirmButton.h"
#include "windows/services/NotePopoverHost.h"

#include <QtCore/QPointer>
#include <QtGui/QHoverEvent>
#include <QtWidgets/QBoxLayout>
#include <cmath>

namespace {

// The same number indexes m_zones and m_dimming and is stored in the "popoverZone" property that
// eventFilter() reads back.
int zoneIndex(PopoverMenuZone zone)
{
    return zone == PopoverMenuZone::top ? 0 : 1;
}

} // namespace

// The panel the popover sits in, as the resizer sees it: its frame in the design's space.
class NoteContextPopover::Window final : public PopoverPanelWindow
{
public:
    explicit Window(QWidget &content) : m_content(&content) {}

    std::optional<Rect> panelFrame() const override
    {
        if (!m_content)
            return std::nullopt;
        // The window is looked up on each call, so the adapter keeps working when the content is
        // placed in another panel.
        return ScreenSpace::fromQt(QRectF(m_content->window()->geometry()));
    }
    void setPanelFrame(const Rect &frame) override
    {
        if (!m_content)
            return;
        QWidget *panel = m_content->window();
        // Rounds outward to whole pixels: a frame from y 10 to 410.5 becomes one from 10 to 411.
        panel->setGeometry(ScreenSpace::toQt(frame).toAlignedRect());
        // Paints at once instead of waiting for the event loop, so the contents are drawn for each
        // new frame.
        panel->repaint();
    }

private:
    // Turns null when the widget is destroyed; both methods then do nothing.
    QPointer<QWidget> m_content;
};

// The order of the build calls matters: buildFace() makes the handle's layout, which
// buildNoteInfoFace() extends, and the slots, which buildSections() fills. The resizer is handed
// *m_window, so m_window has to be declared, and thus initialised, before it.
NoteContextPopover::NoteContextPopover(NotePopoverHost &host, const QUuid &noteID,
                                       bool opensNoteInfo, QWidget *parent)
    : QWidget(parent), m_host(host), m_noteID(noteID),
      m_zoneDwell(new PopoverZoneDwell(host.scheduler(), this)),
      m_window(std::make_unique<Window>(*this)),
      m_resizer(std::make_unique<PopoverPanelResizer>(this, host.scheduler(), *m_window))
{
    // Opened on the Note Info face, the first refresh takes the snapshot; no switch runs.
    if (opensNoteInfo)
        m_panelMode = PopoverPanelMode::noteInfo;
    setFixedWidth(width);
    buildFace();
    buildNoteInfoFace();
    buildSections();
    watchChanges();
    m_slots.value(Slot::insert)->installEventFilter(this);
    // Runs inside the constructor, before anyone outside can connect to refreshed().
    refresh();
}

NoteContextPopover::~NoteContextPopover()
{
    // Stopped while the window adapter it was given and the rest of the popover still exist.
    m_resizer->stop();
}

// Nests the widgets from the outside in: handle, face, two zones, then the slots. Layouts stack
// items in the order they are added, so the addSlot() calls below decide what stands above what.
void NoteContextPopover::buildFace()
{
    // Belongs to no layout; resizeEvent() keeps it at the popover's size and behind the rest.
    m_background = new PopoverFaceBackground(this);
    m_moveHandle = new DragHandle(this);
    m_moveHandle->setAccessibilityLabel(tr("Move note"));
    m_moveHandle->setAccessibilityHelp(tr("Drag to move the note and this menu"));
    m_moveHandle->onDragStart = [this] { startNoteDrag(); };
    m_moveHandle->onDragChanged = [this](QPoint offset) { dragNote(offset); };
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_moveHandle);

    // The face lies inside the handle: a press its controls do not take reaches the handle.
    m_face = new QWidget(m_moveHandle);
    auto *handleLayout = new QVBoxLayout(m_moveHandle);
    handleLayout->setContentsMargins(0, 0, 0, 0);
    // Top alignment keeps the face at its own height while the panel around it is taller, as can
    // happen during a resize.
    handleLayout->addWidget(m_face, 0, Qt::AlignTop);
    auto *face = new QVBoxLayout(m_face);
    face->setContentsMargins(0, 0, 0, 0);
    face->setSpacing(0);
    m_face->installEventFilter(this);

    for (const PopoverMenuZone zone : {PopoverMenuZone::top, PopoverMenuZone::bottom}) {
        auto *widget = new QWidget(m_face);
        auto *effect = new ZoneDimmingEffect(widget);
        widget->setGraphicsEffect(effect);
        m_zones[zoneIndex(zone)] = widget;
        m_dimming[zoneIndex(zone)] = effect;
        watchZone(zone, *widget);
        auto *stack = new QVBoxLayout(widget);
        stack->setContentsMargins(0, zone == PopoverMenuZone::top ? 0 : 1, 0, 0);
        stack->setSpacing(5);
        if (zone == PopoverMenuZone::bottom) {
            face->addSpacing(1);
            // The divider is a child of the face, not of a zone, so neither dimming effect covers
            // it.
            face->addWidget(new SectionDivider(PopoverSurfaces::betweenSections, m_face));
        }
        face->addWidget(widget);
    }

    auto &top = *static_cast<QVBoxLayout *>(m_zones[0]->layout());
    // Side margins of 14 leave a section 392 - 2 * 14 = 364 pixels of width.
    addSlot(top, Slot::header, 14, 11, 7);
    top.addWidget(new SectionDivider(PopoverSurfaces::underHeader, m_zones[0]));
    addSlot(top, Slot::colour, 14, 8, 8);
    addSlot(top, Slot::opacity, 14, 2, 9);
    top.addWidget(new SectionDivider(PopoverSurfaces::betweenSections, m_zones[0]));
    addSlot(top, Slot::font, 14, 10, 5.5);
    // Kept in a member because refresh() hides it together with the insert slot; otherwise a stray
    // line would remain above the next divider.
    m_insertDivider = new SectionDivider(PopoverSurfaces::betweenSections, m_zones[0]);
    top.addWidget(m_insertDivider);
    // No side margins here, so the insert section gets the full width of 392.
    addSlot(top, Slot::insert, 0, 8, 8);
    top.addWidget(new SectionDivider(PopoverSurfaces::betweenSections, m_zones[0]));
    addSlot(top, Slot::windowBehaviour, 14, 5.5, 12.5);

    auto &bottom = *static_cast<QVBoxLayout *>(m_zones[1]->layout());
    addSlot(bottom, Slot::actions, 14, 14, 8);
    bottom.addWidget(new SectionDivider(PopoverSurfaces::betweenSections, m_zones[1]));
    // The closing group sits on an untinted card with the popover's corner of 9.
    auto *cardHolder = new QWidget(m_zones[1]);
    auto *holder = new QVBoxLayout(cardHolder);
    holder->setContentsMargins(14, 11, 14, 18);
    m_closeCard = new SectionCardView(9, cardHolder);
    holder->addWidget(m_closeCard);
    auto *card = new QVBoxLayout(m_closeCard);
    card->setContentsMargins(0, 0, 0, 0);
    // This slot is made by hand because it sits inside the card. Unlike those from addSlot() it
    // carries no margins of its own; the card's holder has them.
    auto *closeSlot = new QWidget(m_closeCard);
    (new QVBoxLayout(closeSlot))->setContentsMargins(0, 0, 0, 0);
    card->addWidget(closeSlot);
    m_closeCard->clipToCard(*closeSlot);
    m_slots.insert(Slot::closeAndHold, closeSlot);
    bottom.addWidget(cardHolder);
}

// Adds an empty holder at the end of the zone and registers it under its slot. It stays hidden
// until setSection() fills it, so an unfilled slot's margins take no room. The font slot's bottom
// margin of 5.5, for example, becomes 6. `left` serves for both sides.
void NoteContextPopover::addSlot(QVBoxLayout &zone, Slot slot, double left, double top,
                                 double bottom)
{
    auto *holder = new QWidget(zone.parentWidget());
    auto *layout = new QVBoxLayout(holder);
    // Half points round up: the layouts place whole pixels.
    layout->setContentsMargins(int(left), int(std::ceil(top)), int(left), int(std::ceil(bottom)));
    layout->setSpacing(0);
    holder->hide();
    zone.addWidget(holder);
    m_slots.insert(slot, holder);
}

// The slot must have been registered by buildFace(). Passing null empties the slot and hides its
// holder.
void NoteContextPopover::setSection(Slot slot, PopoverSection *section)
{
    QWidget *holder = m_slots.value(slot);
    // take() gives null for a slot without a section, and deleting null does nothing. The old
    // section goes first, so `section` must be a different object.
    delete m_sections.take(slot);
    if (!section) {
        holder->hide();
        return;
    }
    section->setParent(holder);
    // Empty parts of a section belong to it, not to the drag surface behind.
    section->setCursor(Qt::ArrowCursor);
    holder->layout()->addWidget(section);
    m_sections.insert(slot, section);
    holder->show();
}

// The handlers lead to requestRefresh() rather than refresh(), so a burst of signals costs one
// pass. With `this` as the context, the connections end with the popover.
void NoteContextPopover::watchChanges()
{
    NoteStore &store = m_host.store();
    connect(&store, &NoteStore::notesChanged, this, &NoteContextPopover::requestRefresh);
    connect(&store, &NoteStore::preferencesChanged, this, &NoteContextPopover::requestRefresh);
    connect(&m_host.popoverChanges(), &NotePopoverHostChanges::noteStateChanged, this,
            [this](const QUuid &noteID) {
                // This signal is sent for other notes too; their changes do not concern this
                // popover.
                if (noteID == m_noteID)
                    requestRefresh();
            });
    connect(&EditorFormattingStore::shared(), &EditorFormattingStore::stateChanged, this,
            [this](const QUuid &noteID) {
                if (noteID == m_noteID)
                    requestRefresh();
            });
    // A font installed, removed or added to the note fonts changes the font rows.
    NoteFontRegistry &fonts = NoteFontRegistry::shared();
    connect(&fonts, &NoteFontRegistry::fontSetChanged, this, &NoteContextPopover::requestRefresh);
    connect(&fonts, &NoteFontRegistry::installedFontsChanged, this,
            &NoteContextPopover::requestRefresh);
    connect(m_zoneDwell, &PopoverZoneDwell::activeZoneChanged, this,
            &NoteContextPopover::showActiveZone);
}

void NoteContextPopover::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The snapshot's dark flag, and its accent when there is no note, come from the palette, so a
    // new palette makes the last snapshot stale.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        requestRefresh();
}

// Gathers what the sections show into one value, so that all of them draw the same state in a
// refresh. The note may be absent; the rest is filled in even then.
PopoverSnapshot NoteContextPopover::snapshot() const
{
    NoteStore &store = m_host.store();
    const AppPreferences &preferences = store.preferences();
    PopoverSnapshot snapshot;
    snapshot.noteID = m_noteID;
    snapshot.note = store.noteByID(m_noteID);
    snapshot.titleVisible = preferences.notesWithVisibleTitles.contains(m_noteID);
    snapshot.titleDividerHidden = preferences.notesWithHiddenTitleDividers.contains(m_noteID);
    snapshot.pendingGlue = m_host.pendingGlue(m_noteID);
    snapshot.stack = m_host.stackWindowFlags(m_noteID);
    snapshot.unlocked = m_host.isNoteUnlocked(m_noteID);
    snapshot.panelMode = m_panelMode;
    snapshot.selectedText = m_host.selectedText(m_noteID);
    snapshot.selectionContainsBlackout = m_host.selectionTouchesRedaction(m_noteID);
    snapshot.hasTextSelection = EditorFormattingStore::shared().state(m_noteID).hasSelection;
    snapshot.offersLocking = m_host.offers(NotePopoverHost::Operation::lockNote);
    snapshot.recordingHere = m_host.isRecordingInto(m_noteID);
    snapshot.dictatingHere = m_host.isDictatingInto(m_noteID);
    snapshot.darkAppearance = PopoverSurfaces::isDark(palette());
    snapshot.insertButtonOrder = preferences.effectiveInsertButtonOrder();
    if (snapshot.note) {
        // The text colour follows the dark mode preference, whereas the tint made from it follows
        // the popover's own palette. darkAppearance must therefore be set before this block.
        const QString hex = snapshot.note->textColorHex(preferences.isDarkMode);
        snapshot.accentTint = PopoverAccent::accentTint(hex, snapshot.darkAppearance).toQColor();
        snapshot.accentForeground = PopoverAccent::accentForeground(hex).toQColor();
        snapshot.menuTint = TintedMenus::menuTint(hex);
        // A locked note whose body is still sealed gets no notice about missing fonts.
        if (!snapshot.note->isLocked || snapshot.note->isBodyUnsealed)
            snapshot.missingFontsNotice =
                NoteFontRegistry::shared()
                    .missingFonts(snapshot.note->fontChoice, snapshot.note->fontRuns)
                    .notice();
    } else {
        // Without a note there is no text colour to derive from: the accent falls back to the
        // palette's highlight, with white at 96% opacity on it.
        snapshot.menuTint = TintedMenus::menuTint(std::nullopt);
        snapshot.accentTint = palette().color(QPalette::Highlight);
        snapshot.accentForeground = QColor::fromRgbF(1, 1, 1, 0.96f);
    }
    return snapshot;
}

void NoteContextPopover::requestRefresh()
{
    // The queued refresh reads the state when it runs, so changes made after the first request are
    // included.
    if (!m_pendingRefresh.isPending())
        m_pendingRefresh = m_host.scheduler().post(this, [this] { refresh(); });
}

void NoteContextPopover::refresh()
{
    // A direct call does the work of a queued one, which would only repeat it.
    m_pendingRefresh.cancel();
    const PopoverSnapshot now = snapshot();
    // A note deleted while open leaves an empty face.
    m_face->setVisible(now.note && m_panelMode == PopoverPanelMode::controls);
    m_infoFace->setVisible(now.note && m_panelMode == PopoverPanelMode::noteInfo);
    if (now.note) {
        // Runs even while the information face shows, so the controls are up to date when they
        // return.
        for (PopoverSection *section : std::as_const(m_sections))
            section->refresh(now);
        refreshNoteInfo(now);
    }
    // Decides the insert slot's visibility anew on each refresh, overriding what setSection() set.
    // A collapsed note or an empty slot hides both the grid and its divider.
    const bool showsInsertGrid = now.note && !now.note->isCollapsed && section(Slot::insert);
    m_insertDivider->setVisible(showsInsertGrid);
    m_slots.value(Slot::insert)->setVisible(showsInsertGrid);
    m_closeCard->setTint(now.accentTint);
    for (ZoneDimmingEffect *effect : m_dimming)
        effect->setDark(now.darkAppearance);
    // Sent last, so listeners find the widgets already updated.
    Q_EMIT refreshed();
}

QWidget *NoteContextPopover::zone(PopoverMenuZone zone) const
{
    return m_zones[zoneIndex(zone)];
}

ZoneDimmingEffect *NoteContextPopover::dimming(PopoverMenuZone zone) const
{
    return m_dimming[zoneIndex(zone)];
}

void NoteContextPopover::watchZone(PopoverMenuZone zone, QWidget &widget)
{
    // Qt sends hover events only to widgets with this attribute, and it does so even while the
    // pointer is over a child.
    widget.setAttribute(Qt::WA_Hover);
    widget.setProperty("popoverZone", zoneIndex(zone));
    widget.installEventFilter(this);
}

// Watches the insert slot, both faces and both zones. It observes without consuming: the base
// class returns false, so the events go on to their widgets.
bool NoteContextPopover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_slots.value(Slot::insert) &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
         event->type() == QEvent::Show))
        reportInsertGridPlace();
    // Qt posts a layout request when a layout's contents have changed, which is the moment to
    // measure the face again.
    if (watched == m_infoFace && event->type() == QEvent::LayoutRequest) {
        measureFace(PopoverPanelMode::noteInfo);
    } else if (watched == m_face) {
        // Leaving the whole face makes the top zone the active one again; moving between the zones
        // stays inside the face and is handled by the hover branch.
        if (event->type() == QEvent::LayoutRequest)
            measureFace(PopoverPanelMode::controls);
        else if (event->type() == QEvent::Leave)
            m_zoneDwell->returnToTop(HoldToConfirmButton::isHoldToConfirmAlertShowing());
    } else if (event->type() == QEvent::HoverMove || event->type() == QEvent::HoverEnter) {
        const auto *hover = static_cast<QHoverEvent *>(event);
        // Each zone has its own local coordinates; converting to the screen's makes positions from
        // both comparable.
        const QPointF global = static_cast<QWidget *>(watched)->mapToGlobal(hover->position());
        const PopoverMenuZone zone = watched->property("popoverZone").toInt() == 0
                                         ? PopoverMenuZone::top
                                         : PopoverMenuZone::bottom;
        m_zoneDwell->requestZone(zone, {global.x(), global.y()},
                                 HoldToConfirmButton::isHoldToConfirmAlertShowing());
    }
    return QWidget::eventFilter(watched, event);
}

// Drives each zone's dimming towards its target, 0 for the active zone and 1 for the other.
void NoteContextPopover::showActiveZone(PopoverMenuZone active)
{
    const bool reduceMotion = AccessibilitySettings::reduceMotion();
    for (const PopoverMenuZone zone : {PopoverMenuZone::top, PopoverMenuZone::bottom}) {
        ZoneDimmingEffect *effect = dimming(zone);
        const double target = zone == active ? 0 : 1;
        // Removes a tween still running from an earlier change, since two would write to the same
        // effect in turn.
        qDeleteAll(effect->findChildren<ScheduledTween *>(Qt::FindDirectChildrenOnly));
        if (reduceMotion) {
            effect->setAmount(target);
            continue;
        }
        auto *tween = new ScheduledTween(
            m_host.scheduler(), [effect](double amount) { effect->setAmount(amount); }, effect);
        // Begins at the current amount: a zone that was dimmed to 0.4 when it became active goes
        // from 0.4 to 0 without a jump. The tween deletes itself when done.
        tween->start(effect->amount(), target, zoneAnimationSeconds, QEasingCurve::InOutQuad,
                     [tween] { tween->deleteLater(); });
    }
}

// Passes the height of the measured face, along with the mode now shown, to m_measuredHeight,
// which returns a value only when the panel is to be resized.
void NoteContextPopover::measureFace(PopoverPanelMode measured)
{
    const QWidget *face = measured == PopoverPanelMode::controls ? m_face : m_infoFace;
    const QLayout *layout = face->layout();
    // Where the layout's height depends on its width, it is asked for the fixed width of 392, not
    // for whatever width the face has at the moment.
    const double height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                       : layout->totalSizeHint().height();
    const bool reduceMotion = AccessibilitySettings::reduceMotion();
    const std::optional<PopoverMeasuredHeight::Application> applied =
        m_measuredHeight.measuredHeightChanged(height, measured, m_panelMode, reduceMotion);
    // A popover that is its own window has no panel around it to resize.
    if (applied && window() != this)
        m_resizer->applyPanelHeight(applied->animate, applied->height, reduceMotion);
}

void NoteContextPopover::startNoteDrag()
{
    const std::optional<Rect> frame = m_host.noteWindowFrame(m_noteID);
    // Remembered for the whole drag, because dragNote() adds each offset to this origin and not to
    // the last position.
    m_noteDragStart = frame ? frame->origin : Point{};
}

// Subtracts y because Qt's offsets grow downwards and the frame's space upwards. From a start of
// (100, 500), an offset of (10, 20) gives (110, 480).
void NoteContextPopover::dragNote(QPoint offset)
{
    // The note moves; the manager's watch of the note brings the panel along.
    if (m_host.noteWindowFrame(m_noteID))
        m_host.moveNoteWindow(m_noteID,
                              {m_noteDragStart.x + offset.x(), m_noteDragStart.y - offset.y()});
}

void NoteContextPopover::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_background->setGeometry(rect());
    m_background->lower();
    reportInsertGridPlace();
}

void NoteContextPopover::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_background->requestBlurBehind();
    reportInsertGridPlace();
}

// Measured from the top of the panel that shows the popover, as its frame is told.
void NoteContextPopover::reportInsertGridPlace()
{
    const QWidget *grid = m_slots.value(Slot::insert);
    // isVisibleTo() looks at hidden widgets between the grid and the window, not at the window
    // itself, so a place can be reported before the panel shows. While the controls face is
    // hidden, nothing is sent.
    if (!grid || !grid->isVisibleTo(window()))
        return;
    // The middle of the grid: one that starts 300 below the window's top and is 120 high gives
    // 360.
    const double midY = grid->mapTo(window(), QPointF(0, grid->height() / 2.0)).y();
    // Several events can arrive for one and the same place; the host is told only when the value
    // differs from the last one reported.
    if (assignIfChanged(m_reportedInsertGridMidY, midY))
        m_host.insertGridMoved(m_noteID, midY);
}
