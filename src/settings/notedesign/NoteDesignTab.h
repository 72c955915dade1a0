#pragma once

#include "model/appearance/StickyColor.h"

#include <QtWidgets/QWidget>
#include <optional>

class AdaptiveSegmentedControl;
class NoteColorGlyphSwatchButton;
class NoteColorSwatchButton;
class NoteDesignOpacityRows;
class NoteDesignPreview;
class NoteDesignTextRows;
class PreferencesServices;
class PreferencesWindow;
class QAbstractButton;
class QGraphicsOpacityEffect;
class QVBoxLayout;
struct AppPreferences;

// The Note Design tab: on the left the stage with the sample note and the circular reset
// button, on the right the cards of what new notes start as: the note theme (light, dark or
// following the desktop), the note colour (seven papers or a random one for each note), the
// text size and list, and the opacities. The reset puts the 21 design fields back and forgets
// the default note text; the colours stay.
class NoteDesignTab final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double resetDelaySeconds = 0.16;
    static constexpr double dimmedResetOpacity = 0.4;

    NoteDesignTab(PreferencesServices &services, PreferencesWindow &window,
                  QWidget *parent = nullptr);

    NoteDesignPreview &preview() const { return *m_preview; }
    AdaptiveSegmentedControl *themeControl() const { return m_theme; }
    NoteColorSwatchButton *swatch(StickyColor color) const;
    NoteColorGlyphSwatchButton *randomButton() const { return m_random; }
    QAbstractButton *resetButton() const { return m_reset; }
    double resetButtonOpacity() const;
    std::optional<StickyColor> previewRandomColor() const { return m_previewRandomColor; }
    NoteDesignTextRows &textRows() const { return *m_textRows; }
    NoteDesignOpacityRows &opacityRows() const { return *m_opacityRows; }

    // Whether the sample note and the stage paint dark.
    static bool previewIsDark(const AppPreferences &preferences);
    void resetNoteDesign();

private:
    QWidget *buildStage();
    QWidget *buildControls();
    void chooseTheme(int index);
    void selectDefaultColor(StickyColor color);
    void selectRandomDefaultColor();
    void refresh();
    void reportHeight();

    PreferencesServices &m_services;
    PreferencesWindow &m_window;
    NoteDesignPreview *m_preview = nullptr;
    AdaptiveSegmentedControl *m_theme = nullptr;
    QList<NoteColorSwatchButton *> m_swatches;
    NoteColorGlyphSwatchButton *m_random = nullptr;
    QAbstractButton *m_reset = nullptr;
    QGraphicsOpacityEffect *m_resetOpacity = nullptr;
    QWidget *m_divider = nullptr;
    QWidget *m_controls = nullptr;
    NoteDesignTextRows *m_textRows = nullptr;
    NoteDesignOpacityRows *m_opacityRows = nullptr;
    std::optional<StickyColor> m_previewRandomColor;
    bool m_textChanged = false;
};
