/*
 * Holds the waiting edit and decides what the owner's callback receives. scheduleSave parks an
 * edit, flushPendingSave takes it out and passes it to save, and save merges it with the current
 * snippet if a baseline exists. State is brought up to date before a merged snippet is handed
 * over, because the callback may re-enter this object or destroy it.
 */
#include "objects/code/viewer/CodeBlockViewerState.h"

#include "model/values/AssignIfChanged.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QPointer>

namespace {

// Shared by all viewers in the process, which is enough because commit raises and lowers it around
// a direct call.
bool committing = false;

} // namespace

CodeBlockViewerState::CodeBlockViewerState(const CodeSnippet &snippet, const CodeBlockTheme &theme,
                                           SaveCallback onSave,
                                           ApplyThemeToAllCallback onApplyThemeToAll,
                                           Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_snippet(snippet), m_theme(theme), m_onSave(std::move(onSave)),
      m_onApplyThemeToAll(std::move(onApplyThemeToAll)), m_scheduler(scheduler)
{}

CodeBlockViewerState::~CodeBlockViewerState()
{
    m_pendingSaveWork.cancel();
}

void CodeBlockViewerState::setSnippet(const CodeSnippet &snippet)
{
    if (assignIfChanged(m_snippet, snippet))
        Q_EMIT snippetChanged();
}

void CodeBlockViewerState::setTheme(const CodeBlockTheme &theme)
{
    if (assignIfChanged(m_theme, theme))
        Q_EMIT themeChanged();
}

void CodeBlockViewerState::scheduleSave(const CodeSnippet &edited)
{
    if (!m_onSave)
        return;
    m_pendingSnippet = edited;
    m_pendingSaveWork.cancel();
    // The state is the work's context: once it is gone the work never runs.
    m_pendingSaveWork = m_scheduler.schedule(Clock::seconds(saveDelaySeconds), this,
                                             [this] { flushPendingSave(); });
}

std::optional<CodeSnippet> CodeBlockViewerState::flushPendingSave()
{
    m_pendingSaveWork.cancel();
    m_pendingSaveWork = {};
    if (!m_pendingSnippet)
        return std::nullopt;
    // Emptied before saving, so a flush from within the callback finds nothing and does not save
    // twice.
    const CodeSnippet edited = *std::exchange(m_pendingSnippet, std::nullopt);
    return save(edited);
}

void CodeBlockViewerState::cancelPendingSave()
{
    m_pendingSaveWork.cancel();
    m_pendingSaveWork = {};
    m_pendingSnippet.reset();
}

std::optional<CodeSnippet> CodeBlockViewerState::save(const CodeSnippet &edited)
{
    if (!m_onSave)
        return std::nullopt;
    // Without a baseline there is nothing to compare with: the edit goes out whole and the stored
    // snippet stays as it was.
    if (!m_baseline) {
        m_onSave(edited);
        return edited;
    }
    const CodeSnippet merged = mergedSnippet(edited, *m_baseline, m_snippet);
    // Advanced even when the merge changes nothing, so these values do not count as edits again
    // next time.
    m_baseline = advancedBaseline(*m_baseline, edited);
    if (merged == m_snippet)
        return std::nullopt;
    // A copy: the owner's answer may close the viewer and free this state.
    const SaveCallback onSave = m_onSave;
    setSnippet(merged);
    onSave(merged);
    return merged;
}

void CodeBlockViewerState::commit(const CodeSnippet &handOver, const CodeSnippet &base)
{
    // A waiting edit would otherwise fire later and overwrite what is handed over here.
    cancelPendingSave();
    if (!m_onSave)
        return;
    const SaveCallback onSave = m_onSave;
    committing = true;
    if (!m_baseline) {
        onSave(handOver);
    } else if (const CodeSnippet merged = mergedSnippet(handOver, base, m_snippet);
               !(merged == m_snippet)) {
        setSnippet(merged);
        onSave(merged);
    }
    // Not a member, so it can be reset even if the callback has destroyed this state.
    committing = false;
}

bool CodeBlockViewerState::isCommitting()
{
    return committing;
}
