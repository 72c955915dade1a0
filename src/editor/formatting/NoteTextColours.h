#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtGui/QColor>
#include <optional>

class MirvoTextView;
class QString;
struct FindBarTheme;

// The colours of one text view's text: the note's text colour carried over the runs, the
// rainbow palette, the colour the user gives a selection through the shared colour panel, the
// caret's colour and the find bar's theme. Owned by the view; the note's paper colour and text
// opacity stay the view's settings.
class NoteTextColours
{
public:
    explicit NoteTextColours(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static NoteTextColours &of(const MirvoTextView &view);
    NoteTextColours(const NoteTextColours &) = delete;
    NoteTextColours &operator=(const NoteTextColours &) = delete;

    void applyNoteTextColor(const QColor &color, const std::optional<QColor> &previous,
                            bool keepCustomColors);
    // Colours each visible grapheme from the palette in turn; a grapheme keeps the palette slot
    // it was given, so only text edited since the last pass takes new colours.
    std::optional<QList<QColor>> rainbowColors;
    void applyRainbowPalette();
    // Every change of the document: the span a later pass recolours.
    void noteRainbowEdit(int position, int removed, int added);
    // Runs of a colour of their own that the paper all but hides (below this contrast ratio)
    // take the note's text colour; true when the text changed.
    static constexpr double minimumReadableTextContrast = 1.5;
    bool adjustTextContrast(const QColor &paper, const QColor &textColour);
    // Outlined objects redraw their outlines in the note's current colours
    // (objects/hosting/textview/).
    void refreshObjectOutlines();
    void applyTextColor(const QColor &color);
    // The selection's text at this opacity (a percentage), as one undoable formatting edit.
    void applySelectionOpacity(qint64 percent);
    // Opens the shared colour panel on this view's text.
    void showColorPanel();
    // The panel's colour for the formatting target range (or the typing), then persistence.
    void handleColorPanelChange(const QColor &color);
    bool isColorPanelTarget() const { return m_colorPanelTarget; }
    void setColorPanelTarget(bool target) { m_colorPanelTarget = target; }
    QColor insertionPointColor() const { return m_insertionPointColor; }
    // The text colour, blended until it reads on the paper (or the background).
    void updateInsertionPointColor(const QColor &text, const std::optional<QColor> &paper);
    // The find bar takes the note's colours: the text and the paper (the background without).
    void setFindBarTheme(const QColor &text, const std::optional<QColor> &paper);
    FindBarTheme findBarTheme() const;

private:
    std::optional<qsizetype> rainbowIndexBefore(const QString &text, qsizetype position) const;

    MirvoTextView &m_view;
    // The palette of the last pass that coloured the whole text, and the span edited since, so
    // a keystroke recolours only its paragraph.
    std::optional<QList<QColor>> m_rainbowSettledPalette;
    std::optional<TextRange> m_rainbowDirty;
    bool m_recolouringRainbow = false;
    std::optional<QColor> m_findBarThemeTextColor;
    std::optional<QColor> m_findBarThemePaperColor;
    bool m_colorPanelTarget = false;
    QColor m_insertionPointColor;
};
