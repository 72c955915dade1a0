#pragma once

#include "model/objects/cards/FloatingProgress.h"
#include "model/objects/cards/ProgressAmounts.h"
#include "objects/cards/FloatingResizableCardView.h"
#include "objects/cards/progress/ProgressCardChrome.h"
#include "objects/cards/progress/ProgressCardLayout.h"
#include "platform/time/FrameTicker.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QPointer>
#include <functional>
#include <memory>
#include <optional>

class FloatingGearSpin;
class FloatingObjectColorController;
class InlineTitleEditor;
class ProgressHosting;
class QMenu;
class Scheduler;
struct FloatingObjectPalette;
enum class TitleEditorEnd;

// A progress card over the note's text: a header with the title and a settings gear, a bar
// filled to the amount's share of the goal, and a row with the amount, the goal, minus and
// plus. Only its width changes (side handles while selected); its body is 122 pt high inside
// a 6 pt margin. The card never stores a change itself: it hands a changed copy of its record
// to its hosting, which stores it as one named undo step and gives the card its record back.
//
// Everything is drawn and hit-tested in card coordinates (the body at (6, 6)). Steps, holds,
// scrubs, prompts, the menu and renaming act on the record; the fill springs to each new
// amount, the amount pulses and the fill glows when the goal is first reached, all timed by
// 60 Hz ticks of the text view's scheduler and skipped under Reduce Motion.
class FloatingProgressView final : public FloatingResizableCardView
{
    Q_OBJECT

public:
    enum class HitZone { gear, minus, plus, amount, goal, tip, title, body };

    static constexpr double margin = ProgressCardLayout::margin;
    static constexpr double baseBodyWidth = 280;
    static constexpr double baseBodyHeight = ProgressCardLayout::bodyHeight;
    static constexpr double fillSeconds = 0.48;
    static constexpr double pulseSeconds = 0.12;
    static constexpr double pulseScale = 1.07;
    static constexpr double glowSeconds = 0.9;
    static constexpr double announceDelay = 0.3;
    static constexpr double holdDelay = 0.4;
    static constexpr double slowRepeat = 1.0 / 12;
    static constexpr double fastRepeat = 1.0 / 24;
    static constexpr int slowRepeats = 24;

    FloatingProgressView(const FloatingProgress &progress, ProgressHosting *hosting);
    ~FloatingProgressView() override;

    QUuid progressID() const { return objectID(); }
    const FloatingProgress &progress() const { return m_progress; }
    // The host gives the card every stored record: after its own edits, undo, redo and changes
    // from elsewhere. A change of the amount from outside ends an unfinished scrub unstored.
    void setRecord(const FloatingProgress &progress);
    // Ends what the card holds when the note's edits are swept: a resize, a hold or a scrub
    // lands as it stands. False when nothing was under way.
    bool finishGesture();

    // The amount shown: the scrub's or hold's while one runs, else the record's.
    double value() const;
    // −999,999,999 with negatives, else 0.
    double floor() const;
    std::optional<double> scrubValue() const { return m_scrubValue; }
    double displayedFraction() const { return m_displayedFraction; }
    double valuePulse() const { return m_valuePulse; }
    double celebrationGlow() const { return m_celebrationGlow; }
    bool isFillAnimating() const { return m_fillTicks.isRunning(); }
    std::optional<HitZone> hoveredZone() const { return m_hoveredZone; }
    std::optional<HitZone> pressedZone() const { return m_pressedZone; }
    bool isMenuOpen() const { return m_menuOpen; }
    InlineTitleEditor *titleEditor() const { return m_titleEditor; }
    // The settings menu while it is on screen.
    QMenu *openMenu() const;

    // Geometry (FloatingProgressView+Layout.cpp), in card coordinates.
    ProgressCardLayout layout() const;
    std::pair<QRectF, QRectF> amountAndGoalRects() const;
    QRectF tipRect() const;
    std::optional<HitZone> hitZone(const QPointF &cardPoint) const;
    QWidget *hitTest(const QPointF &point) override;

    // Texts, in the current locale.
    QString formatAmount(double amount) const;
    QString percentText() const;
    // "✓ Complete!" from the goal on, else the percent.
    QString barLabelText() const;
    QString shownTitle() const;

    // Drawing (+Drawing.cpp).
    FloatingObjectPalette objectPalette() const;
    std::optional<QColor> overrideColor() const;
    // How often the card's unchanging parts were drawn anew (tests, benchmarks).
    int chromeRenderCount() const { return m_chrome.renderCount(); }

    // Feedback (+Animations.cpp).
    void animateFill(double fraction);
    void pulseValue();
    void celebrateCompletion(const FloatingProgress &before);

    // Assistive technology (+Accessibility.cpp).
    AccessibleRole accessibleRole() const override { return AccessibleRole::group; }
    QString accessibleLabel() const override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;
    // One value-changed event 0.3 s after the last of a burst of changes.
    void announceValueChange();

