/*
 * Builds and runs the view that fills a note window: the editor, its sealed replacement, the drag
 * strip, glyphs, badges and paper. Most changes arrive as signals that call refresh, which derives
 * one state from the note and the manager's inputs, hands it to the children and keeps it in
 * m_state for painting, hover and blur. Pointer events take another path: moves without a drag
 * become a title or body hover, while presses become a stack drag or a window drag. m_dragOrigin
 * is set only while this view moves the window itself.
 */
#include "windows/window/NoteRootView.h"

#include "editor/host/NoteWindowHost.h"
#include "model/appearance/NoteLivePreviewState.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/security/OwnerReasons.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/NoteTitleOptions.h"
#include "widgets/opacity/OpacityFader.h"
#include "windows/chrome/HiddenTitleCloseOverlay.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/chrome/NoteEdgeDragStrip.h"
#include "windows/chrome/NoteResizeCornerOverlay.h"
#include "windows/chrome/NoteTitleBadgeAccessory.h"
#include "windows/chrome/NoteTitleBadgeStack.h"
#include "windows/chrome/PeekEdgeGlyphPair.h"
#include "windows/chrome/StackCustomSortChromeMount.h"
#include "windows/chrome/StackTitleStripDrag.h"
#include "windows/chrome/TitleStatusBadges.h"
#include "windows/launch/LaunchSequence.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/NoteViewModel.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/manager/rooms/TitleCommits.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/notes/NoteDeletion.h"
#include "windows/peekchip/PeekReturnChipMount.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/sealed/LockedNoteSealedView.h"
#include "windows/services/StackMembership.h"
#include "windows/services/StackServices.h"
#include "windows/services/StackTitleStripPress.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/voice/MicSessionWarningBanner.h"
#include "windows/voice/RecordingIndicatorMount.h"
#include "windows/window/NoteChromeState.h"
#include "windows/window/NoteContentCoverState.h"
#include "windows/window/NoteEditorSurface.h"
#include "windows/window/StackFadeContentCover.h"
#include "windows/window/reach/NoteWindowCollapse.h"
#include "windows/window/reach/NoteWindowDrags.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QMenu>
#include <utility>

