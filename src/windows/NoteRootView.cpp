/*
 * Paints the note's paper and hosts the editor, the resize corner, the hidden-title close button
 * and the fade cover on it. Changes in the model, the chrome state and the preferences all lead to
 * refresh, which derives one state, stores it and hands parts of it to the children; painting,
 * blur and overlays read that stored state and do nothing while it is empty. Pointer moves reach
 * trackPointer, which splits them into title band and body and feeds the overlays. Presses on the
 * paper move the window, and a double click in the title band toggles collapse.
 */
#include "windows/NoteRootView.h"

#include "model/values/Identifier.h"
#include "store/NoteStore.h"
#include "store/NoteTitleOptions.h"
#include "windows/HiddenTitleCloseOverlay.h"
#include "windows/NoteChromeState.h"
#include "windows/NoteEditorSurface.h"
#include "windows/NoteResizeCornerOverlay.h"
#include "windows/NoteViewModel.h"
#include "windows/NoteWindow.h"
#include "windows/NoteWindowManager.h"
#include "windows/StackFadeContentCover.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

namespace {

// The note's own close-button style, else the default its colour and the preferences give.
CloseButtonXStyle closeButtonStyle(const AppPreferences &preferences, const NoteRecord &note)
{
    const auto chosen = preferences.closeButtonXStyleByNote.constFind(Identifier::text(note.id));
    if (chosen != preferences.closeButtonXStyleByNote.cend())
        return *chosen;
    return NoteTitleOptions::defaultCloseButtonStyle(preferences, &note);
}

} // namespace

NoteRootView::NoteRootView(NoteWindowManager &manager, NoteViewModel &model, QWidget *parent)
    : QWidget(parent), m_manager(manager), m_model(&model), m_editor(new NoteEditorSurface(this)),
      m_resizeCorner(new NoteResizeCornerOverlay(
          [this] {
              // Asked at press time, because the view's window can differ from the one at
              // construction. Outside a NoteWindow the answer is false, and the corner then
              // follows the drag itself.
              auto *note = qobject_cast<NoteWindow *>(window());
              return note && note->beginUserResize();
          },
          this)),
      m_hiddenTitleClose(new HiddenTitleCloseOverlay(
          [this, id = model.id()] {
              // Closing tears this view down: leave the event first.
              QPointer<NoteWindowManager> manager(&m_manager);
              // The id is copied and the manager held through a guarded pointer, so the queued
              // call needs nothing from this view, which may be gone by the time it runs.
              QMetaObject::invokeMethod(
                  &m_manager,
                  [manager, id] {
                      if (manager)
                          manager->closeNote(id);
                  },
                  Qt::QueuedConnection);
          },
          this)),
      m_cover(new StackFadeContentCover(manager.contentCoverState(model.id()), this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    // Scheduler and store go in before refresh() at the end gives the editor its first inputs.
    m_editor->setScheduler(manager.scheduler());
    m_editor->setStore(&manager.store());
    m_editor->setMouseTracking(true);
    setObjectName(QStringLiteral("note-window"));
    m_hiddenTitleClose->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_hiddenTitleClose, &QWidget::customContextMenuRequested, this,
            [this, id = model.id()](const QPoint &at) {
                m_manager.closeButtonStyleMenu(id, this)->popup(
                    m_hiddenTitleClose->mapToGlobal(at));
            });
    connect(&model, &NoteViewModel::changed, this, &NoteRootView::refresh);
    connect(manager.chromeState(model.id()), &NoteChromeState::changed, this,
            &NoteRootView::refresh);
    connect(&manager.store(), &NoteStore::preferencesChanged, this, &NoteRootView::refresh);
    // The signals above report only later changes, so the first state has to be derived here.
    refresh();
}

