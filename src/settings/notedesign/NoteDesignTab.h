#pragma once

#include "model/appearance/NoteColorPickerSection.h"
#include "model/appearance/StickyColor.h"

#include <QtWidgets/QWidget>
#include <optional>

class AdaptiveSegmentedControl;
class DefaultTextColorControl;
class NoteColorGlyphSwatchButton;
class NoteColorSwatchButton;
class NoteDesignOpacityRows;
class NoteDesignPreview;
class NoteDesignResetButton;
class NoteDesignStage;
class NoteDesignTextRows;
class NoteDesignTitleBarRows;
class PreferencesServices;
class PreferencesWindow;
class PreviewGlowPosition;
class QAbstractButton;
class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QVBoxLayout;
class SafePopover;
struct AppPreferences;

// The Note Design tab: on the left the stage with the sample note and the circular reset
// button, on the right the cards of what new notes start as: the note theme (light, dark or
// following the desktop), the note colour (seven papers, a theme or custom colour from the
// popover, or a random one for each note) and text colour, the font, style, size and list,
// the opacities and the title bar. The reset puts the 21 design fields back and forgets the
// default note text; the colours stay.
class NoteDesignTab final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double resetDelaySeconds = 0.16;
    static constexpr double dimmedResetOpacity = 0.4;
    static constexpr double resetFadeSeconds = 0.18;

    NoteDesignTab(PreferencesServices &services, PreferencesWindow &window,
                  QWidget *parent = nullptr);

    NoteDesignPreview &preview() const { return *m_preview; }
    AdaptiveSegmentedControl *themeControl() const { return m_theme; }
    NoteColorSwatchButton *swatch(StickyColor color) const;
    NoteColorGlyphSwatchButton *customButton() const { return m_custom; }
    bool isColorPickerShown() const { return m_showingColorPicker; }
    SafePopover &colorPopover() const { return *m_colorPopover; }
    NoteColorGlyphSwatchButton *randomButton() const { return m_random; }
    QAbstractButton *resetButton() const;
    // As drawn now; a change fades over 0.18 s (at once with reduced motion).
    double resetButtonOpacity() const;
    std::optional<StickyColor> previewRandomColor() const { return m_previewRandomColor; }
    NoteDesignTextRows &textRows() const { return *m_textRows; }
    NoteDesignOpacityRows &opacityRows() const { return *m_opacityRows; }
    NoteDesignTitleBarRows &titleBarRows() const { return *m_titleBarRows; }
    DefaultTextColorControl &textColor() const { return *m_textColor; }

    // Whether the sample note and the stage paint dark.
    static bool previewIsDark(const AppPreferences &preferences);
    void resetNoteDesign();
    NoteDesignStage &stage() const { return *m_stage; }
    PreviewGlowPosition &glowPosition() const { return *m_glowPosition; }
    // The measured controls height plus one, or 801 before the first measurement.
    double stageHeight() const;
    // Stores a measured controls height: above 0 and moved by more than half a point.
    void storeControlsHeight(double height);
    // Records, once, that the sample note has been shown.
    void markNoteDesignSamplePresented();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildStage();
    QWidget *buildControls();
    void chooseTheme(int index);
    void selectDefaultColor(StickyColor color);
    void selectRandomDefaultColor();
    void showColorPicker(bool shown);
    void refresh();
    void reportHeight();
    void placeResetButton(QWidget &reset);
    void fadeResetButton(double opacity);

    PreferencesServices &m_services;
    PreferencesWindow &m_window;
    NoteDesignPreview *m_preview = nullptr;
    NoteDesignStage *m_stage = nullptr;
    PreviewGlowPosition *m_glowPosition = nullptr;
    double m_controlsHeight = 0;
    AdaptiveSegmentedControl *m_theme = nullptr;
    QList<NoteColorSwatchButton *> m_swatches;
    NoteColorGlyphSwatchButton *m_custom = nullptr;
    SafePopover *m_colorPopover = nullptr;
    bool m_showingColorPicker = false;
    NoteColorPickerSection m_colorPickerSection = NoteColorPickerSection::Themes;
    NoteColorGlyphSwatchButton *m_random = nullptr;
    DefaultTextColorControl *m_textColor = nullptr;
    NoteDesignResetButton *m_reset = nullptr;
    QGraphicsOpacityEffect *m_resetOpacity = nullptr;
    QPropertyAnimation *m_resetFade = nullptr;
    QWidget *m_divider = nullptr;
    QWidget *m_controls = nullptr;
    NoteDesignTextRows *m_textRows = nullptr;
    NoteDesignOpacityRows *m_opacityRows = nullptr;
    NoteDesignTitleBarRows *m_titleBarRows = nullptr;
    std::optional<StickyColor> m_previewRandomColor;
    bool m_textChanged = false;
};
