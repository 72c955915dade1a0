/*
 * Reads the formatting at the caret or selection of a text view and mirrors it into cached fields,
 * announcing the ones that changed. A refresh takes character properties from one format,
 * alignment from the caret's block, the highlight from the whole selection, and list state from
 * the text of the line where the selection starts. The cache only follows the view when
 * refreshActiveFormatting() runs, so code that changes the text or its format has to call it.
 */
#include "objects/code/CodeTextBridgeCoordinator.h"

#include "model/codeblocks/CodeTextLineMetrics.h"
#include "model/codeblocks/TextHighlightPreset.h"
#include "model/richtext/NoteListPrefix.h"
#include "model/values/AssignIfChanged.h"
#include "objects/code/CodeColors.h"
#include "objects/code/CodeTextRuns.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QTextEdit>

CodeTextBridgeCoordinator::CodeTextBridgeCoordinator(QObject *parent)
    : QObject(parent)
    , defaultTextColor(Qt::black)
    , defaultHighlightPaperColor(Qt::white)
{
}

// `matches` must be in ascending order for the fallback to find the nearest following one. With
// matches starting at 0, 10 and 20, a `near` at 8 gives index 1, and one at 25 gives index 2, the
// last.
std::optional<qsizetype> preferredMatchIndex(const QList<QPair<qsizetype, qsizetype>> &matches,
                                             const std::optional<QPair<qsizetype, qsizetype>> &near)
{
    if (!near || matches.isEmpty())
        return std::nullopt;
    const auto equal = std::find(matches.begin(), matches.end(), *near);
    if (equal != matches.end())
        return equal - matches.begin();
    const auto after = std::find_if(matches.begin(), matches.end(),
                                    [&](const auto &m) { return m.first >= near->first; });
    return after != matches.end() ? after - matches.begin() : matches.size() - 1;
}

QFont CodeTextBridgeCoordinator::baseFont() const
{
    return textView ? textView->font() : Fonts::system(14);
}

QTextCharFormat CodeTextBridgeCoordinator::caretAttributes() const
{
    if (!textView)
        return {};
    const QTextCursor cursor = textView->textCursor();
    // characterCount() includes the final block separator, so an empty document gives 0 here.
    const int length = textView->document()->characterCount() - 1;
    if (!cursor.hasSelection() || length == 0)
        return textView->currentCharFormat();
    QTextCursor first(textView->document());
    // charFormat() reads the character before the cursor, hence the + 1; the minimum keeps the
    // position inside the text.
    first.setPosition(std::min(cursor.selectionStart(), length - 1) + 1);
    return first.charFormat();
}

// The field is assigned before the signal goes out, so a slot that calls the getter already sees
// the new value.
template<typename Value, typename Signal>
void CodeTextBridgeCoordinator::publish(Value &field, const Value &value, Signal signal)
{
    if (assignIfChanged(field, value))
        Q_EMIT(this->*signal)(value);
}

void CodeTextBridgeCoordinator::refreshActiveFormatting()
{
    if (!textView) {
        publish(m_bold, false, &CodeTextBridgeCoordinator::activeBoldChanged);
        publish(m_italic, false, &CodeTextBridgeCoordinator::activeItalicChanged);
        publish(m_underline, false, &CodeTextBridgeCoordinator::activeUnderlineChanged);
        publish(m_strikethrough, false, &CodeTextBridgeCoordinator::activeStrikethroughChanged);
        publish(m_highlight, false, &CodeTextBridgeCoordinator::activeHighlightChanged);
        publish(m_highlightColor, QColor(), &CodeTextBridgeCoordinator::activeHighlightColorChanged);
        publish(m_bullet, false, &CodeTextBridgeCoordinator::activeBulletChanged);
        publish(m_numbered, false, &CodeTextBridgeCoordinator::activeNumberedChanged);
        publish(m_alignment, Qt::Alignment(Qt::AlignLeft),
                &CodeTextBridgeCoordinator::activeAlignmentChanged);
        publish(m_textColor, QColor(), &CodeTextBridgeCoordinator::activeTextColorChanged);
        return;
    }
    // With a selection this is the first character's format, so bold, italic and the like show the
    // state where the selection starts, even if it changes further on.
    const QTextCharFormat format = caretAttributes();
    // Properties the format leaves unset come from the editor's font.
    const QFont font = format.font().resolve(baseFont());
    publish(m_bold, format.fontWeight() >= QFont::DemiBold,
            &CodeTextBridgeCoordinator::activeBoldChanged);
    publish(m_italic, format.fontItalic(), &CodeTextBridgeCoordinator::activeItalicChanged);
    publish(m_underline, format.fontUnderline(), &CodeTextBridgeCoordinator::activeUnderlineChanged);
    publish(m_strikethrough, format.fontStrikeOut(),
            &CodeTextBridgeCoordinator::activeStrikethroughChanged);

    const QTextCursor cursor = textView->textCursor();
    const QTextBlock block = cursor.block();
    Qt::Alignment alignment = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    // A block with no alignment set yields 0 and is shown as left, so a control always has a side
    // to mark.
    if (alignment == Qt::AlignLeading || alignment == Qt::AlignAbsolute || alignment == 0)
        alignment = Qt::AlignLeft;
    publish(m_alignment, alignment, &CodeTextBridgeCoordinator::activeAlignmentChanged);

    // Unlike the other character states, the highlight is judged over the whole selection, so that
    // differing colours can be told from a single one.
    const CodeTextRuns::HighlightState highlight =
        cursor.hasSelection() ? CodeTextRuns::highlightOver(textView->document(), cursor.selectionStart(),
                                                            cursor.selectionEnd())
                              : CodeTextRuns::highlightOf(format);
    publish(m_highlight, highlight.present, &CodeTextBridgeCoordinator::activeHighlightChanged);
    publish(m_highlightColor, highlight.color,
            &CodeTextBridgeCoordinator::activeHighlightColorChanged);

    const QString text = textView->document()->toRawText();
    const auto line = CodeTextLineMetrics::lineAt(
        text, std::min<qsizetype>(cursor.selectionStart(), text.size()));
    const QStringView content = QStringView(text).sliced(line.contentRange.location,
                                                         line.contentRange.length);
    publish(m_bullet, NoteListPrefix::isBulletLine(content),
            &CodeTextBridgeCoordinator::activeBulletChanged);
    publish(m_numbered, NoteListPrefix::parseNumberMarker(content).has_value(),
            &CodeTextBridgeCoordinator::activeNumberedChanged);

    // The shown size stays within 8 to 48, so 60-point text reads as 48. The 0.01 tolerance keeps
    // rounding noise in the point size from sending a signal: 14.005 after 14 sends none.
    const double size = std::clamp(Fonts::points(font), 8.0, 48.0);
    if (std::abs(size - m_fontSize) > 0.01) {
        m_fontSize = size;
        Q_EMIT activeFontSizeChanged(size);
    }
    const QString family = font.family() == baseFont().family() ? QString() : font.family();
    publish(m_fontFamily, family, &CodeTextBridgeCoordinator::activeFontFamilyChanged);
    // An unset foreground still returns a brush whose colour is black, so the property is checked
    // first; otherwise plain text would report black as a chosen colour.
    const QColor foreground = format.hasProperty(QTextFormat::ForegroundBrush)
                                  ? format.foreground().color()
                                  : QColor();
    // Text set explicitly to the default colour counts as uncoloured too.
    const QColor shown =
        foreground.isValid() && !codeColorsEqual(foreground, defaultTextColor) ? foreground : QColor();
    publish(m_textColor, shown, &CodeTextBridgeCoordinator::activeTextColorChanged);
}