void NoteRootView::refresh()
{
    // Without a note there is nothing to derive from. Dropping the state makes paintEvent,
    // updateOverlays and updateBackdropBlur return early until a later refresh finds a note again.
    if (!m_model || !m_model->note()) {
        m_state.reset();
        m_editor->hide();
        m_resizeCorner->hide();
        m_hiddenTitleClose->hide();
        update();
        return;
    }
    const NoteRecord &note = *m_model->note();
    const NoteRootViewInputs inputs = m_manager.rootViewInputs(m_model->id());
    const NoteRootViewState state = NoteRootViewState::derive(note, inputs);
    // Kept beside m_state because placeChildren also needs it on a plain resize, when no refresh
    // runs.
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
    editor.titleShown = inputs.titleShown;
    editor.effectiveOpacity = state.opacity;
    editor.effectiveTextOpacity = state.textOpacity;
    m_editor->setInputs(editor);
    // A locked note's editor still receives fresh inputs but stays hidden, so it is current when
    // the lock is lifted.
    m_editor->setVisible(!state.showLocked);

    // Must be compared before m_state is replaced. This view paints only surface, chrome and
    // shadow, so a change of text or font alone needs no repaint here; the first refresh after a
    // reset counts as changed.
    const bool paperChanged = !m_state || !(m_state->surface == state.surface) ||
                              !(m_state->chrome == state.chrome) ||
                              !(m_state->shadow == state.shadow);
    m_state = state;
    m_cover->setColors(state.cover);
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
    m_blur.moveToWindow(qobject_cast<NoteWindow *>(window()));
    switch (m_state->surface.layers()) {
    case PaperStyle::Layers::Glass:
        m_blur.update(1, NoteBackdropBlur::Material::Popover);
        break;
    case PaperStyle::Layers::Translucent:
        m_blur.update(m_state->surface.blurStrength(),
                      NoteBackdropBlur::Material::UnderWindowBackground);
        break;
    case PaperStyle::Layers::Opaque:
        // Strength 0 is sent rather than nothing, so that a blur set for an earlier glass or
        // translucent paper does not linger.
        m_blur.update(0, NoteBackdropBlur::Material::UnderWindowBackground);
        break;
    }
}

void NoteRootView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The first refresh runs inside the constructor, when window() may not yet be the note's
    // window. Showing is the point to attach the blur again.
    updateBackdropBlur();
}

void NoteRootView::updateOverlays()
{
    if (!m_state)
        return;
    m_resizeCorner->setVisible(m_state->showsResizeCorner);
    // The corner follows the body hover and the close button the title band hover; trackPointer
    // never sets both at once.
    m_resizeCorner->setInputs({m_state->resizeAccent, m_isHovered, false});
    m_hiddenTitleClose->setVisible(m_state->showsHiddenTitleClose);
    const CloseButtonXStyle style =
        m_model && m_model->note()
            ? closeButtonStyle(m_manager.store().preferences(), *m_model->note())
            : CloseButtonXStyle::Classic;
    m_hiddenTitleClose->setInputs(
        {m_state->closeTint, m_badgesOnLeft, m_titleAreaHovered, false, style});
    placeChildren();
}

void NoteRootView::placeChildren()
{
    m_editor->setGeometry(rect());
    m_cover->setGeometry(rect());
    // Pinned to the bottom right: in a view of 300 by 200 the 34-point corner starts at (266,
    // 166).
    m_resizeCorner->setGeometry(width() - NoteResizeCornerOverlay::side,
                                height() - NoteResizeCornerOverlay::side,
                                NoteResizeCornerOverlay::side, NoteResizeCornerOverlay::side);
    m_hiddenTitleClose->setGeometry(
        HiddenTitleCloseOverlay::glyphRect(width(), m_badgesOnLeft).toAlignedRect());
    // The editor and the cover fill the same area, so both controls have to be stacked above them
    // to stay visible and clickable.
    m_resizeCorner->raise();
    m_hiddenTitleClose->raise();
}

void NoteRootView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The mask is made for one size; a null image tells the next paint to build a new one.
    m_shadowMask = QImage();
    placeChildren();
}

