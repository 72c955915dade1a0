/*
 * Runs the rename of a note's title from its start to its commit or cancellation, and opens the
 * title menus. Beginning an edit records the shown and stored titles in m_strip, makes the field
 * editable and then gives it the keyboard, on a later turn if the window is not active. Finishing
 * commits, while cancelling writes the recorded titles back. Work that must wait for focus to
 * settle is posted to the view's scheduler.
 */
#include "editor/title/NoteTitleStrip.h"

#include "editor/host/HostedNote.h"
#include "editor/host/NoteWindowHost.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextCaret.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "editor/title/EmbeddedTitleMetrics.h"
#include "editor/title/MirvoTitleField.h"
#include "editor/title/MirvoTitleHoverProbe.h"
#include "editor/title/TitleStripForObjects.h"
#include "model/note/record/NoteRecord.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>
#include <cmath>

// Forwards the narrow interface to the strip, so its callers need not know the strip's class. The
// plain reference stays valid because the strip owns this object through m_forObjects.
class NoteTitleStrip::ForObjects final : public TitleStripForObjects
{
public:
    explicit ForObjects(NoteTitleStrip &strip) : m_strip(strip) {}

    void layoutEmbeddedTitle(double visibleTop) override
    {
        m_strip.layoutEmbeddedTitle(visibleTop);
    }
    void raiseEmbeddedTitleViews() override { m_strip.raiseEmbeddedTitleViews(); }
    bool isPerformingLayout() const override { return m_strip.isPerformingLayout(); }
    double floatingBadgeDragAlpha() const override { return m_strip.floatingBadgeDragAlpha(); }
    QWidget *embeddedTitleAccessoryHost() const override
    {
        return m_strip.embeddedTitleAccessoryHost();
    }

private:
    NoteTitleStrip &m_strip;
};

NoteTitleStrip::NoteTitleStrip(MirvoTextView &view)
    : m_view(view), m_forObjects(std::make_unique<ForObjects>(*this))
{}

NoteTitleStrip &NoteTitleStrip::of(const MirvoTextView &view)
{
    return view.titleStrip();
}

// Defaulted here because unique_ptr needs the complete ForObjects to delete it, and the header
// only declares that class.
NoteTitleStrip::~NoteTitleStrip() = default;

TitleStripForObjects &NoteTitleStrip::forObjects() const
{
    return *m_forObjects;
}

MirvoTitleField *NoteTitleStrip::embeddedTitleField() const
{
    return m_strip.field;
}

bool NoteTitleStrip::hasEmbeddedTitleField() const
{
    return m_strip.field;
}

bool NoteTitleStrip::embeddedTitleAllowsEditing() const
{
    return m_strip.field && m_strip.field->allowsTitleEditing();
}

bool NoteTitleStrip::beginEmbeddedTitleEditing()
{
    return beginEmbeddedTitleEditing(nullptr);
}

bool NoteTitleStrip::beginEmbeddedTitleEditing(const QMouseEvent *event)
{
    MirvoTitleField *field = m_strip.field;
    // Nothing has been changed yet when this returns false, so a refused edit needs no undoing.
    if (!field || !field->allowsTitleEditing() || !field->window())
        return false;
    // An edit begun while another runs keeps the first one's originals.
    if (!field->isInTitleEditSession()) {
        m_strip.originalText = field->text();
        const auto note = HostedNote::of(&m_view);
        std::optional<NoteRecord> record;
        if (note)
            record = note->services.store().noteByID(note->id);
        // Stays empty when the view has no hosted note or the store has no record; cancelling then
        // falls back to the shown text.
        m_strip.originalStoredText =
            record ? std::optional(record->title) : std::optional<QString>();
    }
    std::optional<QPointF> clickPoint;
    bool singleClick = false;
    if (event) {
        clickPoint = event->globalPosition();
        // Without an event there is no click point, and placeCaret is told it was not a single
        // click.
        singleClick = event->type() != QEvent::MouseButtonDblClick;
    }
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
    // The window has only been asked to activate, so focus waits for a later turn. The field may
    // be destroyed or taken out of its window before then, hence the guarded pointer and the
    // second window check. The true returned below means the edit was started; the focus step can
    // still abandon it.
    m_view.scheduler().post(field, [this, field = QPointer(field), clickPoint, singleClick] {
        if (field && field->window())
            focusEmbeddedTitleField(clickPoint, singleClick);
    });
    return true;
}

