#pragma once

#include "windows/voice/DictationTargets.h"

class NoteWindowRegistry;

// The note windows as dictation's targets: the note's live text view, the key window's.
class NoteWindowDictationTargets final : public DictationTargets
{
public:
    explicit NoteWindowDictationTargets(NoteWindowRegistry &windows) : m_windows(windows) {}

    MirvoTextView *noteTextView(const QUuid &noteID) override;
    MirvoTextView *keyTextView() override;
    std::optional<QUuid> noteOfTextView(const MirvoTextView &view) override;
    void focus(MirvoTextView &view) override;

private:
    NoteWindowRegistry &m_windows;
};
