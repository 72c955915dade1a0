#pragma once

#include "MindMapViewTestSupport.h"
#include "PlainCardFixture.h"
#include "objects/mindmap/MindMapHosting.h"
#include "objects/mindmap/MindMapNodeEditor.h"

#include <QtGui/QKeyEvent>

// Hears whether a key press reached any widget around the view.
struct KeyWitness final : QObject
{
    explicit KeyWitness(QWidget &view)
    {
        for (QWidget *around = view.parentWidget(); around; around = around->parentWidget())
            around->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        reached = reached || event->type() == QEvent::KeyPress;
        return false;
    }
    bool reached = false;
};

// A mind map on a real note text view, so every change goes through the host and its undo;
// beeps are counted instead of sounded.
struct MindMapEditingFixture : PlainCardFixture<MindMapHosting>
{
    explicit MindMapEditingFixture(const FloatingMindMap &record)
    {
        slot.reload({record});
        mapView = slot.view(record.id);
        mapView->setTextMeasurer(measurer);
        mapView->setBeep([this] { ++beeps; });
        endUndoStep();
    }

    const FloatingMindMap &map() const { return slot.records().first(); }
    const MindMapNode *idea(int n) const { return map().node(mindMapIdeaID(n)); }
    QStringList texts() const
    {
        QStringList all;
        for (const MindMapNode &node : map().nodes)
            all.append(node.text);
        return all;
    }
    // The name of the step the last command registered, once the event loop ended it.
    QString lastStep()
    {
        endUndoStep();
        return undo().canUndo() ? undo().undoActionName() : QString();
    }
    int steps()
    {
        endUndoStep();
        return undo().stepCount();
    }
    // Sends a key to the map view; `keyPassedOn` tells whether it went on to the note.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               const QString &text = QString())
    {
        KeyWitness witness(*mapView);
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(mapView, &event);
        keyPassedOn = witness.reached;
    }
    MindMapNodeEditor *editor() const { return mapView->nodeEditor(); }
    // Types into the open idea editor and ends it with Return.
    void typeAndReturn(const QString &text)
    {
        ASSERT_TRUE(editor());
        QTest::keyClicks(editor(), text);
        QTest::keyClick(editor(), Qt::Key_Return);
    }

    FixedWidthMeasurer measurer;
    FloatingMindMapView *mapView = nullptr;
    int beeps = 0;
    bool keyPassedOn = false;
};

inline const QUuid rootIdea = mindMapIdeaID(1);
inline const QUuid planIdea = mindMapIdeaID(2);

// "Root" over Plan (with P1, P2 and P2's child P21) and Other.
inline FloatingMindMap planMap()
{
    return placedMap(mindMapOf({{1, 0, "Root", false, 0, -60},
                                {2, 1, "Plan", false, -60, 0},
                                {3, 2, "P1", false, -90, 50},
                                {4, 2, "P2", false, -30, 50},
                                {5, 4, "P21", false, -30, 100},
                                {6, 1, "Other", false, 60, 0}}));
}

// A root with `count - 1` children: a map of exactly `count` ideas.
inline FloatingMindMap mapOfIdeas(int count)
{
    FloatingMindMap map = placedMap(mindMapOf({{1, 0, "Root"}}));
    for (int n = 2; n <= count; ++n) {
        MindMapNode child{mindMapIdeaID(n), mindMapIdeaID(1)};
        child.x = 80.0 * n;
        child.y = 60;
        map.nodes.append(child);
    }
    return map;
}
