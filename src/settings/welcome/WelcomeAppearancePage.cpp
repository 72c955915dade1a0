/*
 * Paints the three theme tiles in one centred row and registers each as a click target. The
 * geometry is worked out from the constants on every paint, and the look of each tile is blended
 * from the motion's selection value, so ring and label change together while the choice springs. A
 * click goes to the picker state, and a later paint reads the choice back from there.
 */
#include "settings/welcome/WelcomeAppearancePage.h"

#include "settings/welcome/WelcomeMotion.h"
#include "settings/welcome/WelcomePaint.h"
#include "settings/welcome/WelcomePickerState.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

namespace {

constexpr double pictureWidth = 96;
constexpr double pictureHeight = 64;
constexpr double ringPadding = 5;
constexpr double tileSpacing = 40;
constexpr double labelGap = 12;
constexpr double labelHeight = 16;

QString tileLabel(WelcomeAppearanceOption option)
{
    switch (option) {
    case WelcomeAppearanceOption::Light:
        return QCoreApplication::translate("Welcome", "Light");
    case WelcomeAppearanceOption::Dark:
        return QCoreApplication::translate("Welcome", "Dark");
    case WelcomeAppearanceOption::System:
        return QCoreApplication::translate("Welcome", "System");
    }
    return {};
}

void paintSample(QPainter &painter, const QRectF &picture, const QColor &color)
{
    WelcomeLook::centredText(painter, picture, QStringLiteral("Aa"),
                             WelcomeLook::font(21, QFont::Medium), color);
}

// The rounded clip holds for everything painted here, so the square fills take on the picture's
// rounded corners. The outer save and restore lift it again before the caller draws the border and
// ring.
void paintPicture(QPainter &painter, const QRectF &picture, WelcomeAppearanceOption option)
{
    const QColor light = WelcomeLook::hex("ECE8DE");
    const QColor dark = WelcomeLook::hex("1B1B1E");
    QPainterPath clip;
    clip.addRoundedRect(picture, 10, 10);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(clip);
    if (option != WelcomeAppearanceOption::System) {
        const bool isDark = option == WelcomeAppearanceOption::Dark;
        painter.fillRect(picture, isDark ? dark : light);
        paintSample(painter, picture, isDark ? WelcomeLook::white(0.88) : WelcomeLook::black(0.7));
    } else {
        // Split along the diagonal from the top right to the bottom left, the sample reading
        // dark on the light half and light on the dark one.
        painter.fillRect(picture, light);
        QPainterPath lower;
        lower.moveTo(picture.topRight());
        lower.lineTo(picture.bottomRight());
        lower.lineTo(picture.bottomLeft());
        lower.closeSubpath();
        painter.fillPath(lower, dark);
        QPainterPath upper;
        upper.addRect(picture);
        // The light half is the picture minus the dark triangle, so the two clips meet on the
        // diagonal and each shows only its part of the same centred text.
        upper = upper.subtracted(lower);
        painter.save();
        // Intersecting keeps the rounded clip in force. The inner restore then lifts the light
        // half's clip; without it the second sample would be cut to nothing.
        painter.setClipPath(upper, Qt::IntersectClip);
        paintSample(painter, picture, WelcomeLook::black(0.7));
        painter.restore();
        painter.setClipPath(lower, Qt::IntersectClip);
        paintSample(painter, picture, WelcomeLook::white(0.88));
    }
    painter.restore();
}

} // namespace

namespace WelcomeAppearancePage {

void paint(WelcomePaint &paint, const QRectF &area, WelcomePickerState &state)
{
    QPainter &painter = paint.painter;
    const QColor accent = QColor::fromRgbF(0.878f, 0.663f, 0.235f);
    // The ring's padding counts on both sides: a tile is 96 + 10 = 106 wide and 64 + 10 + 12 + 16
    // = 102 high, and the row is 3 * 106 + 2 * 40 = 398 wide.
    const double tileWidth = pictureWidth + 2 * ringPadding;
    const double tileHeight = pictureHeight + 2 * ringPadding + labelGap + labelHeight;
    const double rowWidth = 3 * tileWidth + 2 * tileSpacing;
    const WelcomeAppearanceOption selected = state.selectedAppearanceOption();
    double x = area.center().x() - rowWidth / 2;
    const double y = area.center().y() - tileHeight / 2;
    for (const WelcomeAppearanceOption option :
         {WelcomeAppearanceOption::Light, WelcomeAppearanceOption::Dark,
          WelcomeAppearanceOption::System}) {
        const QRectF tile(x, y, tileWidth, tileHeight);
        // 1 when chosen; in between while the choice springs over.
        const double selection = std::clamp(state.motion().tileSelection(option), 0.0, 1.0);
        // The chosen tile shows no hover, and this goes by the choice itself, not by how far the
        // spring has come.
        const bool hovered = paint.hovered(tile) && option != selected;
        // Blends linearly: an unhovered label at selection 0.5 gets 0.6 + (0.95 - 0.6) * 0.5 =
        // 0.775 white.
        const auto towardsSelected = [selection](double unselected, double chosen) {
            return unselected + (chosen - unselected) * selection;
        };
        const QRectF ring(x, y, tileWidth, pictureHeight + 2 * ringPadding);
        const QRectF picture = ring.adjusted(ringPadding, ringPadding, -ringPadding, -ringPadding);

        WelcomeLook::softShadow(painter, picture, 10, WelcomeLook::black(0.25), 5, 2);
        paintPicture(painter, picture, option);
        const double border = towardsSelected(hovered ? 0.22 : 0.1, 0.1);
        WelcomeLook::roundedRect(painter, picture, 10, Qt::transparent, WelcomeLook::white(border),
                                 0.6);
        if (selection > 0) {
            QColor ringColour = accent;
            // The clamp above keeps an overshooting spring within the 0 to 1 that setAlphaF
            // accepts.
            ringColour.setAlphaF(float(selection));
            WelcomeLook::roundedRect(painter, ring, 15, Qt::transparent, ringColour, 2);
        }
        // Reaches 10 past the tile on both sides, which leaves 20 of the 40 spacing between
        // neighbouring labels.
        const QRectF label(x - 10, ring.bottom() + labelGap, tileWidth + 20, labelHeight);
        WelcomeLook::centredText(painter, label, tileLabel(option),
                                 WelcomeLook::font(13, QFont::Medium),
                                 WelcomeLook::white(towardsSelected(hovered ? 0.75 : 0.6, 0.95)));
        // The handler holds the state by reference but copies the option, which changes with the
        // loop.
        paint.addHit(tile, [&state, option] { state.selectAppearanceOption(option); });
        x += tileWidth + tileSpacing;
    }
}

} // namespace WelcomeAppearancePage
