/*
 * Paints a rounded sheet in the colour, opacity and size that a new note would have. Each setter
 * and each signal from the store or the live slider state only asks for a repaint; paintEvent then
 * works out colour and rectangle afresh, so no derived value can go stale.
 */
#include "settings/notedesign/NoteDesignPaperPreview.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/StickyColor.h"
#include "settings/notedesign/LivePreviewSliderState.h"
#include "store/NoteStore.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

NoteDesignPaperPreview::NoteDesignPaperPreview(NoteStore &store, QWidget *parent)
    : QWidget(parent), m_store(store)
{
    connect(&store, &NoteStore::preferencesChanged, this, [this] { update(); });
    // A drag can signal many times between two frames; Qt merges the pending update calls into one
    // repaint.
    connect(&LivePreviewSliderState::shared(), &LivePreviewSliderState::changed, this,
            [this] { update(); });
}

void NoteDesignPaperPreview::setPreferencesOverride(std::optional<AppPreferences> preferences)
{
    m_override = std::move(preferences);
    update();
}

void NoteDesignPaperPreview::setSizeLimits(Size minimum, Size maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    update();
}

void NoteDesignPaperPreview::setTargetSize(Size size)
{
    m_target = size;
    update();
}

// An override replaces the stored preferences as a whole, though a live opacity still wins over
// either in paperColor.
const AppPreferences &NoteDesignPaperPreview::shown() const
{
    return m_override ? *m_override : m_store.preferences();
}

QColor NoteDesignPaperPreview::paperColor() const
{
    const AppPreferences &preferences = shown();
    // A valid custom colour is used in dark mode too. Without one, dark mode takes the colour's
    // dark paper if there is one, and otherwise the top colour.
    QString hex = preferences.validCustomDefaultColorHex().value_or(QString());
    if (hex.isEmpty()) {
        const std::optional<QString> dark = StickyPalette::darkPaperHex(preferences.defaultColor);
        hex = preferences.isDarkMode && dark ? *dark : StickyPalette::topHex(preferences.defaultColor);
    }
    QColor color = ColorMath::colorFromHex(hex).toQColor();
    const double opacity = LivePreviewSliderState::shared().opacity().value_or(
        preferences.effectiveDefaultOpacity());
    color.setAlphaF(float(std::clamp(opacity, 0.1, 1.0)));
    return color;
}

QRectF NoteDesignPaperPreview::paperRect() const
{
    // The upper bound is the smaller of the maximum and the widget's width, but not less than the
    // minimum, because std::clamp needs its bounds in order. With the default limits and target, a
    // widget 250 wide gives a paper 250 wide; one 200 wide gives 220.
    const double width = std::clamp(m_target.width, m_minimum.width,
                                    std::max(m_minimum.width, std::min(m_maximum.width, double(this->width()))));
    const double height = std::clamp(m_target.height, m_minimum.height,
                                     std::max(m_minimum.height, std::min(m_maximum.height, double(this->height()))));
    // Centred, so a paper wider than the widget sticks out evenly: 220 in 200 starts at -10.
    return {(this->width() - width) / 2, (this->height() - height) / 2, width, height};
}

void NoteDesignPaperPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath paper;
    paper.addRoundedRect(paperRect(), 10, 10);
    painter.fillPath(paper, paperColor());
}
