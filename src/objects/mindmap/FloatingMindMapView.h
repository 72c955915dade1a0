#pragma once

#include "model/objects/FloatingMindMap.h"
#include "objects/hosting/FloatingFrameGesture.h"
#include "objects/hosting/FloatingObjectView.h"
#include "model/values/Corner.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/mindmap/MindMapPanZoom.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QSet>
#include <QtGui/QFont>
#include <QtGui/QTransform>
#include <functional>
#include <memory>

class FloatingGearSpin;
class FloatingMindMapViewDelegate;
class FrameTicker;
class InlineTitleEditor;
class MindMapNodeEditor;
class QKeyEvent;
class MindMapTextMeasurer;
class QMenu;
class QWheelEvent;
class QNativeGestureEvent;
class QStaticText;
class Scheduler;
struct FloatingObjectPalette;

// The view of one mind map on a note: a card with its title band and gear over a canvas that
// shows the ideas as boxes joined by curves, panned and zoomed. It holds the record the host
// last assigned, the pointer state of its ideas and the caches of its layout, and never
// changes the note: every change goes to its delegate, which assigns the stored record back.
// A press selects it; a drag moves it and one from the body's lower right corner resizes it.
//
// Two coordinate systems, both with y downwards: view coordinates start at the frame's top
// left (the body is the frame inset by 6), canvas coordinates are the ideas' stored centres;
// `canvasTransform` maps the one to the other. Layout in +Layout, painting in +Drawing, what a
// point addresses and the hover it shows in +Zones.
class FloatingMindMapView final : public FloatingObjectView, public FloatingObjectColorOverriding
{
    Q_OBJECT

public:
    static constexpr double margin = 6;
    static constexpr double bandHeight = 28;
    static constexpr double gearSide = 20;
    static constexpr double wrapWidth = 150;
    static constexpr double minimumNodeWidth = 44;
    static constexpr double maximumNodeWidth = 168;
    static constexpr double badgeSide = 14;
    static constexpr double handleDiameter = 12;
    static constexpr double appearSeconds = 0.16;
    // Design sizes of the idea fonts, which the idea editor scales with the zoom.
    static constexpr double ideaPoints = 12;
    static constexpr double rootIdeaPoints = 12.5;

    // What a point of the view addresses.
    struct Zone
    {
        enum class Kind { handle, node, addChild, more, collapse, gear, title, band, fit, canvas };
        Kind kind = Kind::canvas;
        QUuid nodeID;
        Corner corner = Corner::nw;

        bool operator==(const Zone &) const = default;
        // The idea a zone belongs to: its box and its buttons.
        std::optional<QUuid> idea() const;
    };

    // Pan and zoom stores run on `scheduler`, the main one by default.
    FloatingMindMapView(const FloatingMindMap &map, Scheduler &scheduler);
    explicit FloatingMindMapView(const FloatingMindMap &map);
    ~FloatingMindMapView() override;

    QUuid mapID() const { return objectID(); }
    const FloatingMindMap &map() const { return m_map; }
    // Merges a record the host stored: an equal one changes nothing; the measured sizes stay
    // unless an idea's text or the list of ideas changed; a selection the record no longer
    // shows is dropped, a hover only when its idea is gone.
    void setRecord(const FloatingMindMap &map);

    // The host; every request is skipped while it is absent or gone.
    void setDelegate(FloatingMindMapViewDelegate *delegate, QObject *lifetime);
    // For tests, which measure without fonts; the standard one otherwise.
    void setTextMeasurer(const MindMapTextMeasurer &measurer);

    // The idea the user works on; none while the map is not selected.
    std::optional<QUuid> selectedNodeID() const { return m_selectedNodeID; }
    void setSelectedNodeID(const std::optional<QUuid> &id);
    std::optional<QUuid> hoveredNodeID() const { return m_hoveredNodeID; }
    std::optional<Zone> hoveredZone() const { return m_hoveredZone; }

    QRectF bodyRect() const override;
    QWidget *hitTest(const QPointF &point) override;
    std::optional<QColor> overrideColor() const override;
    QString accessibleLabel() const override;
    QList<AccessibleAction> accessibleActions() const override;
    // The map's menu, made afresh: "Delete Mind Map"; it does nothing once the map is gone.
    std::unique_ptr<QMenu> makeContextMenu();
    // Ends a move or resize under way (the note closing meanwhile), committing it; false when
    // none was.
    bool finishGesture() { return m_frameGesture.finish(); }

