#pragma once

#include "windows/services/DefaultNoteEditorService.h"

#include <QtCore/QPointer>

class MirvoTextView;
class NoteStore;
class Scheduler;
class VerticalOnlyPreviewScrollView;

// The body of the Note Design sample: a real note text view in a vertical-only scroll view,
// showing the default text in the style of new notes. An update touches only what changed:
// the text is replaced only when it differs or the list mode changed, and a style change is
// applied over the existing text in one batch. The user's typing goes back through the text
// handler; replacing the text from outside is not echoed.
class PreferencesPreviewEditor final : public DefaultNoteEditor
{
public:
    PreferencesPreviewEditor(Scheduler &scheduler, NoteStore &store, const Inputs &inputs);
    ~PreferencesPreviewEditor() override;

    QWidget &widget() override;
    void update(const Inputs &inputs) override;
    void setTextChangeHandler(std::function<void(const QString &text)> handler) override;

    MirvoTextView *textView() const;

private:
    void fillText(const Inputs &inputs);
    void applyTypingAttributes(const Inputs &inputs);
    void applyStorePreferences();
    void rememberStyle(const Inputs &inputs);
    void writeBack();

    NoteStore &m_store;
    QPointer<VerticalOnlyPreviewScrollView> m_scroll;
    QPointer<MirvoTextView> m_textView;
    std::function<void(const QString &)> m_onTextChange;
    QString m_boundText;
    bool m_programmaticUpdate = false;
    // What was last applied to the whole text.
    QString m_lastFontName;
    double m_lastFontSize = 0;
    std::optional<QColor> m_lastTextColor;
    bool m_lastUnderline = false;
    bool m_lastHasRainbow = false;
};