void NoteTitleStrip::focusEmbeddedTitleField(std::optional<QPointF> clickPoint, bool singleClick)
{
    MirvoTitleField *field = m_strip.field;
    if (!field || !field->window())
        return;
    field->setFocus(Qt::OtherFocusReason);
    // QWidget::focusWidget reports the window's own focus child even while the window is inactive,
    // so this check also holds when activation lags behind.
    if (field->window()->focusWidget() != field) {
        // The field cannot take the keyboard: the edit is abandoned.
        m_strip.originalText.reset();
        m_strip.originalStoredText.reset();
        field->setTitleEditSession(false);
        field->setEditable(false);
        layoutEmbeddedTitleViews();
        return;
    }
    field->placeCaret(singleClick, clickPoint);
    applyRainbowToTitleEditor();
    if (!clickPoint)
        return;
    // Once more after the field settled, as long as the edit still runs.
    m_view.scheduler().post(field, [field = QPointer(field), clickPoint, singleClick] {
        if (field && field->isInTitleEditSession())
            field->placeCaret(singleClick, clickPoint);
    });
}

void NoteTitleStrip::applyRainbowToTitleEditor()
{
    MirvoTitleField *field = m_strip.field;
    const EmbeddedTitleSettings &settings = m_embeddedTitleSettings;
    // Colour runs are computed from the text of the moment and need a live field editor, so this
    // has to run after the field has taken focus.
    if (!field || !settings.isRainbow || settings.rainbowPalette.isEmpty() ||
        !field->hasFieldEditor() || field->text().isEmpty())
        return;
    field->setColorRuns(EmbeddedTitleMetrics::rainbowRuns(field->text(), settings.rainbowPalette));
}

void NoteTitleStrip::submitEmbeddedTitle()
{
    if (m_embeddedTitleSettings.onSubmit)
        m_embeddedTitleSettings.onSubmit();
    // Posted so that the focus moves after onSubmit and the current event are done. With the view
    // as context, as for the strip it owns, the callback is tied to the view's lifetime.
    m_view.scheduler().post(&m_view, [this] {
        QWidget *window = m_view.window();
        if (!window)
            return;
        NoteWindowHost *noteWindow = NoteWindowHost::of(window);
        // A collapsed note gives up the keyboard instead of passing it to its text.
        if (noteWindow && noteWindow->isNoteCollapsed()) {
            noteWindow->makeFirstResponder(nullptr);
            return;
        }
        m_view.setFocus(Qt::OtherFocusReason);
        // setFocus can be refused, so the caret is revealed only once the view really holds the
        // window's focus.
        if (window->focusWidget() == &m_view)
            m_view.caret().revealInsertionIndicator();
    });
}

void NoteTitleStrip::finishEmbeddedTitleEditing()
{
    MirvoTitleField *field = m_strip.field;
    // Editing resumed meanwhile.
    if (field && field->hasFieldEditor())
        return;
    // The commit runs while the originals are still held; they are dropped only afterwards.
    commitPendingEmbeddedTitle();
    m_strip.originalText.reset();
    m_strip.originalStoredText.reset();
    // When a handler is set, this method does not close the session itself but passes control to
    // the handler.
    if (m_embeddedTitleSettings.onEndEditing)
        m_embeddedTitleSettings.onEndEditing();
    else
        endEmbeddedTitleEditSession();
}

// Resets the flags and the layout only: the field's text and the recorded originals are left as
// they are.
void NoteTitleStrip::endEmbeddedTitleEditSession()
{
    MirvoTitleField *field = m_strip.field;
    if (!field)
        return;
    field->setTitleEditSession(false);
    field->setEditable(false);
    layoutEmbeddedTitleViews();
}

