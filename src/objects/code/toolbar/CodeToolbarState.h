#pragma once

#include "model/codeblocks/CodeBlockTheme.h"
#include "model/codeblocks/CodeThemePreset.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <functional>
#include <optional>

class UserDefaults;

// The expanded editor's own settings that its toolbar, menus and footer show and change: the
// block's kind, working text, theme, language, tab width, line wrapping and numbers, and view
// zoom. Setters signal only a
// real change; the editor saves on those signals.
class CodeToolbarState : public QObject
{
    Q_OBJECT

public:
    static constexpr double minimumZoom = 0.5;
    static constexpr double maximumZoom = 3.0;
    static constexpr double zoomStep = 0.25;

    explicit CodeToolbarState(bool textBlock, QObject *parent = nullptr);

    bool isTextBlock() const { return m_textBlock; }

    const QString &draft() const { return m_draft; }
    void setDraft(const QString &draft);
    std::optional<QByteArray> richDraft;
    // The note's block colours; copied code takes its text colour.
    std::optional<CodeBlockTheme> blockTheme;

    CodeThemePreset selectedCodeTheme() const { return m_theme; }
    void setSelectedCodeTheme(CodeThemePreset preset);
    // The default of this block's kind, as read when the editor opened.
    CodeThemePreset defaultTheme() const { return m_defaultTheme; }
    void setDefaultTheme(CodeThemePreset preset) { m_defaultTheme = preset; }
    UserDefaults *defaults = nullptr;
    // Stores the working copy at once, ahead of a change to many blocks.
    std::function<void()> saveNow;
    // Sets a theme on every block of this kind in the note; none when the opener gave none.
    std::function<void(CodeThemePreset)> onApplyThemeToAll;
    // Makes the selected theme the default for new blocks of this kind.
    void useSelectedThemeByDefault();
    void applySelectedThemeToAll();

    const std::optional<QString> &chosenLanguage() const { return m_language; }
    void setChosenLanguage(const std::optional<QString> &language);
    // What the menus and the footer call the language.
    QString languageDisplayName() const;

    int codeTabSize() const { return m_tabSize; }
    void setCodeTabSize(int size);

    bool wrapLines() const { return m_wrapLines; }
    void setWrapLines(bool wraps);
    bool showLineNumbers() const { return m_showLineNumbers; }
    void setShowLineNumbers(bool shows);

    double zoomLevel() const { return m_zoom; }
    // Any value is held within the zoom limits.
    void setZoomLevel(double zoom);
    void zoomIn() { setZoomLevel(m_zoom + zoomStep); }
    void zoomOut() { setZoomLevel(m_zoom - zoomStep); }

Q_SIGNALS:
    void draftChanged();
    void selectedCodeThemeChanged(CodeThemePreset preset);
    void chosenLanguageChanged();
    void codeTabSizeChanged(int size);
    void wrapLinesChanged(bool wraps);
    void showLineNumbersChanged(bool shows);
    void zoomLevelChanged(double zoom);

private:
    bool m_textBlock;
    QString m_draft;
    CodeThemePreset m_theme = CodeThemePreset::mirvoDefault;
    CodeThemePreset m_defaultTheme = CodeThemePreset::mirvoDefault;
    std::optional<QString> m_language;
    int m_tabSize = 4;
    bool m_wrapLines = true;
    bool m_showLineNumbers = true;
    double m_zoom = 1.0;
};