    // Layout, in view coordinates.
    QRectF viewBody() const;
    bool hasBand() const;
    QRectF bandRect() const;
    QRectF canvasRect() const;
    QRectF gearRect() const;
    QRectF fitButtonRect() const;
    // A 12-point square centred on the body's corner.
    QRectF handleRect(Corner corner) const;
    // The effective viewport: a running pan or zoom wins over the record's.
    double zoom() const;
    QPointF pan() const;
    QPointF canvasOrigin() const;
    QTransform canvasTransform() const;
    QRectF viewRectForCanvasRect(const QRectF &rect) const;
    QPointF canvasPointAt(const QPointF &viewPoint) const;
    // Ends a move or resize under way and stores a running pan or zoom now, not after its pause.
    void finishInteractions();

    QString liveText(const QUuid &id) const;
    QString placeholderText(const QUuid &id) const;
    QSizeF nodeSize(const QUuid &id) const;
    QPointF canvasCenter(const QUuid &id) const;
    QHash<QUuid, QRectF> canvasNodeRects() const;
    QList<QUuid> drawOrder() const;
    bool hasIdeasOutsideCanvas(const std::optional<QHash<QUuid, QRectF>> &rects = {}) const;
    QRectF collapseBadgeRect(const QRectF &nodeRect) const;
    std::optional<QUuid> controlsNodeID() const;
    bool hasChildren(const QUuid &id) const;
    bool isDarkAppearance() const;

    static QFont titleFont();
    static QFont ideaFont();
    static QFont rootIdeaFont();

    // Zones, in view coordinates.
    std::optional<Zone> zoneAt(const QPointF &point) const;
    Qt::CursorShape cursorAt(const QPointF &point) const;
    QString tooltipFor(const std::optional<Zone> &zone) const;
    // The pointer moved to a point of the view, or left it (none).
    void hoverAt(const std::optional<QPointF> &point);

    // A new idea fades in over 0.16 s, at once under Reduce Motion.
    void startAppearAnimation(const QUuid &id);
    double appearProgress(const QUuid &id) const;

    // The whole view, in view coordinates, as a paint pass draws it.
    void paintMap(QPainter &painter);

    // Selecting and editing ideas, the idea commands, the keyboard and the title. Every change
    // is a changed copy of the record handed to the host under an undo name (`commitMap`).

    // An idea being added: laid out and edited like a stored one, stored once its edit ends.
    struct Provisional
    {
        QUuid id;
        QUuid parentID;
        QPointF center;
        // The sibling it follows in the record's list; none appends it (a new child).
        std::optional<QUuid> afterSibling;
    };
    using TreeOperation = void (FloatingMindMap::*)(const QUuid &);

