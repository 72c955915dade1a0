#include "windows/titlecontrols/TitleRailCoordinator.h"

#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "windows/NoteWindow.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"
#include "windows/titlecontrols/TitleRailGeometry.h"
#include "windows/titlecontrols/TitleRailHub.h"
#include "windows/titlecontrols/TitleRailPanel.h"

namespace {

QString titleRailChipLabel(TitleRailCoordinator::ChipKind kind, bool peek)
{
    switch (kind) {
    case TitleRailCoordinator::ChipKind::Collapse:
        return peek ? QObject::tr("Peek Note") : QObject::tr("Collapse");
    case TitleRailCoordinator::ChipKind::Folder:
        return QObject::tr("Folder");
    case TitleRailCoordinator::ChipKind::Library:
        return QObject::tr("Library");
    }
    return {};
}

QString titleRailChipHelp(TitleRailCoordinator::ChipKind kind, bool peek)
{
    switch (kind) {
    case TitleRailCoordinator::ChipKind::Collapse:
        return peek ? QObject::tr("Peeks this note out of view")
                    : QObject::tr("Collapses this note into a desktop bubble");
    case TitleRailCoordinator::ChipKind::Folder:
        return QObject::tr("Opens a menu to change this note's folder");
    case TitleRailCoordinator::ChipKind::Library:
        return QObject::tr("Opens the Mirvo Library");
    }
    return {};
}

} // namespace

void TitleRailCoordinator::ensurePanel()
{
    if (m_panel)
        return;
    m_panel =
        new TitleRailPanel(m_parentWindow, [this](bool entered) { chipHoverChanged(entered); });
    m_panel->setFrame({Point{}, TitleRailGeometry::panelSize(m_placement == Placement::Above)});
    m_panel->setAlphaValue(0);
}

QWidget *TitleRailCoordinator::ensureChips()
{
    ensurePanel();
    const struct
    {
        ChipKind kind;
        void (TitleRailCoordinator::*pressed)();
    } kinds[] = {{ChipKind::Collapse, &TitleRailCoordinator::collapseChipPressed},
                 {ChipKind::Folder, &TitleRailCoordinator::folderChipPressed},
                 {ChipKind::Library, &TitleRailCoordinator::libraryChipPressed}};
    for (const auto &entry : kinds) {
        if (chip(entry.kind))
            continue;
        auto *created =
            new TitleRailChip(titleRailChipLabel(entry.kind, false), m_panel->container());
        created->setObjectName(
            QStringLiteral("title-rail-chip-%1").arg(static_cast<int>(entry.kind)));
        connect(created, &QAbstractButton::clicked, this, entry.pressed);
        created->show();
    }
    restyleChips();
    layoutChips();
    if (!m_railHiddenForPopover)
        m_panel->setContainerAlpha(containerRestAlpha());
    return m_panel->container();
}

void TitleRailCoordinator::restyleChips()
{
    const bool peek = !m_inputs.springEnabled;
    for (ChipKind kind : {ChipKind::Collapse, ChipKind::Folder, ChipKind::Library}) {
        auto *button = static_cast<TitleRailChip *>(chip(kind));
        if (!button)
            continue;
        button->textHex = m_inputs.textHex;
        button->noteHex = m_inputs.noteHex;
        if (kind == ChipKind::Collapse)
            button->usesPeekAction = peek;
        button->setAccessibleName(titleRailChipLabel(kind, peek));
        button->setAccessibleDescription(titleRailChipHelp(kind, peek));
        button->setToolTip(titleRailChipLabel(kind, peek));
        button->update();
    }
}

void TitleRailCoordinator::applyPlacement(Placement placement)
{
    m_placement = placement;
    if (m_panel)
        layoutChips();
}

