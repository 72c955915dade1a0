#pragma once

#include "model/checklists/ChecklistPanelLayout.h"
#include "model/checklists/ChecklistPanelPalette.h"
#include "model/objects/FloatingChecklist.h"
#include "model/values/Corner.h"
#include "objects/checklists/ChecklistAppearance.h"
#include "objects/checklists/ChecklistPanelTextHost.h"
#include "objects/hosting/FloatingObjectView.h"
#include "platform/input/CursorStack.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <array>
#include <memory>
#include <optional>

class ChecklistHosting;
class ChecklistTitleTextView;
class FloatingGearSpin;
class FloatingObjectHost;
class FloatingObjectColorController;
class MirvoTextView;
class QLineEdit;
class QMenu;
class Scheduler;
class CachingTextMeasurer;
class TextMeasurer;

// One floating checklist panel over a note's text: a title, rows of items with their subtasks,
// progress rings with popover editors, the "Add Item" footer, a caption, and footnote and
// reminder badges beside the body. The panel owns its record: every change goes through
// applyRecord, which registers its own undo step on the note's history and hands the record
// to the hosting (onChange); gestures and progress popovers store live and register one step
// when they end. The frame is the panel's logical frame, body plus badge column (and caption
// strip), in the text view's coordinates; the widget reaches `outsetPoints` further for the
// shadow and the handles. Everything inside is drawn and hit-tested in panel coordinates,
// origin at the frame's top left, y down. Main thread only.
class FloatingChecklistView final : public FloatingObjectView,
                                    public ChecklistPanelTextHost,
                                    public ChecklistAppearance
{
    Q_OBJECT

public:
    static constexpr double outsetPoints = 16;
    static constexpr double captionAllowance = 20;
    static constexpr double cornerRadius = 14;

    // What the pointer hovers among the menu buttons.
    struct HoveredMenuButton
    {
        enum class Kind { none, row, header };
        Kind kind = Kind::none;
        QUuid itemID;
        bool operator==(const HoveredMenuButton &) const = default;
    };
    // What a press armed for its release.
    struct PendingClickAction
    {
        enum class Kind {
            toggleSubtasks,
            toggleBox,
            editText,
            adjustMinus,
            adjustPlus,
            itemMenu,
            editTitle,
            editCaption,
            appendItem
        };
        Kind kind = Kind::appendItem;
        QUuid itemID;
        QPointF point;
        bool operator==(const PendingClickAction &) const = default;
    };
    struct PressedBadge
    {
        enum class Kind { itemReminder, footnote, reminder };
        Kind kind = Kind::footnote;
        QUuid itemID;
        bool operator==(const PressedBadge &) const = default;
    };
    // The part of the panel under a point.
    struct HitTarget
    {
        enum class Kind {
            corner,
            disclosure,
            box,
            text,
            minusButton,
            plusButton,
            itemMenuButton,
            itemReminderBadge,
            title,
            menuButton,
            footnoteBadge,
            reminderBadge,
            footer,
            caption,
            background
        };
        Kind kind = Kind::background;
        QUuid itemID;
        Corner corner = Corner::se;
        bool operator==(const HitTarget &) const = default;
        bool carriesItem() const
        {
            return kind >= Kind::disclosure && kind <= Kind::itemReminderBadge;
        }
    };
    struct CompletionAnimation
    {
        double start = 0;
        QList<QUuid> rowOrder;
        double rowStagger = 0;
    };

    // A panel without hosting keeps its changes to itself: no undo, no owner.
    FloatingChecklistView(const FloatingChecklist &record, ChecklistHosting *hosting);
    ~FloatingChecklistView() override;

    // Record and changes (FloatingChecklistView.cpp).
    const FloatingChecklist &record() const override { return m_record; }
    // The one entry of every undoable change: sanitized, skipped when equal, stamped, stored,
    // framed, registered as an undo step under the name (none while undoing or redoing) and
    // reported.
    void applyRecord(FloatingChecklist proposed, const std::optional<QString> &actionName);
    // A record from the note (a reload): stored and reacted to, without undo or report.
    void takeRecord(const FloatingChecklist &record);
    // Stamps and reports the record without undo (live popover edits, gesture ends).
    void touchAndPublish();
    std::function<void(const FloatingChecklist &)> onChange;
    MirvoTextView *owner() const;
    // The objects of the note the panel floats in; none without hosting, as for owner().
    FloatingObjectHost *objectHost() const;
    // Text is measured with it instead of the real text layout (tests, benchmarks).
    void setTextMeasurer(const TextMeasurer *measurer);
    // The measurer the panel lays out and draws with: the given one, or the real text layout,
    // with what it answered remembered.
    const TextMeasurer &textMeasurer() const;

    // Geometry (+Geometry.cpp), in panel coordinates.
    int objectBadgeCount() const;
    static double badgeColumnWidth(int badges);
    double bodyWidth() const;
    double captionHeight() const;
    Rect bounds() const;
    Rect bodyRectInPanel() const;
    Rect captionRect() const;
    std::optional<Rect> reminderBadgeRect() const;
    std::optional<Rect> footnoteBadgeRect() const;
    // The checklist's own badge, or the row that carries the footnote.
    std::optional<QRectF> footnoteAnchor(const QUuid &footnoteID) const override;
    bool hasChecklistReminder() const;
    QSet<QUuid> reminderItemIDs() const;
    QFont baseFont() const;
    double clampedFontScale() const;
    QFont rowFont() const;
    // The point size of a row's text: the row font for items, 92 % of it (at least 8) for
    // subtasks.
    double rowFontPoints(int indent) const;
    QFont rowTextFont(int indent) const;
    QFont titleFont() const;
    ChecklistPanelPalette palette() const;
    const ChecklistPanelLayout &layout() const;
    void invalidateLayoutCache();
    int layoutComputations() const { return m_layoutComputations; }
    // After the note's reminders changed: the badges, the layout and the spoken summary follow.
    void refreshLayout();
    bool clampFrameToTextView();
    std::optional<Rect> rowRectInSuperview(const QUuid &itemID) const;
    std::optional<Rect> titleTextHitRect() const;
    void fitHeightToContent();
    // Panel coordinates to the widget's and back.
    QPointF panelOrigin() const;
    QPointF toPanel(const QPointF &widgetPoint) const { return widgetPoint - panelOrigin(); }

    // Row and title editing (+Editing.cpp).
    void beginEditingItem(const QUuid &itemID, const std::optional<QPointF> &panelPoint);
    bool isEditingItemText(const QUuid &itemID) const;
    void commitAllEditing();
    void flushEditingText();
    bool hasUncommittedEdits() const;
    void beginTitleEditing(const std::optional<QPointF> &panelPoint);
    ChecklistTitleTextView *titleTextView() const { return m_titleTextView; }
    const QHash<QUuid, ChecklistRowTextView *> &itemTextViews() const { return m_itemTextViews; }
    const QHash<QUuid, QString> &itemTextDrafts() const { return m_itemTextDrafts; }
    void beginCaptionEditing();
    void endCaptionEditing(bool commit);
    bool isEditingCaption() const { return m_isEditingCaption; }
    QLineEdit *captionEditor() const { return m_captionEditor; }

    // Items (+Items.cpp).
    std::optional<QUuid> appendItem();
    FloatingObjectColorController *colorController();

    // Menus and their actions (+Menus.cpp): built afresh, owned by the caller.
    QMenu *headerMenu();
    QMenu *itemMenu(const QUuid &itemID);
    void toggleTitle();
    void toggleShowsBackground();
    void toggleMoveCompletedItems();
    void toggleCompletionWave();
    void setCompletionStyle(const QString &rawValue);
    void saveChecklistDefaults();
    void toggleFootnote();
    void remindMe();
    void deleteChecklist();
    bool isMenuPressed() const { return m_isMenuPressed; }
    std::optional<QUuid> pressedItemMenuID() const { return m_pressedItemMenuID; }

    // Progress (+Progress.cpp).
    void showPercentStepChooser(const QUuid &itemID);
    void applyProgressValues(const QUuid &itemID, int current, int total);
    void completeProgressItem(const QUuid &itemID);
    void setPercentStep(const QUuid &itemID, int step);
    void enableProgressTracking(const QUuid &itemID);
    void disableProgressTracking(const QUuid &itemID);
    void setProgressType(const QUuid &itemID, ChecklistProgressType type);
    // The open progress popover and its item.
    QWidget *progressPopover() const { return m_progressPopover; }
    std::optional<QUuid> progressEditorItemID() const { return m_progressEditorItemID; }
    double shownProgressFraction(const QUuid &itemID) const;

    // Animations (+Animations.cpp); times are seconds of the scheduler's monotonic clock.
    double now() const;
    double completionWaveScale(const QUuid &itemID) const;
    double stepperPressScale(const QUuid &itemID, bool isPlus) const;
    const std::optional<CompletionAnimation> &completionAnimation() const
    {
        return m_completionAnim;
    }
    void startCompletionWave();
    void stopCompletionWave();
    bool isTicking() const { return m_ticker.isPending(); }
    double controlsReveal(const QUuid &itemID) const { return m_controlsReveal.value(itemID); }
    double footerPressOpacity() const { return m_footerPressOpacity; }
    bool hasRingMorph(const QUuid &itemID) const { return m_ringMorph.contains(itemID); }
    void updateControlsReveal();

    // Hit testing and cursors (+HitTesting.cpp), panel coordinates.
    // The handle squares on the body's corners, in the order of `allCorners`.
    std::array<Rect, 4> cornerHandleRects() const;
    std::optional<Corner> resizeCornerAt(const QPointF &point) const;
    HitTarget hitTargetAt(const QPointF &point) const;
    std::optional<Qt::CursorShape> cursorAt(const QPointF &point) const;
    Qt::CursorShape cursorForHitTarget(const HitTarget &target) const;
    QWidget *hitTest(const QPointF &widgetPoint) override;
    QRectF bodyRect() const override;

    // Pointer state (+Pointer.cpp).
    std::optional<QUuid> hoveredItemID() const { return m_hoveredItemID; }
    HoveredMenuButton hoveredMenuButton() const { return m_hoveredMenuButton; }
    std::optional<PendingClickAction> pendingClickAction() const { return m_pendingClickAction; }
    double gearAngle() const;
    QColor selectionColor() const;

    // Accessibility (+Accessibility.cpp).
    AccessibleRole accessibleRole() const override { return AccessibleRole::group; }
    QString accessibleLabel() const override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;
    // Runs one custom action by name; false when it did not act or is not offered.
    bool performAccessibleAction(const QString &name);
    void activateFromKeyboard(bool preview) override;

    // ChecklistPanelTextHost
    QWidget &panelWidget() override { return *this; }
    ChecklistRowTextView *itemTextView(const QUuid &itemID) override;
    void beginEditingItem(const QUuid &itemID) override { beginEditingItem(itemID, std::nullopt); }
    void commitItemText(const QUuid &itemID, const QString &text) override;
    void discardItemDraft(const QUuid &itemID) override;
    void updateItemDraft(const QUuid &itemID, const QString &text) override;
    void commitTitle(const QString &text) override;
    std::optional<QUuid> insertItemAfter(const QUuid &itemID) override;
    std::optional<QUuid> addSubtask(const QUuid &parentID) override;
    std::optional<QUuid> emptySiblingAfter(const QUuid &itemID) override;
    std::optional<QUuid> adjacentItemID(const QUuid &itemID, Direction direction) override;
    bool outdentItem(const QUuid &itemID) override;
    bool deleteItem(const QUuid &itemID) override;
    void toggleItem(const QUuid &itemID) override;
    void adjustProgress(const QUuid &itemID, bool increase) override;
    void showProgressEditor(const QUuid &itemID) override;
    void promoteSubtask(const QUuid &itemID) override;
    void toggleSubtasksCollapsed(const QUuid &itemID) override;
    void showItemMenu(const QUuid &itemID) override;

    // ChecklistAppearance
    void noteAppearanceDidChange() override;

    // Ends everything the panel has open: edits committed, popovers closed without a step,
    // animations stopped, a pushed cursor popped, the auto-scroll stopped.
    void aboutToBeRemoved() override;

protected:
    void paintObject(QPainter &painter) override;
    void selectionDidChange() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct DrawingFonts
    {
        QFont subtitle;
        QFont subtaskSubtitle;
        QFont subtaskCount;
    };
    struct StepperFlash
    {
        double start = 0;
        bool isPlus = false;
    };
    struct FillAnimation
    {
        double start = 0;
        double from = 0;
    };
    struct RingMorph
    {
        double start = 0;
        bool toCheckbox = false;
    };
    struct ProgressSession
    {
        QUuid itemID;
        InlineChecklistItem startItem;
    };

    // FloatingChecklistView.cpp
    void storeRecord(const FloatingChecklist &record);
    void recordDidChange(const FloatingChecklist &old);
    void pruneItemState();
    void registerUndo(const FloatingChecklist &before, const FloatingChecklist &after,
                      const QString &actionName);
    void placeFrame(double x, double y, double width, double height);
    bool frameDiffersFromRecord() const;
    void updateFloatingLayout();
    Scheduler &scheduler() const;
    const InlineChecklistItem *item(const QUuid &itemID) const;
    // A copy of the record with one item changed; none when the item is gone.
    std::optional<FloatingChecklist>
    withItem(const QUuid &itemID, const std::function<void(InlineChecklistItem &)> &change) const;
    FloatingChecklist withItems(QList<InlineChecklistItem> items) const;
    void select();
    void clearSelection();

    // +Geometry.cpp
    // The row and title editors placed and styled as the layout and palette say.
    void syncItemTextViews();
    void syncTitleTextView(const ChecklistPanelLayout &layout,
                           const ChecklistPanelPalette &palette);
    QRect widgetRect(const Rect &panelRect) const;
    quint64 layoutInputHash(const QList<InlineChecklistItem> &items, const QSet<QUuid> &reminders,
                            const QFont &rowFont) const;
    double opacity() const;
    std::optional<QList<QColor>> rainbowColors() const;

    // +Drawing.cpp
    DrawingFonts drawingFonts() const;
    void drawSubtaskGuides(QPainter &painter, const ChecklistPanelLayout &layout,
                           const ChecklistPanelPalette &palette) const;
    void drawRow(QPainter &painter, const ChecklistPanelItemLayout &row,
                 const InlineChecklistItem &item, const ChecklistPanelPalette &palette,
                 const DrawingFonts &fonts, double boxSide);
    void drawCheckbox(QPainter &painter, const ChecklistPanelPalette &palette, const Rect &box,
                      double wave, bool checked) const;
    void drawCompletionGlyph(QPainter &painter, const ChecklistPanelPalette &palette,
                             const QRectF &box) const;
    void drawProgressMarker(QPainter &painter, const InlineChecklistItem &item,
                            const ChecklistPanelPalette &palette, const Rect &ring, double wave,
                            double boxSide) const;
    void drawProgressRing(QPainter &painter, const InlineChecklistItem &item,
                          const ChecklistPanelPalette &palette, const Rect &ring,
                          double fraction) const;
    void drawSteppers(QPainter &painter, const ChecklistPanelItemLayout &row,
                      const InlineChecklistItem &item, const ChecklistPanelPalette &palette,
                      double reveal) const;
    void drawItemMenuButton(QPainter &painter, const ChecklistPanelItemLayout &row,
                            const QUuid &itemID, const ChecklistPanelPalette &palette) const;
    void drawFooter(QPainter &painter, const ChecklistPanelPalette &palette, const QFont &rowFont,
                    const std::optional<Rect> &menuButton, const Rect &footer,
                    double boxSide) const;
    void drawObjectBadges(QPainter &painter, const ChecklistPanelPalette &palette) const;
    void drawSelectionOutline(QPainter &painter) const;
    void drawCaption(QPainter &painter, const ChecklistPanelPalette &palette) const;

    // +Editing.cpp
    void restyleCaptionEditor();
    void commitRowsBeingEdited(bool endEditing, bool skipInFlight);
    void dropDraftAndRefit(const QUuid &itemID);
    void scheduleDraftLayoutUpdate();
    QLineEdit &makeCaptionEditor();
    void placeCaptionEditor();

    // +Items.cpp
    void applyItems(QList<InlineChecklistItem> items, const QString &actionName);

    // +Progress.cpp
    void presentProgressPopover(const QUuid &itemID, QWidget *content);
    void progressPopoverDidClose(QWidget *popover);
    void commitProgressEdit(FloatingChecklist proposed, const QUuid &itemID);
    void closeProgressPopover();
    void openProgressEditorForType(const QUuid &itemID, ChecklistProgressType type);

    // +Menus.cpp
    void addItemProgressEntries(QMenu &menu, const InlineChecklistItem &item);
    void removeReminder(const QUuid &reminderID);
    void popUpHeaderMenu();
    void beginTitleEditingAfterShow();

    // +Animations.cpp
    void ensureTicking();
    void tick();
    bool tickReveal();
    bool tickProgress(double time);
    bool tickWave(double time);
    bool tickFooter(double time);
    // The fill eases from `from` to the item's own fraction.
    void startProgressFillAnimation(const QUuid &itemID, double from);
    void updateCompletionWave(const QList<InlineChecklistItem> &before,
                              const QList<InlineChecklistItem> &after);
    void startRingMorphs(const QList<InlineChecklistItem> &before,
                         const QList<InlineChecklistItem> &after);
    void flashCheckboxPress(const QUuid &itemID);
    void flashStepperPress(const QUuid &itemID, bool isPlus);
    void flashFooterPress();
    void stopAnimations();
    double controlsRevealTarget(const QUuid &itemID) const;

    // +Pointer.cpp
    void followPointer(const QPointF &widgetPoint, Qt::MouseButtons buttons);
    void trackHover(const QPointF &point);
    void clearHover();
    void setHoveredItemID(const std::optional<QUuid> &itemID);
    void setHoveredDisclosureItemID(const std::optional<QUuid> &itemID);
    void setHoveredMenuButton(const HoveredMenuButton &button);
    void press(const QPointF &point, int clickCount, qulonglong timestamp);
    void startResize(Corner corner);
    void drag(const QPointF &travel, const QPointF &pointInPanel);
    void resizeFromCorner(Corner corner, double dx, double dy);
    void commitOpenRowEdits();
    void commitGesture(const QString &actionName);
    void completeBadgePress(const QPointF &point);
    void completeClick(const PendingClickAction &action);
    void pushGestureCursor(Qt::CursorShape shape);
    void popGestureCursor();
    FloatingGearSpin &gearSpin();
    void openReminderPanel(const std::optional<QUuid> &itemID);

    // +Accessibility.cpp
    struct CustomAction
    {
        QString name;
        std::function<bool()> perform;
    };
    QList<CustomAction> customActions();
    // Tells assistive tools of the new summary, its value only when that changed.
    void updateAccessibilitySummary();
    bool showSettingsMenuForAccessibility();

    FloatingChecklist m_record;
    QPointer<ChecklistHosting> m_hosting;
    const TextMeasurer *m_measurer = nullptr;
    mutable std::unique_ptr<CachingTextMeasurer> m_measureCache;
    bool m_isEditingCaption = false;
    QLineEdit *m_captionEditor = nullptr;

    QHash<QUuid, ChecklistRowTextView *> m_itemTextViews;
    QHash<QUuid, QString> m_itemTextDrafts;
    ScheduledWork m_draftLayoutUpdate;
    ChecklistTitleTextView *m_titleTextView = nullptr;

    mutable std::optional<ChecklistPanelLayout> m_cachedLayout;
    mutable double m_cachedLayoutWidth = -1;
    mutable quint64 m_cachedItemsHash = 0;
    mutable int m_layoutComputations = 0;

    std::optional<QUuid> m_hoveredItemID;
    std::optional<QUuid> m_hoveredDisclosureItemID;
    HoveredMenuButton m_hoveredMenuButton;
    FloatingGearSpin *m_gearSpin = nullptr;
    bool m_hoveredFooter = false;
    QHash<QUuid, double> m_controlsReveal;

    QPointF m_dragStart;
    Rect m_dragOriginalFrame;
    std::optional<FloatingChecklist> m_gestureStartRecord;
    double m_dragOriginalRowDensity = 1;
    bool m_dragSessionActive = false;
    CursorStack::Held m_heldCursor;
    std::optional<Corner> m_activeResizeCorner;
    std::optional<PendingClickAction> m_pendingClickAction;
    std::optional<PressedBadge> m_pressedBadge;
    double m_footerPressOpacity = 0;
    std::optional<double> m_footerPressStart;
    ScheduledWork m_reducedFooterPressEnd;
    std::optional<QUuid> m_pressedItemMenuID;
    bool m_isMenuPressed = false;

    QPointer<QWidget> m_progressPopover;
    QHash<QWidget *, ProgressSession> m_progressSessions;
    std::optional<QUuid> m_progressEditorItemID;

    std::optional<CompletionAnimation> m_completionAnim;
    QHash<QUuid, double> m_checkboxPressFlashes;
    QHash<QUuid, StepperFlash> m_stepperPressFlashes;
    QHash<QUuid, double> m_progressAnimatedFraction;
    QHash<QUuid, FillAnimation> m_progressFillAnimations;
    QHash<QUuid, RingMorph> m_ringMorph;
    ScheduledWork m_ticker;
    QString m_announcedValue;
    bool m_removed = false;
};
