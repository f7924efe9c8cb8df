// What a report run reads of the database it reports on. The program's document implements it;
// the engine sees the document only through it, so that it stays free of the window side. Report
// classes above the engine that need more of the document use the document class itself.
#pragma once

#include "afx/CString.h"

class VEntryList;
class VEntryOptionList;
class VEquipmentList;
class VKiroObject;
class VMonitorList;
class VReportList;
class VSelectList;
class VSetup;
struct XRuleContext;

class VReportDocument {
public:
    // The settings that a run copies when it is bound to the document.
    virtual VSetup& GetSetup() = 0;
    // The database file; empty before the database has one.
    virtual const CString& GetDatabasePath() const = 0;
    // The lists that the colouring rules of a report look objects up in, lent for the run.
    virtual XRuleContext GetRuleContext() = 0;
    // The equipment items, whose usage tells which rides used equipment.
    virtual VEquipmentList& GetEquipmentList() = 0;
    // The heart-rate monitors that entries name by id.
    virtual VMonitorList& GetMonitorList() = 0;
    // The catalogue object of an object type (0 to 11) by id; null for another type or an id
    // that no object of the type has.
    virtual VKiroObject* FindObject(int objectType, WORD id) = 0;
    // The report templates: full reports find the sub-report templates their fields name here.
    virtual VReportList& GetReportTemplateList() = 0;
    // The training entries of sport 1 to 14, in date order; null for any other number.
    virtual VEntryList* GetEntryList(int sportType) const = 0;
    // The name of sport 0 to 14, in one shared text that the next call overwrites.
    virtual const CString& GetSportName(int sportType) const = 0;
    // The select groups of training entries.
    virtual VSelectList& GetSelectList() = 0;
    // The entry options of the built-in sports (the record's id is the sport).
    virtual VEntryOptionList& GetEntryOptionList() = 0;

protected:
    VReportDocument() = default;
    VReportDocument(const VReportDocument&) = default;
    VReportDocument& operator=(const VReportDocument&) = default;
    ~VReportDocument() = default;
};
