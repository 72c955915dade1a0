#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <functional>
#include <optional>

class NoteChromePreview;
class Scheduler;
class WelcomeAnimatedValue;
class WelcomePickerState;
struct WelcomePaint;

// The last page: a sample note in the chosen theme whose title bar carries the gear and the
// close glyph, drawn by the very buttons real notes use; the grid of the eight glyph styles
// and the Left / Right control. The sample can be tugged and springs back; its close glyph
// makes it close and come back; its gear shrinks for a moment when clicked and does nothing.
class WelcomeCloseButtonPage final : public QObject
{
    Q_OBJECT

public:
    static constexpr double sampleWidth = 340;
    static constexpr double sampleHeight = 74;
    static constexpr double titleBarHeight = 46;
    // The title bar's two corners stay clickable over the drag area.
    static constexpr double cornerWidth = 56;

    static constexpr double gearPressedScale = 0.82;
    static constexpr double gearPressSeconds = 0.12;

    WelcomeCloseButtonPage(Scheduler &scheduler, std::function<bool()> reduceMotion,
                           QObject *parent = nullptr);

    void paint(WelcomePaint &paint, const QRectF &area, WelcomePickerState &state);
    // Whether a press at the point (design points) starts a tug of the sample note.
    bool catchesDrag(const QPointF &point) const;

    // A tug of the sample: from the press, through the moves, to the release.
    void beginDrag(const QPointF &screenPoint);
    void dragTo(const QPointF &screenPoint, WelcomePickerState &state);
    bool endDrag(WelcomePickerState &state);
    void pressGear();
    double gearScale() const;

Q_SIGNALS:
    void changed();

private:
    void paintSample(WelcomePaint &paint, const QRectF &note, WelcomePickerState &state);
    void paintStyleGrid(WelcomePaint &paint, const QRectF &column, WelcomePickerState &state);
    void paintSideControl(WelcomePaint &paint, const QRectF &row, WelcomePickerState &state);

    Scheduler &m_scheduler;
    std::function<bool()> m_reduceMotion;
    NoteChromePreview *m_chrome;
    WelcomeAnimatedValue *m_gearScale;
    QRectF m_sampleRect;
    std::optional<QPointF> m_dragStart;
};
