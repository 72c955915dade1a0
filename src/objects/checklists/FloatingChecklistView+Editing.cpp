/*
 * Moves text between the inline editors of a checklist view and its record, for item rows, the
 * title and the caption. Typing in a row updates m_itemTextDrafts and schedules a relayout,
 * leaving m_record alone. A commit first puts the text into its stored form and calls applyRecord
 * when that differs from the record. Because commits and focus changes can call back into this
 * code, a row's in-flight mark and m_isEditingCaption are changed before such calls. Opening one
 * editor commits the others first.
 */
#include "objects/checklists/FloatingChecklistView.h"

#include "model/checklists/ChecklistPanelEdits.h"
#include "model/values/Rgb.h"
#include "objects/checklists/ChecklistRowTextView.h"
#include "objects/checklists/ChecklistTitleTextView.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>

namespace {

constexpr double captionPoints = 11;

// The given alpha replaces any alpha the colour already had; it is not multiplied in.
QColor captionTextColor(const Rgb &color, double alpha)
{
    QColor made = color.toQColor();
    made.setAlphaF(float(alpha));
    return made;
}

} // namespace

bool FloatingChecklistView::isEditingItemText(const QUuid &itemID) const
{
    const ChecklistRowTextView *view = m_itemTextViews.value(itemID);
    return view && view->isCurrentlyEditing();
}

// Shared by commit and discard. A row without a draft has nothing to undo in the layout, so the
// refit is skipped.
void FloatingChecklistView::dropDraftAndRefit(const QUuid &itemID)
{
    if (!m_itemTextDrafts.remove(itemID))
        return;
    invalidateLayoutCache();
    fitHeightToContent();
    update();
}

// Collects the rows first and commits them in a second pass, since a commit may change
// m_itemTextViews during iteration. With skipInFlight, rows already inside a commit are left out,
// which stops a nested call from committing them twice.
void FloatingChecklistView::commitRowsBeingEdited(bool endEditing, bool skipInFlight)
{
    // A commit re-lays the rows out; the views are held weakly meanwhile.
    QList<QPointer<ChecklistRowTextView>> editing;
    for (ChecklistRowTextView *view : std::as_const(m_itemTextViews))
        if (view->isCurrentlyEditing() && !(skipInFlight && view->commitInFlight()))
            editing.append(view);
    for (const QPointer<ChecklistRowTextView> &view : editing) {
        if (!view)
            continue;
        // Without skipInFlight the row may already be marked by an outer commit. Restoring the old
        // value, rather than clearing it, keeps that outer mark in place.
        const bool wasInFlight = view->commitInFlight();
        view->setCommitInFlight(true);
        // Copied because the view may be gone after commitItemText, while the draft still has to
        // be dropped by id.
        const QUuid id = view->itemID();
        commitItemText(id, view->currentText());
        dropDraftAndRefit(id);
        // Editing stops while the row is still marked, so a commit triggered by the stop skips
        // this row.
        if (view && endEditing)
            view->stopEditing();
        if (view)
            view->setCommitInFlight(wasInFlight);
    }
}

void FloatingChecklistView::commitOpenRowEdits()
{
    commitRowsBeingEdited(true, true);
}

// Commits and closes the other rows before opening this one. An optional click point is shifted by
// panelOrigin() before it reaches the row view.
void FloatingChecklistView::beginEditingItem(const QUuid &itemID,
                                             const std::optional<QPointF> &panelPoint)
{
    QList<QPointer<ChecklistRowTextView>> others;
    for (ChecklistRowTextView *view : std::as_const(m_itemTextViews))
        if (view->itemID() != itemID && view->isCurrentlyEditing() && !view->commitInFlight())
            others.append(view);
    for (const QPointer<ChecklistRowTextView> &view : others) {
        if (!view)
            continue;
        view->setCommitInFlight(true);
        const QUuid id = view->itemID();
        commitItemText(id, view->currentText());
        dropDraftAndRefit(id);
        if (view) {
            view->stopEditing();
            // Plain false is enough here, as only rows not in flight were collected.
            view->setCommitInFlight(false);
        }
    }
    // Looked up after the commits, which may have removed the row. Returning here leaves the
    // selection untouched.
    if (!m_itemTextViews.contains(itemID))
        return;
    clearSelection();
    if (ChecklistRowTextView *view = m_itemTextViews.value(itemID)) {
        view->beginEditing(panelPoint ? std::optional(*panelPoint + panelOrigin()) : std::nullopt);
        updateControlsReveal();
    }
}

