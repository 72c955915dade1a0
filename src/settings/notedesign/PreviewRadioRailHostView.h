#pragma once

#include "model/appearance/NoteRailAccentStyle.h"

#include <QtCore/QPointF>
#include <QtWidgets/QWidget>
#include <array>
#include <functional>
#include <optional>

class Scheduler;
class ScheduledTween;
class StackPeekActionChipView;

// The action rail beside the Note Design sample: the collapse, folder and library chips of a
// real note's rail, in a column or a row, so the chosen colours show on it. Only the collapse
// chip acts. The chips slide in and out one after another (0.04 s apart); the newest reveal,
// hide or reset wins over the steps an older one scheduled. Hover is reported to the owner.
class PreviewRadioRailHostView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double chipSpacing = 37;
    static constexpr double chipFrame = 54;
    static constexpr double staggerSeconds = 0.04;
    static constexpr double revealSeconds = 0.22;
    static constexpr double hideSeconds = 0.16;

    PreviewRadioRailHostView(const QString &radioHex, std::function<void()> collapse,
                             Scheduler &scheduler, QWidget *parent = nullptr);
    ~PreviewRadioRailHostView() override;

    std::function<void(bool hovered)> onHoverChanged;

    StackPeekActionChipView &collapseChip() const { return *m_chips[2]; }
    StackPeekActionChipView &folderChip() const { return *m_chips[1]; }
    StackPeekActionChipView &libraryChip() const { return *m_chips[0]; }
    // The chip's offset from its place at rest.
    QPointF chipTranslation(int index) const { return m_translations.at(index); }

    bool isHorizontal() const { return m_horizontal; }
    void setHorizontal(bool horizontal);

    void setTextHex(const QString &hex);
    void setNoteOpacity(double opacity);
    void setForcedDarkNote(bool dark);
    void setNoteHex(const QString &hex);
    void setAccentStyle(const std::optional<NoteRailAccentStyle> &style);

    void revealChips(QPointF from);
    // Answers the whole exit's length.
    double hideChips(QPointF to);
    void resetChipTransforms();

    bool lastReportedHover() const { return m_lastReportedHover; }
    void reportHover(bool hovered);
    void refreshHover();
    void forgetHover() { m_lastReportedHover = false; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void layoutChips();
    void slideChip(int index, QPointF to, double seconds, bool easeOut);

    Scheduler &m_scheduler;
    // Library, folder, collapse: the order of the layout.
    std::array<StackPeekActionChipView *, 3> m_chips{};
    std::array<ScheduledTween *, 3> m_slides{};
    std::array<QPointF, 3> m_translations{};
    std::array<QPointF, 3> m_slideFrom{};
    std::array<QPointF, 3> m_slideTo{};
    quint64 m_staggerGeneration = 0;
    bool m_horizontal = false;
    bool m_lastReportedHover = false;
};
