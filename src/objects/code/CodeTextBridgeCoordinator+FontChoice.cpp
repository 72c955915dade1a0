/*
 * Changes the typeface of the selection, or of the text typed next when nothing is selected. Each
 * run is converted on its own, so size, bold and italic survive where they differ within the
 * selection. Conversions are gathered first and written afterwards as one undo step.
 */
#include "objects/code/CodeTextBridgeCoordinator.h"

#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/appearance/fonts/PresetFont.h"
#include "objects/code/CodeTextRuns.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QTextEdit>

namespace {

// The choice's face at the old font's size, keeping its bold and italic. An installed font
// that is gone gives way to the choice's preset style, or its fallback style.
QFont convertedFont(const QFont &old, const NoteFontChoice &choice)
{
    const double points = Fonts::points(old);
    // Weights are reduced to two: DemiBold and heavier become Bold, anything lighter becomes
    // Normal.
    const QFont::Weight weight = old.weight() >= QFont::DemiBold ? QFont::Bold : QFont::Normal;
    const NoteFontRegistry &registry = NoteFontRegistry::shared();
    QFont font;
    if (choice.source == NoteFontSource::SystemPreset && choice.preset) {
        font = presetSystemFont(*choice.preset, points, weight);
    } else if (const auto installed = registry.resolveInstalledFont(choice, points)) {
        font = *installed;
    } else {
        font = presetSystemFont(choice.preset.value_or(choice.fallback), points, weight);
    }
    // Needed for the installed font too, which was looked up by choice and size alone, without
    // weight or italic.
    return registry.applyingTraits(font, old.italic(), weight);
}

QTextCharFormat withFont(QTextCharFormat format, const QFont &base, const NoteFontChoice &choice)
{
    // A run may set just some font properties; the rest come from the base font, so the conversion
    // starts from a complete font.
    format.setFont(convertedFont(format.font().resolve(base), choice));
    return format;
}

} // namespace

void CodeTextBridgeCoordinator::applyFontChoice(const NoteFontChoice &choice)
{
    if (!textView)
        return;
    const QFont base = baseFont();
    const QTextCursor selection = textView->textCursor();
    if (!selection.hasSelection()) {
        textView->setCurrentCharFormat(withFont(textView->currentCharFormat(), base, choice));
    } else if (!textView->isReadOnly()) {
        QTextDocument *document = textView->document();
        // Gathered before writing, because setting formats can split or join the fragments the
        // walk goes through.
        QList<std::tuple<int, int, QTextCharFormat>> changes;
        CodeTextRuns::forEachRun(document, selection.selectionStart(), selection.selectionEnd(),
                                 [&](const QTextCharFormat &format, int start, int end) {
                                     const QTextCharFormat converted = withFont(format, base, choice);
                                     // Runs that already have the font are left out, so choosing
                                     // it again adds no undo step.
                                     if (converted != format)
                                         changes.append({start, end, converted});
                                     return true;
                                 });
        if (!changes.isEmpty()) {
            QTextCursor run(document);
            run.beginEditBlock();
            // Formats do not change the text length, so the stored positions hold through the
            // loop.
            for (const auto &[start, end, format] : changes) {
                run.setPosition(start);
                run.setPosition(end, QTextCursor::KeepAnchor);
                run.setCharFormat(format);
            }
            run.endEditBlock();
        }
    }
    refreshActiveFormatting();
}
