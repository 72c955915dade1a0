/*
 * Changes text sizes, either for the selection or typing, or for the whole note by moving its base
 * size. A base change finds the size the stored scales refer to, works out the new size of each
 * run that has one, and only then edits the document. The scale is stored beside the size so that
 * repeated base changes do not add up rounding errors. Sizes the user sets stay within the minimum
 * and maximum.
 */
#include "editor/formatting/FontCommands.h"

#include "editor/formatting/ListEditing.h"
#include "editor/formatting/NoteTextDefaults.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/TextCaret.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <cmath>
#include <map>

namespace {

// Tolerances for comparing floating-point values, the first in points and the second for the ratio
// of a size to its base.
constexpr double sameSize = 0.01;
constexpr double sameScale = 0.001;

double clampedSize(double points)
{
    return std::clamp(points, FontCommands::minimumFontSize, FontCommands::maximumFontSize);
}

// A base size times a scale, rounded half away from zero and clamped; the base itself for a
// scale of 1 or a product that is not finite.
double scaledSize(double base, double scale)
{
    // A scale of 1 skips the rounding, so a base of 13.5 gives exactly 13.5, while a scale of 1.2
    // gives 16.2 and so 16.
    if (std::abs(scale - 1) <= sameScale)
        return base;
    const double product = base * scale;
    return std::isfinite(product) ? clampedSize(std::round(product)) : base;
}

struct Rescaled
{
    double points;
    double scale;
};

// The size a run takes at a new base, and the scale it keeps against the base its stored
// scale refers to.
Rescaled rescale(double runPoints, std::optional<double> storedScale, double reference,
                 double newBase)
{
    // Without a usable stored scale the ratio is measured from the sizes. Measuring alone would
    // drift: at a base of 15 a scale of 1.5 gives 22.5, stored as 23, and measuring 23 / 15 at a
    // new base of 20 gives 31 instead of 30. Clamping loses more, since 40 times 1.5 is cut to 50,
    // yet the kept 1.5 still leads back to 30 at a base of 20.
    double scale = runPoints > 0 ? runPoints / reference : 1;
    if (storedScale) {
        const double expected = *storedScale == 1 ? reference : scaledSize(reference, *storedScale);
        // A stored scale still holds while the run has the size it gives; a run resized by
        // hand since then is measured again.
        if (std::abs(expected - runPoints) < sameSize)
            scale = *storedScale;
    }
    return {scaledSize(newBase, scale), scale};
}

} // namespace

// Shift is let through, because on many keyboards plus is typed as Shift and equals. The result is
// true for a size key even when the size is already at its limit and nothing changes.
bool FontCommands::handleSizeKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    switch (event->key()) {
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        stepTextSize(true);
        return true;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        stepTextSize(false);
        return true;
    default:
        return false;
    }
}

// For a selection this is the format at its first character alone. A caret, or a selection that
// starts at the end of the text, gives the typing format.
std::optional<QTextCharFormat> FontCommands::formatAtSelection() const
{
    const TextRange selection = m_view.selectedRange();
    if (selection.length > 0 && selection.location < m_view.textLength())
        return TextFormats::formatAt(*m_view.document(), selection.location);
    return m_view.typingAttributes().format();
}

void FontCommands::stepTextSize(bool larger)
{
    // A selection of mixed sizes becomes uniform: if it starts at 14 points and goes on at 20, a
    // step up sets 16 on the whole target.
    const auto format = formatAtSelection();
    const double current =
        format ? TextFormats::pointSize(*format, m_view.baseFontSize()) : m_view.baseFontSize();
    // The last step may be shorter than the others: 49 goes to 50, not 51. At the limit the size
    // stays the same, and the return below keeps an edit without effect from being made.
    const double size = clampedSize(current + (larger ? fontSizeStep : -fontSizeStep));
    if (std::abs(size - current) <= sameSize)
        return;
    if (m_view.selectedRange().length < 1) {
        // Nothing selected: only the next typed characters change.
        QTextCharFormat typing = m_view.typingAttributes().format();
        TextFormats::setPointSize(typing, size);
        m_view.typingAttributes().setSanitized(typing);
        m_view.caret().restartCaretBlink();
        m_view.viewport()->update();
        return;
    }
    applyFontSizeToSelection(size);
}

void FontCommands::applyFontSizeToSelection(double points)
{
    const TextRange range = m_view.rememberedSelection().formattingTarget();
    if (range.length < 1) {
        QApplication::beep();
        return;
    }
    // An infinite value would clamp to a limit and NaN has no order to clamp by, so both take the
    // base size. The run's stored scale is left as it is; the next base change notices that it no
    // longer matches the size and measures the run again.
    const double size = std::isfinite(points) ? clampedSize(points) : m_view.baseFontSize();
    m_view.performFormattingEdit(
        range, MirvoTextView::tr("Change Text Size"),
        [size](QTextCharFormat &format) { TextFormats::setPointSize(format, size); });
}

