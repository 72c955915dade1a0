/*
 * Provides one shared beeper, created on first use, that sounds the alert of QApplication.
 */
#include "objects/tables/cells/Beeper.h"

#include <QtWidgets/QApplication>

namespace {

class SystemBeeper final : public Beeper
{
public:
    void beep() override { QApplication::beep(); }
};

} // namespace

Beeper &Beeper::system()
{
    static SystemBeeper beeper;
    return beeper;
}