// Makes the children, gives the editor its services, fixes the stacking order, then connects the
// signals. Callbacks that reach the manager from the editor hold it through a QPointer and do
// nothing, or answer false, once it is gone.
NoteRootView::NoteRootView(NoteWindowManager &manager, NoteViewModel &model, QWidget *parent)
    : QWidget(parent), m_manager(manager), m_model(&model),
      m_stackStrip(std::make_unique<StackTitleStripDrag>(*this)),
      m_editor(new NoteEditorSurface(this)),
      m_chrome(manager.room<NoteChromeStates>().chromeState(model.id())),
      m_edgeStrip(new NoteEdgeDragStrip(
          [this](const ChromeDragPhase &phase) {
              // The phase is handled before the answer is chosen, because handling it is what
              // starts the stack probe or sets m_dragOrigin. When the window system takes over the
              // move, m_dragOrigin stays empty and the answer is Nothing.
              followChromeDrag(phase);
              if (m_stackStrip->isProbing())
                  return NoteEdgeDragStrip::Follow::Stack;
              return m_dragOrigin ? NoteEdgeDragStrip::Follow::Window
                                  : NoteEdgeDragStrip::Follow::Nothing;
          },
          this)),
      m_resizeCorner(new NoteResizeCornerOverlay(this)),
      m_hiddenTitleClose(new HiddenTitleCloseOverlay([this] { closeNoteSoon(); }, this)),
      m_titleBadges(new NoteTitleBadgeAccessory(manager, m_chrome, this)),
      m_pressScale(new OpacityFader(1, this)), m_bodyReveal(new OpacityFader(1, this))
{
    // The paper is clipped to its own shape, so what lies outside it in the rectangle has to stay
    // see-through instead of being filled by Qt.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, Qt sends moves only while a button is held, and the hover could not follow
    // a free pointer.
    setMouseTracking(true);
    m_editor->setScheduler(manager.scheduler());
    // The launch's windows show before their editors are built; what no exposure or activation
    // built by the end of the launch is built then.
    if (manager.room<LaunchSequence>().isReopeningAtLaunch()) {
        m_editor->waitForExposure();
        connect(&manager, &NoteWindowManager::launchFinished, m_editor,
                &NoteEditorSurface::buildWaitingEditor);
    }
    m_editor->setStore(&manager.store());
    m_editor->setLinkOpener(manager.shellFamilies().connections.linkOpener);
    m_editor->setStackDragProbe([manager = QPointer(&manager)](const QUuid &noteID) {
        return manager && manager->stack().isDraggingStackOf(noteID);
    });
    m_editor->setReminderSurfacing([manager = QPointer(&manager)](const QUuid &noteID) {
        if (manager)
            manager->surfaceNoteForReminder(noteID);
    });
    m_editor->setIntakeServices(manager.intakeServices());
    m_editor->setUserDefaults(&manager.userDefaults());
    {
        const QPointer<NoteWindowManager> weak(&manager);
        // openReminderPanel and lockNote stay empty functions when the manager does not offer
        // them. That is decided here once, so a later change in what is offered does not reach an
        // editor already built. closeNote may capture the view itself, since the editor is its
        // child.
        m_editor->setTitleActions(
            {.scheduleTitleCommit =
                 [weak](const QUuid &id, const QString &title) {
                     if (weak)
                         weak->room<TitleCommits>().scheduleTitleCommit(id, title);
                 },
             .openReminderPanel = manager.offersReminderPanel()
                                      ? std::function<void(const QUuid &)>([weak](const QUuid &id) {
                                            if (weak)
                                                weak->room<NoteReminders>().performTitleBadgeAction(
                                                    id, TitleBadgeAction::OpenReminderPanel);
                                        })
                                      : std::function<void(const QUuid &)>(),
             .setPinned =
                 [weak](const QUuid &id, bool pinned) {
                     if (weak)
                         weak->room<NoteReminders>().setPinned(id, pinned, true);
                 },
             .lockNote = manager.room<NoteLocks>().offersNoteLocking()
                             ? std::function<void(const QUuid &)>([weak](const QUuid &id) {
                                   if (weak)
                                       weak->room<NoteLocks>().confirmLockNote(id);
                               })
                             : std::function<void(const QUuid &)>(),
             .removeLock =
                 [weak](const QUuid &id) {
                     if (weak)
                         weak->room<NoteReminders>().performTitleBadgeAction(
                             id, TitleBadgeAction::RemoveLock);
                 },
             .deleteNote =
                 [weak](const QUuid &id) {
                     if (weak)
                         weak->room<NoteDeletion>().confirmDeleteNote(id, false);
                 },
             .closeNote =
                 [this](const QUuid &) {
                     closeNoteSoon();
                 }});
    }
    m_editor->setMouseTracking(true);
    // Drags that start in the editor take the same path as those from the edge strip, so a press
    // can carry the stack from either place.
    m_editor->setChrome([this](const ChromeDragPhase &phase) { followChromeDrag(phase); },
                        {m_hiddenTitleClose});
    // The rim lies over the content and the glyphs above both, and above the fade cover.
    // Raising repaints, so it is done once.
    m_edgeStrip->raise();
    // Each raise puts a widget on top of the ones raised before it, so the badges end up above the
    // close glyph, and that above the resize corner.
    m_resizeCorner->raise();
    m_hiddenTitleClose->raise();
    m_titleBadges->raise();
    // The cover shows only while the note's stack animates: it is made the first time it does.
    NoteContentCoverState *coverState =
        manager.room<NoteChromeStates>().contentCoverState(model.id());
    // Runs on every change of the cover state, but makes at most one cover. On the call during
    // construction m_state is still empty, so the colours then come from the refresh at the end of
    // the constructor.
    const auto makeCover = [this, coverState] {
        if (m_cover || !coverState->isVisible())
            return;
        m_cover = new StackFadeContentCover(coverState, this);
        m_cover->setGeometry(rect());
        if (m_state)
            m_cover->setColors(m_state->cover);
    };
    connect(coverState, &NoteContentCoverState::changed, this, makeCover);
    // The signal tells only of later changes; a stack already animating when this view is made
    // needs this call.
    makeCover();
    setObjectName(QStringLiteral("note-window"));
    m_hiddenTitleClose->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_hiddenTitleClose, &QWidget::customContextMenuRequested, this,
            [this, id = model.id()](const QPoint &at) {
                m_manager.closeButtonStyleMenu(id, this)->popup(
                    m_hiddenTitleClose->mapToGlobal(at));
            });
    // Under a parent that is no note window there is no host to follow, and the editor hears of no
    // gestures. Any gesture other than a live resize is passed on as a window drag.
    if (NoteWindowHost *host = asNoteWindow(parent) ? NoteWindowHost::of(parent) : nullptr)
        host->followGestures(m_editor,
                             [editor = m_editor](NoteWindowHost::Gesture gesture, bool underWay) {
                                 if (gesture == NoteWindowHost::Gesture::LiveResize)
                                     editor->setLiveResizing(underWay);
                                 else
                                     editor->setWindowDragging(underWay);
                             });
    connect(&model, &NoteViewModel::changed, this, &NoteRootView::refresh);
    connect(&NoteLivePreviewState::shared(), &NoteLivePreviewState::changed, this, [this] {
        // A slider step concerns one note: the one previewed now and the one previewed before.
        const bool previewed = m_model && m_model->note() &&
                               NoteLivePreviewState::shared().noteID() == m_model->note()->id;
        // The exchange has to come first. It stores the new flag and yields the old one, so when
        // the preview moves from this note to another (true, then false) there is one last refresh
        // that drops the previewed look. With the operands swapped, a true `previewed` would skip
        // the store and that last refresh would be lost.
        if (std::exchange(m_showsLivePreview, previewed) || previewed)
            refresh();
    });
    connect(m_chrome, &NoteChromeState::changed, this, &NoteRootView::refresh);
    new PeekReturnChipMount(manager, model, *this);
    new StackCustomSortChromeMount(manager, model, *this);
    MicSessionWarningBanner::mountOnFirstSession(manager, model.id(), *this);
    new RecordingIndicatorMount(manager, model.id(), *this);
    connect(&manager.store(), &NoteStore::preferencesChanged, this, &NoteRootView::refresh);
    connect(&manager.room<NotesForTour>(), &NotesForTour::onboardingTourChanged, this,
            &NoteRootView::refresh);
    // The press scale is applied in paintEvent, so a repaint is enough for each step. The reveal
    // changes the editor's opacity and needs its own handler.
    connect(m_pressScale, &OpacityFader::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_bodyReveal, &OpacityFader::valueChanged, this, &NoteRootView::applyBodyReveal);
    // Comes last because refresh uses the children made above without checking most of them.
    refresh();
}

