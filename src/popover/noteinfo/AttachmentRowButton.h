#pragma once

#include "model/noteinfo/NoteInfoData.h"

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>
#include <functional>

class Scheduler;

// One row of the Note Info face's attachment list: the kind's icon on a tile in a shade of the
// popover's tint, the name (cut in the middle) over the kind, and the size. Its accessible name
// reads all three. Clicked it runs the list's open action; its context menu's "Show in Note"
// runs the show action. The highlight under the pointer is the list's to give.
class AttachmentRowButton final : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int iconTileSide = 32;

    AttachmentRowButton(NoteInfoData::Row row, Scheduler &scheduler, QWidget *parent = nullptr);

    const NoteInfoData::Row &row() const { return m_row; }
    // "Unavailable" without a byte count; empty for a row that shows no size.
    QString sizeText() const;
    void setColors(const QColor &accentTint, bool dark);
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }

    // The icon's colour for a row kind: the tint's hue, at least a quarter saturated, its
    // brightness scaled by the kind's factor and kept between 0.2 and 1.
    static QColor tintShade(const QColor &accentTint, NoteInfoData::RowKind kind);

    std::function<void()> onShowInNote;
    std::function<void(bool entered)> onHover;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    NoteInfoData::Row m_row;
    Scheduler &m_scheduler;
    QColor m_shade;
    bool m_dark = false;
    bool m_highlighted = false;
};