void TitleRailCoordinator::layoutChips()
{
    if (!m_panel)
        return;
    const auto slot = [this](ChipKind kind) -> Rect {
        if (m_placement == Placement::Side) {
            const double y = kind == ChipKind::Library ? 80 : kind == ChipKind::Folder ? 41.5 : 3;
            return {3, y, 40, 38.5};
        }
        const int index = kind == ChipKind::Folder                        ? 1
                          : (kind == ChipKind::Collapse) == m_rowSitsLeft ? 0
                                                                          : 2;
        return {3 + 38.5 * index, 3, 38.5, 40};
    };
    for (ChipKind kind : {ChipKind::Collapse, ChipKind::Folder, ChipKind::Library})
        if (auto *button = static_cast<TitleRailChip *>(chip(kind))) {
            button->slot = slot(kind);
            m_panel->placeChip(*button);
        }
}

QList<QAbstractButton *> TitleRailCoordinator::chipsInStaggerOrder() const
{
    QList<ChipKind> order{ChipKind::Library, ChipKind::Folder, ChipKind::Collapse};
    if (m_placement == Placement::Above && m_rowSitsLeft)
        std::reverse(order.begin(), order.end());
    QList<QAbstractButton *> chips;
    for (ChipKind kind : order)
        if (QAbstractButton *button = chip(kind))
            chips.append(button);
    return chips;
}

Point TitleRailCoordinator::chipOffset(QAbstractButton *button) const
{
    return static_cast<TitleRailChip *>(button)->offset;
}

void TitleRailCoordinator::setChipOffset(QAbstractButton *button, Point offset)
{
    auto *chip = static_cast<TitleRailChip *>(button);
    chip->offset = offset;
    if (m_panel)
        m_panel->placeChip(*chip);
}

void TitleRailCoordinator::animateChipOffset(QAbstractButton *button, Point to, double seconds,
                                             bool easeIn)
{
    // Each slide starts from where the chip is now, so a new one replaces the running one.
    delete button->findChild<ScheduledTween *>(QStringLiteral("slide"), Qt::FindDirectChildrenOnly);
    const Point from = chipOffset(button);
    auto *slide = new ScheduledTween(
        m_hub.scheduler(),
        [this, button, from, to](double t) {
            setChipOffset(button, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        },
        button);
    slide->setObjectName(QStringLiteral("slide"));
    slide->start(0, 1, seconds, easeIn ? QEasingCurve::InQuad : QEasingCurve::OutQuad);
}

void TitleRailCoordinator::resetChipTransforms()
{
    ++m_revealGeneration;
    ++m_staggerGeneration;
    for (QAbstractButton *button : chipsInStaggerOrder()) {
        if (auto *slide = button->findChild<ScheduledTween *>(QStringLiteral("slide"),
                                                              Qt::FindDirectChildrenOnly))
            slide->stop();
        setChipOffset(button, {});
    }
}

Point TitleRailCoordinator::towardNote(double distance) const
{
    if (m_placement == Placement::Side)
        return {m_railSitsLeft ? distance : -distance, 0};
    return {0, m_collapsedRowBelow ? distance : -distance};
}

void TitleRailCoordinator::staggerChipsIn()
{
    const quint64 generation = ++m_staggerGeneration;
    const Point offset = towardNote(staggerOffset);
    const QList<QAbstractButton *> chips = chipsInStaggerOrder();
    for (qsizetype i = 0; i < chips.size(); ++i) {
        QPointer<QAbstractButton> button = chips[i];
        setChipOffset(button, offset);
        m_hub.scheduler().schedule(Clock::seconds(i * staggerStepSeconds), button,
                                   [this, button, generation] {
                                       if (button && generation == m_staggerGeneration)
                                           animateChipOffset(button, {}, staggerInSeconds, false);
                                   });
    }
}

double TitleRailCoordinator::staggerChipsOut()
{
    const quint64 generation = ++m_staggerGeneration;
    const Point offset = towardNote(staggerOffset);
    const QList<QAbstractButton *> chips = chipsInStaggerOrder();
    for (qsizetype i = 0; i < chips.size(); ++i) {
        QPointer<QAbstractButton> button = chips[i];
        m_hub.scheduler().schedule(
            Clock::seconds(i * staggerStepSeconds), button, [this, button, offset, generation] {
                if (button && generation == m_staggerGeneration)
                    animateChipOffset(button, offset, staggerOutSeconds, true);
            });
    }
    return chips.size() <= 1 ? staggerOutSeconds
                             : (chips.size() - 1) * staggerStepSeconds + staggerOutSeconds;
}