// Defined here, where StackTitleStripDrag is a complete type, as a unique_ptr needs to delete it.
NoteRootView::~NoteRootView() = default;

double NoteRootView::pressScale() const
{
    return m_pressScale->value();
}

double NoteRootView::bodyReveal() const
{
    return m_bodyReveal->value();
}

// Brings the whole view in line with the note. With no model or no note it hides the children and
// empties m_state, which painting, overlays and blur read as nothing to show. Otherwise it can run
// at any time and often: the steps that animate or repaint compare with what was shown before.
void NoteRootView::refresh()
{
    if (!m_model || !m_model->note()) {
        m_state.reset();
        m_editor->hide();
        if (m_sealed)
            m_sealed->hide();
        m_resizeCorner->hide();
        m_hiddenTitleClose->hide();
        m_titleBadges->hide();
        if (m_peekEdgePair)
            m_peekEdgePair->hide();
        update();
        return;
    }
    const NoteRecord &note = *m_model->note();
    const NoteRootViewInputs inputs = m_manager.rootViewInputs(m_model->id());
    const NoteRootViewState state = NoteRootViewState::derive(note, inputs);
    // Kept because hover changes and resizes place the close glyph without fetching the inputs
    // again.
    m_badgesOnLeft = inputs.badgesOnLeft;

    NoteEditorSurface::Inputs editor;
    editor.noteID = m_model->id();
    editor.text = note.text;
    editor.fontSize = note.fontSize;
    editor.fontChoice = note.fontChoice;
    editor.appearance = state.appearance;
    editor.nwmStateRevision = m_model->nwmStateRevision();
    editor.crossNoteRevision = m_model->crossNoteRevision();
    editor.isCollapsed = inputs.collapsed;
    editor.isSealed = state.showLocked;
    editor.titleShown = inputs.titleShown;
    editor.effectiveOpacity = state.opacity;
    editor.effectiveTextOpacity = state.textOpacity;
    editor.nativeTitleAreaHovered = m_titleAreaHovered;
    editor.isStackColumnMember = inputs.stackColumnMember;
    editor.customSortActive = inputs.customSortActive;
    NoteStore &store = m_manager.store();
    const AppPreferences &preferences = store.preferences();
    editor.titleAlignment = store.titleAlignment(note.id);
    editor.titleDividerHidden = preferences.notesWithHiddenTitleDividers.contains(note.id);
    editor.titleRainbow = NoteTitleOptions::usesRainbowTitle(preferences, note.id, &note);
    editor.titleAlwaysShown = preferences.notesWithAlwaysShownTitles.contains(note.id);
    editor.imagePlacement = preferences.defaultImagePlacement;
    editor.cleanLinksEnabled = preferences.cleanLinksEnabled;
    editor.smartCalcEnabled = preferences.smartCalcEnabled;
    editor.slashCommandsEnabled = preferences.slashCommandsEnabled;
    editor.markdownShortcutsEnabled = preferences.markdownShortcutsEnabled;
    editor.coloredScrollersEnabled = preferences.coloredScrollersEnabled;
    editor.badgesOnLeft = inputs.badgesOnLeft;
    editor.closeButtonXStyle = NoteTitleOptions::closeButtonStyle(preferences, note.id, &note);
    // Passed as a question, not a value, so the editor can ask at the moment it matters and needs
    // no refresh when a slide starts or ends.
    editor.isSlidingPeek = [chrome = m_chrome] {
        return chrome && chrome->isSlidingPeek();
    };
    if (!m_editor->setInputs(editor))
        m_editor->syncWithStore();
    // The editor and the sealed view take turns: one is hidden whenever the other shows. The
    // sealed view is made the first time the note shows locked and is then kept, so notes that are
    // never locked do not pay for it.
    m_editor->setVisible(!state.showLocked);
    if (state.showLocked && !m_sealed)
        makeSealedView();
    if (m_sealed)
        m_sealed->setVisible(state.showLocked);
    // Stored for setHover, which updates the sealed view without a refresh. It must be set after
    // the sealed view's visibility, since updateSealedView does nothing for a hidden one.
    m_sealedInputs = inputs;
    updateSealedView();
    // m_state still holds the previous state here. On the first refresh it is empty, so a note
    // that opens unlocked appears at once, without the fade.
    if (m_state && m_state->showLocked != state.showLocked)
        followShownLocked(state.showLocked);
    followPressed(m_chrome && m_chrome->pressed());
    followDragging(inputs.draggingThisNote);

    // Also needs the previous state, so it has to stay above the assignment to m_state. A change
    // of text or title leaves all three layers equal and causes no repaint of the paper.
    const bool paperChanged = !m_state || !(m_state->surface == state.surface) ||
                              !(m_state->chrome == state.chrome) ||
                              !(m_state->shadow == state.shadow);
    // The helpers below read m_state, not the local state, so the assignment comes before them.
    m_state = state;
    if (m_cover)
        m_cover->setColors(state.cover);
    // The rail follows the note's colours, opacities, title, lock and drags as the view does.
    m_manager.refreshTitleRailInputs(m_model->id());
    updateTitleChrome(inputs);
    updateBackdropBlur();
    updateOverlays();
    if (paperChanged)
        update();
}

