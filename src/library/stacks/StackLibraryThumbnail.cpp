/*
 * Paints a list of notes as a pile of overlapping cards. setNotes stores the list, cuts the
 * excerpts and asks for a repaint; paintEvent then takes each card's place from cardRect and hands
 * the body text of unlocked notes to the excerpt drawing. The notes and their excerpts are two
 * lists read by the same position, so they must be rebuilt together. An empty list paints nothing.
 */
#include "library/stacks/StackLibraryThumbnail.h"

#include "model/appearance/ColorMath.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextLayout>

namespace {

constexpr double stackThumbnailCornerRadius = 11;
constexpr double stackThumbnailInset = 10;
constexpr double stackThumbnailStep = 6;
constexpr int stackThumbnailExcerptLines = 4;

// `alpha` replaces any alpha the parsed colour had. The text hex is used this way at 1 for the
// title, 0.3 for the line under the header and 0.24 for the outline.
QColor stackThumbnailColor(const QString &hex, double alpha = 1)
{
    QColor color = ColorMath::colorFromHex(hex).toQColor();
    color.setAlphaF(float(alpha));
    return color;
}

// Lays the text out in `box` in at most `lines` lines; a last line that leaves text over ends
// in an ellipsis.
void stackThumbnailDrawExcerpt(QPainter &painter, const QString &text, const QFont &font,
                               const QRectF &box, int lines)
{
    // Both ways of drawing below use the painter's current pen, and the shortened last line its
    // current font as well, so the caller has to set them first.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<QTextLine> shown;
    double y = 0;
    layout.beginLayout();
    while (shown.size() < lines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // A line's height is known only once its width is set, so the fit is tested after this. A
        // line that would cross the bottom of the box is not added to `shown` and so not drawn; a
        // box lower than one line shows no text.
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, y));
        if (y + line.height() > box.height())
            break;
        y += line.height();
        shown.append(line);
    }
    layout.endLayout();
    const QFontMetricsF metrics(font);
    for (qsizetype index = 0; index < shown.size(); ++index) {
        const QTextLine &line = shown[index];
        // A last line that starts at character 90 and holds 30 of 200 ends at 120, so text is left
        // over. The same test covers a loop that stopped for lack of height before reaching
        // `lines`.
        const bool leavesTextOver = line.textStart() + line.textLength() < text.size();
        if (index == shown.size() - 1 && leavesTextOver) {
            // The laid-out line holds just the characters that fitted, so the text is taken again
            // from its start to the end, its breaks and runs of spaces become single spaces, and
            // that is cut to the width. drawText places text by its baseline, hence the ascent;
            // QTextLine::draw adds the line's own position.
            const QString rest = text.mid(line.textStart()).simplified();
            painter.drawText(QPointF(box.left(), box.top() + line.y() + line.ascent()),
                             metrics.elidedText(rest, Qt::ElideRight, box.width()));
        } else {
            line.draw(&painter, box.topLeft());
        }
    }
}

} // namespace

StackLibraryThumbnail::StackLibraryThumbnail(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString());
}

void StackLibraryThumbnail::setNotes(const QList<StackThumbnailNote> &notes)
{
    if (!assignIfChanged(m_notes, notes))
        return;
    m_excerpts.clear();
    // A locked note gets an empty excerpt instead of none, which keeps the positions of both lists
    // in step.
    for (const StackThumbnailNote &note : m_notes)
        m_excerpts.append(note.isLocked ? QString() : StackThumbnailLook::excerpt(note.text.body));
    update();
}

