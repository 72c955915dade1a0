#pragma once

#include <QtCore/QObject>
#include <QtGui/QTextObjectInterface>

class ChecklistController;
class MirvoTextView;
struct InlineChecklist;

// Sizes and draws the note text's checklist characters for the note layout: a tinted rounded
// panel with one circle and text per row, ticked rows struck through, and the resize grip while
// the checklist is selected. Every call looks the record up afresh through the controller; a
// character whose record is gone keeps the automatic width at 80 points high and draws nothing.
class InlineChecklistHandler final : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr double fallbackHeight = 80;

    InlineChecklistHandler(ChecklistController &controller, const MirvoTextView &view);

    QSizeF intrinsicSize(QTextDocument *document, int positionInDocument,
                         const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document,
                    int positionInDocument, const QTextFormat &format) override;

    // The width a checklist takes in a line of `lineWidth`: its manual width within the line,
    // else most of the line; 220 to 720 either way.
    static double width(const InlineChecklist *checklist, double lineWidth);
    // What assistive technology reads for the checklist: its done count, then each non-blank
    // row with its progress and whether it is checked; "Checklist" alone without a record.
    static QString accessibilityLabel(const InlineChecklist *checklist);

private:
    ChecklistController &m_controller;
    const MirvoTextView &m_view;
};
