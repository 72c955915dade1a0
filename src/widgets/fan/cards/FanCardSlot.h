#pragma once

#include "model/fan/FanCardLayout.h"
#include "model/fan/FanMotion.h"
#include "model/note/FolderFilter.h"
#include "model/note/NoteFolder.h"
#include "model/previews/fan/FanFullPreview.h"
#include "model/previews/NotePreview.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QSizeF>
#include <QtWidgets/QGraphicsObject>
#include <functional>
#include <optional>

class FanCardFace;
class FanCardScrollModel;
class FanVideoPlaybackController;
class QGraphicsProxyWidget;
class QGraphicsSceneMouseEvent;
class QMenu;
class Scheduler;
class ScheduledTween;

// One card of the fan, an item of the fan's graphics scene: the note's face at a fixed size,
// posed in the hand by its distance to the selected card (FanCardLayout), rising into place when
// the fan opens, lifting and growing under the pointer, tilting after it on the selected card,
// shrinking while pressed, opening the note on a click that no embedded control of the face
// took, carrying the fan's quick-jot box at its foot, describing itself to assistive tools and
// offering the note's actions in a context menu. It decides nothing about the note: every action
// goes out through a callback. The face sits in a proxy, so the selected card's body scrolls,
// ticks and plays; hits map through the card's transform. Animations run on the Scheduler and
// land at once under Reduce Motion. Main thread.
//
// The face and the quick-jot box must be widgets without a parent: a graphics proxy takes no
// other.
//
// Composition and inputs (FanCardSlot.cpp), motion (+Motion.cpp), pointer (+Pointer.cpp), the
// quick-jot overlay (+QuickJot.cpp), menus (+Menu.cpp) and accessibility (+Accessibility.cpp).
class FanCardSlot : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr QSizeF cardSize{291.7215, 404.24265};
    static constexpr double faceScale = 0.945;
    static constexpr double objectReferenceWidth = 234.36;

    // What the fan sets; each change of `hasAppeared` is animated.
    struct Inputs
    {
        NotePreview note;
        qint64 distance = 0; // this card's index minus the selected card's
        bool hasAppeared = false;
        std::optional<FanFullPreview> fullBody; // the selected card's only
        bool fullBodyActive = false;
        QPointer<FanCardScrollModel> bodyScroll;
        QPointer<FanVideoPlaybackController> videoPlayback;
        bool isDismissing = false;
        bool suppressHoverEffects = false;
        QString searchQuery;
        QList<NoteFolder> folders; // in display order
        FolderFilter currentFolderFilter = FolderFilter::all();
        // The fan's quick-jot box, while it is open on this card; the card places it again
        // whenever the box asks for a new layout (the LayoutRequest its layout posts when what
        // it holds wants another size).
        QPointer<QWidget> quickJot;
        bool quickJotBoxActive = false;
    };
    // Each is called synchronously on the main thread; any may be left empty.
    struct Callbacks
    {
        std::function<void()> onTap;
        std::function<void(const QUuid &folderID)> onToggleFolder;
        std::function<void()> onClearFolders;
        std::function<void()> onTogglePin;
        std::function<void()> onToggleLock;
        std::function<void()> onSetReminder;
        std::function<void()> onDelete;
        std::function<void(const QUuid &checklistID, const QUuid &itemID)> onChecklistItemToggle;
        std::function<void(const QUuid &objectID, bool hovering)> onEmbeddedHover;
    };

    // How the fan moves a card to the pose of a new distance; the same motion as the selected
    // card's body scroll, so that one selection change can move both alike.
    using PoseMotion = FanMotion;

    // Takes the face.
    FanCardSlot(FanCardFace *face, Inputs inputs, Callbacks callbacks, Scheduler &scheduler,
                QGraphicsItem *parent = nullptr);
    ~FanCardSlot() override;

    const Inputs &inputs() const { return m_inputs; }
    // A new distance moves the shown pose over `motion` from where it is; at once without one
    // and under Reduce Motion.
    void setInputs(Inputs inputs, std::optional<PoseMotion> motion = {});
    FanCardFace &face() const { return *m_face; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

    // The view state, for the fan and for tests.
    bool isHovered() const { return m_isHovered; }
    bool isPressed() const { return m_isPressed; }
    bool structuredControlPressActive() const { return m_structuredControlPressActive; }
    const QSet<QUuid> &hoveredStructuredControlIDs() const { return m_hoveredStructuredControlIDs; }
    QPointF parallaxOffset() const { return m_parallaxOffset; }
    bool hoverFeedbackOn() const;
    // The values shown right now, while their animations run: the pose in the hand, the rise
    // into it (0 waiting, 1 in place), the pointer scale, the tilts in degrees and the hover
    // lift in points.
    FanCardLayout::Pose shownPose() const;
    double shownAppearance() const { return m_appearance.value; }
    double shownPointerScale() const { return m_pointerScale.value; }
    double shownTiltX() const { return m_tiltX.value; }
    double shownTiltY() const { return m_tiltY.value; }
    double shownLift() const { return m_lift.value; }
    // The quick-jot box's proxy at the card's foot; none while no box is open on the card.
    QGraphicsProxyWidget *quickJotProxy() const;

    // Pointer entry points; the scene's events land here, and tests call them directly.
    void setHovered(bool hovered);
    void updateParallax(std::optional<QPointF> location); // none: the pointer left
    void pressChanged();
    void pressEnded();
    void handleTap();
    void handleStructuredControlHover(const QUuid &objectID, bool hovering);
    void releaseEmbeddedHovers();

    // Menus: the context menu of the card and its "Folders" submenu.
    void fillActionsMenu(QMenu &menu);
    void fillFoldersMenu(QMenu &menu);

    // Accessibility: one element holding the card's children.
    static QString accessibilityTitle(const NotePreview &note);
    static QString positionDescription(qint64 distance);
    static QString accessibilityValueText(const NotePreview &note, qint64 distance);
    QString accessibilityLabel() const;
    QString accessibilityHint() const;
    struct NamedAction
    {
        QString name;
        std::function<void()> perform;
    };
    QList<NamedAction> accessibilityActions() const;

protected:
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    // Composition: the face's inputs from the card's.
    void applyFaceInputs();
    void distanceChanged(qint64 oldDistance, qint64 newDistance);

    // Motion: private steps below.
    void updateTransform();
    // What moved a pointer effect's target, which picks its animation.
    enum class PointerChange { Hover, Tilt, Press, Instant };
    // A value drawn on screen, moving towards its target.
    struct ShownValue
    {
        double value = 0;
        double target = 0;
        ScheduledTween *tween = nullptr;
    };
    void initMotion();
    // Moves every pointer effect towards the state's targets.
    void retarget(PointerChange change);
    void moveTo(ShownValue &shown, double target, PointerChange change);
    void startAppearance();
    void movePose(const std::optional<PoseMotion> &motion);
    double pointerScaleTarget() const;
    bool tiltsAfterPointer() const;

    // Pointer: private steps below.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    bool sceneEvent(QEvent *event) override;
    void trackPress(const QGraphicsSceneMouseEvent &event);
    void trackPressMove();
    bool isClickRelease(QPointF scenePos, QPointF screenPos) const;
    void finishPress(bool isClick);
    void endPressIfLost();

    // Quick jot: private steps below.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void updateQuickJotOverlay();
    void placeQuickJot();
    void showQuickJotRise(QGraphicsItem &item, double rise);
    void leaveWithSnapshot(QWidget &box);
    void releaseQuickJot();

    Inputs m_inputs;
    Callbacks m_callbacks;
    Scheduler &m_scheduler;
    FanCardFace *m_face = nullptr;
    QGraphicsProxyWidget *m_faceProxy = nullptr;

    bool m_isHovered = false;
    bool m_isPressed = false;
    QSet<QUuid> m_hoveredStructuredControlIDs;
    bool m_structuredControlPressActive = false;
    QPointF m_parallaxOffset;

    // Motion: state below.
    FanCardLayout::Pose m_poseFrom; // where the last change of distance set out from
    FanCardLayout::Pose m_poseTo;
    double m_poseProgress = 1; // from 0 at m_poseFrom to 1 at m_poseTo
    ScheduledTween *m_poseTween = nullptr;
    ShownValue m_appearance;
    ShownValue m_pointerScale;
    ShownValue m_tiltX;
    ShownValue m_tiltY;
    ShownValue m_lift;
    quint64 m_appearanceGeneration = 0; // a later change outdates a delayed start
    bool m_appearanceSlides = true; // the arrival pose is lowered, not only transparent
    bool m_reduceMotion = false;

    // Pointer: state below.
    bool m_pressTracked = false;
    bool m_pressMayClick = false; // not the second press of a double-click
    QPointF m_pressScreenPos;

    // Quick jot: state below.
    // Qt deletes the proxy with its box, so a box deleted while held takes the proxy along.
    QPointer<QGraphicsProxyWidget> m_quickJotProxy;
    QPointer<QWidget> m_quickJot; // the box the proxy holds
    ScheduledTween *m_quickJotArrival = nullptr;
    QGraphicsItem *m_quickJotLeaving = nullptr; // a picture of the box that left
    ScheduledTween *m_quickJotDeparture = nullptr;
};
