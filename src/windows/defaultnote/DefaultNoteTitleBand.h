#pragma once

#include "windows/services/DefaultNoteEditorService.h"

#include <QtCore/QPointer>
#include <functional>

class MirvoTextView;
class NoteSettingsButton;
class NoteStore;
class Scheduler;
struct AppPreferences;

// The title band of the Note Design sample: the strip a note's text view draws at its top,
// set up from the title of new notes so every title preference shows at once. It always reads
// "Title"; what is typed there is dropped when the edit ends. Its menu hides the title, aligns
// it or toggles its divider in the stored preferences; the close button closes the sample and
// the settings button beside the title opens the default content menu. The band is configured
// again only when something it shows changed.
class DefaultNoteTitleBand
{
public:
    DefaultNoteTitleBand(MirvoTextView &view, NoteStore &store, Scheduler &scheduler);
    ~DefaultNoteTitleBand();

    // What the band shows summed up in a text ("uninstalled" while there is no title).
    static QString configurationKey(const DefaultNoteEditor::Inputs &inputs);
    void configure(const DefaultNoteEditor::Inputs &inputs);
    const QString &lastConfigurationKey() const { return m_lastKey; }

    // The settings button's click, given the button.
    std::function<void(QWidget *button)> onSettingsClick;
    NoteSettingsButton *settingsButton() const { return m_settings; }
    // The close or settings button under a point of the text view, while shown.
    QWidget *controlAt(QPointF viewPoint) const;

private:
    void configureShown(const DefaultNoteEditor::Inputs &inputs);
    void updateSettingsButton(const DefaultNoteEditor::Inputs &inputs);
    void changePreferences(const std::function<void(AppPreferences &)> &change);

    QPointer<MirvoTextView> m_view;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    QPointer<NoteSettingsButton> m_settings;
    QString m_lastKey;
    std::function<void()> m_onClose;
};
