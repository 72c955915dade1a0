#pragma once

#include "model/appearance/AppearanceEnums.h"
#include "model/note/record/NoteRecord.h"
#include "editor/ChromeDragPhase.h"
#include "model/preferences/CloseButtonXStyle.h"
#include "windows/sealed/SealedFaceLook.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class LockedTitleDragSurface;
class LockedUnlockPressTracker;
class MirvoTitleCloseButton;
class SealedTitleField;
class SealedUnlockControl;

// What a locked note shows in place of its body while it is sealed: a lock with "Tap to
// unlock" in the middle of the paper and, when the note shows its title, the title band with
// its hairline and close button. A click on the body asks to unlock; the title band moves the
// window and collapses the note. Nothing of the body is read or shown; the owner paints the
// paper behind it, places the title badges over it and answers every request.
class LockedNoteSealedView : public QWidget
{
    Q_OBJECT

public:
    struct Inputs
    {
        NoteRecord note;
        bool showsTitle = false;
        // The room the title keeps free for the badges, and the width the badges take.
        double rightReservedWidth = 0;
        double badgeStripWidth = 0;
        bool badgesOnLeft = false;
        TitleAlignment titleAlignment = TitleAlignment::Center;
        CloseButtonXStyle closeButtonXStyle = CloseButtonXStyle::Classic;
        bool closeButtonPinned = false;
        bool customSortActive = false; // the stack is being sorted: no close button
        bool returnArrowOnCloseEdge = false;
        bool stackCatcherHovered = false;
        bool isStackColumnMember = false;
        // The pointer is over the title band (the top 52 points without a title).
        bool titleAreaHovered = false;
        bool allowsTitleEditing = false;
        bool isCollapsed = false;
        bool darkMode = false;
    };
    struct Actions
    {
        std::function<void()> requestUnlock;
        std::function<void()> close;
        std::function<void()> editTitle;
        std::function<void()> toggleCollapse;
        std::function<void(const ChromeDragPhase &)> windowDrag;
        // Asked at every update: a member buried in a compressed stack hides its close button.
        std::function<bool()> isBuriedCompressedMember;
    };

    static constexpr double hairlineHeight = 0.75;
    static constexpr double hairlineOpacity = 0.1;
    static constexpr double titleHeight = 24;
    static constexpr double titleInset = 21;
    static constexpr int closeFadeMs = 180;

    LockedNoteSealedView(Actions actions, QWidget *parent);

    void setInputs(const Inputs &inputs);
    const SealedFaceLook &look() const { return m_look; }
    const SealedFaceZones &zones() const { return m_zones; }
    SealedUnlockControl *unlockControl() const { return m_unlock; }
    SealedTitleField *titleField() const { return m_title; }
    LockedTitleDragSurface *dragSurface() const { return m_drag; }
    MirvoTitleCloseButton *closeButton() const { return m_close; }
    LockedUnlockPressTracker *pressTracker() const { return m_tracker; }
    // Where the centre of the unlock control stands for a face of this size.
    static QPointF unlockCentre(const QSizeF &size, bool showsTitle);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void place();
    void updateCloseVisibility();
    void updateTracker();

    Actions m_actions;
    std::optional<Inputs> m_inputs;
    SealedFaceLook m_look;
    SealedFaceZones m_zones;
    LockedUnlockPressTracker *m_tracker;
    SealedUnlockControl *m_unlock;
    SealedTitleField *m_title;
    LockedTitleDragSurface *m_drag;
    MirvoTitleCloseButton *m_close;
    std::optional<bool> m_closeShown;
    std::optional<bool> m_closeHovered;
};
