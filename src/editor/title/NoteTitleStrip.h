#pragma once

#include "editor/title/EmbeddedTitleSettings.h"
#include "editor/title/EmbeddedTitleStrip.h"

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <memory>
#include <optional>

class MirvoTextView;
class MirvoTitleCloseButton;
class MirvoTitleField;
class MirvoTitleHoverProbe;
class OpacityFader;
class QMenu;
class QMouseEvent;
class QWidget;
class TitleStripForObjects;

// The embedded title strip of one text view: the title field, its divider, backdrop and hover
// probe, the close button and the accessory beside the title (children of the view's
// viewport), the rename in place, the title menus, and the chrome's fades while the window is
// dragged. The settings and actions come from the editor bridge. Owned by the view; the band
// it keeps clear of text is EmbeddedTitleBand.
class NoteTitleStrip
{
public:
    explicit NoteTitleStrip(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static NoteTitleStrip &of(const MirvoTextView &view);
    ~NoteTitleStrip();
    NoteTitleStrip(const NoteTitleStrip &) = delete;
    NoteTitleStrip &operator=(const NoteTitleStrip &) = delete;

    // The strip's settings and actions; the top strip's when the title is hidden.
    EmbeddedTitleSettings &embeddedTitleSettings() { return m_embeddedTitleSettings; }
    const EmbeddedTitleSettings &embeddedTitleSettings() const { return m_embeddedTitleSettings; }
    TopStripSettings &topStripSettings() { return m_topStripSettings; }
    const TopStripSettings &topStripSettings() const { return m_topStripSettings; }
    // The strip as the floating objects and the reminder suggestion reach it.
    TitleStripForObjects &forObjects() const;

    // The title field (NoteTitleStrip.cpp).
    bool hasEmbeddedTitleField() const;
    bool embeddedTitleAllowsEditing() const;
    // Starts renaming in place without a mouse event; false when the note shows no title field.
    bool beginEmbeddedTitleEditing();
    // With a click: a single click puts the caret under the pointer, a double click selects
    // the whole title.
    bool beginEmbeddedTitleEditing(const QMouseEvent *event);
    // Return, Tab or Backtab: the focus moves on into the note's text.
    void submitEmbeddedTitle();
    // Once the field has really lost the keyboard: commits and reports the end of the edit.
    void finishEmbeddedTitleEditing();
    // Escape: the title and the stored title as they were when the edit began.
    void cancelEmbeddedTitleEditing();
    void applyRainbowToTitleEditor();
    // The edit is over: the field goes idle and shows its placeholder again.
    void endEmbeddedTitleEditSession();
    // A title set from outside ends any edit.
    void setEmbeddedTitleText(const QString &text);
    // A right click on the strip (or on the top inset without one); the menu shows at the
    // pointer.
    void showTitleMenu();
    // Pops a title menu up at a point of the view, keeping the close button in view meanwhile.
    void popUpTitleMenu(QMenu &menu);
    void popUpTitleMenu(QMenu &menu, const QPoint &viewPoint);

    // The close button's fades (NoteTitleStrip+CloseButton.cpp). `instantForStack` shows a
    // stack member's button at once.
    void revealTitleCloseButton(bool instantForStack, double seconds);
    void hideTitleCloseButton();
    bool titleMenuIsOpen() const;
    bool contextPopoverPinsCloseButton() const;
    void setContextPopoverPinsCloseButton(bool pins);
    bool peekPinsCloseButton() const;
    void setPeekPinsCloseButton(bool pins);
    // The accessory beside the title: none removes it.
    void setEmbeddedTitleAccessory(QWidget *accessory);
    void setTitleAccessoryAlpha(bool animated, double alpha);
    void relayoutTitleAccessoryNow();
    // The accessory's fade; none without an accessory.
    const OpacityFader *embeddedTitleAccessoryAlpha() const;

    // The strip's views; none while the note shows no title.
    MirvoTitleField *embeddedTitleField() const;
    QWidget *embeddedTitleDivider() const;
    QWidget *embeddedTitleBackdrop() const;
    MirvoTitleHoverProbe *embeddedTitleHoverProbe() const;
    MirvoTitleCloseButton *embeddedTitleCloseButton() const;
    QWidget *embeddedTitleAccessoryHost() const;
    // Makes the strip's views the first time a note shows its title; the bridge configures them.
    void ensureEmbeddedTitleViews();

    // Placing the strip (NoteTitleStrip+Layout.cpp).
    void layoutEmbeddedTitleViews();
    // The layout pass after a resize: the strip, then the floating objects when the text
    // column's width changed. The strip's views keep their stacking while it runs.
    void performLayoutPass();
    bool isPerformingLayout() const { return m_strip.isPerformingLayout; }
    QRectF embeddedTitleHitFrame(const QWidget &view) const;
    // Where a press counts as a press on the title text (NoteTitleStrip+Mouse.cpp).
    std::optional<QRectF> embeddedTitleClickZone() const;
    // The title's text where it shows, in view coordinates; none while no title shows.
    std::optional<QRectF> titleTextRect() const;
    // A double click on the title renames the note; true when the event was the title's.
    bool routeTitleMouseEvent(QMouseEvent &event);
    void updateEmbeddedTitleScrollObserver();
    void hideEmbeddedTitleBackdrop();
    // Takes the strip down and gives the text its top inset back.
    void removeEmbeddedTitle(double topInset);
    void layoutEmbeddedTitle(double visibleTop);
    void clearFloatingTitleMasks();
    void raiseEmbeddedTitleViews();
    // Tells the note window how high the title band is (none without a title); a view not yet
    // in its note window tells it on the next turn.
    void reportTitleBandHeight(std::optional<double> height);

    // Chrome while the window is dragged (NoteTitleStrip+DragChrome.cpp).
    void setCloseButtonSuppressedForDrag(bool suppressed);
    void reevaluateTitleCloseButtonAfterDrag();
    void setTitleAccessorySuppressedForDrag(bool suppressed);
    void fadeFloatingBadgesForDrag(bool fadeOut);
    double floatingBadgeDragAlpha() const;
    // The note's stack: membership, and whether it holds the close button hidden.
    bool isStackMember() const;
    bool isTitleCloseButtonHeldByStack() const;
    std::optional<bool> peekedOutStateOfNote() const;
    bool hasPendingTitleCommit() const;

    // The menus of a right click on the strip (NoteTitleStrip+Menu.cpp): the title menu while
    // the strip shows a title field, the hidden-title menu otherwise.
    void presentEmbeddedTitleMenu();
    void presentHiddenTitleMenu();
    // Those menus, built afresh for each right click; their actions do nothing once the view
    // is gone. There is no hidden-title menu without a way to show the title again.
    QMenu *makeEmbeddedTitleMenu(QWidget *parent);
    QMenu *makeHiddenTitleMenu(QWidget *parent);
    // Where a title menu opens for a right click at the point: at the click, but never above
    // the line 4 points below the strip (36 points below the top without a strip).
    QPointF titleMenuPosition(const QPointF &click) const;

private:
    class ForObjects;

    void focusEmbeddedTitleField(std::optional<QPointF> clickPoint, bool singleClick);
    void badgeFadeStep();
    void commitPendingEmbeddedTitle();
    bool isTitleCloseHoverSuppressedInStack() const;
    bool showTitleCloseStyleMenu(const QPoint &viewPoint);
    void queueTitleAccessoryRelayout();
    bool titleAccessoryRelayoutPaused() const;

    MirvoTextView &m_view;
    EmbeddedTitleSettings m_embeddedTitleSettings;
    TopStripSettings m_topStripSettings;
    EmbeddedTitleStrip m_strip;
    std::unique_ptr<ForObjects> m_forObjects;
};
