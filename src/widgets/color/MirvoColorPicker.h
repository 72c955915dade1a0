#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class ColorPreviewSwatch;
class HexField;
class HueStrip;
class QPushButton;
class SaturationBrightnessPad;

// Mixes one colour that its host owns, as hex text: a saturation and brightness pad, a hue
// strip, a preview, a hex field and, in the full layout, a button that saves the colour. It
// keeps its own hue, saturation and brightness in step with the hex both ways, so the hue of a
// grey stays where the user left it. Everything it writes is six upper-case hex digits.
class MirvoColorPicker : public QWidget
{
    Q_OBJECT

public:
    // Full: with the save button, where the picker is one section of a colour chooser.
    enum class Layout { Full, Compact };

    explicit MirvoColorPicker(Layout layout, QWidget *parent = nullptr);

    Layout layout() const { return m_layout; }
    // The hex as the host holds it. Setting it loads the picker's values when it names another
    // colour; text that is not a colour changes nothing.
    QString hex() const { return m_hex; }
    void setHex(const QString &hex);
    // The user's saved colours as stored; they only decide whether the colour counts as saved.
    void setSavedHexes(const QStringList &hexes);

    double hue() const { return m_hue; }
    double saturation() const { return m_saturation; }
    double brightness() const { return m_brightness; }
    // The hex of the picker's own values.
    QString currentHex() const;
    bool isCurrentColorSaved() const;

    SaturationBrightnessPad *pad() const { return m_pad; }
    HueStrip *hueStrip() const { return m_strip; }
    HexField *hexField() const { return m_field; }
    // Only in the full layout.
    QPushButton *saveButton() const { return m_save; }

Q_SIGNALS:
    // The user changed the colour.
    void hexChanged(const QString &hex);
    // The user asked to save this colour; six upper-case hex digits.
    void saveRequested(const QString &hex);

private:
    void buildLayout();
    void syncFromHex(const QString &hex);
    void writeBackHex();
    void assignHex(const QString &hex);
    void showValues();
    void updateSaveButton();
    void saveCurrentColor();

    Layout m_layout;
    QString m_hex;
    QStringList m_savedHexes;
    double m_hue = 0;
    double m_saturation = 0;
    double m_brightness = 1;
    SaturationBrightnessPad *m_pad;
    HueStrip *m_strip;
    ColorPreviewSwatch *m_preview;
    HexField *m_field;
    QPushButton *m_save = nullptr;
};
