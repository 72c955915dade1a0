/*
 * Holds the editor's settings and announces their changes. Each setter passes its value through
 * assignIfChanged and emits its signal only when the stored value differs, so views can write back
 * what they were told without starting a loop. Theme actions that reach beyond this block go
 * through the defaults store or the callbacks the owner installs; richDraft and blockTheme are
 * plain members that change without a signal.
 */
#include "objects/code/toolbar/CodeToolbarState.h"

#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/values/AssignIfChanged.h"
#include "objects/code/CodeThemeDefaults.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

CodeToolbarState::CodeToolbarState(bool textBlock, QObject *parent)
    : QObject(parent), m_textBlock(textBlock)
{}

void CodeToolbarState::setDraft(const QString &draft)
{
    if (assignIfChanged(m_draft, draft))
        Q_EMIT draftChanged();
}

void CodeToolbarState::setSelectedCodeTheme(CodeThemePreset preset)
{
    if (assignIfChanged(m_theme, preset))
        Q_EMIT selectedCodeThemeChanged(preset);
}

void CodeToolbarState::useSelectedThemeByDefault()
{
    CodeThemeDefaults::setDefault(defaults, m_textBlock, m_theme);
    // Kept in step by hand, so defaultTheme() reports the new default without reading the store
    // again. No signal is sent.
    m_defaultTheme = m_theme;
}

void CodeToolbarState::applySelectedThemeToAll()
{
    // Saving comes first so the working copy is stored before the change to many blocks. Either
    // callback may be unset, and is then skipped.
    if (saveNow)
        saveNow();
    if (onApplyThemeToAll)
        onApplyThemeToAll(m_theme);
}

void CodeToolbarState::setChosenLanguage(const std::optional<QString> &language)
{
    if (assignIfChanged(m_language, language))
        Q_EMIT chosenLanguageChanged();
}

QString CodeToolbarState::languageDisplayName() const
{
    // Resolution gets the draft as well as the chosen language. Only when it yields nothing is the
    // translated "Code" shown.
    const std::optional<QString> resolved =
        CodeBlockLanguages::resolvedLanguage(m_language, m_draft);
    if (!resolved)
        return QCoreApplication::translate("CodeToolbarState", "Code");
    const QString lower = resolved->toLower();
    static const QList<std::pair<QStringList, QString>> aliases{
        {{"plain code"}, "Plain Code"},
        {{"swift"}, "Swift"},
        {{"javascript", "js"}, "JavaScript"},
        {{"typescript", "ts"}, "TypeScript"},
        {{"python", "py"}, "Python"},
        {{"json"}, "JSON"},
        {{"bash", "shell", "sh", "zsh"}, "Shell"},
        {{"sql"}, "SQL"},
    };
    // Aliases win over the menu's list, so "zsh" reads "Shell". A name found in neither is
    // returned with its own spelling.
    for (const auto &[names, display] : aliases) {
        if (names.contains(lower))
            return display;
    }
    for (const QString &known : CodeBlockLanguages::menuLanguages()) {
        if (known.toLower() == lower)
            return known;
    }
    return *resolved;
}

void CodeToolbarState::setCodeTabSize(int size)
{
    if (assignIfChanged(m_tabSize, size))
        Q_EMIT codeTabSizeChanged(size);
}

void CodeToolbarState::setWrapLines(bool wraps)
{
    if (assignIfChanged(m_wrapLines, wraps))
        Q_EMIT wrapLinesChanged(wraps);
}

void CodeToolbarState::setShowLineNumbers(bool shows)
{
    if (assignIfChanged(m_showLineNumbers, shows))
        Q_EMIT showLineNumbersChanged(shows);
}

void CodeToolbarState::setZoomLevel(double zoom)
{
    // Clamping before the comparison keeps a step at the limit silent: zooming in at 3.0 asks for
    // 3.25, is held at 3.0 and signals nothing.
    const double held = std::clamp(zoom, minimumZoom, maximumZoom);
    if (assignIfChanged(m_zoom, held))
        Q_EMIT zoomLevelChanged(held);
}
