#include "settings/notedesign/PreviewAppearance.h"

#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/preferences/AppPreferences.h"
#include "platform/desktop/fonts/Fonts.h"
#include "settings/notedesign/LivePreviewSliderState.h"

#include <QtCore/QRegularExpression>

namespace {

void takeTheme(PreviewAppearance &appearance, const NoteTheme &theme)
{
    appearance.topHex = theme.topHex;
    appearance.bottomHex = theme.bottomHex;
    appearance.headerHex = theme.headerHex;
    appearance.borderHex = theme.borderHex;
    appearance.textHex = theme.textHex;
}

} // namespace

PreviewAppearance PreviewAppearance::resolve(const AppPreferences &preferences,
                                             const std::optional<QString> &partyHex)
{
    const LivePreviewSliderState &live = LivePreviewSliderState::shared();
    PreviewAppearance appearance;
    appearance.fontSize = live.fontSize().value_or(preferences.defaultFontSize);
    appearance.noteOpacity = live.opacity().value_or(preferences.effectiveDefaultOpacity());
    appearance.textOpacity =
        preferences.isDefaultTextOpacityLinked
            ? appearance.noteOpacity
            : live.textOpacity().value_or(preferences.effectiveDefaultTextOpacity());

    const std::optional<QString> custom = preferences.validCustomDefaultColorHex();
    const StickyColor paper = preferences.defaultColor;
    if (partyHex) {
        takeTheme(appearance, NoteTheme::fromCustomHex(*partyHex));
    } else if (custom) {
        takeTheme(appearance, NoteTheme::fromCustomHex(*custom));
    } else if (const std::optional<QString> dark = StickyPalette::darkPaperHex(paper);
               preferences.isDarkMode && dark) {
        appearance.topHex = appearance.bottomHex = appearance.headerHex = appearance.borderHex =
            *dark;
    } else {
        appearance.topHex = StickyPalette::topHex(paper);
        appearance.bottomHex = StickyPalette::bottomHex(paper);
        appearance.headerHex = StickyPalette::headerHex(paper);
        appearance.borderHex = StickyPalette::accentHex(paper);
    }
    if (!partyHex) {
        const std::optional<QString> darkAccent = StickyPalette::darkAccentHex(paper);
        if (const std::optional<QString> text = preferences.validCustomDefaultTextColorHex())
            appearance.textHex = *text;
        else if (!custom)
            appearance.textHex =
                preferences.isDarkMode && darkAccent ? *darkAccent : StickyPalette::textHex(paper);
    }

    appearance.font =
        Fonts::system(appearance.fontSize, preferences.defaultBold ? QFont::Bold : QFont::Normal);
    appearance.font.setItalic(preferences.defaultItalic);
    return appearance;
}

QColor PreviewAppearance::color(const QString &hex)
{
    QString digits = hex;
    digits.remove(u'#');
    static const QRegularExpression six(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (!six.match(digits).hasMatch())
        return QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1);
    return QColor(QLatin1Char('#') + digits);
}