void FontCommands::applyBaseFontSize(double points)
{
    const double newBase = std::isfinite(points) ? clampedSize(points) : m_view.baseFontSize();
    const double scaleBase = m_view.noteTextDefaults().fontScaleBase();
    // This has to come before the new base is stored, because the recorded scale base still
    // describes the sizes now in the text. Without a recorded one the new base is the candidate.
    const double reference =
        detectFontScaleBase(*m_view.document(), scaleBase > 0 ? scaleBase : newBase);
    // Text without a size of its own follows the base font; runs with one keep their size
    // relative to it.
    struct Change
    {
        TextRange range;
        Rescaled size;
    };
    // Changes are collected first and applied later, so the runs are not edited while they are
    // being walked. The ranges stay valid because only formats change.
    QList<Change> changes;
    TextFormats::forEachRun(*m_view.document(), TextRange{0, m_view.textLength()},
                            [&](const TextRange &run, const QTextCharFormat &format) {
                                if (!(format.fontPointSize() > 0))
                                    return;
                                const auto stored =
                                    TextFormats::real(format, TextAttribute::FontScale);
                                const Rescaled rescaled =
                                    rescale(format.fontPointSize(), stored, reference, newBase);
                                // A run is skipped only when both its size and its stored scale
                                // already fit. One without a stored scale is always taken, so that
                                // it has a scale for the next base change.
                                if (std::abs(rescaled.points - format.fontPointSize()) < sameSize &&
                                    stored == rescaled.scale)
                                    return;
                                changes.append({run, rescaled});
                            });
    m_view.setBaseFontSize(newBase);
    m_view.setBaseFont(m_view.baseFont());
    if (!changes.isEmpty()) {
        const MirvoTextView::ProgrammaticChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.beginEditBlock();
        for (const Change &change : changes) {
            cursor.setPosition(int(change.range.location));
            cursor.setPosition(int(change.range.end()), QTextCursor::KeepAnchor);
            // The format starts empty and is merged, so the run's other properties, such as weight
            // and family, stay as they are.
            QTextCharFormat format;
            TextFormats::setPointSize(format, change.size.points);
            TextFormats::set(format, TextAttribute::FontScale, change.size.scale);
            cursor.mergeCharFormat(format);
        }
        cursor.endEditBlock();
    }
    // The typing format is rescaled like a run, but only if it has a size of its own; otherwise it
    // follows the base font.
    QTextCharFormat typing = m_view.typingAttributes().format();
    if (typing.fontPointSize() > 0) {
        const Rescaled rescaled =
            rescale(typing.fontPointSize(), TextFormats::real(typing, TextAttribute::FontScale),
                    reference, newBase);
        TextFormats::setPointSize(typing, rescaled.points);
        TextFormats::set(typing, TextAttribute::FontScale, rescaled.scale);
        m_view.typingAttributes().setSanitized(typing);
    }
    // The scales just written refer to the new base, so it is recorded as the reference for the
    // next call.
    m_view.noteTextDefaults().setFontScaleBase(newBase);
    // List markers hang by their measured width, which the new size changed.
    m_view.listEditing().refreshListLineMetrics();
}

// Guesses the base size the text was written at. The candidate wins if any run stores a scale or
// if any text has its size, even a small part of it: with 300 characters at 14 points and 5 at 16,
// a candidate of 16 is kept. Otherwise the size with the most characters is taken.
double FontCommands::detectFontScaleBase(const QTextDocument &document, double candidate)
{
    // Qt counts the final paragraph separator as a character, so an empty document has a count of
    // 1 and a length of 0 here.
    const qsizetype length = std::max(document.characterCount() - 1, 0);
    if (length == 0)
        return candidate;
    const QString text = document.toRawText();
    const double defaultSize = document.defaultFont().pointSizeF();
    bool hasScale = false;
    std::map<double, qsizetype> tally;
    TextFormats::forEachRun(
        document, TextRange{0, length}, [&](const TextRange &run, const QTextCharFormat &format) {
            hasScale = hasScale || TextFormats::has(format, TextAttribute::FontScale);
            qsizetype scalars = 0;
            for (qsizetype i = run.location; i < run.end(); ++i) {
                const QChar c = text.at(i);
                // Embedded objects say nothing about text size and are not counted. Skipping low
                // surrogates counts a surrogate pair as one character.
                if (c != QChar::ObjectReplacementCharacter && !c.isLowSurrogate())
                    ++scalars;
            }
            if (scalars > 0)
                tally[TextFormats::pointSize(format, defaultSize)] += scalars;
        });
    // Stored scales refer to the candidate.
    if (hasScale || tally.empty())
        return candidate;
    for (const auto &[size, count] : tally) {
        if (std::abs(size - candidate) < sameSize)
            return candidate;
    }
    // The most used size; the smaller one of equally used sizes.
    auto best = tally.begin();
    // The map runs from small to large and only a strictly higher count replaces the best, so 12
    // and 18 points with 40 characters each give 12.
    for (auto it = tally.begin(); it != tally.end(); ++it) {
        if (it->second > best->second)
            best = it;
    }
    return best->first;
}