// Glass blurs at full strength with the popover material; translucent paper by its strength.
void NoteRootView::updateBackdropBlur()
{
    if (!m_state)
        return;
    // The view may have been refreshed before it sat in its final window, so the blur is pointed
    // at the current window each time, before its strength is set.
    m_blur.moveToWindow(asNoteWindow(window()));
    switch (m_state->surface.layers()) {
    case PaperStyle::Layers::Glass:
        m_blur.update(1, NoteBackdropBlur::Material::Popover);
        break;
    case PaperStyle::Layers::Translucent:
        m_blur.update(m_state->surface.blurStrength(),
                      NoteBackdropBlur::Material::UnderWindowBackground);
        break;
    case PaperStyle::Layers::Opaque:
        // Zero is sent, not skipped: otherwise the strength of an earlier glass or translucent
        // paper would stay in force.
        m_blur.update(0, NoteBackdropBlur::Material::UnderWindowBackground);
        break;
    }
}

void NoteRootView::showEvent(QShowEvent *event)
{
    // The constructor's refresh ran before the view was shown, so the request is made again once
    // it is.
    QWidget::showEvent(event);
    updateBackdropBlur();
}

// Shared by refresh and setHover. It works from the stored state, so a hover change costs no new
// derivation.
void NoteRootView::updateOverlays()
{
    if (!m_state)
        return;
    m_resizeCorner->setVisible(m_state->showsResizeCorner);
    m_resizeCorner->setInputs({m_state->resizeAccent, m_isHovered, m_state->showsResizePulse});
    m_hiddenTitleClose->setVisible(m_state->showsHiddenTitleClose);
    // m_state can outlast the note until the next refresh, so the style falls back to Classic when
    // there is no note to ask about.
    const CloseButtonXStyle style =
        m_model && m_model->note()
            ? NoteTitleOptions::closeButtonStyle(m_manager.store().preferences(),
                                                 m_model->note()->id, &*m_model->note())
            : CloseButtonXStyle::Classic;
    m_hiddenTitleClose->setInputs(
        {m_state->closeTint, m_badgesOnLeft, m_titleAreaHovered, false, style});
    // The close glyph's rectangle depends on the badges' side, which the refresh may just have
    // changed.
    placeChildren();
}

