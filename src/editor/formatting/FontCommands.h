#pragma once

#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/richtext/TextAttribute.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtGui/QTextCharFormat>
#include <functional>
#include <optional>

class MirvoTextView;
class QKeyEvent;
class QString;
class QTextDocument;
struct FontRun;

// The font commands of one text view: bold, italic, underline and strikethrough on the
// formatting target (or the typing), the text size keys and sizes, and the note's font choice
// with the runs set in another font. Each change is one named undo step. Owned by the view.
class FontCommands
{
public:
    static constexpr double minimumFontSize = 8;
    static constexpr double maximumFontSize = 50;
    static constexpr double fontSizeStep = 2;
    enum class FontTrait { Italic = 1, Bold = 2 };

    explicit FontCommands(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static FontCommands &of(const MirvoTextView &view);
    FontCommands(const FontCommands &) = delete;
    FontCommands &operator=(const FontCommands &) = delete;

    void toggleFontTrait(FontTrait trait);
    static QTextCharFormat formatTogglingTrait(QTextCharFormat format, FontTrait trait, bool add);
    void toggleTextAttribute(TextAttribute key, qint64 value);
    void transformFontsInTargetRange(const std::function<void(QTextCharFormat &)> &transform);
    QList<TextRange> rangesAfterListMarkers(const TextRange &range) const;

    // Text size.
    bool handleSizeKey(const QKeyEvent *event);
    void stepTextSize(bool larger);
    // The size on the formatting target range as one "Change Text Size" step (the base size
    // for one that is not finite); a beep when that range is empty.
    void applyFontSizeToSelection(double points);
    void applyBaseFontSize(double points);
    static double detectFontScaleBase(const QTextDocument &document, double candidate);
    std::optional<QTextCharFormat> formatAtSelection() const;

    // Fonts.
    QTextCharFormat formatForChoice(const NoteFontChoice &choice,
                                    const QTextCharFormat &existing) const;
    void applyNoteFontChoice(const NoteFontChoice &choice);
    // The note's font as last applied; none before the first.
    const std::optional<NoteFontChoice> &noteFontChoice() const { return m_noteFontChoice; }
    void applyFontChoice(const TextRange &range, const QString &actionName,
                         const NoteFontChoice &choice);
    // Loaded runs set in another font; runs that no longer fit the text are skipped.
    void applyFontRuns(const QList<FontRun> &runs);

private:
    MirvoTextView &m_view;
    std::optional<NoteFontChoice> m_noteFontChoice;
};
