/*
 * Manages the text colours of one view, along with the caret colour and the find bar's theme. The
 * rule behind it is that a run without a foreground shows the view's text colour, so following the
 * note means removing the run's colour. Note-wide changes (applyNoteTextColor, adjustTextContrast)
 * collect the affected runs first and rewrite them inside a ProgrammaticChange scope. A colour
 * picked in the panel goes through applyTextColor to performFormattingEdit and becomes an undo
 * step, or only sets the typing colour when there is no usable range.
 */
#include "editor/formatting/NoteTextColours.h"

#include "editor/FindBarTheme.h"
#include "editor/formatting/TextColorPanel.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/textview/RememberedSelection.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/StickyColor.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Rgb.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace {

// Three steps of an 8-bit channel: 200 and 202 count as the same, 200 and 204 do not.
constexpr double channelTolerance = 3.0 / 255;

bool near(const Rgb &a, const Rgb &b)
{
    // Alpha is left out, so a faded black still matches black.
    return std::abs(a.red - b.red) <= channelTolerance &&
           std::abs(a.green - b.green) <= channelTolerance &&
           std::abs(a.blue - b.blue) <= channelTolerance;
}

// The colour a run takes when the note's text colour changes: nothing means it follows the
// note's colour; a colour the user chose keeps its hue and takes the note's opacity.
std::optional<QColor> resolveRunTextColor(const std::optional<QColor> &current, const QColor &note,
                                          const std::optional<QColor> &previous,
                                          bool keepCustomColors, const QPalette &palette)
{
    // Without keepCustomColors every run gives up its own colour.
    if (!current || !keepCustomColors)
        return std::nullopt;
    const Rgb colour = Rgb::fromQColor(*current);
    // A colour equal to one of the palette's text roles is taken as a default that was written
    // into the run, not as a choice, so it must not survive the change.
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::PlaceholderText, QPalette::ButtonText,
          QPalette::BrightText}) {
        if (near(colour, Rgb::fromQColor(palette.color(role))))
            return std::nullopt;
    }
    // Text holding the note's former colour moves on with the note.
    if (previous && near(colour, Rgb::fromQColor(*previous)))
        return std::nullopt;
    const auto &stock = StickyPalette::paletteTextColorComponents();
    // The stock text colours count as the note's as well, whether matched exactly by hex or within
    // the tolerance.
    if (StickyPalette::paletteTextColorHexes().contains(colour.hex()) ||
        std::any_of(stock.cbegin(), stock.cend(),
                    [&colour](const Rgb &c) { return near(colour, c); }))
        return std::nullopt;
    QColor kept = *current;
    // The note's alpha replaces the run's: a red at 0.4 becomes fully opaque when the note's
    // colour is.
    kept.setAlphaF(note.alphaF());
    return kept;
}

// Gives a run its colour, or with no colour removes it so that the view's shows through. Line
// colours are changed only where the run already has them; a line without one is left alone.
void setForeground(QTextCharFormat &format, const std::optional<QColor> &colour)
{
    if (colour)
        format.setForeground(*colour);
    else
        TextFormats::remove(format, TextAttribute::ForegroundColor);
    // Underlines and strikethroughs take the same colour.
    if (format.hasProperty(QTextFormat::TextUnderlineColor)) {
        if (colour)
            format.setUnderlineColor(*colour);
        else
            TextFormats::remove(format, TextAttribute::UnderlineColor);
    }
    if (TextFormats::has(format, TextAttribute::StrikethroughColor)) {
        if (colour)
            TextFormats::set(format, TextAttribute::StrikethroughColor, Rgb::fromQColor(*colour));
        else
            TextFormats::remove(format, TextAttribute::StrikethroughColor);
    }
}

} // namespace

// The caret starts in the view's text colour until updateInsertionPointColor computes one against
// the paper.
NoteTextColours::NoteTextColours(MirvoTextView &view)
    : m_view(view), m_insertionPointColor(view.textColor())
{}

NoteTextColours &NoteTextColours::of(const MirvoTextView &view)
{
    return view.textColours();
}

void NoteTextColours::applyNoteTextColor(const QColor &color, const std::optional<QColor> &previous,
                                         bool keepCustomColors)
{
    // Copied before setTextColor, so runs are compared with the system colours in force until now
    // even if that call alters the palette.
    const QPalette before = m_view.palette();
    // The typing format is resolved by the same rule as the runs, and is put back only after they
    // are rewritten.
    QTextCharFormat typing = m_view.typingAttributes().format();
    setForeground(typing, resolveRunTextColor(TextFormats::foreground(typing), color, previous,
                                              keepCustomColors, before));
    // Text without a colour of its own follows the view's.
    m_view.setTextColor(color);
    QList<std::pair<TextRange, std::optional<QColor>>> changes;
    const auto coloured = [](const QTextCharFormat &format) {
        return TextFormats::foreground(format).has_value();
    };
    // Skips the walk over the whole note when no format in the document can hold a colour.
    if (TextFormats::mayHoldCharFormat(*m_view.document(), coloured)) {
        TextFormats::forEachRun(*m_view.document(), TextRange{0, m_view.textLength()},
                                [&](const TextRange &run, const QTextCharFormat &format) {
                                    const auto current = TextFormats::foreground(format);
                                    if (!current)
                                        return;
                                    const auto resolved = resolveRunTextColor(
                                        current, color, previous, keepCustomColors, before);
                                    // Runs that keep their exact colour are not written, so a note
                                    // where nothing changes gets no edit.
                                    if (resolved != current)
                                        changes.append({run, resolved});
                                });
    }
    if (!changes.isEmpty()) {
        const MirvoTextView::ProgrammaticChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.beginEditBlock();
        for (const auto &[run, resolved] : changes)
            m_view.restyleRuns(cursor, run, [&resolved](QTextCharFormat &format) {
                setForeground(format, resolved);
            });
        cursor.endEditBlock();
    }
    m_view.typingAttributes().setSanitized(typing);
    m_view.viewport()->update();
    refreshObjectOutlines();
}

