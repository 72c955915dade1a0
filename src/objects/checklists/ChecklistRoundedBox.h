#pragma once

#include <QtWidgets/QWidget>

// A rounded panel of the checklist progress editors, filled and outlined with the foreground
// at low strengths; its children lie on it.
class ChecklistRoundedBox final : public QWidget
{
    Q_OBJECT

public:
    struct Look
    {
        double cornerRadius = 11;
        double fillOpacity = 0.045;
        // 0 for no outline.
        double outlineOpacity = 0.08;
    };

    explicit ChecklistRoundedBox(const Look &look, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
};