QRectF StackLibraryThumbnail::cardRect(QSizeF size, int position)
{
    // In a widget of 200 by 180 a card is 178 by 160. Position 0 is centred on (94, 96) and spans
    // 5 to 183 across and 16 to 176 down; position 2 spans 17 to 195 and 4 to 164, still inside.
    // Position 3 would reach 201 and -2, past the edges. Widgets smaller than the margins get an
    // empty card, not a negative one.
    const QSizeF card(std::max(size.width() - 22, 0.0), std::max(size.height() - 20, 0.0));
    const QPointF centre(size.width() / 2 + stackThumbnailStep * position - stackThumbnailStep,
                         size.height() / 2 + stackThumbnailStep - stackThumbnailStep * position);
    return QRectF(centre.x() - card.width() / 2, centre.y() - card.height() / 2, card.width(),
                  card.height());
}

void StackLibraryThumbnail::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont titleFont = Fonts::system(11, QFont::DemiBold);
    const QFont excerptFont = Fonts::system(10);
    const QFont lockFont = Fonts::system(10);
    const double titleHeight = QFontMetricsF(titleFont).height();
    const double lockMark = QFontMetricsF(lockFont).height();

    // Back to front, so the first note lies on top.
    for (qsizetype position = m_notes.size() - 1; position >= 0; --position) {
        const StackThumbnailNote &note = m_notes[position];
        const QRectF card = cardRect(size(), int(position));
        const QColor text = stackThumbnailColor(note.colors.textHex);
        QPainterPath shape;
        shape.addRoundedRect(card, stackThumbnailCornerRadius, stackThumbnailCornerRadius);
        // The clip rounds the corners of the square fills that follow. The matching restore drops
        // it before the outline is stroked.
        painter.save();
        painter.setClipPath(shape);
        painter.fillRect(card, stackThumbnailColor(note.colors.paperHex));

        const QRectF header(card.left(), card.top(), card.width(),
                            titleHeight + 2 * stackThumbnailInset);
        painter.fillRect(header, stackThumbnailColor(note.colors.headerHex));
        const QRectF headerContent = header.adjusted(stackThumbnailInset, stackThumbnailInset,
                                                     -stackThumbnailInset, -stackThumbnailInset);
        // The lock mark stands at the right edge, and the title gives up its width plus a gap of
        // 6. A very narrow card can make this negative, so it is held at 0 where it is used.
        double titleWidth = headerContent.width();
        if (note.isLocked) {
            const QRectF mark(headerContent.right() - lockMark,
                              headerContent.center().y() - lockMark / 2, lockMark, lockMark);
            SymbolRegistry::draw(painter, u"lock.fill", mark, text);
            titleWidth -= lockMark + 6;
        }
        painter.setPen(text);
        painter.setFont(titleFont);
        painter.drawText(QRectF(headerContent.topLeft(),
                                QSizeF(std::max(titleWidth, 0.0), headerContent.height())),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(titleFont).elidedText(note.text.title, Qt::ElideRight,
                                                             std::max(titleWidth, 0.0)));
        painter.fillRect(QRectF(card.left(), header.bottom(), card.width(), 1),
                         stackThumbnailColor(note.colors.textHex, 0.3));

        const QRectF body(card.left(), header.bottom() + 1, card.width(),
                          card.bottom() - header.bottom() - 1);
        if (note.isLocked) {
            const double side = 16;
            SymbolRegistry::draw(
                painter, u"lock",
                QRectF(body.center().x() - side / 2, body.center().y() - side / 2, side, side),
                text);
        } else {
            painter.setFont(excerptFont);
            stackThumbnailDrawExcerpt(painter, m_excerpts[position], excerptFont,
                                      body.adjusted(stackThumbnailInset, stackThumbnailInset,
                                                    -stackThumbnailInset, -stackThumbnailInset),
                                      stackThumbnailExcerptLines);
        }
        painter.restore();

        // The outline is inset by half its width, so the 1 point stroke stays within the card, and
        // its radius shrinks by the same half to follow the card's corners.
        painter.setPen(QPen(stackThumbnailColor(note.colors.textHex, 0.24), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5),
                                stackThumbnailCornerRadius - 0.5, stackThumbnailCornerRadius - 0.5);
    }
}
