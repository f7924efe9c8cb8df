// The entry filter of the full entry reports: eight yes/no conditions, each of which, when set,
// an entry must meet to be written (checkpoints, equipment used, heart-rate data, race result,
// temperature, notes, heart-rate samples, attachments). The template stores it; the equipment
// condition asks the document's equipment list, which the report lends for its run.
#pragma once

#include "afx/CArchive.h"

class VEntry;
class VReportDocument;

class VReportEntryFilter : public CObject {
    DECLARE_SERIAL(VReportEntryFilter)
public:
    // The conditions in their stored order.
    enum Condition : int {
        condCheckpoints = 0,      // "Got one or more checkpoints"
        condUsedEquipment = 1,    // "Have used one or more equipment" (rides only)
        condHrmData = 2,          // "Heart rate monitor data must be present"
        condRaceResult = 3,       // "Race result data must be present"
        condTemperature = 4,      // "Temperature data given"
        condNotes = 5,            // "Notes given"
        condHrmSamples = 6,       // "Have heart rate monitor sample data"
        condAttachments = 7,      // "Got attachments"
        conditionCount = 8,
    };

    // Every condition off: every entry passes.
    VReportEntryFilter() = default;
    // The conditions; the copy has no document.
    VReportEntryFilter(const VReportEntryFilter& other);
    // The conditions; the document stays.
    VReportEntryFilter& operator=(const VReportEntryFilter& other);
    ~VReportEntryFilter() override = default;

    // 0 (not tested) or 1 (the entry must meet it); 0 for an unknown condition.
    int GetCondition(int condition) const;
    void SetCondition(int condition, int on);
    void SetCheckpoints(int on) { SetCondition(condCheckpoints, on); }
    void SetUsedEquipment(int on) { SetCondition(condUsedEquipment, on); }
    void SetHrmData(int on) { SetCondition(condHrmData, on); }
    void SetRaceResult(int on) { SetCondition(condRaceResult, on); }
    void SetTemperature(int on) { SetCondition(condTemperature, on); }
    void SetNotes(int on) { SetCondition(condNotes, on); }
    void SetHrmSamples(int on) { SetCondition(condHrmSamples, on); }
    void SetAttachments(int on) { SetCondition(condAttachments, on); }

    // The document whose equipment the equipment condition asks; set before the first test.
    void SetDocument(VReportDocument* document) { m_pDocument = document; }

    // 1 when the entry meets every condition that is on, else 0. Without a document the
    // equipment condition cannot be met.
    int Test(const VEntry& entry) const;

    // All eight conditions; files before revision 115 have no samples condition and files before
    // revision 120 no attachments condition: those stay off.
    void Serialize(CArchive& ar) override;

private:
    int m_nConditions[conditionCount] = {};
    VReportDocument* m_pDocument = nullptr;   // lent for a run, never stored
};
