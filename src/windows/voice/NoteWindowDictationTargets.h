#pragma once

#include "windows/voice/DictationTargets.h"

class NoteWindowManager;

// The note windows as dictation's targets: the note's live text view, the key window's.
class NoteWindowDictationTargets final : public DictationTargets
{
public:
    explicit NoteWindowDictationTargets(NoteWindowManager &manager) : m_manager(manager) {}

    MirvoTextView *noteTextView(const QUuid &noteID) override;
    MirvoTextView *keyTextView() override;
    std::optional<QUuid> noteOfTextView(const MirvoTextView &view) override;
    void focus(MirvoTextView &view) override;

private:
    NoteWindowManager &m_manager;
};