// Gives the note's text colour to runs whose own colour is too close to the paper, and returns
// whether any run changed. Runs without their own colour are not examined. The replaced colour is
// not kept anywhere here, so a later change of paper does not bring it back.
bool NoteTextColours::adjustTextContrast(const QColor &paper, const QColor &textColour)
{
    // Rainbow colours come from a palette already raised against the paper.
    if (rainbowColors)
        return false;
    // Paper and text are both measured as opaque, so a run is judged by its colour and not by its
    // opacity.
    const QList<Rgb> background{Rgb::fromQColor(paper).withAlpha(1)};
    const auto unreadable = [&background](const QColor &colour) {
        return ColorMath::minimumContrastRatio(Rgb::fromQColor(colour).withAlpha(1), background) <
               minimumReadableTextContrast;
    };
    QList<TextRange> faded;
    TextFormats::forEachRun(*m_view.document(), TextRange{0, m_view.textLength()},
                            [&](const TextRange &run, const QTextCharFormat &format) {
                                const auto own = TextFormats::foreground(format);
                                if (!own || !unreadable(*own))
                                    return;
                                // Neighbouring runs are joined to save edits: location 0 with
                                // length 5 and location 5 with length 3 become one range of length
                                // 8.
                                if (!faded.isEmpty() && faded.last().end() == run.location)
                                    faded.last().length += run.length;
                                else
                                    faded.append(run);
                            });
    if (faded.isEmpty())
        return false;
    const MirvoTextView::ProgrammaticChange change(m_view);
    QTextCursor cursor(m_view.document());
    cursor.beginEditBlock();
    for (const TextRange &run : faded)
        m_view.restyleRuns(cursor, run, [&textColour](QTextCharFormat &format) {
            setForeground(format, textColour);
        });
    cursor.endEditBlock();
    m_view.viewport()->update();
    return true;
}

void NoteTextColours::applyTextColor(const QColor &color)
{
    // The target comes from the remembered selection, not directly from the view's current one.
    const TextRange range = m_view.rememberedSelection().formattingTarget();
    // With nothing usable to colour, the choice applies to what is typed next; the document and
    // the undo history stay as they are.
    if (!m_view.isUsableRange(range)) {
        QTextCharFormat typing = m_view.typingAttributes().format();
        typing.setForeground(color);
        m_view.typingAttributes().setSanitized(typing);
        return;
    }
    m_view.performFormattingEdit(
        range, MirvoTextView::tr("Change Color"),
        [&color](QTextCharFormat &format) { setForeground(format, color); });
}

void NoteTextColours::showColorPanel()
{
    TextColorPanel::open(m_view);
}

void NoteTextColours::handleColorPanelChange(const QColor &color)
{
    // An invalid colour carries no choice and leaves the text alone.
    if (!color.isValid())
        return;
    applyTextColor(color);
    // performFormattingEdit notifies on its own, but the typing-only branch of applyTextColor has
    // no such call, so it is made here for both.
    m_view.notifyMutationObserver();
}

// Derives the caret colour from the text colour, adjusted for contrast with the paper or, without
// one, the view's background. The view is repainted only when the result differs from the stored
// colour.
void NoteTextColours::updateInsertionPointColor(const QColor &text,
                                                const std::optional<QColor> &paper)
{
    const Rgb background = Rgb::fromQColor(paper.value_or(m_view.backgroundColor()));
    const QColor caret =
        ColorMath::contrastAdjustedColor(Rgb::fromQColor(text), background).toQColor();
    if (assignIfChanged(m_insertionPointColor, caret))
        m_view.viewport()->update();
}

void NoteTextColours::setFindBarTheme(const QColor &text, const std::optional<QColor> &paper)
{
    // The missing paper is filled in before the comparison, so a changed background counts as a
    // new theme even while the paper stays unset.
    const QColor paperColor = paper.value_or(m_view.backgroundColor());
    // Every editor update passes the theme again; restyling the bar is not free.
    if (m_findBarThemeTextColor == text && m_findBarThemePaperColor == paperColor)
        return;
    // Both values are stored before the signal, because a receiver may call findBarTheme at once
    // and must get the new theme.
    m_findBarThemeTextColor = text;
    m_findBarThemePaperColor = paperColor;
    Q_EMIT m_view.findBarThemeChanged();
}

FindBarTheme NoteTextColours::findBarTheme() const
{
    // Before the first setFindBarTheme the theme comes from the view itself: the note's paper,
    // then the background; the text colour likewise falls back to the view's, then to the
    // palette's.
    const QColor paper = m_findBarThemePaperColor.value_or(
        m_view.notePaperColor().value_or(m_view.backgroundColor()));
    const QColor systemText = m_view.palette().color(QPalette::WindowText);
    const QColor text = m_findBarThemeTextColor.value_or(
        m_view.textColor().isValid() ? m_view.textColor() : systemText);
    return FindBarTheme::make(Rgb::fromQColor(text), Rgb::fromQColor(paper),
                              Rgb::fromQColor(systemText));
}
