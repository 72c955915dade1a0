#pragma once

#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/Identifier.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

// A checklist of plain items with the given texts.
inline InlineChecklist inlineChecklistOf(const QStringList &texts)
{
    InlineChecklist checklist;
    checklist.id = QUuid::createUuid();
    for (const QString &text : texts)
        checklist.items.append(InlineChecklistItem::make(text));
    return checklist;
}

// The items' texts, subtasks indented by two spaces.
inline QStringList itemTexts(const InlineChecklist &checklist)
{
    QStringList texts;
    for (const InlineChecklistItem &item : checklist.items)
        texts.append(QString(item.indent > 0 ? "  " : "") + item.text);
    return texts;
}

// An object character as a checklist marker naming `id`.
inline void appendChecklistMarker(AttributedText &text, const QUuid &id)
{
    TextAttributes named;
    named.set(TextAttribute::ChecklistId, Identifier::text(id));
    text.appendAttachment(TextAttachment{AttachmentKind::Checklist, {}, {}, {}}, named);
}

// "Notes\n", then each checklist's marker on a line of its own, then "End".
inline AttributedText textWithMarkers(const QList<QUuid> &ids)
{
    AttributedText text;
    text.append(u"Notes\n", {});
    for (const QUuid &id : ids) {
        appendChecklistMarker(text, id);
        text.append(u"\n", {});
    }
    text.append(u"End", {});
    return text;
}

// A text view wide enough for a 720-point checklist, holding `checklists` in its text.
class InlineChecklistFixture : public TextViewFixture
{
public:
    explicit InlineChecklistFixture(const QList<InlineChecklist> &records)
    {
        area.resize(900, 700);
        QList<QUuid> ids;
        for (const InlineChecklist &record : records)
            ids.append(record.id);
        TextDocumentBridge::setContent(*view->document(), textWithMarkers(ids));
        view->documentReplaced();
        noteHistory(*view).removeAll();
        controller().setChecklists(records);
        layOut();
    }

    ChecklistController &controller() const
    {
        return view->inlineChecklistHost().checklistController();
    }
    NoteHistoryDriver history() const { return NoteHistoryDriver(*view->mirvoUndoManager()); }
    const InlineChecklist &record(qsizetype index = 0) const
    {
        return controller().checklists().at(index);
    }

    // Lays the text out and paints it, so every checklist has its rows.
    void layOut() const
    {
        view->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    ChecklistController::Marker marker(const QUuid &id) const
    {
        layOut();
        return *controller().marker(id);
    }
    // The viewport point at `offset` from the top-left of a row's circle or text.
    QPoint circlePoint(qsizetype row, QPointF offset = {}, qsizetype checklist = 0) const
    {
        const ChecklistController::Marker at = marker(record(checklist).id);
        const QRectF circle = controller().cachedLayout(at.checklistID)->rows.at(row).circleRect;
        return (at.rect.topLeft() + circle.topLeft() + offset).toPoint();
    }
    QPoint textPoint(qsizetype row, qsizetype checklist = 0) const
    {
        const ChecklistController::Marker at = marker(record(checklist).id);
        const QRectF text = controller().cachedLayout(at.checklistID)->rows.at(row).textRect;
        return (at.rect.topLeft() + text.topLeft() + QPointF(4, 4)).toPoint();
    }
    void click(const QPoint &point, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, point);
    }
    // A move with the left button held, as a drag sends it.
    void dragTo(const QPoint &point) const
    {
        QWidget *viewport = view->viewport();
        QMouseEvent move(QEvent::MouseMove, QPointF(point), viewport->mapToGlobal(QPointF(point)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
};
