#pragma once

#include "editor/title/MirvoTitleField.h"

#include <QtCore/QList>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <functional>
#include <optional>

// The title of a sealed note: shown, never edited in place. An update copies only what
// changed, and leaves the text alone while a title edit runs so typing is never overwritten.
class SealedTitleField : public MirvoTitleField
{
    Q_OBJECT

public:
    struct Inputs
    {
        QString text;
        QString placeholder;
        QFont font;
        QColor color;
        Qt::Alignment alignment = Qt::AlignLeft;
        std::optional<QList<QColor>> rainbowPalette;
        bool allowsTitleEditing = false;
    };

    // The placeholder is the title colour at this share of its alpha.
    static constexpr double placeholderAlpha = 0.55;

    explicit SealedTitleField(QWidget *parent = nullptr);

    void setInputs(const Inputs &inputs, std::function<void()> onBeginTitleEditing);
};
