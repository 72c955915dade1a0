#pragma once

#include "editor/bridge/RichTextEditor.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <memory>

class EditorPersistenceSafety;
class MirvoScrollView;
class MirvoTextView;
class Scheduler;

// Puts a note's editor on screen: builds the scroll view with its text view from the first
// value, applies every later value, and takes the editor down with a flush of what was typed.
// The scroll view goes into the note window's editor surface, which owns it; the coordinator
// outlives both for as long as a persistence is pending.
class RichTextEditorHost final : public QObject
{
    Q_OBJECT

public:
    // The scroller keeps clear of the note's bottom edge, where the resize corner lies.
    static constexpr int scrollerBottomInset = 34;

    RichTextEditorHost(const RichTextEditor &value, Scheduler &scheduler,
                       EditorPersistenceSafety &safety, QObject *parent = nullptr);
    explicit RichTextEditorHost(const RichTextEditor &value, QObject *parent = nullptr);
    ~RichTextEditorHost() override;

    MirvoScrollView *scrollView() const { return m_scrollView; }
    MirvoTextView *textView() const;
    const std::shared_ptr<RichTextEditor::Coordinator> &coordinator() const
    {
        return m_coordinator;
    }

    void update(const RichTextEditor &value);
    // Ends the editor: whatever is pending is persisted, its callbacks on the next turn of the
    // event loop. Also runs when the text view goes first.
    void dismantle();
    bool isDismantled() const { return m_dismantled; }

private:
    // Content, inline items, objects, appearance and switches, under one layout batch.
    void apply(const RichTextEditor &value);

    Scheduler &m_scheduler;
    std::shared_ptr<RichTextEditor::Coordinator> m_coordinator;
    QPointer<MirvoScrollView> m_scrollView;
    QPointer<MirvoTextView> m_textView;
    bool m_dismantled = false;
};