    // Menu and prompts (+Menu.cpp, +Prompts.cpp).
    void showSettingsMenu(const QPointF &cardPoint, bool fromGear);
    std::unique_ptr<QMenu> makeSettingsMenu();
    FloatingObjectColorController *colorController();
    std::optional<double> promptForNumber(const QString &title, const QString &message,
                                          double initial, double minimum, double maximum);
    void promptForAmount();
    void promptForGoal();
    void promptForStep();
    void promptForUnit();
    void resetToStartingValue();
    void activateFromKeyboard(bool preview) override;

    // Value gestures (+Steps.cpp, +Scrub.cpp).
    void step(double amount);
    void startHoldRepeat(bool increasing);
    void endHoldRepeat(bool commit);
    // A press on the bar: `anyAmount` (Alt held) leaves the value off the step grid.
    void beginScrub(const QPointF &cardPoint, bool anyAmount);
    void updateScrub(const QPointF &cardPoint, bool anyAmount);
    void endScrub(bool commit);

    // Renaming in place (+Title.cpp).
    void beginTitleEditing();
    void endTitleEditing(const std::optional<QString> &committing, bool restoreFocus);

    // The keys the card takes while selected, also when they reach the note's text first: Up
    // and Down step (Shift ten steps), Return asks for the amount, Escape drops a hold or scrub,
    // "+", "=", "-", "−", Home and End. False for anything else (+Keys.cpp).
    bool handleCharacterKey(const QKeyEvent &event) override;

    // The form a new card is set up in: the card it makes, or none when cancelled
    // (+SetupSheet.cpp).
    static std::optional<FloatingProgress> runSetupSheet();

    // Removal drops a hold or scrub under way unstored and closes the card's menu and popover.
    void aboutToBeRemoved() override;

    // Whether the left button is still down as a held step ticks; the pointer's own state
    // unless a test lends one.
    static void setLeftButtonQuery(std::function<bool()> query);

protected:
    Size cardBaseSize() const override { return {baseBodyWidth, baseBodyHeight}; }
    bool resizesByScale() const override { return false; }
    bool showsResizeHandles() const override { return isSelected(); }
    void commitCardResize() override;
    Qt::CursorShape cardCursor(const QPointF &cardPoint) const override;
    void paintCard(QPainter &painter) override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Hosting.
    Scheduler &scheduler() const;
    static bool isLeftButtonHeld();
    void store(const FloatingProgress &changed, const QString &actionName);
    void select();
    void moveLive(const QPointF &origin);
    void commitMove();
    void requestDeletion();
    // Pointer (+Mouse.cpp).
    void hoverAt(const std::optional<QPointF> &cardPoint);
    void setPressedZone(std::optional<HitZone> zone);
    void dragPastThreshold();
    void performClick(HitZone zone);
    void endDragSession();
    void popDragCursor();
    // The goal's or the step's prompt, stored under the action's name.
    void promptForPositive(const QString &title, const QString &message,
                           double FloatingProgress::*field, const QString &actionName);
    void bringToFront();
    // Feedback and timers.
    void stopFill();
    void stopHold();
    void scheduleHoldRepeat(bool increasing);
    void holdRepeatTick(bool increasing);
    void commitTitleEdit(const QString &text);
    void titleEditorDidEnd(TitleEditorEnd end, const QString &text);
    // Drawing parts.
    void paintBar(QPainter &painter, const ProgressCardLayout &parts,
                  const FloatingObjectPalette &colors);
    void paintValueRow(QPainter &painter, const ProgressCardLayout &parts,
                       const FloatingObjectPalette &colors);
    void paintGear(QPainter &painter, const ProgressCardLayout &parts,
                   const FloatingObjectPalette &colors);

    FloatingProgress m_progress;
    QPointer<ProgressHosting> m_hosting;
    mutable ProgressCardFormatters m_formatters;
    FloatingGearSpin *m_gearSpin = nullptr;
    InlineTitleEditor *m_titleEditor = nullptr;
    QPointer<QMenu> m_openMenu;

    // The pointer.
    std::optional<HitZone> m_hoveredZone;
    std::optional<HitZone> m_pressedZone;
    std::optional<HitZone> m_pendingZone;
    bool m_menuOpen = false;
    bool m_didPushDragCursor = false;
    bool m_dragSessionActive = false;
    bool m_didDragPastThreshold = false;
    Rect m_dragStartFrame;
    QPointF m_dragStartMouse;

    ProgressCardChrome m_chrome;

    // Feedback.
    double m_displayedFraction = 0;
    FrameTicker m_fillTicks{this};
    double m_valuePulse = 1;
    double m_celebrationGlow = 0;
    FrameTicker m_glowTicks{this};
    ScheduledWork m_announceWork;

    // Holds and scrubs.
    ScheduledWork m_holdRepeatTimer;
    int m_holdRepeatCount = 0;
    std::optional<HitZone> m_holdZone;
    std::optional<double> m_scrubValue;
    std::optional<double> m_scrubGrabOffset;
    bool m_scrubDidMove = false;
    std::optional<QString> m_scrubActionName;
    bool m_scrubPlayedCompletionHaptic = false;
};
