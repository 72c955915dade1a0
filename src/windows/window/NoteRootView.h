#pragma once

#include "editor/ChromeDragPhase.h"
#include "windows/window/NoteBackdropBlur.h"
#include "windows/window/NoteRootViewState.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

class HiddenTitleCloseOverlay;
class LockedNoteSealedView;
class NoteChromeState;
class NoteEdgeDragStrip;
class NoteEditorSurface;
class NoteResizeCornerOverlay;
class NoteTitleBadgeAccessory;
class NoteViewModel;
class NoteWindowManager;
class OpacityFader;
class PeekEdgeGlyphPair;
class StackFadeContentCover;
class StackTitleStripDrag;

// The content of a note window: the paper with its border and shadow, the editor surface, and
// the chrome overlays (resize corner, close glyph of an untitled note, the stack fade cover).
// It derives everything from the note's view model and the manager's per-note state at each
// refresh, and rebuilds the editor only when the editor's own inputs change.
class NoteRootView : public QWidget
{
    Q_OBJECT

public:
    NoteRootView(NoteWindowManager &manager, NoteViewModel &model, QWidget *parent = nullptr);
    ~NoteRootView() override;

    // Reads the note and the manager again and updates what changed.
    void refresh();

    const std::optional<NoteRootViewState> &state() const { return m_state; }
    const NoteBackdropBlur &backdropBlur() const { return m_blur; }
    NoteEditorSurface *editorSurface() const { return m_editor; }
    NoteResizeCornerOverlay *resizeCorner() const { return m_resizeCorner; }
    NoteEdgeDragStrip *edgeStrip() const { return m_edgeStrip; }
    HiddenTitleCloseOverlay *hiddenTitleClose() const { return m_hiddenTitleClose; }
    // Null until the note first shows locked: most notes never need it.
    LockedNoteSealedView *sealedView() const { return m_sealed; }
    NoteTitleBadgeAccessory *titleBadges() const { return m_titleBadges; }
    // None until the note first peeks out of a stack.
    PeekEdgeGlyphPair *peekEdgePair() const { return m_peekEdgePair; }
    // The pointer is over the note below its top band, or over the band.
    bool isHovered() const { return m_isHovered; }
    bool isTitleAreaHovered() const { return m_titleAreaHovered; }
    // The paper's scale: smaller while the note is pressed.
    double pressScale() const;
    // The editor's opacity, which fades in after the note is unlocked.
    double bodyReveal() const;
    // Reads the hover from the pointer and the window, for when the view's own tracking may
    // have missed the pointer (after a drag of the window).
    void refreshHoverFromWindow();

    static constexpr double titleHoverBandHeight = 52;
    static constexpr double pressedScale = 0.97;
    static constexpr int pressAnimationMs = 120;
    static constexpr int unlockRevealMs = 220;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeChildren();
    // The hover look of the title band and body; a stacked note's pile hears of each move.
    void trackPointer(const QPointF &local, bool inside, Qt::MouseButtons buttons);
    // Moves the window for a press on the note's chrome: the window system runs the move where
    // it can, else the window follows the pointer's offset from the press.
    void beginWindowDrag();
    // A press on the chrome of a tucked stack member probes its stack; the stack follows once
    // the pointer moves far enough. Any other press moves the window.
    void beginChromeDrag(const QPointF &global);
    void followChromeDrag(const ChromeDragPhase &phase);
    // The window alone, for a press the stack already answered.
    void followWindowDrag(const ChromeDragPhase &phase);
    void setHover(bool titleArea, bool body);
    void followPressed(bool pressed);
    void followShownLocked(bool showLocked);
    void followDragging(bool dragging);
    void applyBodyReveal();
    void requestUnlock();
    void makeSealedView();
    void updateSealedView();
    void closeNoteSoon();
    // The peek edge's buttons (NoteRootView+PeekEdge.cpp): the arrow returns the note to its
    // stack; the close button of a note peeked out of its stack asks whether to take it out
    // of the stack or close it.
    void returnToStack();
    void closeFromPeekEdge();
    void updateOverlays();
    void updateTitleChrome(const NoteRootViewInputs &inputs);
    void updateBackdropBlur();

    NoteWindowManager &m_manager;
    QPointer<NoteViewModel> m_model;
    std::optional<NoteRootViewState> m_state;
    bool m_showsLivePreview = false;
    bool m_badgesOnLeft = false;
    bool m_isHovered = false;
    bool m_titleAreaHovered = false;
    // Where the window stood when a drag the window system does not run began, and where the
    // pointer pressed the paper or the chrome (whose moves come as offsets from there).
    std::optional<QPoint> m_dragOrigin;
    QPointF m_dragPress;
    std::unique_ptr<StackTitleStripDrag> m_stackStrip;
    NoteEditorSurface *m_editor;
    LockedNoteSealedView *m_sealed = nullptr;
    NoteRootViewInputs m_sealedInputs; // as of the last refresh
    // The manager keeps it while the note's window lives; read, never asked for again.
    QPointer<NoteChromeState> m_chrome;
    NoteEdgeDragStrip *m_edgeStrip;
    NoteResizeCornerOverlay *m_resizeCorner;
    HiddenTitleCloseOverlay *m_hiddenTitleClose;
    StackFadeContentCover *m_cover = nullptr; // made when the stack first covers the content
    NoteTitleBadgeAccessory *m_titleBadges;
    PeekEdgeGlyphPair *m_peekEdgePair = nullptr; // made when the note first peeks out
    NoteBackdropBlur m_blur;
    OpacityFader *m_pressScale;
    OpacityFader *m_bodyReveal;
    bool m_pressed = false;
    bool m_dragging = false;
};
