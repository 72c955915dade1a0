#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <optional>

class NoteChromePreview;
class Scheduler;
class WelcomePickerState;
struct WelcomePaint;

// The last page: a sample note in the chosen theme whose title bar carries the gear and the
// close glyph, drawn by the very buttons real notes use; the grid of the eight glyph styles
// and the Left / Right control. The sample can be tugged and springs back; its close glyph
// makes it close and come back.
class WelcomeCloseButtonPage final : public QObject
{
    Q_OBJECT

public:
    static constexpr double sampleWidth = 340;
    static constexpr double sampleHeight = 74;
    static constexpr double titleBarHeight = 46;
    // The title bar's two corners stay clickable over the drag area.
    static constexpr double cornerWidth = 56;

    WelcomeCloseButtonPage(Scheduler &scheduler, QObject *parent = nullptr);

    void paint(WelcomePaint &paint, const QRectF &area, WelcomePickerState &state);
    // Whether a press at the point (design points) starts a tug of the sample note.
    bool catchesDrag(const QPointF &point) const;

    // A tug of the sample: from the press, through the moves, to the release.
    void beginDrag(const QPointF &screenPoint);
    void dragTo(const QPointF &screenPoint, WelcomePickerState &state);
    bool endDrag(WelcomePickerState &state);

private:
    void paintSample(WelcomePaint &paint, const QRectF &note, WelcomePickerState &state);
    void paintStyleGrid(WelcomePaint &paint, const QRectF &column, WelcomePickerState &state);
    void paintSideControl(WelcomePaint &paint, const QRectF &row, WelcomePickerState &state);

    NoteChromePreview *m_chrome;
    QRectF m_sampleRect;
    std::optional<QPointF> m_dragStart;
};
