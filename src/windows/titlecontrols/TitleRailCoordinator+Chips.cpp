/*
 * Builds the panel and its chips on demand, lays them out as a column or a row, and slides them
 * toward or away from the note one after another. ensureChips creates only what is missing and
 * then refreshes style and layout, so it can be called repeatedly. A chip's position is its slot
 * plus its offset: layout sets the slots, slides change the offsets, and placeChip turns the sum
 * into widget geometry. Delayed slides carry a generation number, so a newer stagger or a reset
 * makes the older ones do nothing.
 */
#include "windows/titlecontrols/TitleRailCoordinator.h"

#include "platform/time/Scheduler.h"
#include "widgets/chips/ChipHoverRelay.h"
#include "widgets/ScheduledTween.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "widgets/opacity/WidgetOpacity.h"
#include "windows/titlecontrols/TitleRailGeometry.h"
#include "windows/titlecontrols/TitleRailHub.h"

#include <cmath>

namespace {

constexpr TitleRailCoordinator::ChipKind titleRailChipKinds[] = {
    TitleRailCoordinator::ChipKind::Collapse, TitleRailCoordinator::ChipKind::Folder,
    TitleRailCoordinator::ChipKind::Library};

StackPeekActionChipView::Kind titleRailChipViewKind(TitleRailCoordinator::ChipKind kind)
{
    switch (kind) {
    case TitleRailCoordinator::ChipKind::Collapse:
        return StackPeekActionChipView::Kind::CollapseNote;
    case TitleRailCoordinator::ChipKind::Folder:
        return StackPeekActionChipView::Kind::AddToFolder;
    case TitleRailCoordinator::ChipKind::Library:
        break;
    }
    // Library and any value outside the enumeration end here, so every path returns a kind.
    return StackPeekActionChipView::Kind::Library;
}

} // namespace

void TitleRailCoordinator::ensurePanel()
{
    if (m_panel)
        return;
    m_panel = new StackPeekActionsPanel;
    m_panel->setWindowTitle(QLatin1String(panelTitle));
    // The remembered frame must equal the one given to the panel, because setPanelFrame skips a
    // frame that equals it.
    m_panelFrame = {Point{}, TitleRailGeometry::panelSize(m_placement == Placement::Above)};
    m_panel->setFrame(m_panelFrame);
    // Starts transparent, so nothing is seen at the origin before the rail is placed and revealed.
    m_panel->setAlpha(0);
}

QWidget *TitleRailCoordinator::ensureChips()
{
    ensurePanel();
    // The container comes before the chips, which are created as its children.
    if (!m_container) {
        m_container = new QWidget;
        m_container->setAttribute(Qt::WA_Hover);
        m_panel->setContentView(m_container);
    }
    for (ChipKind kind : titleRailChipKinds) {
        RailChip &chip = m_chips[size_t(kind)];
        if (!chip.view)
            chip.view = createChip(kind);
    }
    restyleChips();
    layoutChips();
    // One relay is made and kept, so repeated calls do not report the same hover twice.
    if (!m_chipsRelay) {
        m_chipsRelay = new ChipHoverRelay(this);
        const QPointer<TitleRailCoordinator> self(this);
        m_chipsRelay->onChange = [self](bool entered) {
            if (self)
                self->chipHoverChanged(entered);
        };
        m_chipsRelay->track(m_container);
    }
    // While the rail gives way to a popover its alpha is left alone, or a mere refresh would bring
    // the chips back over the popover.
    if (!m_railHiddenForPopover)
        applyContainerAlpha(containerRestAlpha());
    return m_container;
}

StackPeekActionChipView *TitleRailCoordinator::createChip(ChipKind kind)
{
    using Pressed = void (TitleRailCoordinator::*)();
    // The handler is chosen once, here. The press then goes through a weak pointer, so it does
    // nothing after the coordinator is gone.
    const Pressed pressed = kind == ChipKind::Collapse ? &TitleRailCoordinator::collapseChipPressed
                            : kind == ChipKind::Folder ? &TitleRailCoordinator::folderChipPressed
                                                       : &TitleRailCoordinator::libraryChipPressed;
    const QPointer<TitleRailCoordinator> self(this);
    auto *view = new StackPeekActionChipView(
        titleRailChipViewKind(kind), PeekSide::Right, m_inputs.textHex,
        [self, pressed] {
            if (self)
                (self.data()->*pressed)();
        },
        m_inputs.textOpacity, chipDiameter, m_container);
    view->setObjectName(QStringLiteral("title-rail-chip-%1").arg(static_cast<int>(kind)));
    view->setScheduler(m_hub.scheduler());
    view->show();
    return view;
}

