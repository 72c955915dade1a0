#pragma once

#include <QtCore/QObject>

class NoteDesignSliderRow;
class NoteDesignToggleRow;
class NoteStore;
class PrefsSwitch;
class QColor;
class QVBoxLayout;

// The Opacity card's rows: "Link note and text opacity", then "Opacity" alone while linked (an
// invisible text row keeps the card's height) or "Note Opacity" and "Text Opacity" apart. A
// drag moves only the shared live value; the release writes the value rounded to a percent,
// within 10 to 100 %, once. Linking or unlinking starts the text from the note's opacity.
class NoteDesignOpacityRows final : public QObject
{
    Q_OBJECT

public:
    NoteDesignOpacityRows(NoteStore &store, QVBoxLayout &card, QObject *parent);

    PrefsSwitch *linkSwitch() const;
    NoteDesignSliderRow *linkedRow() const { return m_linked; }
    NoteDesignSliderRow *noteRow() const { return m_note; }
    NoteDesignSliderRow *textRow() const { return m_text; }

    // A slider's value as stored: two decimals, halves away from zero, within 0.1 to 1.
    static double committedOpacity(double value);
    static QString percentText(double value);

    void refresh(const QColor &tint);

private:
    void setLinked(bool linked);
    void commitNote(bool linked);
    void commitText();

    NoteStore &m_store;
    NoteDesignToggleRow *m_link;
    NoteDesignSliderRow *m_linked;
    NoteDesignSliderRow *m_linkedText;
    NoteDesignSliderRow *m_note;
    NoteDesignSliderRow *m_text;
};
