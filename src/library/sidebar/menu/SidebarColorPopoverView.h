#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class QAbstractButton;

// The colour popover's content: one circle per folder palette colour, the folder's current one
// ringed more strongly, then a button that asks for an emoji icon, all on one line.
class SidebarColorPopoverView final : public QWidget
{
    Q_OBJECT

public:
    struct Swatch
    {
        QString name; // shown as the tooltip
        QString hex;
    };

    SidebarColorPopoverView(const QList<Swatch> &swatches, const std::optional<QString> &currentHex,
                            bool isDark, std::function<void(const QString &hex)> onSwatch,
                            std::function<void()> onEmoji, QWidget *parent = nullptr);

    static constexpr int circleSide = 22;
    static constexpr int spacing = 8;

    QList<QAbstractButton *> swatchButtons() const { return m_swatches; }
    QAbstractButton *emojiButton() const { return m_emojiButton; }

private:
    QList<QAbstractButton *> m_swatches;
    QAbstractButton *m_emojiButton = nullptr;
};