// Compares the stored form, not the typed text, so typing that normalises to the current text
// applies no record change.
void FloatingChecklistView::commitItemText(const QUuid &itemID, const QString &text)
{
    const InlineChecklistItem *current = item(itemID);
    if (!current)
        return;
    const QString stored = ChecklistPanelEdits::storedItemText(text);
    if (stored == current->text)
        return;
    if (auto changed = withItem(itemID, [&stored](InlineChecklistItem &row) { row.text = stored; }))
        applyRecord(*changed, QStringLiteral("Edit Checklist Item"));
}

// Drafts are kept in the same stored form a commit would use. An edit that leaves that form
// unchanged causes no relayout.
void FloatingChecklistView::updateItemDraft(const QUuid &itemID, const QString &text)
{
    if (!item(itemID))
        return;
    const QString draft = ChecklistPanelEdits::storedItemText(text);
    if (const auto existing = m_itemTextDrafts.constFind(itemID);
        existing != m_itemTextDrafts.cend() && *existing == draft)
        return;
    m_itemTextDrafts.insert(itemID, draft);
    invalidateLayoutCache();
    scheduleDraftLayoutUpdate();
}

void FloatingChecklistView::discardItemDraft(const QUuid &itemID)
{
    dropDraftAndRefit(itemID);
}

void FloatingChecklistView::scheduleDraftLayoutUpdate()
{
    // Typing changes drafts, never the record: one relayout per turn of the event loop.
    if (m_draftLayoutUpdate.isPending())
        return;
    // Three keystrokes before the task runs still give one relayout, which uses the latest draft.
    // The cache is invalidated again because a layout may have been computed in between.
    m_draftLayoutUpdate = scheduler().post(this, [this] {
        invalidateLayoutCache();
        fitHeightToContent();
        update();
    });
}

void FloatingChecklistView::commitAllEditing()
{
    commitRowsBeingEdited(true, true);
    if (m_titleTextView && m_titleTextView->isCurrentlyEditing())
        m_titleTextView->commitAndStopEditing();
    if (m_isEditingCaption)
        endCaptionEditing(true);
}

// Writes row and title text to the record but leaves the editors open. Rows with a commit in
// flight are included.
void FloatingChecklistView::flushEditingText()
{
    commitRowsBeingEdited(false, false);
    if (m_titleTextView && m_titleTextView->isCurrentlyEditing())
        commitTitle(m_titleTextView->currentText());
}

bool FloatingChecklistView::hasUncommittedEdits() const
{
    for (const ChecklistRowTextView *view : m_itemTextViews) {
        if (!view->isCurrentlyEditing())
            continue;
        const InlineChecklistItem *edited = item(view->itemID());
        // A row whose item has left the record counts as uncommitted. The comparison uses the text
        // as typed, before normalising.
        if (!edited || view->currentText() != edited->text)
            return true;
    }
    if (m_titleTextView && m_titleTextView->isCurrentlyEditing() &&
        m_titleTextView->currentText() != m_record.title.value_or(QString()))
        return true;
    return m_isEditingCaption && m_captionEditor &&
           m_captionEditor->text() != m_record.caption.value_or(QString());
}

void FloatingChecklistView::beginTitleEditing(const std::optional<QPointF> &panelPoint)
{
    if (!m_record.title)
        return;
    clearSelection();
    if (m_titleTextView)
        m_titleTextView->beginEditing(panelPoint ? std::optional(*panelPoint + panelOrigin())
                                                 : std::nullopt);
}

// A missing title is not the same as an empty one: with no title in the record, even empty text is
// applied.
void FloatingChecklistView::commitTitle(const QString &text)
{
    const QString title = ChecklistPanelEdits::storedTitle(text);
    if (m_record.title && *m_record.title == title)
        return;
    FloatingChecklist changed = m_record;
    changed.title = title;
    applyRecord(changed, QStringLiteral("Edit Title"));
}

