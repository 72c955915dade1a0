#include "editor/smartcalc/SmartCalcSwitch.h"

#include "editor/smartcalc/SmartCalcController.h"

SmartCalcSwitch::SmartCalcSwitch(MirvoTextView &view) : m_view(view) {}

SmartCalcSwitch::~SmartCalcSwitch() = default;

void SmartCalcSwitch::setSmartCalcEnabled(bool on)
{
    if (on) {
        if (!m_smartCalcController) {
            m_smartCalcController = std::make_unique<SmartCalcController>(m_view);
            // Turned on in a view that was already showing: the text counts as edited here.
            if (m_smartCalcInstallEvaluated)
                m_smartCalcController->setHasLocalEdit(true);
        }
        m_smartCalcController->scheduleParse(true);
    } else if (m_smartCalcController) {
        m_smartCalcController->teardown();
        m_smartCalcController.reset();
    }
    m_smartCalcInstallEvaluated = true;
}
