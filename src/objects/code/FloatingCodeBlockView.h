#pragma once

#include "model/codeblocks/CodeBlockTheme.h"
#include "model/objects/code/FloatingCodeBlock.h"
#include "objects/code/CodeBlockCardGeometry.h"
#include "objects/hosting/FloatingObjectView.h"
#include "platform/input/CursorStack.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <memory>

class CodeBlockFaceRenderer;
class CodeBlockHosting;
class FloatingGearSpin;
class FloatingObjectColorController;
class InlineTitleEditor;
class MirvoTextView;
class QLineEdit;
class QMenu;
class Scheduler;
struct CodeBlockFaceInputs;
enum class TitleEditorEnd;

// A code or text block over the note's text: a card whose face is rendered once per size and
// scale, with its outline, caption, footer controls (settings gear, copy button, footnote and
// reminder badges) and, while selected, a ring with corner handles, all inside a transparent
// margin of 30 pt. A click opens the block's editor window, a drag moves it, a handle of the
// selected block resizes it, the gear and a right click open its menu, and a text block's
// title is renamed in place. Every change goes to the hosting, which makes it.
class FloatingCodeBlockView final : public FloatingObjectView
{
    Q_OBJECT

public:
    using Layout = CodeBlockCardGeometry::Layout;
    enum class PressedBadge { footnote, reminder };

    static constexpr double margin = CodeBlockGeometry::margin;
    static constexpr double copyFeedbackSeconds = 0.9;
    static constexpr double moveThreshold = 4;

    FloatingCodeBlockView(const FloatingCodeBlock &block, const CodeBlockTheme &theme,
                          CodeBlockHosting *hosting);
    ~FloatingCodeBlockView() override;

    QUuid blockID() const { return objectID(); }
    const FloatingCodeBlock &block() const { return m_block; }
    // A changed record or theme empties the face cache and redraws.
    void setBlock(const FloatingCodeBlock &block);
    const CodeBlockTheme &theme() const { return m_theme; }
    void setTheme(const CodeBlockTheme &theme);
    // Draws faces with another renderer from now on (tests, benchmarks).
    void setFaceRenderer(const CodeBlockFaceRenderer *renderer);

    // Geometry (FloatingCodeBlockView.cpp), in widget coordinates.
    QRectF bodyRect() const override;
    Layout layout() const;
    QRectF titleRect() const;
    std::optional<QRectF> footnoteBadgeRect() const { return layout().footnote; }
    std::optional<QRectF> footnoteAnchor(const QUuid &footnoteID) const override
    {
        return m_block.footnoteID == footnoteID ? footnoteBadgeRect() : std::nullopt;
    }
    QWidget *hitTest(const QPointF &point) override;
    Qt::CursorShape cursorAt(const QPointF &point) const;

    // Drawing (+Drawing.cpp).
    double fade() const;
    QColor accent() const;
    std::optional<QColor> overrideColor() const;
    // The face for the card's rounded size and scale, rendered only when the cache misses.
    const QImage &cardFace();
    void emptyFaceCache();
    CodeBlockFaceInputs faceInputs(double cardHeight) const;
    int faceRenderCount() const { return m_faceRenders; }
    // The window's scale, else the primary screen's, else 2.
    double backingScale() const;

    // Interaction state, as the drawing reads it.
    bool isHovering() const { return m_hovering; }
    bool isHoveringHandle() const { return m_hoveringHandle; }
    bool isPressed() const { return m_pressed; }
    bool isMenuHovered() const { return m_menuHovered; }
    bool isCopyHovered() const { return m_copyHovered; }
    bool isCopyPressed() const { return m_copyPressed; }
    bool isMenuPressed() const { return m_menuPressed; }
    bool showsCopiedFeedback() const { return m_showCopiedFeedback; }
    std::optional<PressedBadge> pressedBadge() const { return m_pressedBadge; }
    // Entering is ignored while any block of the note moves or resizes.
    void setHovering(bool hovering);
    void clearHover();

    // Menu (+Menu.cpp): made afresh; its actions do nothing once the block is gone.
    std::unique_ptr<QMenu> makeContextMenu();
    FloatingObjectColorController *colorController();

    // Caption and title (+Editing.cpp).
    void beginCaptionEditing();
    void endCaptionEditing(bool commit);
    bool isEditingCaption() const { return m_editingCaption; }
    QLineEdit *captionEditor() const { return m_captionEditor; }
    void beginTitleEditing();
    InlineTitleEditor *titleEditor() const { return m_titleEditor; }
    QColor titleColor() const;

    void copyFromButton();
    void openFootnote();

    QString accessibleLabel() const override;
    QString accessibleHelp() const override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;
    void activateFromKeyboard(bool preview) override;
    void aboutToBeRemoved() override;

protected:
    void paintObject(QPainter &painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void selectionDidChange() override;

private:
    // The note's text view this card sits in, if any.
    MirvoTextView *textView() const;
    Scheduler &scheduler() const;
    // Runs an operation of the hosting on this block while both exist.
    void withHosting(const std::function<void(CodeBlockHosting &, const QUuid &)> &operation);
    bool anyBlockGesturing() const;
    void clearHoverOfAllBlocks();
    void trackPointer(const QPointF &point);
    // A move over the viewport, from the hover relay.
    void followPointer(const QPointF &local);
    bool pressFooterControl(const QPointF &point);
    void popUpMenuFromGear();
    void pushGestureCursor(Qt::CursorShape shape);
    void popGestureCursor();
    void drag(const QPointF &inParent, Qt::KeyboardModifiers modifiers);
    void setPressed(bool pressed);
    void endTitleEditing(TitleEditorEnd end, const QString &text);
    void commitTitle(const QString &text);
    void addThemeMenu(QMenu &menu);
    void addLanguageMenu(QMenu &menu);
    void paintChrome(QPainter &painter, const Layout &layout, const QColor &accent);
    double shownTitleWidth() const;

    FloatingCodeBlock m_block;
    CodeBlockTheme m_theme;
    QPointer<CodeBlockHosting> m_hosting;
    const CodeBlockFaceRenderer *m_renderer;
    FloatingGearSpin *m_gearSpin = nullptr;
    InlineTitleEditor *m_titleEditor = nullptr;
    QLineEdit *m_captionEditor = nullptr;

    bool m_hovering = false;
    bool m_hoveringHandle = false;
    bool m_pressArmed = false;
    bool m_pressed = false;
    Rect m_dragStartFrame;
    QPointF m_dragStartMouse;
    std::optional<Corner> m_activeResizeCorner;
    CursorStack::Held m_heldCursor;
    bool m_dragSessionActive = false;
    bool m_dragLeadsMultiSelection = false;
    bool m_pressWasFocusClick = false;
    std::optional<PressedBadge> m_pressedBadge;
    bool m_menuPressed = false;
    bool m_menuHovered = false;
    bool m_copyPressed = false;
    bool m_copyHovered = false;
    bool m_showCopiedFeedback = false;
    bool m_editingCaption = false;
    ScheduledWork m_copyFeedbackReset;

    QImage m_cachedFace;
    QSize m_cachedFaceSize;
    double m_cachedFaceScale = 0;
    int m_faceRenders = 0;
};
