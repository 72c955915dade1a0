#pragma once

#include <QtWidgets/QWidget>

// What the keyword graph shows while no note holds a keyword: how to make one, with "!API!"
// turning into its pill as the example.
class KeywordGraphEmptyCard final : public QWidget
{
public:
    explicit KeywordGraphEmptyCard(QWidget *parent = nullptr);
};
