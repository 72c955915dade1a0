#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class FloatingFootnotes;
class NoteUndo;
class QWidget;

// What a kind's slot needs of the text view that hosts it.
class FloatingHostContext
{
public:
    virtual ~FloatingHostContext() = default;

    // The widget the object views are children of (the text view's viewport).
    virtual QWidget *objectLayer() const = 0;
    virtual NoteUndo *undoManager() const = 0;
    virtual bool isSelectAllActive() const = 0;
    // The note's footnotes (a copied object carries its own).
    virtual FloatingFootnotes &footnotes() const = 0;
    virtual QSet<QUuid> multiSelectedIDs() const = 0;
    // What a note reference shows of its target: the note's title; none when unknown.
    virtual std::optional<QString> noteReferenceTitle(const QUuid &noteID) const = 0;
    // The default end of a reconcile: the wrap bands and the content height follow the views.
    // Does nothing while a layout batch is open.
    virtual void refreshWrapAndContentHeight() = 0;
};
