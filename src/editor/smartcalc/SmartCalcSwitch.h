#pragma once

#include <memory>

class MirvoTextView;
class SmartCalcController;

// The smart calc switch of one text view: on makes the view's controller (and asks it for a
// fresh computation at every call), off tears it down. A controller made after the first call
// counts the text as edited here, so its results are kept current at once. Owned by the view,
// which lets the controller go first when it is destroyed.
class SmartCalcSwitch
{
public:
    explicit SmartCalcSwitch(MirvoTextView &view);
    ~SmartCalcSwitch();
    SmartCalcSwitch(const SmartCalcSwitch &) = delete;
    SmartCalcSwitch &operator=(const SmartCalcSwitch &) = delete;

    void setSmartCalcEnabled(bool on);
    bool smartCalcInstallEvaluated() const { return m_smartCalcInstallEvaluated; }
    SmartCalcController *smartCalcController() const { return m_smartCalcController.get(); }

private:
    MirvoTextView &m_view;
    bool m_smartCalcInstallEvaluated = false;
    std::unique_ptr<SmartCalcController> m_smartCalcController;
};
