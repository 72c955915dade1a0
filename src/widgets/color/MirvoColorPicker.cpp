/*
 * Keeps three forms of one colour together: the hex text, the hue, saturation and brightness
 * numbers, and what the child widgets show. Edits on the pad or strip change the numbers first,
 * then writeBackHex derives the hex and reports it. Hex from the host or the field goes through
 * assignHex, which derives the numbers instead. State is updated before hexChanged is emitted, so
 * a host that passes the same hex straight back is stopped by the check in setHex.
 */
#include "widgets/color/MirvoColorPicker.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/ColorPickerRules.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/color/ColorPreviewSwatch.h"
#include "widgets/color/HexField.h"
#include "widgets/color/HueStrip.h"
#include "widgets/color/SaturationBrightnessPad.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

struct PickerMeasures
{
    int width;
    int inset;
    int pad;
    int stripWidth;
    int lowerSpacing;
    QSize preview;
};

constexpr PickerMeasures fullPickerMeasures{268, 14, 184, 20, 8, {34, 30}};
constexpr PickerMeasures compactPickerMeasures{234, 12, 180, 18, 10, {28, 22}};

} // namespace

MirvoColorPicker::MirvoColorPicker(Layout layout, QWidget *parent)
    : QWidget(parent), m_layout(layout), m_pad(new SaturationBrightnessPad(this)),
      m_strip(new HueStrip(this)), m_preview(new ColorPreviewSwatch(this)),
      m_field(new HexField(this))
{
    // The button must exist before buildLayout, which tests m_save to choose between placing it
    // and adding a stretch.
    if (layout == Layout::Full)
        m_save = new QPushButton(this);
    buildLayout();
    connect(m_pad, &SaturationBrightnessPad::valuesEdited, this,
            [this](double saturation, double brightness) {
                m_saturation = saturation;
                m_brightness = brightness;
                showValues();
                writeBackHex();
            });
    connect(m_strip, &HueStrip::hueEdited, this, [this](double hue) {
        m_hue = hue;
        showValues();
        writeBackHex();
    });
    connect(m_field, &HexField::hexCommitted, this, [this](const QString &hex) {
        // The field has already stored this hex; assignHex brings the rest of the picker in line
        // before the host is told.
        assignHex(hex);
        Q_EMIT hexChanged(hex);
    });
    if (m_save)
        connect(m_save, &QPushButton::clicked, this, &MirvoColorPicker::saveCurrentColor);
    showValues();
    updateSaveButton();
}

void MirvoColorPicker::buildLayout()
{
    const PickerMeasures &m = m_layout == Layout::Full ? fullPickerMeasures : compactPickerMeasures;
    setFixedWidth(m.width);
    m_pad->setFixedSize(m.pad, m.pad);
    // The widget is wider than the visible strip: 20 + 2 * 3 = 26 in the full layout.
    m_strip->setFixedSize(m.stripWidth + 2 * HueStrip::barOverhang, m.pad);
    m_preview->setFixedSize(m.preview);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(m.inset, 4, m.inset, 14);
    column->setSpacing(13);
    auto *upper = new QHBoxLayout;
    // The strip's free margin is part of the gap, so 9 of spacing plus 3 of overhang leaves 12
    // between the pad and the visible strip.
    upper->setSpacing(12 - HueStrip::barOverhang);
    upper->addStretch();
    upper->addWidget(m_pad, 0, Qt::AlignVCenter);
    upper->addWidget(m_strip, 0, Qt::AlignVCenter);
    upper->addStretch();
    column->addLayout(upper);
    auto *lower = new QHBoxLayout;
    lower->setSpacing(m.lowerSpacing);
    lower->addWidget(m_preview, 0, Qt::AlignVCenter);
    lower->addWidget(m_field, 0, Qt::AlignVCenter);
    if (m_save) {
        m_save->setFixedSize(98, 30);
        m_save->setFont(Fonts::system(10.5, QFont::DemiBold));
        lower->addWidget(m_save, 0, Qt::AlignVCenter);
    } else {
        lower->addStretch();
    }
    column->addLayout(lower);
}

QString MirvoColorPicker::currentHex() const
{
    return ColorMath::hexFromHsv(m_hue, m_saturation, m_brightness);
}

void MirvoColorPicker::setHex(const QString &hex)
{
    // Without this check, a host repeating the held hex would wipe out what the user is typing in
    // the field.
    if (hex == m_hex)
        return;
    assignHex(hex);
}

void MirvoColorPicker::assignHex(const QString &hex)
{
    m_hex = hex;
    m_field->setHex(hex);
    syncFromHex(hex);
    updateSaveButton();
}

void MirvoColorPicker::setSavedHexes(const QStringList &hexes)
{
    if (assignIfChanged(m_savedHexes, hexes))
        updateSaveButton();
}

void MirvoColorPicker::syncFromHex(const QString &hex)
{
    // The picker's own colour coming back: keep the hue a grey cannot carry.
    if (currentHex() == ColorPickerRules::comparableHex(hex))
        return;
    const std::optional<ColorMath::Hsv> values = ColorPickerRules::hsvFromHex(hex);
    // Unreadable text leaves the numbers, pad, strip and preview alone, though assignHex has
    // already put it in m_hex and the field.
    if (!values)
        return;
    m_hue = values->hue;
    m_saturation = values->saturation;
    m_brightness = values->value;
    showValues();
}

void MirvoColorPicker::writeBackHex()
{
    const QString hex = currentHex();
    // Different numbers can give the same hex: moving the hue while saturation is 0 moves the
    // strip but leaves the colour unchanged, so the host hears nothing.
    if (hex == m_hex.toUpper())
        return;
    // The numbers are not derived again from this hex, so they keep the precision that its two
    // digits per channel would round away.
    m_hex = hex;
    m_field->setHex(hex);
    updateSaveButton();
    Q_EMIT hexChanged(hex);
}

void MirvoColorPicker::showValues()
{
    // The numbers are pushed out to the widgets here, so any code that changes them must call this
    // afterwards.
    m_pad->setHue(m_hue);
    m_pad->setValues(m_saturation, m_brightness);
    m_strip->setHue(m_hue);
    m_preview->setColor(ColorMath::rgbFromHsv(m_hue, m_saturation, m_brightness).toQColor());
}