    const std::optional<Provisional> &provisional() const { return m_provisional; }
    // Selects a recorded or the provisional idea, or none; an unknown id changes nothing.
    // Selecting an idea with `takeFocus` gives the view the keyboard.
    void selectNode(const std::optional<QUuid> &id, bool takeFocus = true);
    // Opens the editor over the idea, its text selected; nothing while one is open.
    void beginNodeEditing(const QUuid &id);
    // The one way an idea edit ends: stores `text` as the new idea ("Add Idea") or the idea's
    // text ("Rename Idea"); none drops it. Nothing when no editor is open.
    void endNodeEditing(const std::optional<QString> &text, bool restoreFocus);
    // Stores the open editor's text and leaves it open.
    void persistNodeEditorDraft();
    bool isEditingNode() const;
    std::optional<QUuid> editingNodeID() const { return m_editingNodeID; }
    MindMapNodeEditor *nodeEditor() const;
    void addChild(const QUuid &parentID);
    void addSibling(const QUuid &id);
    void toggleCollapse(const QUuid &id);
    // Deletes at once, or asks first when the idea has sub-ideas.
    void confirmDeleteIdea(const QUuid &id);
    void deleteIdea(const QUuid &id, TreeOperation operation);
    std::optional<QUuid> selectionAfterDeleting(const QUuid &id) const;
    void setIdeaTint(const std::optional<MindMapNodeTint> &tint, const QUuid &id);
    // Arranges the visible ideas as a tree and fits them into view.
    void tidyUp();
    void moveSelection(FloatingMindMap::NavigationDirection direction);
    void beginTitleEditing();
    InlineTitleEditor *titleEditor() const;
    // Stores the title, one line of at most 60 characters, none when empty.
    void commitTitle(const QString &text);
    // Hands a changed copy of the record to the host; an unchanged one registers nothing.
    void commitMap(const FloatingMindMap &changed, const QString &undoName);
    // Shows and stores a viewport at once.
    void setViewport(const FloatingMindMap::Viewport &viewport);
    // Pans the least that brings the idea into the canvas.
    void revealIdea(const QUuid &id);
    // For tests, which count the beeps; the system beep otherwise.
    void setBeep(std::function<void()> beep) { m_beep = std::move(beep); }

protected:
    void paintObject(QPainter &painter) override;
    void selectionDidChange() override;
    bool event(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct MeasuredSize
    {
        QString key;
        QSizeF size;
        // The laid-out text, made on the first draw: drawing then skips the text layout.
        std::shared_ptr<QStaticText> text;
    };
    const MindMapNode *nodeOf(const QUuid &id) const;
    const QStaticText &preparedText(const QUuid &id, const QString &text, bool root) const;

    void requestSelection();
    void beginFrameGesture();
    void moveTo(Point proposedOrigin);
    void resizeTo(const Rect &proposedFrame);
    void finishFrameGesture(bool resized);
    void showMenu(const QPoint &globalPosition);

    FloatingMindMapViewDelegate *delegate() const;
    void rebuildIndexes();
    QPointF viewPoint(const QPointF &widgetPoint) const;
    FloatingObjectPalette palette() const;
    QRectF titleTextRect() const;
    QString shownTitle() const;
    double titleHitWidth() const;
    bool showsGear() const;
    bool reachesLowerCorner(const QHash<QUuid, QRectF> &rects) const;
    MindMapPanZoom::Canvas panZoomCanvas(const QHash<QUuid, QRectF> &rects) const;
    void storeViewport(const FloatingMindMap::Viewport &viewport);
    bool nativeGestureEvent(QNativeGestureEvent *event);

    // Helpers of selecting, editing and the idea commands.
    void restoreFocusAfterEditing(bool restore);
    void positionNodeEditor();
    // The record with the provisional idea stored, as it would be; none when the map is full
    // or its parent is gone.
    std::optional<FloatingMindMap> withProvisionalStored(const QString &text) const;
    bool storeProvisional(const QString &text);
    void renameIdea(const QUuid &id, const QString &text);
    QSizeF newIdeaSize() const;
    // The rects in the model's geometry, for the arrangement and navigation.
    static QHash<QUuid, Rect> canvasNodeFrames(const QHash<QUuid, QRectF> &rects);
    // A full map beeps and takes no new idea; otherwise the map is selected for it.
    bool makesRoomForNewIdea();
    void startProvisional(const QUuid &parentID, const std::optional<QUuid> &afterSibling);
    void endNodeEditingWithItsText();
    void titleEditorDidEnd(const std::optional<QString> &text, bool returnFocus);
    // The map's keys before the note's shortcuts and focus chain see them.
    bool keyboardEvent(QEvent &event);
    bool takesKey(const QKeyEvent &event) const;
    bool keyOnIdea(QKeyEvent &event, const QUuid &id);
    void typeOver(const QString &typed);
    void beep() const;

    void drawCard(QPainter &painter, const FloatingObjectPalette &palette) const;
    void drawTitle(QPainter &painter, const QColor &accent) const;
    void drawEdges(QPainter &painter, const QHash<QUuid, QRectF> &rects,
                   const QColor &accent) const;
    void drawIdea(QPainter &painter, const QUuid &id, const FloatingObjectPalette &palette,
                  const QRectF &rect) const;
    void drawCountPill(QPainter &painter, const QUuid &id, const FloatingObjectPalette &palette,
                       const QRectF &rect) const;
    void drawIdeaControls(QPainter &painter, const QUuid &id, const FloatingObjectPalette &palette,
                          const QRectF &rect) const;
    void drawGear(QPainter &painter, const FloatingObjectPalette &palette);
    void drawFitButton(QPainter &painter, const FloatingObjectPalette &palette) const;

    FloatingMindMap m_map;
    FloatingMindMapViewDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateLifetime;
    const MindMapTextMeasurer *m_measurer;
    bool m_gestureBegun = false;
    FloatingFrameGesture m_frameGesture;

    std::optional<QUuid> m_selectedNodeID;
    std::optional<QUuid> m_hoveredNodeID;
    std::optional<Zone> m_hoveredZone;
    std::optional<Zone> m_pressedZone;
    bool m_mouseInside = false;
    bool m_menuOpen = false;
    FloatingGearSpin *m_gearSpin = nullptr;

    MindMapPanZoom m_panZoom;

    // Ticks since each fading idea appeared.
    QHash<QUuid, int> m_appearing;
    std::unique_ptr<FrameTicker> m_appearTicker;

    mutable QHash<QUuid, MeasuredSize> m_sizeCache;
    QList<QUuid> m_visibleIDs;
    QHash<QUuid, QPointF> m_centersByID;
    QHash<QUuid, QList<QUuid>> m_childrenByID;
    QSet<QUuid> m_collapsedIDs;
    QHash<QUuid, qsizetype> m_indexByID;
    QUuid m_rootID;

    std::optional<Provisional> m_provisional;
    std::optional<QUuid> m_editingNodeID;
    QPointer<MindMapNodeEditor> m_nodeEditor;
    QPointer<InlineTitleEditor> m_titleEditor;
    std::function<void()> m_beep;
};
