#pragma once

// Told when the text view changed its own content outside typing (a formatting command, a
// list edit, redaction), so the edit is persisted at once. The editor bridge's coordinator is
// the only one.
class MirvoTextViewMutationObserver
{
public:
    virtual ~MirvoTextViewMutationObserver() = default;
    virtual void scheduleEditorPersistence() = 0;
};
