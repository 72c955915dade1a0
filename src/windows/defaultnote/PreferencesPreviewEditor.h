#pragma once

#include "windows/services/DefaultNoteEditorService.h"

#include <QtCore/QPointer>
#include <memory>

class DefaultContentBinding;
class QUuid;
class DefaultNoteIntakeServices;
class DefaultNoteTitleBand;
class MirvoTextView;
class NoteStore;
class QMenu;
class Scheduler;
class UserDefaults;
class VerticalOnlyPreviewScrollView;

// The body of the Note Design sample: a real note text view in a vertical-only scroll view,
// showing the default text in the style of new notes. An update touches only what changed:
// the text is replaced only when it differs or the list mode changed, and a style change is
// applied over the existing text in one batch. The user's typing goes back through the text
// handler; replacing the text from outside is not echoed. The objects and images new notes
// start with live in the text view as a note's do (DefaultContentBinding), and a right click
// on the text, or a click on the title band's settings button, pops up the menu that adds
// them.
class PreferencesPreviewEditor final : public DefaultNoteEditor
{
public:
    PreferencesPreviewEditor(Scheduler &scheduler, NoteStore &store, UserDefaults &defaults,
                             const Inputs &inputs);
    ~PreferencesPreviewEditor() override;

    QWidget &widget() override;
    void update(const Inputs &inputs) override;
    void setTextChangeHandler(std::function<void(const QString &text)> handler) override;
    QWidget *titleControlAt(QPointF widgetPoint) const override;

    MirvoTextView *textView() const;
    // A fresh menu of the default content, owned by the caller; its entries run on their own.
    QMenu *makeContentMenu();
    // What a menu entry does, by its identifier or a note's id; an unknown one does nothing.
    void runContentEntry(const QString &identifier);
    DefaultContentBinding &content() const { return *m_content; }
    DefaultNoteTitleBand &titleBand() const { return *m_titleBand; }
    // What a click on a note embed in the sample opens; unset opens nothing.
    void setReferencedNoteOpener(std::function<void(const QUuid &noteID)> open);
    // Stand in for the file panel and the alerts (tests).
    std::function<std::optional<QString>(const QString &startFolder)> choosePath;
    std::function<void(const QString &message, const QString &informativeText)> showAlert;

private:
    void updateText(const Inputs &inputs);
    void fillText(const Inputs &inputs);
    void applyTypingAttributes(const Inputs &inputs);
    void applyStorePreferences();
    void rememberStyle(const Inputs &inputs);
    void writeBack();
    void presentStickerPicker();

    NoteStore &m_store;
    UserDefaults &m_defaults;
    QPointer<VerticalOnlyPreviewScrollView> m_scroll;
    QPointer<MirvoTextView> m_textView;
    std::shared_ptr<DefaultNoteIntakeServices> m_intake;
    std::unique_ptr<DefaultContentBinding> m_content;
    std::unique_ptr<DefaultNoteTitleBand> m_titleBand;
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
