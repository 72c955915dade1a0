#pragma once

#include "HostStandIns.h"
#include "HostingTestSupport.h"
#include "TestKindSlot.h"
#include "editor/floating/FloatingObjectDeletion.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/footnotes/FloatingFootnotes.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "model/checklists/TextMeasurer.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/checklists/ChecklistRowTextView.h"
#include "objects/checklists/FloatingChecklistView.h"
#include "platform/desktop/AccessibilitySettings.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <cmath>
#include <gtest/gtest.h>

// Every font: ascent 12, descent 4, cap height 10 (line height 16, box side 23); every
// character 8 points wide, broken anywhere, so a row's height is known from its text.
class FixedChecklistMeasurer final : public TextMeasurer
{
public:
    Metrics metrics(const QFont &) const override { return {12, 4, 0, 10}; }
    double wrappedHeight(const QString &text, const QFont &, double width) const override
    {
        if (text.isEmpty())
            return 0;
        return 16 * std::ceil(double(text.size()) * 8 / std::max(width, 1.0));
    }
};

// Footnotes that remember what was done to them.
class RecordingChecklistFootnotes final : public FloatingFootnotes
{
public:
    std::optional<QUuid> createFootnote() override
    {
        created.append(QUuid::createUuid());
        return created.last();
    }
    void removeFootnote(const QUuid &id) override { removed.append(id); }
    void presentBalloon(const QUuid &id) override { shown.append(id); }
    void dismissBalloonIfShowing(const QUuid &id) override { dismissed.append(id); }

    QList<QUuid> created, removed, shown, dismissed;
};

inline FloatingChecklist checklistOf(const QStringList &texts)
{
    FloatingChecklist checklist;
    checklist.id = QUuid::createUuid();
    checklist.x = 40;
    checklist.y = 60;
    for (const QString &text : texts)
        checklist.items.append(InlineChecklistItem::make(text));
    return checklist;
}

// An item that tracks its progress.
inline InlineChecklistItem trackingItem(const QString &text, ChecklistProgressType type,
                                        int current, int total)
{
    InlineChecklistItem item = InlineChecklistItem::make(text);
    item.progressEnabled = true;
    item.progressType = type;
    item.progressCurrent = current;
    item.progressTotal = total;
    return item;
}

// A note text view 640 points wide (a text column of 598) in its scroll view, active, with the
// checklist panels measured by FixedChecklistMeasurer, a manual clock and recorded footnotes.
// Mouse events go to the viewport, where the hit router hands them to the panels.
struct ChecklistPanelFixture : ::testing::Test, NoteTextViewFixture
{
    ChecklistPanelFixture()
    {
        area.resize(640, 700);
        hosting.textMeasurer = &measurer;
        standInFootnotes(host(), &footnotes);
        floatingSelection(*view).confirmFloatingObjectDeletion = [this](const auto &statuses) {
            asked.append(statuses);
            return answer;
        };
        AccessibilitySettings::setReduceMotion(false);
        area.activateWindow();
        QApplication::setActiveWindow(&area);
        QApplication::processEvents();
    }
    ~ChecklistPanelFixture() { AccessibilitySettings::setReduceMotion(false); }

    // The panel for a checklist loaded from the note, its undo history empty.
    FloatingChecklistView &load(const FloatingChecklist &checklist)
    {
        hosting.reload({checklist});
        endHostingUndoStep();
        return *hosting.panel(checklist.id);
    }
    const FloatingChecklist &stored(const QUuid &id) const { return *slot.record(id); }

    // A point of a panel in the viewport's coordinates.
    QPointF inViewport(const FloatingChecklistView &panel, const QPointF &panelPoint) const
    {
        return panel.mapToParent(panelPoint + panel.panelOrigin());
    }
    void mouse(QEvent::Type type, const QPointF &viewportPoint, Qt::MouseButtons buttons)
    {
        QWidget *viewport = textEditOf(*view).viewport();
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, viewportPoint, viewport->mapToGlobal(viewportPoint), button,
                          buttons, Qt::NoModifier);
        event.setTimestamp(++timestamp);
        QApplication::sendEvent(viewport, &event);
    }
    void press(const FloatingChecklistView &panel, const QPointF &point)
    {
        mouse(QEvent::MouseButtonPress, inViewport(panel, point), Qt::LeftButton);
    }
    void click(const FloatingChecklistView &panel, const QPointF &point)
    {
        const QPointF at = inViewport(panel, point);
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    // A press, a move by the offset in steps, and the release there.
    void drag(const FloatingChecklistView &panel, const QPointF &from, const QPointF &by)
    {
        const QPointF start = inViewport(panel, from);
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
        for (int step = 1; step <= 4; ++step)
            mouse(QEvent::MouseMove, start + by * step / 4, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, start + by, Qt::NoButton);
    }
    void hover(const FloatingChecklistView &panel, const QPointF &point)
    {
        mouse(QEvent::MouseMove, inViewport(panel, point), Qt::NoButton);
    }

    static QPointF centre(const Rect &rect) { return {rect.midX(), rect.midY()}; }
    static QPointF toWidget(const FloatingChecklistView &panel, const QPointF &panelPoint)
    {
        return panelPoint + panel.panelOrigin();
    }
    static const ChecklistPanelItemLayout &row(const FloatingChecklistView &panel, qsizetype index)
    {
        return panel.layout().rows.at(index);
    }

    FixedChecklistMeasurer measurer;
    RecordingChecklistFootnotes footnotes;
    ChecklistHosting &hosting = *ChecklistHosting::of(host());
    TestKindSlotOf<ChecklistHosting::Slot> slot{host()};
    QList<QList<FloatingObjectDeletionAttachmentStatus>> asked;
    bool answer = true;
    qulonglong timestamp = 1000;
};
