#pragma once

#include "objects/checklists/ChecklistEditorGlyphs.h"

#include <QtWidgets/QWidget>
#include <functional>

class ChecklistEditorButton;
class QVBoxLayout;

// The header row of the checklist progress editors: a tinted symbol on its round backdrop, the
// title and a close button, over a hairline. A title too long for the row first shrinks to
// 78 % of its size and is then cut with an ellipsis.
class ChecklistControlHeader final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double titlePoints = 14;
    static constexpr double minimumTitleScale = 0.78;

    ChecklistControlHeader(const QString &title, ChecklistGlyph symbol, const QColor &tint,
                           std::function<void()> onClose, QWidget *parent = nullptr);
    // Lays a progress editor out as a column 280 points wide that takes the keys, headed by
    // this row; the editor adds the rest below it.
    static QVBoxLayout *headColumn(QWidget &editor, const QString &title, ChecklistGlyph symbol,
                                   const QColor &tint, std::function<void()> onClose);

    ChecklistEditorButton &closeButton() const { return *m_closeButton; }
    // The title as drawn at the present width: its size in points and its text.
    std::pair<double, QString> fittedTitle() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRectF titleRect() const;

    QString m_title;
    ChecklistGlyph m_symbol;
    QColor m_tint;
    ChecklistEditorButton *m_closeButton;
};
