#include "model/tables/TableEdit.h"

#include <QtCore/QCoreApplication>

TableEdit TableEdit::named(FloatingTable record, const char *actionName)
{
    return {std::move(record), QCoreApplication::translate(translationContext, actionName)};
}
