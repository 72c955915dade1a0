/*
 * Lets the title and row text views run against a simple host instead of a whole panel. The views
 * call back through the text host interface, and the fake answers from one record and logs some
 * calls as strings. Row views are kept by item id and are brought into line with the record by
 * syncRows, so a test that changes the record directly has to call that itself before it expects
 * the views to follow. The panel sits in a shown, active note because the views' editing depends
 * on keyboard focus.
 */
#pragma once

#include "model/checklists/ChecklistPanelPalette.h"
#include "model/objects/FloatingChecklist.h"
#include "objects/checklists/ChecklistPanelTextHost.h"
#include "objects/checklists/ChecklistRowTextView.h"
#include "objects/checklists/ChecklistTitleTextView.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QHash>
#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <memory>

// A checklist panel that keeps its record and row views the simple way, recording what its
// text views ask of it: enough to drive the views as the real panel will.
class FakeChecklistPanel final : public QWidget, public ChecklistPanelTextHost
{
public:
    explicit FakeChecklistPanel(QWidget *note) : QWidget(note)
    {
        setGeometry(0, 0, 300, 400);
        record_.title = QString();
    }

    FloatingChecklist record_;
    QStringList calls;
    // Makes deleteItem refuse after it has logged the request, so a test can tell a refusal from a
    // request never made.
    bool declinesDeletion = false;
    // Shared by the title and the rows, so a test that uses both sees one sum.
    int beeps = 0;
    QString committedTitle;

    static ChecklistPanelPalette palette()
    {
        return ChecklistPanelPalette::make(Rgb{0.2, 0.3, 0.8, 1}, std::nullopt, {});
    }

    // Replaces the whole list. Views whose ids are not in the new list are hidden and deleted
    // later, so fetch row() again afterwards instead of keeping an old reference.
    void setItems(const QStringList &texts)
    {
        record_.items.clear();
        for (const QString &text : texts)
            record_.items.append(InlineChecklistItem::make(text));
        syncRows();
    }

    // The index must lie within the record and syncRows must have run since the item was added,
    // because the looked-up pointer is dereferenced unchecked.
    ChecklistRowTextView &row(qsizetype index) { return *m_rows.value(record_.items.at(index).id); }

    // Built on first use and owned by the panel as its child. No style is applied here, so the
    // test has to call applyStyle.
    ChecklistTitleTextView &title()
    {
        if (!m_title) {
            m_title = new ChecklistTitleTextView(*this, this);
            m_title->beep = [this] {
                ++beeps;
            };
            m_title->setGeometry(10, 0, 200, 24);
            m_title->show();
        }
        return *m_title;
    }

    // Creates, places and restyles a view per item, dropping the others.
    void syncRows()
    {
        QHash<QUuid, ChecklistRowTextView *> kept;
        int y = 30;
        for (const InlineChecklistItem &item : record_.items) {
            // Taking a view out of m_rows marks it as still needed: whatever is left there after
            // the loop belongs to items that are gone.
            ChecklistRowTextView *view = m_rows.take(item.id);
            if (!view) {
                view = new ChecklistRowTextView(*this, item.id, this);
                view->beep = [this] {
                    ++beeps;
                };
            }
            view->setGeometry(40, y, 200, 24);
            view->show();
            view->applyStyle(item.text, item.isChecked, Fonts::system(15), palette(), std::nullopt,
                             1);
            kept.insert(item.id, view);
            y += 30;
        }
        // As the real panel does: a view may be inside its own key handler.
        for (ChecklistRowTextView *gone : std::as_const(m_rows)) {
            // Hiding takes effect at once, while the object itself lives until the event loop
            // handles the deferred delete.
            gone->hide();
            gone->deleteLater();
        }
        m_rows = kept;
    }

    QWidget &panelWidget() override { return *this; }
    const FloatingChecklist &record() const override { return record_; }
    ChecklistRowTextView *itemTextView(const QUuid &id) override { return m_rows.value(id); }

    void beginEditingItem(const QUuid &id) override
    {
        calls << u"begin"_qs;
        // Other rows commit before the new one begins, so two rows are not left editing together.
        // commitItemText leaves m_rows alone, which keeps this loop over it valid.
        for (ChecklistRowTextView *view : std::as_const(m_rows)) {
            if (view->isCurrentlyEditing() && view->itemID() != id)
                view->commitAndStopEditing();
        }
        if (ChecklistRowTextView *view = m_rows.value(id))
            view->beginEditing();
    }
    void commitItemText(const QUuid &id, const QString &text) override
    {
        // Logged even when the item has gone; the write below is then skipped because indexOf
        // gives -1.
        calls << u"commit:"_qs + text;
        if (const qsizetype i = indexOf(id); i >= 0)
            record_.items[i].text = text;
    }
    void discardItemDraft(const QUuid &) override {}
    void updateItemDraft(const QUuid &, const QString &text) override
    {
        // A draft is logged but not stored, so text found in the record after typing must have
        // come through commitItemText.
        calls << u"draft:"_qs + text;
    }
    void commitTitle(const QString &text) override
    {
        committedTitle = text;
        record_.title = text;
    }