void TitleRailCoordinator::restyleChips()
{
    const bool peek = !m_inputs.springEnabled;
    for (ChipKind kind : titleRailChipKinds) {
        StackPeekActionChipView *view = chip(kind);
        if (!view)
            continue;
        view->setTextHex(m_inputs.textHex);
        view->setNoteHex(m_inputs.noteHex);
        view->setOutlineHex(m_inputs.outlineHex);
        view->setAccentStyle(m_inputs.railAccent);
        view->setNoteOpacity(m_inputs.textOpacity);
        view->setRailOnLeft(m_inputs.chipsOnLeft);
        if (kind != ChipKind::Collapse)
            continue;
        // Both this and the pulse below are compared first, so a restyle with unchanged inputs
        // does not refresh them again.
        if (view->usesPeekAction() != peek) {
            view->setUsesPeekAction(peek);
            view->refreshCollapseTexts();
        }
        if (view->onboardingPulseActive() != m_inputs.highlightsCollapseForTour) {
            view->setOnboardingPulseActive(m_inputs.highlightsCollapseForTour);
            view->applyOnboardingPulse();
        }
    }
}

StackPeekActionChipView *TitleRailCoordinator::chip(ChipKind kind) const
{
    return m_chips[size_t(kind)].view;
}

double TitleRailCoordinator::chipOpacity(ChipKind kind) const
{
    const StackPeekActionChipView *view = chip(kind);
    return view ? WidgetOpacity::of(*view) : 0;
}

void TitleRailCoordinator::applyPlacement(Placement placement)
{
    // Stored even before a container exists; ensureChips lays the chips out for it later.
    m_placement = placement;
    if (m_container)
        layoutChips();
}

void TitleRailCoordinator::layoutChips()
{
    if (!m_container)
        return;
    const auto slot = [this](ChipKind kind) -> Rect {
        if (m_placement == Placement::Side) {
            // Slots follow one another from the bottom up in steps of 38.5: Collapse covers 3 to
            // 41.5, Folder 41.5 to 80 and Library 80 to 118.5.
            const double y = kind == ChipKind::Library ? 80 : kind == ChipKind::Folder ? 41.5 : 3;
            return {3, y, 40, 38.5};
        }
        // Folder stays in the middle and the other two swap ends. With m_rowSitsLeft set, Collapse
        // gets 0 and Library 2; otherwise Library gets 0 and Collapse 2. The left edges are then
        // 3, 41.5 and 80.
        const int index = kind == ChipKind::Folder                        ? 1
                          : (kind == ChipKind::Collapse) == m_rowSitsLeft ? 0
                                                                          : 2;
        return {3 + 38.5 * index, 3, 38.5, 40};
    };
    for (ChipKind kind : titleRailChipKinds) {
        // Only the slot changes; the offset is kept, so a chip in the middle of a slide carries on
        // relative to its new place.
        m_chips[size_t(kind)].slot = slot(kind);
        placeChip(kind);
    }
}

// The slot and its slide are in the container's y-up points; Qt's y runs down from its top,
// and the container is as tall as the placement's panel even before the panel is resized.
void TitleRailCoordinator::placeChip(ChipKind kind)
{
    const RailChip &chip = m_chips[size_t(kind)];
    if (!chip.view)
        return;
    const Rect slot = chip.slot.offsetBy(chip.offset.x, chip.offset.y);
    const double height = TitleRailGeometry::panelSize(m_placement == Placement::Above).height;
    // The top edge is flipped: for Collapse in the column it is the height minus 41.5. lround
    // takes halves away from zero, so a height of 38.5 becomes 39.
    chip.view->setGeometry(QRect(std::lround(slot.minX()), std::lround(height - slot.maxY()),
                                 std::lround(slot.width()), std::lround(slot.height())));
}

QList<TitleRailCoordinator::ChipKind> TitleRailCoordinator::chipKindsInStaggerOrder() const
{
    // The result runs from top to bottom in the column and from left to right in the row, since
    // the reversal follows the swap of ends made in layoutChips.
    QList<ChipKind> order{ChipKind::Library, ChipKind::Folder, ChipKind::Collapse};
    if (m_placement == Placement::Above && m_rowSitsLeft)
        std::reverse(order.begin(), order.end());
    // Kinds without a view are dropped, which lets callers use chip(kind) without a null check.
    order.removeIf([this](ChipKind kind) { return !chip(kind); });
    return order;
}

