#pragma once

#include "model/values/Rgb.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPoint;
class QPushButton;
struct JotBarAccentPalette;
struct InlineConfirmModel;

// The floating bar that confirms a suggested reminder: when it fires and its repeat, four date
// nudges, "More options…" and "Add reminder", drawn on the jot reminder surface. A tool window
// over its note that never takes activation; its buttons take no focus, so typing stays in the
// note, and the arrow keys move a highlight the owner keeps in the model.
class ReminderConfirmBar final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int barWidth = 460;

    ReminderConfirmBar(const JotBarAccentPalette &palette, bool dark, QWidget *noteWindow);
    ~ReminderConfirmBar() override;

    // The date's text ("Tomorrow · 5:00 PM"), the repeat's, the focused item, and whether the
    // date is still ahead, without which Add is disabled.
    void setContent(const InlineConfirmModel &model, const QString &dateText,
                    const QString &repeatText, bool canAdd);
    // Shows the bar at the origin; animated, it fades in rising from 12 px below.
    void appear(const QPoint &origin, bool animated);

    // Called with the item's index (InlineConfirmModel::Item).
    std::function<void(int)> onItem;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *itemButton(int index, const QString &title, const QString &name);

    std::unique_ptr<JotBarAccentPalette> m_palette;
    bool m_dark;
    QLabel *m_date;
    QList<QPushButton *> m_items;
    // How a control looks at rest and under the pointer; the repeat chip's colours follow the
    // repeat, so only its shape is kept.
    struct ControlLook
    {
        QString rest;
        QString hover;
    };
    QList<ControlLook> m_looks;
    QString m_disabledAddLook;
    Rgb m_label;
};
