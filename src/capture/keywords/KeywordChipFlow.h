#pragma once

#include "model/keywords/KeywordIndex.h"

#include <QtWidgets/QWidget>
#include <functional>

class QAbstractButton;

// A wrapping row of keyword chips, 5 apart on a row and between rows: one capsule button per
// keyword, its term in 11.5 pt medium on the accent at 14% with a thin accent outline. A tap
// hands the chip's keyword to `tap`. Used by the keyword popover's related keywords and the
// graph's inspector.
class KeywordChipFlow final : public QWidget
{
public:
    using Tap = std::function<void(const KeywordIndex::Keyword &keyword)>;

    KeywordChipFlow(const QList<KeywordIndex::Keyword> &items, Tap tap, QWidget *parent = nullptr);

    // In the order of the items.
    QList<QAbstractButton *> chips() const;
};