// Until the embedded title exists, the badge cluster lies over the top edge on the badges' side
// and the peek arrow over the opposite corner.
void NoteRootView::updateTitleChrome(const NoteRootViewInputs &inputs)
{
    // Relies on refresh having found a note and set m_state: both are read here without a check.
    const NoteRecord &note = *m_model->note();
    m_titleBadges->setInputs({{note, true, !inputs.stackColumnMember, inputs.titleShown},
                              m_titleAreaHovered,
                              inputs.stackColumnMember});
    m_titleBadges->show();
    const bool showsPeekPair = PeekEdgeGlyphPair::isShown(inputs);
    // A pair made earlier is only hidden when the note goes back, and is used again at the next
    // peek.
    if (m_peekEdgePair)
        m_peekEdgePair->setVisible(showsPeekPair);
    if (!showsPeekPair)
        return;
    // Only a note peeked out of a stack shows the pair: the others never make it.
    if (!m_peekEdgePair) {
        m_peekEdgePair = new PeekEdgeGlyphPair(this);
        m_peekEdgePair->place(NoteTitleBadgeAccessory::bandHeight);
        m_peekEdgePair->raise();
        m_peekEdgePair->show();
    }
    m_peekEdgePair->setInputs(
        {inputs.sitsRightOfPile, m_state->textHex, note.chromeAccentPalette().closeHex,
         m_state->textOpacity,
         NoteTitleOptions::closeButtonStyle(m_manager.store().preferences(), note.id, &note),
         inputs.badgesOnLeft, inputs.titleShown, inputs.draggingThisNote});
    m_peekEdgePair->setActions([this] { returnToStack(); }, [this] { closeFromPeekEdge(); });
}

// The editor, sealed view, cover and edge strip each fill the view and are told apart by stacking
// order alone. The resize corner is a square at the bottom right: in a 300 by 200 view it starts
// at (300 - side, 200 - side).
void NoteRootView::placeChildren()
{
    m_editor->setGeometry(rect());
    if (m_sealed)
        m_sealed->setGeometry(rect());
    if (m_cover)
        m_cover->setGeometry(rect());
    m_edgeStrip->setGeometry(rect());
    m_resizeCorner->setGeometry(width() - NoteResizeCornerOverlay::side,
                                height() - NoteResizeCornerOverlay::side,
                                NoteResizeCornerOverlay::side, NoteResizeCornerOverlay::side);
    // toAlignedRect rounds outward, so a glyph rectangle with fractions is not cut at its edges.
    m_hiddenTitleClose->setGeometry(
        HiddenTitleCloseOverlay::glyphRect(width(), m_badgesOnLeft).toAlignedRect());
    m_titleBadges->place();
    if (m_peekEdgePair)
        m_peekEdgePair->place(NoteTitleBadgeAccessory::bandHeight);
}

void NoteRootView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void NoteRootView::paintEvent(QPaintEvent *)
{
    if (!m_state)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    // The pressed note shrinks about its centre; the children keep their places.
    if (const double scale = m_pressScale->value(); scale != 1) {
        // The calls apply to a point in reverse: centre to origin, scale, and back. In a 300 wide
        // view at a scale of 0.9, x = 0 lands on 150 - 135 = 15 and x = 300 on 285, so both sides
        // shrink alike.
        painter.translate(bounds.center());
        painter.scale(scale, scale);
        painter.translate(-bounds.center());
    }
    const qreal ratio = devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The size goes over in device pixels, so the kept image is sharp on scaled screens: a 300 by
    // 200 view at a ratio of 1.5 asks for 450 by 300.
    NotePaperPainter::drawNote(painter, (QSizeF(size()) * ratio).toSize(), ratio,
                               {m_state->surface, m_state->chrome, m_state->shadow});
}

// Turns a pointer place into one of three hovers: title band, body or none. The stack is told of
// the move before the button check, so it also hears of moves during a drag. A pointer outside
// passes that check, so leaving clears the hover even with a button held.
void NoteRootView::trackPointer(const QPointF &local, bool inside, Qt::MouseButtons buttons)
{
    if (inside && m_model)
        m_manager.stack().notePointerMoved(m_model->id(), ScreenSpace::fromQt(mapToGlobal(local)));
    // A held button is a drag or a selection under way: the hover stays as it was.
    if (inside && buttons != Qt::NoButton)
        return;
    const bool inBand = inside && local.y() <= titleHoverBandHeight;
    setHover(inBand, inside && !inBand);
}

