#pragma once

#include "model/note/record/NoteRecord.h"
#include "windows/services/DefaultNoteEditorService.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>

class MirvoTextView;
class NoteStore;
struct FloatingChecklist;

// Ties the sample's text view to what new notes start with: the stored default objects and
// images are loaded into the text view as a note's objects are, and each change the text view
// reports (an insertion, a move, a deletion, an undo) is stored back, one kind's list at a
// time. The store's answer comes back as a reload that changes nothing. It also gives the
// default objects the sample's paper and text colours, asks before a default checklist is
// deleted and lets a default folder shortcut point at another folder.
class DefaultContentBinding final : public QObject
{
public:
    DefaultContentBinding(MirvoTextView &view, NoteStore &store);
    ~DefaultContentBinding() override;

    void reload();
    void applyTheme(const DefaultNoteEditor::Inputs &inputs);

    // "Delete “title”?" or "Delete this checklist?" with its informative text; true deletes.
    static QString checklistDeletionQuestion(const FloatingChecklist &checklist);
    // Answers the deletion question (tests); unset, a modal alert asks.
    std::function<bool(const QString &message, const QString &informativeText)> confirm;
    // Points a default folder shortcut at another folder; set by the editor.
    std::function<void(const QUuid &shortcutID)> changeFolder;

private:
    // The record as the text view changed it, stored where its objects or images differ.
    void storeChanged(NoteRecord changed);
    bool confirmChecklistDeletion(const FloatingChecklist &checklist);

    QPointer<MirvoTextView> m_view;
    NoteStore &m_store;
    // What the text view was last loaded with or reported.
    NoteRecord m_record;
    bool m_storing = false;
};
