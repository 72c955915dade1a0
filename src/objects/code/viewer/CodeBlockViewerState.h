#pragma once

#include "model/codeblocks/CodeBlockTheme.h"
#include "model/codeblocks/CodeSnippet.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <functional>
#include <optional>

class Scheduler;

// The model of one open block viewer: the block as its owner last delivered it, the note's block
// colours and the callbacks back to the owner. Typing reaches the owner through a save 0.5 s
// after the last edit; settings, Save and closing save at once. Once its editor has seeded, the
// viewer keeps a baseline, the outside version its edits started from, so that a save carries
// only the fields the user changed and changes made elsewhere meanwhile (the note's own Undo
// among them) survive it.
class CodeBlockViewerState final : public QObject
{
    Q_OBJECT

public:
    static constexpr double saveDelaySeconds = 0.5;
    static constexpr qsizetype maximumTitleLength = 200;

    using SaveCallback = std::function<void(const CodeSnippet &)>;
    using ApplyThemeToAllCallback = std::function<void(CodeThemePreset)>;

    CodeBlockViewerState(const CodeSnippet &snippet, const CodeBlockTheme &theme,
                         SaveCallback onSave, ApplyThemeToAllCallback onApplyThemeToAll,
                         Scheduler &scheduler, QObject *parent = nullptr);
    ~CodeBlockViewerState() override;

    const CodeSnippet &snippet() const { return m_snippet; }
    void setSnippet(const CodeSnippet &snippet);
    const CodeBlockTheme &theme() const { return m_theme; }
    void setTheme(const CodeBlockTheme &theme);
    bool canSave() const { return bool(m_onSave); }
    void setOnSave(SaveCallback onSave) { m_onSave = std::move(onSave); }
    const ApplyThemeToAllCallback &onApplyThemeToAll() const { return m_onApplyThemeToAll; }
    void setOnApplyThemeToAll(ApplyThemeToAllCallback callback)
    {
        m_onApplyThemeToAll = std::move(callback);
    }
    const std::optional<CodeSnippet> &baseline() const { return m_baseline; }
    void setBaseline(std::optional<CodeSnippet> baseline) { m_baseline = std::move(baseline); }
    bool hasPendingSave() const { return m_pendingSnippet.has_value(); }

    // The newest edit replaces any waiting one and reaches the owner after the delay.
    void scheduleSave(const CodeSnippet &edited);
    // Saves the waiting edit now; what reached the owner, if anything.
    std::optional<CodeSnippet> flushPendingSave();
    // Drops the waiting edit unsaved.
    void cancelPendingSave();
    // Hands an edit to the owner at once, merged against the baseline when there is one.
    std::optional<CodeSnippet> save(const CodeSnippet &edited);
    // Puts `handOver` back, as far as it differs from `base`: Cancel restores the opening version
    // while changes made elsewhere stay.
    void commit(const CodeSnippet &handOver, const CodeSnippet &base);

    void requestSave() { Q_EMIT saveRequested(); }
    void requestCancel() { Q_EMIT cancelRequested(); }

    // True only while `commit` hands its snippet over: such a save is an undo step of its own.
    static bool isCommitting();

    // The block as the editor shows it: a blank title is none, a long one is cut; a code block's
    // language is the explicit one and it carries no rich text.
    static CodeSnippet normalizedForEditing(const CodeSnippet &snippet);
    // The title cut to its first characters at a grapheme boundary.
    static QString truncatedTitle(const QString &title);
    // `current` with every field group that `edited` changed against `base`.
    static CodeSnippet mergedSnippet(const CodeSnippet &edited, const CodeSnippet &base,
                                     const CodeSnippet &current);
    static CodeSnippet advancedBaseline(const CodeSnippet &base, const CodeSnippet &edited);
    // Takes an outside version in: a field the user left alone follows it in the working copy,
    // the baseline and the seeded copy; a field the user changed keeps the user's value.
    static void adoptOutsideChange(const CodeSnippet &incoming, CodeSnippet &working,
                                   CodeSnippet &baseline, CodeSnippet &seeded);

Q_SIGNALS:
    void snippetChanged();
    void themeChanged();
    void saveRequested();
    void cancelRequested();

private:
    CodeSnippet m_snippet;
    CodeBlockTheme m_theme;
    SaveCallback m_onSave;
    ApplyThemeToAllCallback m_onApplyThemeToAll;
    Scheduler &m_scheduler;
    std::optional<CodeSnippet> m_pendingSnippet;
    ScheduledWork m_pendingSaveWork;
    std::optional<CodeSnippet> m_baseline;
};
