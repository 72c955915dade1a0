/*
 * Matches the note's reminders against the anchors in its text, then paints them or tests a point
 * against them. The reminder list decides which anchors count and which look they get; the
 * ReminderAnchor attribute in the document decides where their words stand now. Nothing is cached
 * between calls, so each paint and hit test looks both up again and pairs them by anchor id. A
 * reminder whose anchor is missing from the text, or an anchor that no reminder claims, is simply
 * not drawn.
 */
#include "editor/reminders/ReminderAnchorMarks.h"

#include "editor/floating/NoteRemindersForObjects.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextViewCursor.h"
#include "editor/textview/layout/PillRects.h"
#include "editor/textview/layout/TextGeometry.h"
#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderBadgeColor.h"
#include "model/values/Identifier.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <algorithm>

namespace {

// Mixes each colour channel linearly and ignores the alpha of both inputs: fraction 0 gives
// `from`, 1 gives `to`. White paper and black text at 0.11 give 1 + (0 - 1) * 0.11 = 0.89 per
// channel, a light grey, whose opacity is then `alpha`.
QColor blended(const QColor &from, const QColor &to, double fraction, double alpha)
{
    const auto mix = [fraction](float a, float b) {
        return a + (b - a) * float(fraction);
    };
    QColor color = QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                                    mix(from.blueF(), to.blueF()));
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

// Keeps the order of the note's list, which decides the winner in inlineReminderAtPoint where two
// capsules overlap. The anchor id is paired with the reminder so that callers need not unwrap the
// optional anchor again.
QList<std::pair<NoteReminder, QUuid>> ReminderAnchorMarks::inlineTextReminders() const
{
    QList<std::pair<NoteReminder, QUuid>> found;
    for (const NoteReminder &reminder : remindersOfNote(m_view).value_or(QList<NoteReminder>()))
        if (reminder.inlineSourceText && reminder.anchor &&
            reminder.anchor->kind == ReminderAnchor::Kind::textRange)
            found.append({reminder, reminder.anchor->id});
    return found;
}

// Takes the text reminders that inlineTextReminders leaves out, so no reminder is in both. It is a
// set because the underlines are found by walking the document and looking up the id of each run.
QSet<QUuid> ReminderAnchorMarks::plainTextReminderAnchorIDs() const
{
    QSet<QUuid> found;
    for (const NoteReminder &reminder : remindersOfNote(m_view).value_or(QList<NoteReminder>()))
        if (!reminder.inlineSourceText && reminder.anchor &&
            reminder.anchor->kind == ReminderAnchor::Kind::textRange)
            found.insert(reminder.anchor->id);
    return found;
}

// Widens one range over the runs that carry the anchor: runs 3..7 and 10..14 give location 3 and
// length 11, the unmarked gap included.
std::optional<TextRange> ReminderAnchorMarks::reminderAnchorRange(const QUuid &anchorID) const
{
    const QString wanted = Identifier::text(anchorID);
    std::optional<TextRange> whole;
    TextFormats::forEachRun(*m_view.document(), TextRange{0, m_view.textLength()},
                            [&](const TextRange &run, const QTextCharFormat &format) {
                                // A run without the attribute compares unequal to the wanted text,
                                // so it is passed over here too.
                                if (TextFormats::text(format, TextAttribute::ReminderAnchor) !=
                                    wanted)
                                    return;
                                if (!whole) {
                                    whole = run;
                                    return;
                                }
                                // The end has to be read before the location moves, because the
                                // new length is measured from the new location.
                                const qsizetype end = std::max(whole->end(), run.end());
                                whole->location = std::min(whole->location, run.location);
                                whole->length = end - whole->location;
                            });
    return whole;
}

// Tests the padded rectangle of each line, so a reminder wrapped over two lines is found on either
// of them. A reminder whose anchor has left the text is skipped.
std::optional<NoteReminder> ReminderAnchorMarks::inlineReminderAtPoint(const QPointF &point) const
{
    for (const auto &[reminder, anchorID] : inlineTextReminders()) {
        const std::optional<TextRange> range = reminderAnchorRange(anchorID);
        if (!range)
            continue;
        const QList<QRectF> rects =
            PillRects::paddedLineRects(m_view.textGeometry().trimmedLineRects(*range));
        if (std::any_of(rects.cbegin(), rects.cend(),
                        [&point](const QRectF &rect) { return rect.contains(point); }))
            return reminder;
    }
    return std::nullopt;
}

void ReminderAnchorMarks::drawInlineReminderCapsules(QPainter &painter, const QRect &dirty) const
{
    const QList<std::pair<NoteReminder, QUuid>> reminders = inlineTextReminders();
    if (reminders.isEmpty())
        return;
    const QColor text = m_view.textColor();
    const QColor paper =
        m_view.notePaperColor().value_or(QApplication::palette().color(QPalette::Base));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto &[reminder, anchorID] : reminders) {
        const bool hovered = m_view.pointerCursor().hoveredInlineReminderAnchorID() == anchorID;
        const std::optional<TextRange> range = reminderAnchorRange(anchorID);
        if (!range)
            continue;
        for (const QRectF &rect :
             PillRects::pillRects(m_view.textGeometry().trimmedLineRects(*range))) {
            // Each line has a capsule of its own, so one reminder may be painted on one line and
            // skipped on another that lies outside the area being repainted.
            if (!rect.intersects(QRectF(dirty)))
                continue;
            QPainterPath shape;
            // Up to a height of 14 the ends are full half circles; taller capsules keep a radius
            // of 7. A height of 12 gives 6, a height of 20 gives 7.
            const double radius = std::min(rect.height() / 2, 7.0);
            shape.addRoundedRect(rect, radius, radius);
            // Mixing from the paper towards the text colour makes the fill darker than light paper
            // under dark text, and lighter than dark paper under light text.
            painter.fillPath(shape,
                             blended(paper, text, hovered ? 0.18 : 0.11, hovered ? 0.94 : 0.88));
            QColor stroke = text;
            stroke.setAlphaF(hovered ? 0.3f : 0.18f);
            painter.strokePath(shape, QPen(stroke, hovered ? 0.8 : 0.55));
        }
    }
}