// Creates the editor on first use, hidden and owned by this view; later calls return the same one.
QLineEdit &FloatingChecklistView::makeCaptionEditor()
{
    if (m_captionEditor)
        return *m_captionEditor;
    m_captionEditor = new QLineEdit(this);
    m_captionEditor->setFrame(false);
    m_captionEditor->setAlignment(Qt::AlignCenter);
    m_captionEditor->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_captionEditor->setAutoFillBackground(false);
    m_captionEditor->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    m_captionEditor->setAccessibleName(tr("Caption"));
    // The field accepts twice the caption limit, so it does not enforce that limit itself. The
    // text still goes through storedCaption on commit.
    m_captionEditor->setMaxLength(2 * FloatingChecklist::maximumCaptionLength);
    m_captionEditor->hide();
    m_captionEditor->installEventFilter(this);
    // Return and the end of editing both commit; a caption already ended ignores the echo.
    connect(m_captionEditor, &QLineEdit::editingFinished, this, [this] {
        if (m_isEditingCaption)
            endCaptionEditing(true);
    });
    return *m_captionEditor;
}

void FloatingChecklistView::placeCaptionEditor()
{
    if (m_captionEditor)
        m_captionEditor->setGeometry(widgetRect(captionRect()));
}

// Does nothing while the caption is closed. beginCaptionEditing calls it on each opening, so
// palette changes made meanwhile are picked up.
void FloatingChecklistView::restyleCaptionEditor()
{
    if (!m_isEditingCaption || !m_captionEditor)
        return;
    const ChecklistPanelPalette colours = palette();
    QFont font = baseFont();
    Fonts::setPoints(font, captionPoints);
    m_captionEditor->setFont(font);
    QPalette look = m_captionEditor->palette();
    const QColor text = captionTextColor(colours.bodyText, 0.7);
    look.setColor(QPalette::Text, text);
    look.setColor(QPalette::PlaceholderText, captionTextColor(colours.bodyText, 0.45));
    look.setColor(QPalette::Base, Qt::transparent);
    m_captionEditor->setPalette(look);
    m_captionEditor->setPlaceholderText(tr("Caption"));
}

// Escape in the caption field drops what was typed there.
bool FloatingChecklistView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_captionEditor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        endCaptionEditing(false);
        // Consumes the key, so neither the line edit nor its parents handle Escape as well.
        return true;
    }
    return false;
}

void FloatingChecklistView::beginCaptionEditing()
{
    if (m_isEditingCaption)
        return;
    commitOpenRowEdits();
    // Only a title being typed has anything to commit: at rest the view shows its placeholder.
    if (m_titleTextView && m_titleTextView->isCurrentlyEditing())
        m_titleTextView->commitAndStopEditing();
    clearSelection();
    // Must be set before restyleCaptionEditor, which returns early without it.
    m_isEditingCaption = true;
    QLineEdit &editor = makeCaptionEditor();
    editor.setText(m_record.caption.value_or(QString()));
    restyleCaptionEditor();
    invalidateLayoutCache();
    fitHeightToContent();
    // Placed after the refit, so captionRect() is read for the new layout.
    placeCaptionEditor();
    editor.show();
    editor.setFocus(Qt::OtherFocusReason);
    editor.selectAll();
    update();
}

void FloatingChecklistView::endCaptionEditing(bool commit)
{
    if (!m_isEditingCaption)
        return;
    // Cleared before hiding, because losing focus can emit editingFinished. Otherwise, after
    // Escape, that signal would commit the text being dropped.
    m_isEditingCaption = false;
    const QString typed = m_captionEditor ? m_captionEditor->text() : QString();
    if (m_captionEditor) {
        // Read before hide(), which takes the focus away from the editor.
        const bool hadFocus = m_captionEditor->hasFocus();
        m_captionEditor->hide();
        if (hadFocus && parentWidget())
            parentWidget()->setFocus(Qt::OtherFocusReason);
    }
    if (commit) {
        const std::optional<QString> caption = ChecklistPanelEdits::storedCaption(typed);
        // Missing and empty captions count as equal: leaving the field blank when the record has
        // no caption applies nothing and just refits below.
        if (caption.value_or(QString()) != m_record.caption.value_or(QString())) {
            FloatingChecklist changed = m_record;
            changed.caption = caption;
            applyRecord(changed, QStringLiteral("Edit Caption"));
            return;
        }
    }
    invalidateLayoutCache();
    fitHeightToContent();
    update();
}
