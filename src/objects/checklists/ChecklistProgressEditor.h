#pragma once

#include "model/checklists/ChecklistProgressValues.h"
#include "objects/checklists/ChecklistEditorGlyphs.h"

#include <QtWidgets/QWidget>
#include <functional>

class ChecklistEditorButton;
class ChecklistProgressBar;
class ChecklistProgressRing;
class PercentSlider;
class QLabel;
class QVBoxLayout;

// The popover content that edits one item's progress: a count with Mark Complete (worked
// on), a goal with its bar (goal count), or a percentage with a slider and presets (percent).
// It keeps its own copy of the values and reports each change at once; the host applies them
// to the item. Escape and the close button ask the host to close.
class ChecklistProgressEditor final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int presets[] = {25, 50, 75, 100};

    struct Callbacks
    {
        // Both values as they now are.
        std::function<void(int current, int total)> onChange;
        std::function<void()> onComplete;
        std::function<void()> onClose;
    };

    // The host passes a goal of 2 ... 50 (100 for percent), a count within its range and
    // the item's checked state.
    ChecklistProgressEditor(const ChecklistProgressValues &values, Callbacks callbacks,
                            QWidget *parent = nullptr);

    static QColor tint(ChecklistProgressType type);
    static ChecklistGlyph symbol(ChecklistProgressType type);
    static QString workedOnCaption(int count);

    const ChecklistProgressValues &values() const { return m_values; }
    void setCurrent(int proposed);
    void setTotal(int proposed);
    // Marks a worked-on item complete, reports it and asks to close.
    void markComplete();

    // The controls of the editor's kind; none for the others.
    ChecklistEditorButton *decreaseButton() const { return m_decrease; }
    ChecklistEditorButton *increaseButton() const { return m_increase; }
    ChecklistEditorButton *markCompleteButton() const { return m_markComplete; }
    ChecklistEditorButton *presetButton(int preset) const;
    ChecklistProgressRing *ring() const { return m_ring; }
    ChecklistProgressBar *bar() const { return m_bar; }
    PercentSlider *slider() const { return m_slider; }
    QLabel *caption() const { return m_caption; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildWorkedOn(QVBoxLayout &content);
    void buildGoalCount(QVBoxLayout &content);
    void buildPercent(QVBoxLayout &content);
    void refresh();
    void refreshWorkedOn();
    void refreshGoalCount();
    void refreshPercent();
    void reportChange();

    ChecklistProgressValues m_values;
    Callbacks m_callbacks;
    QColor m_tint;
    ChecklistEditorButton *m_decrease = nullptr;
    ChecklistEditorButton *m_increase = nullptr;
    ChecklistEditorButton *m_markComplete = nullptr;
    QList<ChecklistEditorButton *> m_presetButtons;
    ChecklistProgressRing *m_ring = nullptr;
    ChecklistProgressBar *m_bar = nullptr;
    PercentSlider *m_slider = nullptr;
    QLabel *m_caption = nullptr;
    QLabel *m_valueLabel = nullptr;
};
