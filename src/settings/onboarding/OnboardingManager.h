#pragma once

#include "model/onboarding/OnboardingCalloutGeometry.h"
#include "model/onboarding/OnboardingStep.h"
#include "settings/onboarding/OnboardingCalloutHost.h"
#include "settings/onboarding/TourJotBar.h"
#include "settings/onboarding/TourTray.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/SpringTourAnchor.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <functional>
#include <memory>
#include <optional>

class OnboardingCalloutView;
class OnboardingSpringTourDemoController;
class OnboardingDoneView;
class OnboardingTourPanel;
class OnboardingTourServices;
class QScreen;
class Scheduler;

// The onboarding tour: walks a new user through moving, resizing and peeking one of their own
// notes (the target), its settings, toolbar and insert grid, then the later steps, in a dark
// callout beside the note with Back, Skip and Next. The rest of the program reports what the
// user did through the OnboardingTour entry points; each does nothing unless the tour is on the
// step it concerns. Delayed work carries the run's generation and does nothing once it moved
// on; Next, Back and Skip are dropped while a step change fades out. Main thread only.
class OnboardingManager final : public QObject,
                                public OnboardingTour,
                                public OnboardingCalloutHost
{
    Q_OBJECT

public:
    static constexpr double fadeOutSeconds = 0.1;
    static constexpr double fadeInSeconds = 0.26;
    static constexpr double entranceRise = 9;
    static constexpr double resizeCompletesBeyond = 4;
    static constexpr double peekSettleSeconds = 0.27;
    // Without a screen reader the closing panel ends the tour by itself.
    static constexpr double doneFinishSeconds = 8;
    // The preferences window first switches to the step's tab and fits it.
    static constexpr double prefsCalloutTabDelaySeconds = 0.38;
    static constexpr double prefsCalloutDelaySeconds = 0.05;
    // The tray menu step opens the menu itself, and looks whether it did a moment later.
    static constexpr double menuOpenDelaySeconds = 0.15;
    static constexpr double menuCheckSeconds = 0.25;
    // The Fan callout comes once the Fan step has settled.
    static constexpr double fanCalloutDelaySeconds = 0.28;
    // The lesson's Full Picture closes when the step is left, quicker when the user asks.
    static constexpr double fullPictureDemoHideSeconds = 0.3;
    static constexpr double fanShortcutHideSeconds = 0.24;
    // The Spring lesson waits this long for the Spring, a little at a time, before it shows its
    // own imitation; its callout follows the Spring at the follow interval.
    static constexpr double springLessonDelaySeconds = 0.04;
    static constexpr double springRetrySeconds = 0.08;
    static constexpr int springRetries = 12;
    static constexpr double springCalloutDelaySeconds = 0.12;
    static constexpr double springFollowSeconds = 0.12;
    static constexpr double calloutGlideSeconds = 0.26;
    static constexpr double jotCalloutDelaySeconds = 0.22;

    explicit OnboardingManager(Scheduler &scheduler, QObject *parent = nullptr);
    ~OnboardingManager() override;

    // The window manager, held weakly through its lifetime object.
    void attach(OnboardingTourServices &services);
    void setTray(TourTray tray) { m_tray = std::move(tray); }
    void setJotBar(TourJotBar jotBar) { m_jotBar = std::move(jotBar); }
    // How the keyboard reads for the peek step; the X server's by default.
    void setKeyboardProbe(std::function<KeyboardDemoLayout()> probe) { m_probe = std::move(probe); }

    // OnboardingTour.
    bool isActive() const override { return m_isActive; }
    void start() override;
    void stop() override;
    int stepIndex() const override { return m_stepIndex; }
    QUuid targetNoteID() const override { return m_targetNoteID; }
    bool isTourTargetNote(const QUuid &noteID) const override;
    bool pinsTitleControls(const QUuid &noteID) const override;
    bool isSpringBubblesTarget(const QUuid &noteID) const override;
    void dockTargetBubbleIntoSpring(const QUuid &noteID) override;
    // The note's collapse chip, measured by its title controls: the Spring step's callout
    // points at it.
    void reportSpringCollapseControlFrame(const QUuid &noteID, const Rect &frame) override;
    std::optional<Rect> springCollapseControlFrame() const { return m_springCollapseControlFrame; }
    bool tourPanelsIntersect(const Rect &frame) const override;
    bool isCurrentStandaloneStep(OnboardingStep step) const override;
    void noteDidMove(const QUuid &noteID) override;
    void noteDidResize() override;
    void noteLiveResizeDidEnd(const QUuid &noteID) override;
    bool handleInsertAction(const QUuid &noteID) override;
    void reportInsertGridMidYFromPopoverTop(const QUuid &noteID, double midY) override;
    void peekStateDidChange() override;
    void contextPopoverDidOpen() override;
    void hideNoteCallout() override;
    void handleTargetNoteRemoved(const QUuid &noteID) override;
    bool handleFanEscape() override;
    bool handleFanShortcut() override;
    bool consumeFanBubbleTap() override;
    void noteFanQuickJotSubmitted() override;
    void noteJotSubmitted() override;
    bool isMoveNoteTarget(const QUuid &noteID) const;
    // On the Settings steps only the step's own tab, none on the first of them.
    bool allowsPreferencesTab(PrefsTab tab) const override;
    void preferencesDidOpen() override;
    void preferencesDidClose() override;
    bool isPrefsOpen() const { return m_isPrefsOpen; }

    // The tray menu opened or closed.
    void menuBarMenuWillOpen();
    void menuBarMenuDidClose();
    bool isMenuOpen() const { return m_isMenuOpen; }

    // OnboardingCalloutHost.
    QString calloutTitle() const override;
    QString calloutBody() const override;
    std::optional<OnboardingCalloutArrow> calloutArrow() const override { return m_calloutArrow; }
    std::optional<QString> calloutDemoImageName() const override;
    std::optional<Size> calloutDemoSize() const override;
    bool canGoBack() const override;
    int tourStepCount() const override;
    int tourStepNumber() const override;
    void advanceTour() override;
    void skipToTourEnd() override;
    void goBackInTour() override;
    void skipFanQuickJot() override;
    void revealTourSubject() override;
    void reportNextButtonFrame(const QRectF &frame) override;

    OnboardingStep currentStep() const { return OnboardingSteps::shownAt(m_stepIndex); }
    OnboardingFanLessonPhase fanLessonPhase() const { return m_fanLessonPhase; }
    bool isTransitioning() const { return m_isTransitioning; }
    bool fullPictureDemoIsShown() const { return m_fullPictureDemoIsShown; }
    OnboardingTourPanel *noteCalloutPanel() const { return m_noteCalloutPanel; }
    OnboardingCalloutView *calloutView() const { return m_calloutView; }
    OnboardingSpringTourDemoController *springTourDemo() const { return m_springTourDemo.get(); }
    // The hover reveal was turned on for the Spring lesson, to be turned off after it.
    bool springTourEnabledMouseover() const { return m_springTourEnabledMouseover; }
    // Places the Spring lesson's callout beside what stands for the Spring now.
    void placeSpringMouseoverCallout();
    OnboardingTourPanel *hintPanel() const { return m_hintPanel; }
    OnboardingTourPanel *donePanel() const { return m_donePanel; }
    OnboardingDoneView *doneView() const { return m_doneView; }
    // The callout's Next button on screen, read where the panel stands now (it rises into
    // place after the button was laid out); empty while the callout is hidden.
    Rect menuStepNextButtonScreenRect() const;
    // The callout's size before its arrow: measured, or from its animation and text.
    Size calloutPanelSize() const;
    // The jot step's callout, under the jot bar and following it (without a bar, near the top
    // of the pointer's screen).
    void presentJotCallout();
    // Places the callout beside the note's window for the current step.
    void positionNoteCallout(const QUuid &noteID);

Q_SIGNALS:
    void activeChanged(bool active);
    void stepIndexChanged(int stepIndex);
    void targetNoteIDChanged(const QUuid &noteID);
    void calloutArrowChanged();
    void menuOpenChanged(bool open);
    // A step was announced to screen readers (logged: Qt has no announcements to post).
    void stepAnnounced(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    OnboardingTourServices *services() const;
    bool springEnabled() const;
    bool isHidden(OnboardingStep step) const;
    bool isOnNoteCentredStep() const;
    KeyboardDemoLayout keyboard() const;
    void setStepIndex(int index);
    void setTargetNoteID(const QUuid &noteID);
    void setActive(bool active);
    void setCalloutArrow(const std::optional<OnboardingCalloutArrow> &arrow);
    void tourChanged();

    // Navigation (OnboardingManager+Navigation.cpp).
    void transitionOut(bool closingPopover, std::function<void()> then);
    void advanceToNextStep();
    void jumpToDoneStep();
    void stepBack();
    void leavePeekStep();
    void afterTransition(std::function<void()> then);
    void switchFanLessonPhase(OnboardingFanLessonPhase phase);

    // The Spring lesson (OnboardingManager+Spring.cpp): the target folded into a bubble for the
    // steps after, brought back when the user goes back before them, and the Spring given back.
    void collapseTargetIntoBubble();
    void bringTargetBackFromSpring();
    void resetSpringTourState();
    void finishSpringBubbleDock(const QUuid &noteID, int generation);

    // The Spring mouseover lesson (OnboardingManager+SpringMouseover.cpp): the real Spring
    // readied behind its reveal hints, else the tour's imitation beside the note; the callout
    // follows whichever stands there.
    void presentSpringMouseoverStep();
    void prepareSpringMouseoverLesson(int attempt);
    void showSpringDemonstration();
    void presentSpringMouseoverCallout();
    void followSpringCallout(int generation);
    std::optional<SpringTourAnchor> springMouseoverAnchor();
    void hideSpringDemonstration(bool animated);
    // Moves the callout to its new frame over a quarter second.
    void glideNoteCallout(const Size &size, const Point &origin);

    // The tray menu and Fan steps (OnboardingManager+Lessons.cpp).
    void presentMenuStep();
    void checkMenuOpened(int generation);
    void presentMenuCallout();
    void presentFanStep();
    void showFanCallout(bool sliding);
    void placeFanCallout();
    // The lesson's Full Picture is up on the Fan step and closed on every other.
    void syncFullPictureDemo();
    void closeFullPictureDemo();
    void finishFanShow(int generation, bool askedInOverview);

    // The jot step (OnboardingManager+Jot.cpp): the bar hidden, its callout a moment later.
    void presentJotStep();
    void placeJotCallout();
    QWidget *jotBarWindow() const;

    // The target note (OnboardingManager+Target.cpp).
    std::optional<QUuid> chooseTargetNote();
    // The most recently viewed open note with a window, other than the one given.
    std::optional<QUuid> otherOpenNote(const QUuid &leaving);
    bool isTargetHiddenForPeek() const;
    bool isTargetWindowHidden() const;
    void peekKeepVisibleCheck(int generation);
    void peekSettleCheck(int generation);

    // Presenting (OnboardingManager+Presentation.cpp).
    void presentCurrentStep();
    void announceCurrentStep();
    void presentNoteCallout();
    // The closing panel, centred on the Full Picture's screen (without one, the pointer's),
    // kept 20 points inside it.
    void presentDonePanel();
    // The Settings steps: the callout once the window shows, else the window is opened.
    void presentPreferencesStep();
    void presentPrefsCallout();
    // Beside the open preferences window, following it as it moves and resizes.
    void placePrefsCallout();
    QWidget *preferencesWindow() const;
    void watchPreferencesWindow();
    void logCallout();
    void presentTourPanel(OnboardingTourPanel &panel, bool sliding);
    void focusNoteCallout();
    void finishEntrance(OnboardingTourPanel &panel);
    void showHintPanel(const QString &message);
    void performHintAction();
    // The screen of the target's window, else the callout's, else the pointer's.
    QScreen *tourScreen() const;
    QScreen *hintFallbackScreen() const;
    void ensureCalloutPanel();
    void watchNoteWindow(QWidget *window);
    void stopWatchingNoteWindow();
    void finishTour();
    void tearDownTourUI();
    void tearDownNoteCallout();
    void orderOut(OnboardingTourPanel *panel);
    void startPulse();
    void stopPulse();

    Scheduler &m_scheduler;
    OnboardingTourServices *m_services = nullptr;
    QPointer<QObject> m_servicesLifetime;
    TourTray m_tray;
    TourJotBar m_jotBar;
    std::function<KeyboardDemoLayout()> m_probe;

    bool m_isActive = false;
    int m_stepIndex = 0;
    bool m_isMenuOpen = false;
    bool m_isPrefsOpen = false;
    int m_prefsCalloutGeneration = 0;
    QUuid m_targetNoteID;
    OnboardingFanLessonPhase m_fanLessonPhase = OnboardingFanLessonPhase::Overview;
    std::optional<OnboardingCalloutArrow> m_calloutArrow;
    // As the target's popover reported it; none until it has.
    std::optional<double> m_insertGridMidYFromPopoverTop;

    OnboardingTourPanel *m_noteCalloutPanel = nullptr;
    OnboardingCalloutView *m_calloutView = nullptr;
    OnboardingTourPanel *m_hintPanel = nullptr;
    OnboardingTourPanel *m_donePanel = nullptr;
    OnboardingDoneView *m_doneView = nullptr;
    QPointer<QWidget> m_watchedWindow;
    QPointer<QWidget> m_watchedPrefsWindow;
    std::optional<Rect> m_springCollapseControlFrame;
    std::unique_ptr<OnboardingSpringTourDemoController> m_springTourDemo;
    std::optional<OnboardingAnchoredCalloutLayout> m_springMouseoverLayout;
    // The first reveal hint the lesson pointed at, kept while the hints come and go.
    std::optional<Rect> m_springMouseoverAnchorFrame;
    bool m_springMouseoverPrepared = false;
    bool m_fullPictureDemoIsShown = false;
    // The user closed the lesson's Full Picture: its callout stays away until it opens again.
    bool m_fanTourIsHidden = false;
    bool m_fanTourVisibilityTransition = false;
    bool m_springTourEnabledMouseover = false;
    bool m_springTourAttachedFan = false;
    int m_springFollowGeneration = 0;
    std::optional<Size> m_resizeStartSize;
    QRectF m_nextButtonFrame;
    KeyboardDemoLayout m_keyboard;

    int m_tourGeneration = 0;
    bool m_isTransitioning = false;
    bool m_peekTourSawNoteHidden = false;
    bool m_isRestoringPeekForTour = false;
    int m_lastAnnouncedStepIndex = -1;
};