    std::optional<QUuid> insertItemAfter(const QUuid &id) override
    {
        if (record_.items.size() >= 200)
            return std::nullopt;
        return insertAfter(id, 0);
    }
    std::optional<QUuid> addSubtask(const QUuid &id) override
    {
        const qsizetype i = indexOf(id);
        // Nesting stops at one level: an item already indented gets no subtask, and 200 items is
        // the limit here as well.
        if (i < 0 || record_.items.at(i).indent > 0 || record_.items.size() >= 200)
            return std::nullopt;
        return insertAfter(id, 1);
    }
    std::optional<QUuid> emptySiblingAfter(const QUuid &id) override
    {
        const qsizetype i = indexOf(id);
        if (i < 0 || i + 1 >= record_.items.size())
            return std::nullopt;
        const InlineChecklistItem &next = record_.items.at(i + 1);
        // Both tests matter: an empty row at another indent is not a sibling, so the caller gets
        // nothing and can add a row instead.
        if (next.text.isEmpty() && next.indent == record_.items.at(i).indent)
            return next.id;
        return std::nullopt;
    }
    std::optional<QUuid> adjacentItemID(const QUuid &id, Direction direction) override
    {
        // Stepping back from the first row gives -1 and forward from the last gives the size; both
        // count as no neighbour.
        const qsizetype i = indexOf(id) + (direction == Direction::forward ? 1 : -1);
        if (i < 0 || i >= record_.items.size())
            return std::nullopt;
        return record_.items.at(i).id;
    }
    bool outdentItem(const QUuid &id) override
    {
        const qsizetype i = indexOf(id);
        if (i < 0 || record_.items.at(i).indent == 0)
            return false;
        // Just the indent changes. The rows are not synced, so the view being edited keeps its
        // text and caret.
        record_.items[i].indent = 0;
        return true;
    }
    bool deleteItem(const QUuid &id) override
    {
        calls << u"delete"_qs;
        if (declinesDeletion)
            return false;
        record_.items.removeAt(indexOf(id));
        syncRows();
        return true;
    }

    void toggleItem(const QUuid &id) override { calls << u"toggle:"_qs + id.toString(); }
    void adjustProgress(const QUuid &, bool) override {}
    void showProgressEditor(const QUuid &) override {}
    void promoteSubtask(const QUuid &) override {}
    void toggleSubtasksCollapsed(const QUuid &) override {}
    void showItemMenu(const QUuid &) override {}

private:
    qsizetype indexOf(const QUuid &id) const
    {
        for (qsizetype i = 0; i < record_.items.size(); ++i) {
            if (record_.items.at(i).id == id)
                return i;
        }
        return -1;
    }

    QUuid insertAfter(const QUuid &id, int indent)
    {
        InlineChecklistItem added = InlineChecklistItem::make();
        added.indent = indent;
        record_.items.insert(indexOf(id) + 1, added);
        // The view has to exist before the id is returned, since the caller may begin editing that
        // id straight away.
        syncRows();
        return added.id;
    }

    QHash<QUuid, ChecklistRowTextView *> m_rows;
    ChecklistTitleTextView *m_title = nullptr;
};

// The colour of the character at the position.
inline QColor foregroundAt(const ChecklistPanelTextView &view, int position)
{
    QTextCursor cursor(view.document());
    // A cursor's charFormat describes the character before it, so the cursor goes one past the
    // position asked for: position 0 is read from 1.
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}

// A shown note with a panel in it, so the text views can take and give back the focus.
struct PanelInNote
{
    // Must stay declared before panel, whose initialiser uses it. The note owns the panel as a
    // child and deletes it.
    std::unique_ptr<QWidget> note = std::make_unique<QWidget>();
    FakeChecklistPanel *panel = new FakeChecklistPanel(note.get());

    PanelInNote()
    {
        note->setFocusPolicy(Qt::StrongFocus);
        note->resize(400, 500);
        note->show();
        note->activateWindow();
        // Qt gives keyboard focus to widgets in the active window, so without this the editing
        // views might not get or lose it.
        QApplication::setActiveWindow(note.get());
    }
};