void NoteTitleStrip::cancelEmbeddedTitleEditing()
{
    MirvoTitleField *field = m_strip.field;
    if (!field || !field->isInTitleEditSession())
        return;
    // value_or replaces only a missing value. With "Plan" recorded and no stored title, both
    // strings are "Plan"; a stored title that was recorded as empty is restored as empty.
    const QString restored = m_strip.originalText.value_or(field->text());
    const QString storedRestored = m_strip.originalStoredText.value_or(restored);
    if (const auto note = HostedNote::of(&m_view))
        note->services.restoreTitle(note->id, storedRestored);
    field->setText(restored);
    field->setCursorPosition(int(restored.size()));
    field->setAccessibleDescription(MirvoTextView::tr("Edit the note title"));
    m_strip.originalText.reset();
    m_strip.originalStoredText.reset();
    // Ended before the keyboard leaves, so leaving commits nothing.
    field->setTitleEditSession(false);
    field->setEditable(false);
    if (QWidget *window = field->window(); window && window->focusWidget() == field)
        window->setFocus(Qt::OtherFocusReason);
    layoutEmbeddedTitleViews();
}

void NoteTitleStrip::setEmbeddedTitleText(const QString &text)
{
    MirvoTitleField *field = m_strip.field;
    if (!field)
        return;
    m_strip.originalText.reset();
    m_strip.originalStoredText.reset();
    // Read before the flags below change, so it tells whether the field was being edited when the
    // new text arrived.
    const bool editing = field->hasFieldEditor();
    // As in cancelling, the session ends before the focus moves away; the new text goes in after
    // that.
    field->setTitleEditSession(false);
    field->setEditable(false);
    if (editing)
        field->window()->setFocus(Qt::OtherFocusReason);
    field->setText(text);
    field->setColorRuns({});
    layoutEmbeddedTitleViews();
}

void NoteTitleStrip::showTitleMenu()
{
    const auto note = HostedNote::of(&m_view);
    // A member in its pile answers with the stack's menu.
    if (note && note->services.showStackMenuForMember(note->id))
        return;
    if (m_strip.field)
        presentEmbeddedTitleMenu();
    else
        presentHiddenTitleMenu();
}

void NoteTitleStrip::popUpTitleMenu(QMenu &menu)
{
    // At the pointer, but never over the strip: below it, where it stands now.
    const double top = m_view.embeddedTitleBand().alwaysShown() ? m_view.visibleTop() : 0;
    // The position is worked out relative to the visible top and shifted back afterwards. With an
    // always shown band, a visible top of 500 and the pointer at 510, the click is at 10; if
    // titleMenuPosition answers 34, the menu opens at 534. Otherwise the offset is 0.
    const QPointF click = m_view.mapFromGlobal(QCursor::pos().toPointF()) - QPointF(0, top);
    popUpTitleMenu(menu, (titleMenuPosition(click) + QPointF(0, top)).toPoint());
}

void NoteTitleStrip::popUpTitleMenu(QMenu &menu, const QPoint &viewPoint)
{
    // The view owns this strip, so the guard stands for `this` and m_strip as well: no member may
    // be touched after exec until it has been checked.
    const QPointer<MirvoTextView> self(&m_view);
    m_strip.titleMenuIsOpen = true;
    revealTitleCloseButton(true, 0.18);
    const QPoint global = m_view.window() ? m_view.mapToGlobal(viewPoint) : viewPoint;
    const auto note = HostedNote::of(&m_view);
    menu.exec(global);
    // The menu's own event loop ran: the view may be gone.
    if (!self)
        return;
    // A menu action may have moved the view to another window, so the stack is settled only if the
    // view is still in the host it had when the menu opened.
    if (note && NoteWindowHost::of(self.data()) == &note->host)
        note->services.settleStackAfterMenu(note->id);
    m_strip.titleMenuIsOpen = false;
    // The pointer may have moved while the menu was open, so the probe checks afresh. The close
    // button stays if the pointer is inside and is hidden if it is outside or there is no probe.
    if (MirvoTitleHoverProbe *probe = m_strip.hoverProbe; probe && probe->refreshMouseInside())
        revealTitleCloseButton(true, 0.18);
    else
        hideTitleCloseButton();
}