void NoteRootView::paintEvent(QPaintEvent *)
{
    if (!m_state)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    if (m_state->shadow.enabled) {
        // The mask is requested in device pixels: a view of 300 by 200 at ratio 2 asks for 600 by
        // 400. It is then reused across paints, so moving the hover does not rebuild it.
        const qreal ratio = devicePixelRatioF();
        if (m_shadowMask.isNull())
            m_shadowMask = NotePaperPainter::shadowMask(size() * ratio, ratio);
        NotePaperPainter::paintShadow(painter, bounds, m_state->shadow, m_shadowMask,
                                      m_state->surface.paperOpacity());
    }
    // Painted back to front: the paper covers the shadow, and the chrome lies on the paper.
    NotePaperPainter::paintSurface(painter, bounds, m_state->surface);
    NotePaperPainter::paintChrome(painter, bounds, m_state->chrome);
}

void NoteRootView::trackPointer(const QPoint &local, bool inside)
{
    // A point exactly at titleHoverBandHeight already belongs to the body. Outside the view both
    // flags are false.
    const bool inBand = inside && local.y() < titleHoverBandHeight;
    const bool inBody = inside && !inBand;
    // This runs for each pointer move, so the overlays are touched only when the pointer crosses
    // from one zone to another.
    if (inBand == m_titleAreaHovered && inBody == m_isHovered)
        return;
    m_titleAreaHovered = inBand;
    m_isHovered = inBody;
    updateOverlays();
}

void NoteRootView::mousePressEvent(QMouseEvent *event)
{
    // The paper moves the window; the window system runs the drag where it can.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The rest of the double click that collapsed or expanded the note is not a new press.
    if (auto *note = qobject_cast<NoteWindow *>(window()); note && note->chromeClicksSuppressed())
        return;
    // When the platform takes the move over, no grab is stored and mouseMoveEvent leaves the
    // window alone.
    QWindow *native = window()->windowHandle();
    if (native && native->startSystemMove())
        return;
    // The pointer's offset within the window: a press at (510, 320) on a window at (500, 300)
    // stores (10, 20), and each later move subtracts it to get the new position.
    m_dragGrab = event->globalPosition().toPoint() - window()->pos();
}

void NoteRootView::mouseMoveEvent(QMouseEvent *event)
{
    // Hover is not tracked during a manual drag, since the window travels with the pointer.
    if (m_dragGrab && (event->buttons() & Qt::LeftButton)) {
        window()->move(event->globalPosition().toPoint() - *m_dragGrab);
        return;
    }
    trackPointer(event->position().toPoint(), rect().contains(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void NoteRootView::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragGrab.reset();
    QWidget::mouseReleaseEvent(event);
}

void NoteRootView::mouseDoubleClickEvent(QMouseEvent *event)
{
    auto *note = qobject_cast<NoteWindow *>(window());
    if (note && event->button() == Qt::LeftButton &&
        event->position().y() < titleHoverBandHeight) {
        // A grab left from the press would let the next move drag the window while it collapses or
        // expands.
        m_dragGrab.reset();
        note->toggleCollapsed(true);
        return;
    }
    // Qt's default handling calls mousePressEvent, so a double click below the band acts like one
    // more press on the paper.
    QWidget::mouseDoubleClickEvent(event);
}

void NoteRootView::enterEvent(QEnterEvent *event)
{
    // While the pointer is inside, every move over the note's views (the text takes them
    // first) tells where it is.
    qApp->installEventFilter(this);
    const QPoint local = mapFromGlobal(QCursor::pos());
    trackPointer(local, rect().contains(local));
    QWidget::enterEvent(event);
}

void NoteRootView::leaveEvent(QEvent *event)
{
    // The filter sees the events of the whole application, so it stays installed only while the
    // pointer is inside.
    qApp->removeEventFilter(this);
    trackPointer({}, false);
    QWidget::leaveEvent(event);
}

bool NoteRootView::eventFilter(QObject *watched, QEvent *event)
{
    // Moves aimed at this view arrive in mouseMoveEvent already, and those in other windows say
    // nothing about this note.
    if (event->type() == QEvent::MouseMove && watched != this && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == window()) {
        const auto *move = static_cast<QMouseEvent *>(event);
        // The event's own position is relative to the watched widget, so it is taken through
        // global coordinates into this view's.
        const QPoint local = mapFromGlobal(move->globalPosition().toPoint());
        trackPointer(local, rect().contains(local));
    }
    // The base answers false, so the watched widget still gets its move.
    return QWidget::eventFilter(watched, event);
}