// Gathers the segments in one path and strokes it once, so the translucent colour does not build
// up where the round caps of neighbouring runs overlap.
void ReminderAnchorMarks::drawReminderAnchorUnderlines(QPainter &painter) const
{
    if (m_view.textLength() == 0)
        return;
    const QSet<QUuid> anchors = plainTextReminderAnchorIDs();
    if (anchors.isEmpty())
        return;
    QPainterPath segments;
    TextFormats::forEachRun(*m_view.document(), TextRange{0, m_view.textLength()},
                            [&](const TextRange &run, const QTextCharFormat &format) {
                                const std::optional<QString> value =
                                    TextFormats::text(format, TextAttribute::ReminderAnchor);
                                // A value that does not parse as an identifier counts as no
                                // anchor.
                                const std::optional<QUuid> id =
                                    value ? Identifier::parse(*value) : std::nullopt;
                                if (!id || !anchors.contains(*id))
                                    return;
                                for (const QRectF &line :
                                     m_view.textGeometry().trimmedLineRects(run)) {
                                    // Without this a line left with no width after trimming would
                                    // still show a dot, drawn by the round caps.
                                    if (line.width() <= 0)
                                        continue;
                                    // A line from x 10 to 50 with its bottom at 30 gets a stroke
                                    // from 10.5 to 49.5 at y 28. The pen is 2 wide, so it covers
                                    // 27 to 29 and stays inside the line's rectangle.
                                    const double y = line.bottom() - 2;
                                    segments.moveTo(line.left() + 0.5, y);
                                    segments.lineTo(line.right() - 0.5, y);
                                }
                            });
    QColor orange = reminderBadgeOrange.toQColor();
    orange.setAlphaF(0.55f);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(segments, QPen(orange, 2, Qt::SolidLine, Qt::RoundCap));
}
