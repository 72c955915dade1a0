#pragma once

#include "objects/checklists/ChecklistEditorGlyphs.h"

#include <QtWidgets/QAbstractButton>
#include <optional>

// A painted button of the checklist progress editors: a glyph and/or a text on an optional
// rounded fill with an optional outline, the pointing hand while the pointer is over it.
class ChecklistEditorButton final : public QAbstractButton
{
    Q_OBJECT

public:
    struct Look
    {
        std::optional<ChecklistGlyph> glyph;
        double glyphPoints = 13;
        bool boldGlyph = false;
        QString text;
        QFont font;
        QColor foreground;
        // Invalid colours draw nothing.
        QColor fill;
        QColor outline;
        // Negative for a capsule (a circle when square).
        double cornerRadius = 0;
    };

    explicit ChecklistEditorButton(QWidget *parent = nullptr);

    const Look &look() const { return m_look; }
    void setLook(const Look &look);
    bool isAvailable() const { return m_available; }
    // An unavailable button ignores clicks and shows the arrow. It stays enabled so that it
    // keeps hearing the pointer, which keeps its hover cursor balanced.
    void setAvailable(bool available);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;

private:
    Look m_look;
    bool m_available = true;
};
