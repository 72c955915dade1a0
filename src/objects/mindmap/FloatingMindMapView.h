#pragma once

#include "model/objects/FloatingMindMap.h"
#include "model/values/Corner.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/mindmap/MindMapPanZoom.h"
#include "objects/mindmap/MindMapStampCache.h"

#include <QtCore/QHash>
#include <QtCore/QMetaType>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QSet>
#include <QtGui/QFont>
#include <QtGui/QTransform>
#include <functional>
#include <memory>

class FloatingGearSpin;
class FloatingObjectColorController;
class FloatingMindMapViewDelegate;
class FrameTicker;
class InlineTitleEditor;
class MindMapNodeEditor;
class QKeyEvent;
class MindMapTextMeasurer;
class QAction;
class QCursor;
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
// A press on an idea selects it and a drag moves its branch; a press elsewhere moves the map
// once dragged, or runs the control under it on release; a selected map's corners resize it.
//
// Two coordinate systems, both with y downwards: view coordinates start at the frame's top
// left (the body is the frame inset by 6), canvas coordinates are the ideas' stored centres;
// `canvasTransform` maps the one to the other. Layout in +Layout, painting in +Drawing, what a
// point addresses and the hover it shows in +Zones, the mouse in +Pointer, the menus in
// +IdeaMenu and +SettingsMenu, assistive technology in +Accessibility, selecting and editing
// ideas in +Selection, the idea commands in +Commands, the keys in +Keyboard and the title's
// editor in +Title.
class FloatingMindMapView final : public FloatingObjectView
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
    std::optional<QColor> overrideColor() const;
    void aboutToBeRemoved() override;

    // Assistive technology: the map is a group ("Plans, 7 ideas") with six actions, each
    // visible idea a button of its own.
    AccessibleRole accessibleRole() const override { return AccessibleRole::group; }
    QString accessibleLabel() const override;
    QList<AccessibleAction> accessibleActions() const override;
    QList<QWidget *> accessibleChildWidgets() const override { return {}; }
    QList<QAccessibleInterface *> accessibleChildren() const override;
    // What an idea's element reads and offers; none once the idea is gone.
    QString ideaAccessibleLabel(const QUuid &id) const;
    QRect ideaAccessibleScreenRect(const QUuid &id) const;
    QStringList ideaAccessibleActionNames(const QUuid &id) const;
    void performIdeaAccessibleAction(const QUuid &id, const QString &name);
    // Selects the map if it is not, then the idea, and opens its editor; false once gone.
    bool accessibilityEditIdea(const QUuid &id);
    // As above without the editor, then the idea's menu at its box's right edge.
    bool accessibilityShowIdeaMenu(const QUuid &id);

    // The menus, made afresh each time so they show the map as it is.
    std::unique_ptr<QMenu> makeSettingsMenu();
    // None when the record has no such idea.
    std::unique_ptr<QMenu> makeIdeaMenu(const QUuid &id);
    // The settings menu below the gear, or at the pointer.
    void showSettingsMenu(bool atGear);
    void showIdeaMenu(const QUuid &id, const QPointF &viewPoint);
    bool isMenuOpen() const { return m_menuOpen; }
    // Tests run menus through this instead of a modal pop-up.
    using MenuRunner = std::function<void(QMenu &menu, const QPoint &globalPosition)>;
    static void setMenuRunner(MenuRunner runner);

    // What a colour item of an idea menu carries.
    struct TintChoice
    {
        QUuid id;
        std::optional<MindMapNodeTint> tint;
    };

    // The map-level commands of the settings menu.
    void addIdea();
    void fitToView();
    void actualSize();
    void toggleFrame();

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
    // Ends (commit) or only stores (the editors stay open) what runs in the view: an open idea
    // or title edit, an idea drag, a move or resize of the map and a pan or zoom in its pause.
    void finishInteractions(bool commit);
    // The card kinds' sweep, which the mind map hosting replaces with the one above.
    void finishGesture() { finishInteractions(true); }

    // Pointer gestures.
    void beginResize(const QMouseEvent &event, Corner corner);
    void continueResize(const QMouseEvent &event);
    void followAutoScroll(double scrolled);
    // Stores a dragged branch as "Move Idea"; nothing when none was dragged far enough.
    void commitNodeDrag();
    void finishMapGesture();
    bool isMapGestureActive() const { return m_dragSessionActive; }
    std::optional<QUuid> nodeDragID() const { return m_nodeDragID; }
    std::optional<Zone> pendingZone() const { return m_pendingZone; }
    std::optional<Zone> pressedZone() const { return m_pressedZone; }
    bool didPushGestureCursor() const { return m_didPushGestureCursor; }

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
    // The open idea editor's text, trimmed; none while no idea is edited.
    std::optional<QString> nodeEditorText() const;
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
    void mouseDoubleClickEvent(QMouseEvent *event) override;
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
    void press(QMouseEvent &event, int clickCount);
    void beginMapGesture(const QMouseEvent &event, const std::optional<Zone> &zone, bool focusClick,
                         bool command);
    void dragIdea(const QMouseEvent &event);
    void dragMap(const QMouseEvent &event);
    void runControl(const Zone &zone, const QPointF &viewPoint);
    void pushGestureCursor(const QCursor &cursor);
    void popGestureCursor();
    // Ends an open idea edit, storing its text, before a command that must not run beside it.
    void endOpenNodeEdit();
    QPointF superviewPoint(const QPointF &widgetPoint) const;
    void runMenu(QMenu &menu, const QPointF &viewPoint);
    void addTintItems(QMenu &menu, const QUuid &id, const std::optional<MindMapNodeTint> &current);
    void performOnMenuIdea(const QAction *sender,
                           void (FloatingMindMapView::*command)(const QUuid &));
    // Selects the idea with the keyboard and opens its editor.
    void editIdea(const QUuid &id);
    void applyMenuTint(const QAction *sender);
    FloatingObjectColorController &colorController();
    MindMapPanZoom::Canvas currentCanvas() const;
    void dropAccessibleIdeas();
    // Ends an open edit and selects the map before an idea's accessible action; false once the
    // view is gone.
    bool settleForIdeaAction();

    FloatingMindMapViewDelegate *delegate() const;
    void rebuildIndexes();
    QPointF viewPoint(const QPointF &widgetPoint) const;
    FloatingObjectPalette palette() const;
    QRectF titleTextRect() const;
    QString shownTitle() const;
    double titleHitWidth() const;
    bool showsGear() const;
    bool reachesLowerCorner(const QHash<QUuid, QRectF> &rects) const;
    // The canvas rect, in canvas coordinates.
    QRectF shownCanvasRect() const;
    MindMapPanZoom::Canvas panZoomCanvas(const QHash<QUuid, QRectF> &rects) const;
    void storeViewport(const FloatingMindMap::Viewport &viewport);
    bool nativeGestureEvent(QNativeGestureEvent *event);
    // Follows a wheel or gesture step of the pan and zoom; false when the map passes it on.
    bool followPanZoom(MindMapPanZoom::Outcome outcome);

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

    // The gesture of the left button, chosen at the press.
    std::optional<Zone> m_pendingZone;
    Rect m_dragStartFrame;
    QPointF m_dragStartMouse; // in the parent's coordinates
    bool m_dragSessionActive = false;
    bool m_didDragPastThreshold = false;
    std::optional<Corner> m_activeResizeCorner;
    bool m_didPushGestureCursor = false;
    std::optional<QUuid> m_nodeDragID;
    QPointF m_nodeDragStartCanvasMouse;
    QHash<QUuid, QPointF> m_nodeDragStartCenters;
    // Where a dragged branch shows; wins over the record's centres.
    QHash<QUuid, QPointF> m_liveCenters;

    // One element per visible idea while it stays visible, by its QAccessible::Id.
    mutable QHash<QUuid, unsigned> m_accessibleIdeas;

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
    // Idea boxes and connectors as images, copied on each pass; the card, in view units, apart.
    mutable MindMapStampCache m_stamps;
    mutable MindMapStampCache m_cardStamp{MindMapStampCache::singleImageBudget};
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

Q_DECLARE_METATYPE(FloatingMindMapView::TintChoice)
