#pragma once

#include <QtCore/QStringView>

enum class FloatingContactCardAction;
class QColor;
class QPainter;
class QPointF;
class QSizeF;

// The symbols the cards draw, by their names in the shared SymbolRegistry, tinted in one colour.
namespace CardSymbols {

enum class Symbol {
    gear,
    minus,
    plus,
    reset,
    calendar,
    play,
    pause,
    pencil,
    openLink,
    more,
    phone,
    message,
    envelope,
    map,
    person,
    note,
    folder,
    bolt,
    dashedSquare,
    bell,
    info,
    photo,
    checkmark,
    xmark,
    chevronRight,
    chevronDown,
    globe,
    copy,
    waveform,
    videoPoster,
};

// The square a symbol of `pointSize` fills, in the painter's units.
QSizeF naturalSize(double pointSize);
// The symbol of a contact card's call, text, email or map action.
Symbol contactActionSymbol(FloatingContactCardAction action);
// Draws it centred on `centre`, in the painter's units (scaled cards draw it sharp).
void draw(QPainter &painter, Symbol symbol, const QPointF &centre, double pointSize,
          const QColor &color);
// The same for a symbol by its registry name; a name the registry does not hold draws nothing.
void draw(QPainter &painter, QStringView name, const QPointF &centre, double pointSize,
          const QColor &color);

} // namespace CardSymbols