// The callers never pass both flags as true. The early return matters because this runs for every
// pointer move, and the same move can arrive twice: through the event filter and again from a
// child that ignored it.
void NoteRootView::setHover(bool titleArea, bool body)
{
    if (titleArea == m_titleAreaHovered && body == m_isHovered)
        return;
    m_titleAreaHovered = titleArea;
    m_isHovered = body;
    m_titleBadges->setNativeTitleAreaHovered(titleArea);
    updateOverlays();
    updateSealedView();
}

// For moments when no pointer event tells the place, so the cursor is asked instead. A held
// button, or a window that is missing, hidden, almost fully transparent or on another space,
// counts as no hover even if the cursor lies over the view.
void NoteRootView::refreshHoverFromWindow()
{
    const auto *note = m_model ? m_manager.window(m_model->id()) : nullptr;
    if (QGuiApplication::mouseButtons() != Qt::NoButton || !note || !isNoteWindowVisible(*note) ||
        asWidget(note)->windowOpacity() <= 0.01 || !isNoteWindowOnActiveSpace(*note)) {
        setHover(false, false);
        return;
    }
    const QPoint local = mapFromGlobal(QCursor::pos());
    const bool inside = rect().contains(local);
    const bool inBand = inside && local.y() <= std::min<double>(height(), titleHoverBandHeight);
    setHover(inBand, inside && !inBand);
}

void NoteRootView::followPressed(bool pressed)
{
    // Every refresh comes through here; only a real change goes on, so a refresh in the middle of
    // the animation does not start it over.
    if (!assignIfChanged(m_pressed, pressed))
        return;
    const double target = pressed ? pressedScale : 1.0;
    if (AccessibilitySettings::reduceMotion())
        m_pressScale->jumpTo(target);
    else
        m_pressScale->animateTo(target, pressAnimationMs, QEasingCurve::OutCubic);
}

// The editor fades in once the note stops showing its sealed view; a note that locks keeps
// whatever opacity the editor has.
void NoteRootView::followShownLocked(bool showLocked)
{
    if (showLocked)
        return;
    // Going to 0 puts the opacity effect on the editor at once, so the text does not flash at full
    // strength before the fade. The fade itself is posted, which lets the refresh that called this
    // finish first.
    m_bodyReveal->jumpTo(0);
    QPointer<NoteRootView> self(this);
    m_manager.scheduler().post(this, [self] {
        if (!self)
            return;
        if (AccessibilitySettings::reduceMotion())
            self->m_bodyReveal->jumpTo(1);
        else
            self->m_bodyReveal->animateTo(1, unlockRevealMs, QEasingCurve::OutCubic);
    });
}

// The queued call has the manager as its context and carries a copy of the id, so it still runs if
// this view or its model is gone by then.
void NoteRootView::closeNoteSoon()
{
    if (!m_model)
        return;
    // Closing tears this view down: leave the event first.
    QPointer<NoteWindowManager> manager(&m_manager);
    QMetaObject::invokeMethod(
        &m_manager,
        [manager, id = m_model->id()] {
            if (manager)
                manager->closeNote(id, true, true);
        },
        Qt::QueuedConnection);
}

// Called by refresh while a note is present and no sealed view exists yet; it checks neither
// itself.
void NoteRootView::makeSealedView()
{
    const QPointer<NoteWindowManager> manager(&m_manager);
    const QUuid id = m_model->id();
    LockedNoteSealedView::Actions actions{
        .requestUnlock = [this] { requestUnlock(); },
        .close = [this] { closeNoteSoon(); },
        .editTitle = {},
        .toggleCollapse =
            [this] {
                if (NoteWindow *note = asNoteWindow(window()))
                    toggleNoteWindowCollapsed(*note, true);
            },
        .windowDrag = [this](const ChromeDragPhase &phase) { followWindowDrag(phase); },
        .isBuriedCompressedMember =
            [manager, id] {
                return manager && manager->stack().isBuriedInCompressedStack(id);
            }};
    // A new child starts on top of its siblings and would cover the drag strip, glyphs and badges,
    // so it is moved down right away.
    m_sealed = new LockedNoteSealedView(std::move(actions), this);
    // Over the text, under the fade cover and everything above it.
    m_sealed->stackUnder(m_cover ? static_cast<QWidget *>(m_cover) : m_edgeStrip);
    m_sealed->setGeometry(rect());
}

