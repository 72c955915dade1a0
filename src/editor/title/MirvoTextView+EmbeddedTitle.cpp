/*
 * Carries a title edit from its first click to commit or cancel, and pops up the title's menus.
 * Beginning an edit stores the original texts in the strip, opens the field's session and then
 * asks for the keyboard. Finishing commits through the note's services and drops the originals,
 * while cancelling writes them back. Steps that must wait are posted to the scheduler and look at
 * the field or window again when they run, because either may have changed by then.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/host/NoteWindowHost.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/title/EmbeddedTitleMetrics.h"
#include "editor/title/EmbeddedTitleStrip.h"
#include "editor/title/MirvoTitleField.h"
#include "editor/title/MirvoTitleHoverProbe.h"
#include "model/note/record/NoteRecord.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>
#include <cmath>

MirvoTitleField *MirvoTextView::embeddedTitleField() const
{
    return m_titleStrip->field;
}

bool MirvoTextView::hasEmbeddedTitleField() const
{
    return m_titleStrip->field;
}

bool MirvoTextView::embeddedTitleAllowsEditing() const
{
    return m_titleStrip->field && m_titleStrip->field->allowsTitleEditing();
}

bool MirvoTextView::beginEmbeddedTitleEditing()
{
    return beginEmbeddedTitleEditing(nullptr);
}

// True means that the session was opened, not that the field has the keyboard: in an inactive
// window the focus is tried later and may still be refused.
bool MirvoTextView::beginEmbeddedTitleEditing(const QMouseEvent *event)
{
    MirvoTitleField *field = m_titleStrip->field;
    if (!field || !field->allowsTitleEditing() || !field->window())
        return false;
    // An edit begun while another runs keeps the first one's originals.
    if (!field->isInTitleEditSession()) {
        m_titleStrip->originalText = field->text();
        const auto note = NoteWindowHost::noteOf(this);
        std::optional<NoteRecord> record;
        if (note)
            record = note->services.store().noteByID(note->id);
        // Stays empty when the view has no note or the store has no record, and a cancel then
        // falls back to the field's original text.
        m_titleStrip->originalStoredText =
            record ? std::optional(record->title) : std::optional<QString>();
    }
    // Without an event there is no click point, and the caret is placed as for anything other than
    // a single click.
    std::optional<QPointF> clickPoint;
    bool singleClick = false;
    if (event) {
        clickPoint = event->globalPosition();
        singleClick = event->type() != QEvent::MouseButtonDblClick;
    }
    // Both are set before the keyboard is asked for; focusEmbeddedTitleField takes them back if
    // the field does not get it.
    field->setTitleEditSession(true);
    field->setEditable(true);
    layoutEmbeddedTitleViews();

    QWidget *window = field->window();
    if (window->isActiveWindow()) {
        focusEmbeddedTitleField(clickPoint, singleClick);
        return true;
    }
    if (NoteWindowHost *noteWindow = NoteWindowHost::of(window))
        noteWindow->makeKeyAndOrderFront();
    else
        window->activateWindow();
    // The window was only just asked to become active, so the focus waits for a later turn. The
    // click is captured by value because the event does not outlive this call, and the field is
    // guarded because it may be deleted first.
    m_scheduler->post(field, [this, field = QPointer(field), clickPoint, singleClick] {
        if (field && field->window())
            focusEmbeddedTitleField(clickPoint, singleClick);
    });
    return true;
}

void MirvoTextView::focusEmbeddedTitleField(std::optional<QPointF> clickPoint, bool singleClick)
{
    MirvoTitleField *field = m_titleStrip->field;
    if (!field || !field->window())
        return;
    field->setFocus(Qt::OtherFocusReason);
    if (field->window()->focusWidget() != field) {
        // The field cannot take the keyboard: the edit is abandoned.
        m_titleStrip->originalText.reset();
        m_titleStrip->originalStoredText.reset();
        field->setTitleEditSession(false);
        field->setEditable(false);
        layoutEmbeddedTitleViews();
        return;
    }
    field->placeCaret(singleClick, clickPoint);
    // Follows the focus because colouring is skipped for a field that has no editor.
    applyRainbowToTitleEditor();
    if (!clickPoint)
        return;
    // Once more after the field settled, as long as the edit still runs.
    m_scheduler->post(field, [field = QPointer(field), clickPoint, singleClick] {
        if (field && field->isInTitleEditSession())
            field->placeCaret(singleClick, clickPoint);
    });
}

void MirvoTextView::applyRainbowToTitleEditor()
{
    MirvoTitleField *field = m_titleStrip->field;
    const EmbeddedTitleSettings &settings = m_embeddedTitleSettings;
    // Returning here leaves the field's present colour runs as they are; it does not clear them.
    if (!field || !settings.isRainbow || settings.rainbowPalette.isEmpty() ||
        !field->hasFieldEditor() || field->text().isEmpty())
        return;
    field->setColorRuns(EmbeddedTitleMetrics::rainbowRuns(field->text(), settings.rainbowPalette));
}

void MirvoTextView::submitEmbeddedTitle()
{
    if (m_embeddedTitleSettings.onSubmit)
        m_embeddedTitleSettings.onSubmit();
    // The keyboard moves only after the submit callback has returned, and the window is looked up
    // then. A collapsed note gives up its first responder, and otherwise the text view takes the
    // focus.
    m_scheduler->post(this, [this] {
        QWidget *window = this->window();
        if (!window)
            return;
        NoteWindowHost *noteWindow = NoteWindowHost::of(window);
        if (noteWindow && noteWindow->isNoteCollapsed()) {
            noteWindow->makeFirstResponder(nullptr);
            return;
        }
        setFocus(Qt::OtherFocusReason);
        if (window->focusWidget() == this)
            revealInsertionIndicator();
    });
}

void MirvoTextView::finishEmbeddedTitleEditing()
{
    MirvoTitleField *field = m_titleStrip->field;
    // Editing resumed meanwhile.
    if (field && field->hasFieldEditor())
        return;
    // The commit comes before the originals are dropped and the end is reported. When onEndEditing
    // is set, closing the session is left to that callback, and this method closes it only when
    // there is none.
    commitPendingEmbeddedTitle();
    m_titleStrip->originalText.reset();
    m_titleStrip->originalStoredText.reset();
    if (m_embeddedTitleSettings.onEndEditing)
        m_embeddedTitleSettings.onEndEditing();
    else
        endEmbeddedTitleEditSession();
}

void MirvoTextView::endEmbeddedTitleEditSession()
{
    MirvoTitleField *field = m_titleStrip->field;
    if (!field)
        return;
    field->setTitleEditSession(false);
    field->setEditable(false);
    layoutEmbeddedTitleViews();
}

void MirvoTextView::cancelEmbeddedTitleEditing()
{
    MirvoTitleField *field = m_titleStrip->field;
    if (!field || !field->isInTitleEditSession())
        return;
    // The field's text and the stored title are restored separately since they may differ. A
    // missing field original keeps the current text, and a missing stored one takes whatever the
    // field gets.
    const QString restored = m_titleStrip->originalText.value_or(field->text());
    const QString storedRestored = m_titleStrip->originalStoredText.value_or(restored);
    if (const auto note = NoteWindowHost::noteOf(this))
        note->services.restoreTitle(note->id, storedRestored);
    field->setText(restored);
    field->setCursorPosition(int(restored.size()));
    field->setAccessibleDescription(tr("Edit the note title"));
    m_titleStrip->originalText.reset();
    m_titleStrip->originalStoredText.reset();
    // Ended before the keyboard leaves, so leaving commits nothing.
    field->setTitleEditSession(false);
    field->setEditable(false);
    // The focus is moved only if the field still holds it, so a widget that has taken the keyboard
    // meanwhile keeps it.
    if (QWidget *window = field->window(); window && window->focusWidget() == field)
        window->setFocus(Qt::OtherFocusReason);
    layoutEmbeddedTitleViews();
}

void MirvoTextView::setEmbeddedTitleText(const QString &text)
{
    MirvoTitleField *field = m_titleStrip->field;
    if (!field)
        return;
    // A text set from outside overrides a running edit: its originals are dropped, so there is
    // nothing left to cancel back to.
    m_titleStrip->originalText.reset();
    m_titleStrip->originalStoredText.reset();
    // Read before the session is closed, because it decides whether the keyboard must be taken
    // from the field.
    const bool editing = field->hasFieldEditor();
    field->setTitleEditSession(false);
    field->setEditable(false);
    if (editing)
        field->window()->setFocus(Qt::OtherFocusReason);
    field->setText(text);
    field->setColorRuns({});
    layoutEmbeddedTitleViews();
}

void MirvoTextView::showTitleMenu()
{
    const auto note = NoteWindowHost::noteOf(this);
    // A member in its pile answers with the stack's menu.
    if (note && note->services.showStackMenuForMember(note->id))
        return;
    if (m_titleStrip->field)
        presentEmbeddedTitleMenu();
    else
        presentHiddenTitleMenu();
}

void MirvoTextView::popUpTitleMenu(QMenu &menu)
{
    // At the pointer, but never over the strip: below it, where it stands now.
    const double top = m_embeddedTitleAlwaysShown ? visibleTop() : 0;
    const QPointF click = mapFromGlobal(QCursor::pos().toPointF()) - QPointF(0, top);
    popUpTitleMenu(menu, (titleMenuPosition(click) + QPointF(0, top)).toPoint());
}

void MirvoTextView::popUpTitleMenu(QMenu &menu, const QPoint &viewPoint)
{
    const QPointer<MirvoTextView> self(this);
    // The flag counts as a pin, which lets the reveal below pass its background check and blocks
    // hiding while the menu is open. It must be cleared before the hide at the end, which would
    // otherwise do nothing.
    m_titleStrip->titleMenuIsOpen = true;
    revealTitleCloseButton(true, 0.18);
    const QPoint global = window() ? mapToGlobal(viewPoint) : viewPoint;
    const auto note = NoteWindowHost::noteOf(this);
    menu.exec(global);
    // The menu's own event loop ran: the view may be gone.
    if (!self)
        return;
    // The stack is settled only if the view still sits in the window it had when the menu opened.
    if (note && NoteWindowHost::of(self.data()) == &note->host)
        note->services.settleStackAfterMenu(note->id);
    m_titleStrip->titleMenuIsOpen = false;
    if (MirvoTitleHoverProbe *probe = m_titleStrip->hoverProbe;
        probe && probe->refreshMouseInside())
        revealTitleCloseButton(true, 0.18);
    else
        hideTitleCloseButton();
}
