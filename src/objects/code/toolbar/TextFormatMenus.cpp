/*
 * Fills the popup menus for text size, alignment and highlight, and works out which rows are
 * checked. Each fill function reads the coordinator's active formatting while it adds the rows, so
 * a menu shows the state of that moment and has to be filled anew to show a later one. The row
 * handlers write back through a QPointer to the coordinator and do nothing once it is gone. The
 * colour helpers decide when a highlight fill counts as a preset, and the highlight button uses
 * one of them for its bar.
 */
#include "objects/code/toolbar/TextFormatMenus.h"

#include "model/codeblocks/TextHighlightPreset.h"
#include "objects/code/CodeTextBridgeCoordinator.h"
#include "objects/code/toolbar/CodeToolbarMenuButton.h"

#include <QtCore/QPointer>
#include <QtCore/QCoreApplication>
#include <QtGui/QColor>
#include <QtWidgets/QMenu>
#include <cmath>

namespace {

QString formatMenuText(const char *text)
{
    // The context has to stay the same as in the QT_TRANSLATE_NOOP entries below, or their
    // translations are not found.
    return QCoreApplication::translate("TextFormatMenus", text);
}

double referenceAlpha(TextHighlightPreset preset)
{
    switch (preset) {
    case TextHighlightPreset::yellow:
        return 0.35;
    case TextHighlightPreset::green:
    case TextHighlightPreset::pink:
        return 0.28;
    case TextHighlightPreset::blue:
    case TextHighlightPreset::purple:
        return 0.25;
    }
    // The five presets return above; this covers a value outside them, so that every path returns
    // an alpha.
    return 0.25;
}

struct AlignmentItem
{
    const char *title;
    CodeToolbarSymbol symbol;
    Qt::Alignment alignment;
};

} // namespace

namespace TextFormatMenus {

const QList<int> &textSizes()
{
    static const QList<int> sizes{10, 12, 13, 14, 16, 18, 20, 24, 28};
    return sizes;
}

int shownSize(double points)
{
    return int(std::lround(points));
}

void fillTextSizeMenu(QMenu &menu, CodeTextBridgeCoordinator &coordinator)
{
    const int current = shownSize(coordinator.activeFontSize());
    QPointer<CodeTextBridgeCoordinator> target(&coordinator);
    for (const int size : textSizes()) {
        // The check compares whole sizes: 13.5 points rounds to 14 and checks that row, while 11
        // points checks none because 11 is not offered.
        CodeToolbarMenus::addCheckRow(menu, QString::number(size), size == current, [target, size] {
            if (target)
                target->setFontSize(size);
        });
    }
}

CodeToolbarSymbol alignmentSymbol(Qt::Alignment alignment)
{
    // Vertical flags are masked off first, so AlignHCenter combined with AlignVCenter still
    // compares equal to AlignHCenter. No horizontal flag at all falls through to left.
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal == Qt::AlignRight)
        return CodeToolbarSymbol::AlignRight;
    if (horizontal == Qt::AlignHCenter)
        return CodeToolbarSymbol::AlignCenter;
    if (horizontal == Qt::AlignJustify)
        return CodeToolbarSymbol::Justify;
    return CodeToolbarSymbol::AlignLeft;
}

void fillAlignmentMenu(QMenu &menu, CodeTextBridgeCoordinator &coordinator)
{
    // The static table keeps the untranslated titles; formatMenuText translates them at each fill,
    // so a menu filled after a language change shows the new language.
    static const AlignmentItem items[] = {
        {QT_TRANSLATE_NOOP("TextFormatMenus", "Align Left"), CodeToolbarSymbol::AlignLeft,
         Qt::AlignLeft},
        {QT_TRANSLATE_NOOP("TextFormatMenus", "Align Center"), CodeToolbarSymbol::AlignCenter,
         Qt::AlignHCenter},
        {QT_TRANSLATE_NOOP("TextFormatMenus", "Align Right"), CodeToolbarSymbol::AlignRight,
         Qt::AlignRight},
        {QT_TRANSLATE_NOOP("TextFormatMenus", "Justify"), CodeToolbarSymbol::Justify,
         Qt::AlignJustify},
    };
    const CodeToolbarSymbol current = alignmentSymbol(coordinator.activeAlignment());
    const QColor glyph = menu.palette().color(QPalette::Text);
    QPointer<CodeTextBridgeCoordinator> target(&coordinator);
    for (const AlignmentItem &item : items) {
        QAction *row = CodeToolbarMenus::addCheckRow(menu, formatMenuText(item.title),
                                                 item.symbol == current,
                                                 [target, alignment = item.alignment] {
                                                     if (target)
                                                         target->setAlignment(alignment);
                                                 });
        row->setIcon(CodeToolbarGlyphs::icon(item.symbol, glyph));
    }
}

QColor referenceColor(TextHighlightPreset preset)
{
    QColor color = TextHighlightPresets::systemColor(preset).toQColor();
    color.setAlphaF(referenceAlpha(preset));
    return color;
}

bool highlightShowsPreset(const QColor &active, TextHighlightPreset preset)
{
    // No highlight means an invalid colour, which must not be compared as if it were a real one.
    if (!active.isValid())
        return false;
    const QColor reference = referenceColor(preset);
    if (colorsApproximatelyEqual(Rgb::fromQColor(active.toRgb()),
                                 Rgb::fromQColor(reference), 0.02))
        return true;
    // A fill outside the 0.02 tolerance still counts when the lookup gives it the same preset as
    // the reference colour. Testing activePreset first keeps two failed lookups, both empty, from
    // comparing equal.
    const auto activePreset = TextHighlightPresets::matching(Rgb::fromQColor(active.toRgb()));
    return activePreset && activePreset == TextHighlightPresets::matching(Rgb::fromQColor(reference));
}

QColor highlightBarColor(const QColor &active)
{
    // A fill that matches no preset is returned as it is, so the bar can show custom colours too.
    if (const auto preset = TextHighlightPresets::matching(Rgb::fromQColor(active.toRgb())))
        return TextHighlightPresets::swatchColor(*preset).toQColor();
    return active;
}

void fillHighlightMenu(QMenu &menu, CodeTextBridgeCoordinator &coordinator)
{
    const QColor active = coordinator.activeHighlightColor();
    QPointer<CodeTextBridgeCoordinator> target(&coordinator);
    for (const TextHighlightPreset preset : TextHighlightPresets::all) {
        QAction *row = CodeToolbarMenus::addCheckRow(
            menu, TextHighlightPresets::displayName(preset), highlightShowsPreset(active, preset),
            [target, preset] {
                if (target)
                    target->applyHighlight(preset);
            });
        // A new pixmap has undefined content, so it is filled before it becomes an icon.
        QPixmap swatch(12, 12);
        swatch.fill(TextHighlightPresets::swatchColor(preset).toQColor());
        row->setIcon(QIcon(swatch));
    }
    // The separator and the removal row appear only while there is a highlight to remove; the
    // empty optional sent below is the request to clear it.
    if (!coordinator.activeHighlight())
        return;
    menu.addSeparator();
    menu.addAction(formatMenuText("Remove Highlight"), &menu, [target] {
        if (target)
            target->applyHighlight(std::nullopt);
    });
}

} // namespace TextFormatMenus
