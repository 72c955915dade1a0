#pragma once

#include "model/appearance/NoteColorPickerSection.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class QSpacerItem;
class QVariantAnimation;
class SectionSegment;

// The segmented control above a note colour chooser: one segment per section, the selected
// one on an accent background that slides to the next choice (at once under Reduce Motion),
// with thin separators that hide beside the selected segment.
class NoteColorPickerSectionControl : public QWidget
{
    Q_OBJECT

public:
    NoteColorPickerSectionControl(const QList<NoteColorPickerSection> &sections,
                                  NoteColorPickerSection selection, QWidget *parent = nullptr);

    NoteColorPickerSection selection() const { return m_selection; }
    // The host's own change; not reported back.
    void setSelection(NoteColorPickerSection selection);
    // The separator before the segment at `index`, counted from 1.
    bool isSeparatorVisible(qsizetype index) const;
    bool isAnimating() const;
    QList<SectionSegment *> segments() const { return m_segments; }

    static QString title(NoteColorPickerSection section);

Q_SIGNALS:
    // The user chose another section.
    void selectionChanged(NoteColorPickerSection selection);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void choose(NoteColorPickerSection section);
    void showSelection(bool animated);
    QRectF selectedSegmentRect() const;
    QRectF highlightRect() const;

    QList<NoteColorPickerSection> m_sections;
    NoteColorPickerSection m_selection;
    QList<SectionSegment *> m_segments;
    QList<QSpacerItem *> m_separators;
    QRectF m_highlight; // while sliding
    QVariantAnimation *m_slide;
};