// The sealed face follows the note, the manager's state and the hover of the title area.
void NoteRootView::updateSealedView()
{
    // isVisibleTo asks whether the sealed view would show if this view did. isVisible would be
    // false while the window is still hidden, and a locked note would then open with a face that
    // never got its inputs.
    if (!m_sealed || !m_sealed->isVisibleTo(this) || !m_model || !m_model->note())
        return;
    const NoteRecord &note = *m_model->note();
    const NoteRootViewInputs &inputs = m_sealedInputs;
    const AppPreferences &preferences = m_manager.store().preferences();
    m_sealed->setInputs(
        {.note = note,
         .showsTitle = inputs.titleShown,
         .rightReservedWidth = NoteTitleBadgeStack::reservedWidth(note, true, false, {}),
         .badgeStripWidth = NoteTitleBadgeStack::reservedWidth(note, false, false, {}),
         .badgesOnLeft = inputs.badgesOnLeft,
         .titleAlignment = m_manager.store().titleAlignment(note.id),
         .closeButtonXStyle = NoteTitleOptions::closeButtonStyle(preferences, note.id, &note),
         .customSortActive = inputs.customSortActive,
         .returnArrowOnCloseEdge = PeekEdgeGlyphPair::isShown(inputs),
         .isStackColumnMember = inputs.stackColumnMember,
         .titleAreaHovered = m_titleAreaHovered,
         .isCollapsed = inputs.collapsed,
         .darkMode = inputs.noteThemeIsDark});
}

void NoteRootView::requestUnlock()
{
    if (m_model)
        m_manager.room<NoteLocks>().unlockNote(m_model->id(), OwnerReasons::unlockNote.text());
}

void NoteRootView::applyBodyReveal()
{
    const double reveal = m_bodyReveal->value();
    // At full opacity the effect is removed, not left at 1, because Qt draws a widget with an
    // effect through an offscreen image on each paint. setGraphicsEffect deletes the old effect,
    // so the next fade makes a new one.
    if (reveal >= 1) {
        m_editor->setGraphicsEffect(nullptr);
        return;
    }
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_editor->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(m_editor);
        m_editor->setGraphicsEffect(effect);
    }
    effect->setOpacity(reveal);
}

// The window system ran the drag, so the view saw no pointer moves: look again once it ends.
void NoteRootView::followDragging(bool dragging)
{
    // Only the step from dragging to not dragging counts; refreshes before, during and after a
    // drag change nothing here.
    const bool ended = m_dragging && !dragging;
    m_dragging = dragging;
    if (ended)
        m_manager.scheduler().post(this, [this] { refreshHoverFromWindow(); });
}

void NoteRootView::mousePressEvent(QMouseEvent *event)
{
    // The paper moves the window; on a member buried in its stack it carries the stack.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Stored before either kind of drag begins, since mouseMoveEvent measures its offsets from
    // this point.
    m_dragPress = event->globalPosition();
    if (m_manager.stackMembership().isLaidOutBehindFrontMember(m_model->id()))
        beginChromeDrag(m_dragPress);
    else
        beginWindowDrag();
}

// Prefers a move run by the window system and falls back to moving the window here. m_dragOrigin
// is cleared first and set only in the fallback, so after a suppressed click or a system move the
// later Moved phases leave the window alone.
void NoteRootView::beginWindowDrag()
{
    m_dragOrigin.reset();
    // The rest of the double click that collapsed or expanded the note is not a new press.
    NoteWindow *note = asNoteWindow(window());
    if (note && noteWindowChromeClicksSuppressed(*note))
        return;
    QWindow *native = window()->windowHandle();
    // startSystemMove returns false where the platform cannot do it, and the fallback below takes
    // over.
    if (native && native->startSystemMove()) {
        if (note)
            followNoteWindowSystemMove(*note);
        return;
    }
    m_dragOrigin = window()->pos();
}

// Lets the stack strip judge the press. Only the answer Window starts a window drag now; otherwise
// the strip keeps the press and takes the moves that follow.
void NoteRootView::beginChromeDrag(const QPointF &global)
{
    m_dragOrigin.reset();
    m_dragPress = global;
    if (const NoteWindow *note = asNoteWindow(window());
        note && noteWindowChromeClicksSuppressed(*note))
        return;
    if (m_stackStrip->press(global) == StackTitleStripPress::Window)
        beginWindowDrag();
}

void NoteRootView::followChromeDrag(const ChromeDragPhase &phase)
{
    switch (phase.kind) {
    case ChromeDragPhase::Kind::Began:
        // The later phases carry offsets from the press.
        beginChromeDrag(phase.press.value_or(QCursor::pos().toPointF()));
        // Returns instead of going on to followWindowDrag: beginChromeDrag has already begun a
        // window drag if one was due, and a second start would follow.
        return;
    case ChromeDragPhase::Kind::Moved:
        // The strip wants a global place, so the offset is added back to the press: (500, 300)
        // with an offset of (12, -5) gives (512, 295). When the strip takes the move, the window
        // must not move as well.
        if (m_stackStrip->move(m_dragPress + QPointF(phase.offset.width(), phase.offset.height())))
            return;
        break;
    case ChromeDragPhase::Kind::Ended:
        m_stackStrip->cancel();
        break;
    }
    followWindowDrag(phase);
}

