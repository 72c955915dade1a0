#pragma once

#include <QtCore/QStringView>

class QColor;
class QLabel;
class QPalette;
class QVBoxLayout;
class QWidget;

// The look the empty state and the archived pane share: centred rows 10 points apart, the large
// light symbol and the secondary and tertiary text colours.
namespace LibraryEmptyStateLook {

QVBoxLayout *centredColumn(QWidget &host);
QColor secondaryColor(const QPalette &palette);
QColor tertiaryColor(const QPalette &palette);
// A centred label in the system font at `points`, semibold or regular, in `color`.
QLabel *textLabel(const QString &text, double points, bool semibold, const QColor &color);
void setTextColor(QLabel &label, const QColor &color);
// Puts the named symbol, `points` square, into `label`.
void showSymbol(QLabel &label, QStringView name, double points, const QColor &color);

} // namespace LibraryEmptyStateLook
