#pragma once

#include "settings/notedesign/NoteDesignPreview.h"

#include <QtWidgets/QWidget>

class NoteStore;

// Stands in the Note Design stage until the sample note comes: it paints only the previewed
// paper (its colour, its opacity, live while a slider is dragged, and the target size within
// the limits) and never commits.
class NoteDesignPaperPreview final : public QWidget, public NoteDesignPreview
{
    Q_OBJECT

public:
    explicit NoteDesignPaperPreview(NoteStore &store, QWidget *parent = nullptr);

    QWidget &widget() override { return *this; }
    void setPreferencesOverride(std::optional<AppPreferences> preferences) override;
    void setSizeLimits(Size minimum, Size maximum) override;
    void setTargetSize(Size size) override;
    void setCallbacks(Callbacks) override {}

    // What is painted: the paper's colour with the note's opacity, and its rectangle.
    QColor paperColor() const;
    QRectF paperRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const AppPreferences &shown() const;

    NoteStore &m_store;
    std::optional<AppPreferences> m_override;
    Size m_minimum{220, 180};
    Size m_maximum{620, 800};
    Size m_target{305, 455};
};