// Offsets count from the press, not from the previous step, so each is added to the window's first
// position. From (100, 100), offsets of (10, 5) and then (30, 20) put the window at (110, 105) and
// then (130, 120); a lost step does no harm. The sealed view calls this directly, without the
// stack strip.
void NoteRootView::followWindowDrag(const ChromeDragPhase &phase)
{
    switch (phase.kind) {
    case ChromeDragPhase::Kind::Began:
        beginWindowDrag();
        break;
    case ChromeDragPhase::Kind::Moved:
        // The offset's height is downward in the window: positive when the pointer went down.
        if (m_dragOrigin)
            window()->move(*m_dragOrigin +
                           QPointF(phase.offset.width(), phase.offset.height()).toPoint());
        break;
    case ChromeDragPhase::Kind::Ended:
        m_dragOrigin.reset();
        break;
    }
}

void NoteRootView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        if (m_stackStrip->move(event->globalPosition()))
            return;
        if (m_dragOrigin) {
            // Measured in global coordinates, because the window moves along under the pointer and
            // a local position would barely change.
            const QPointF offset = event->globalPosition() - m_dragPress;
            followWindowDrag(ChromeDragPhase::moved(QSizeF(offset.x(), offset.y())));
            return;
        }
    }
    // Reached with the left button down only when neither the strip nor this view is dragging;
    // trackPointer then leaves the hover as it was.
    trackPointer(event->position(), QRectF(rect()).contains(event->position()), event->buttons());
    QWidget::mouseMoveEvent(event);
}

void NoteRootView::mouseReleaseEvent(QMouseEvent *event)
{
    // The strip learns where the drag was dropped. Clearing the origin below ends a window drag,
    // so later moves go back to tracking the hover.
    if (event->button() == Qt::LeftButton)
        m_stackStrip->release(event->globalPosition());
    m_dragOrigin.reset();
    QWidget::mouseReleaseEvent(event);
}

void NoteRootView::mouseDoubleClickEvent(QMouseEvent *event)
{
    NoteWindow *note = asNoteWindow(window());
    if (note && event->button() == Qt::LeftButton && event->position().y() < titleHoverBandHeight) {
        // The first press of the double click may have begun a window drag; it is dropped so the
        // note does not move while it collapses or expands.
        m_dragOrigin.reset();
        toggleNoteWindowCollapsed(*note, true);
        return;
    }
    // Qt's default treats a double click as another press, so outside the title band it comes back
    // to mousePressEvent and can begin a drag.
    QWidget::mouseDoubleClickEvent(event);
}

void NoteRootView::enterEvent(QEnterEvent *event)
{
    // While the pointer is inside, every move over the note's views (the text takes them
    // first) tells where it is.
    qApp->installEventFilter(this);
    // The cursor is read at once, so the hover is right even if the pointer enters and then rests.
    // Installing the filter again on a repeated enter is harmless: Qt keeps a single entry for it.
    const QPointF local = mapFromGlobal(QPointF(QCursor::pos()));
    trackPointer(local, QRectF(rect()).contains(local), QGuiApplication::mouseButtons());
    QWidget::enterEvent(event);
}

void NoteRootView::leaveEvent(QEvent *event)
{
    // Left in place, the filter would make this view look at every event in the application for as
    // long as it lives.
    qApp->removeEventFilter(this);
    trackPointer({}, false, Qt::NoButton);
    QWidget::leaveEvent(event);
}

bool NoteRootView::eventFilter(QObject *watched, QEvent *event)
{
    // Moves on this view itself already reach mouseMoveEvent. isWidgetType has to be tested before
    // the cast, since an application filter also sees objects that are not widgets, such as
    // QWindow.
    if (event->type() == QEvent::MouseMove && watched != this && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == window()) {
        const auto *move = static_cast<QMouseEvent *>(event);
        // The position in the event is relative to the child under the pointer, so the global one
        // is mapped into this view.
        const QPointF local = mapFromGlobal(move->globalPosition());
        trackPointer(local, QRectF(rect()).contains(local), move->buttons());
    }
    // The filter only watches: the move still goes on to the child it was meant for.
    return QWidget::eventFilter(watched, event);
}