QList<StackPeekActionChipView *> TitleRailCoordinator::chipsInStaggerOrder() const
{
    QList<StackPeekActionChipView *> chips;
    for (ChipKind kind : chipKindsInStaggerOrder())
        chips.append(chip(kind));
    return chips;
}

Point TitleRailCoordinator::chipOffset(ChipKind kind) const
{
    return m_chips[size_t(kind)].offset;
}

void TitleRailCoordinator::setChipOffset(ChipKind kind, Point offset)
{
    m_chips[size_t(kind)].offset = offset;
    placeChip(kind);
}

void TitleRailCoordinator::animateChipOffset(ChipKind kind, Point to, double seconds, bool easeIn)
{
    StackPeekActionChipView *view = chip(kind);
    if (!view)
        return;
    // Each slide starts from where the chip is now, so a new one replaces the running one.
    delete view->findChild<ScheduledTween *>(QStringLiteral("slide"), Qt::FindDirectChildrenOnly);
    const Point from = chipOffset(kind);
    // The tween is a child of the chip and goes with it. Its object name is how the next slide and
    // resetChipTransforms find it.
    auto *slide = new ScheduledTween(
        m_hub.scheduler(),
        [this, kind, from, to](double t) {
            setChipOffset(kind, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        },
        view);
    slide->setObjectName(QStringLiteral("slide"));
    slide->start(0, 1, seconds, easeIn ? QEasingCurve::InQuad : QEasingCurve::OutQuad);
}

void TitleRailCoordinator::resetChipTransforms()
{
    // Raising the numbers disarms slides that are scheduled but have not begun; the loop below
    // deals with those already running.
    ++m_revealGeneration;
    ++m_staggerGeneration;
    for (ChipKind kind : chipKindsInStaggerOrder()) {
        if (auto *slide = chip(kind)->findChild<ScheduledTween *>(QStringLiteral("slide"),
                                                                  Qt::FindDirectChildrenOnly))
            slide->stop();
        // The offset is cleared after the slide stops, otherwise its next step would move the chip
        // off its slot again.
        setChipOffset(kind, {});
    }
}

Point TitleRailCoordinator::towardNote(double distance) const
{
    // A rail left of the note moves right to approach it, and a row below the note moves up, which
    // is positive in these coordinates. A distance of 6 gives {6, 0} for a rail on the left and
    // {0, -6} for a row above.
    if (m_placement == Placement::Side)
        return {m_railSitsLeft ? distance : -distance, 0};
    return {0, m_collapsedRowBelow ? distance : -distance};
}

void TitleRailCoordinator::staggerChipsIn()
{
    const quint64 generation = ++m_staggerGeneration;
    const Point offset = towardNote(staggerOffset);
    const QList<ChipKind> kinds = chipKindsInStaggerOrder();
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        const ChipKind kind = kinds[i];
        // All chips jump to the offset at once and then leave it in turn, chip i after i steps.
        setChipOffset(kind, offset);
        m_hub.scheduler().schedule(Clock::seconds(i * staggerStepSeconds), chip(kind),
                                   [this, kind, generation] {
                                       if (generation == m_staggerGeneration)
                                           animateChipOffset(kind, {}, staggerInSeconds, false);
                                   });
    }
}

// Unlike the way in, each chip leaves from wherever it is. The result is the time until the last
// one arrives: with three chips, two steps plus one slide. With none it is still the length of one
// slide.
double TitleRailCoordinator::staggerChipsOut()
{
    const quint64 generation = ++m_staggerGeneration;
    const Point offset = towardNote(staggerOffset);
    const QList<ChipKind> kinds = chipKindsInStaggerOrder();
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        const ChipKind kind = kinds[i];
        m_hub.scheduler().schedule(Clock::seconds(i * staggerStepSeconds), chip(kind),
                                   [this, kind, offset, generation] {
                                       if (generation == m_staggerGeneration)
                                           animateChipOffset(kind, offset, staggerOutSeconds, true);
                                   });
    }
    return kinds.size() <= 1 ? staggerOutSeconds
                             : (kinds.size() - 1) * staggerStepSeconds + staggerOutSeconds;
}
