// "Measuring settings": the seven units of the database (distance, height, speed, temperature,
// weight, width, calories), and which stored records to convert when a unit they use changes. The
// report template editor runs it in its own-units mode to choose a template's units.
#pragma once

#include "core/VSetup.h"
#include "gui/afxwin.h"

class DlgMeasuring : public CDialog {
public:
    // The stored records that can follow a change of units.
    enum Conversion : int { ConvertGoals, ConvertTrails, ConvertFitness, ConvertWeightTypes, Conversions };

    explicit DlgMeasuring(CWnd* parent = nullptr);

    // In; after OK it holds the chosen units.
    VSetup* m_pSetup = nullptr;
    // In: records in the current units exist. Out: convert them.
    BOOL m_bDataExists[Conversions] = {};
    BOOL m_bConvert[Conversions] = {};
    // In: offer "&Use database measuring settings" (the template editor).
    BOOL m_bOwnUnitsMode = FALSE;
    // In: that box ticked. Out: it was left ticked (the template takes the database's units).
    BOOL m_bUseDatabaseSettings = TRUE;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The first radio button of a unit (the imperial one); the metric one follows it.
    static UINT FirstButtonOf(int unit);

protected:
    afx_msg void OnClickUnit(UINT id);
    afx_msg void OnClickDatabaseUnits();
    DECLARE_MESSAGE_MAP()

private:
    // 1 when the metric button of the unit is checked.
    int ChosenUnit(int unit) const;
    BOOL UnitChanges(int unit) const { return ChosenUnit(unit) != (m_pSetup->GetUnit(unit) != 0 ? 1 : 0); }
    void EnableConversions();
    void EnableUnits();

    BOOL m_bEnabled[Conversions] = {};
};
