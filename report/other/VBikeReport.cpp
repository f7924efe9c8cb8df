/*
 * Implements the bike report. Run writes the bikes named by the template's own bike ids, and
 * WriteObject first selects and sums each bike's rides so that the base report's common fields
 * show them. WriteObjectField leaves the common fields to the base and fills the bike-specific
 * ones. It looks wheels, tires and the computer up in the document's lists and writes "n/a" for a
 * reference that is zero or no longer found. A field that cannot be written throws its field code
 * with the field index.
 */
#include "report/other/VBikeReport.h"

#include "document/CKiroDoc.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VTire.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/report_ids.h"

IMPLEMENT_SERIAL(VBikeReport, VObjectReport, 1)

namespace bike_report_detail {

const VReportTypeRegistration g_registration(VBikeReport::kType, RUNTIME_CLASS(VBikeReport));

const CString kNotAvailable = "n/a";


} // namespace bike_report_detail

namespace brd = bike_report_detail;

VBikeReport::VBikeReport() : VObjectReport(kType) {}

VBikeReport::VBikeReport(const VBikeReport& other) : VObjectReport(other) { m_bikeIds.Copy(other.m_bikeIds); }

void VBikeReport::CopyFrom(const VReport& other)
{
    VObjectReport::CopyFrom(other);
    // The base copy runs first for the shared settings; the ids are copied only from another bike
    // report and never from the report itself.
    if (const auto* bikes = dynamic_cast<const VBikeReport*>(&other); bikes && bikes != this)
        m_bikeIds.Copy(bikes->m_bikeIds);
}

BOOL VBikeReport::OnDeleteObject(int kind, WORD id)
{
    if (kind != ObjectTypeBike)
        return FALSE;
    // Deletions of any other object kind return FALSE here and are not passed on to the base
    // report.
    return RemoveFirstId(m_bikeIds, id);
}

void VBikeReport::ClearObjectRefs()
{
    VObjectReport::ClearObjectRefs();
    m_bikeIds.RemoveAll();
}

void VBikeReport::Serialize(CArchive& ar)
{
    VObjectReport::Serialize(ar);
    // Loading reads in this same order, base first and then the ids, so the two directions must
    // stay in step.
    m_bikeIds.Serialize(ar);
}

BOOL VBikeReport::Run(LPCTSTR fileName)
{
    // The document is looked up before the base run opens the output, so its absence is reported
    // with missingRunDocument before anything is written.
    CKiroDoc& document = Document(missingRunDocument);
    if (!VFullReport::Run(fileName))
        return FALSE;
    WriteChosenObjects(document.GetBikeList(), ObjectTypeBike, m_bikeIds);
    Close(FALSE);
    return TRUE;
}

void VBikeReport::WriteObject(VKiroObject& object)
{
    CKiroDoc& document = Document(missingObjectDocument);
    m_summary.Clear();
    VEntryBikingList& rides = document.GetBikingEntryList();
    // kept holds the rides' selection for the length of this call; in between, the selection is
    // cleared and then set on exactly this bike's rides.
    VKeptSelection kept(rides);
    rides.SelectAll(0);
    for (POSITION pos = rides.GetHeadPosition(); pos;) {
        auto* ride = dynamic_cast<VEntryBiking*>(rides.GetNext(pos));
        // Every element of the biking list must be a biking entry; any other class stops the
        // report with notABikingEntry.
        if (!ride)
            throw VReportException(VReportException::codeMissingObject, notABikingEntry);
        // A ride counts for the bike when its bike id equals the object's id; it is both marked
        // and added to the summary.
        if (ride->GetBikeID() == object.GetID()) {
            ride->SetSelected(1);
            m_summary.Add(*ride);
        }
    }
    // Set only after the summary holds this bike's rides, right before the base writes the fields
    // that read it.
    m_bSummaryValid = 1;
    VObjectReport::WriteObject(object);
}

BOOL VBikeReport::WriteObjectField(VKiroObject& object, int index)
{
    // Common fields are handled by the base first; only the ids it declines reach the bike switch
    // below.
    if (VObjectReport::WriteObjectField(object, index))
        return TRUE;
    CKiroDoc& document = Document(missingFieldDocument);
    auto* bike = dynamic_cast<VBike*>(&object);
    if (!bike)
        throw VReportException(VReportException::codeMissingObject, notABike);
    const VReportData& field = *GetField(index);
    CString text;
    int code;
    switch (field.GetId()) {
    case idFrontWheel:
        code = codeFrontWheelField;
        text = WheelName(document, bike->GetFrontWheelID());
        break;
    case idBackWheel:
        code = codeBackWheelField;
        text = WheelName(document, bike->GetBackWheelID());
        break;
    case idFrontTire:
        code = codeFrontTireField;
        // The tire fields take the wheel id; TireName finds the tire through that wheel's tire id.
        text = TireName(document, bike->GetFrontWheelID());
        break;
    case idBackTire:
        code = codeBackTireField;
        text = TireName(document, bike->GetBackWheelID());
        break;
    case idComputer: {
        code = codeComputerField;
        const VComputer* computer = document.GetComputerList().GetByID(bike->GetComputerID());
        // A computer id that the computer list does not resolve is written as "n/a".
        text = computer ? computer->GetName() : brd::kNotAvailable;
        break;
    }
    case idWheelClass:
        code = codeWheelClassField;
        text = VStringTbl::ItemText(IDS_TBL_WHEEL_CLASSES, bike->GetWheelClass(), "n/a");
        break;
    case idSerial:
        code = codeSerialField;
        text = bike->GetSerialNumber();
        break;
    case idModel:
        code = codeModelField;
        text = bike->GetModel();
        break;
    case idBrand:
        code = codeBrandField;
        text = bike->GetBrand();
        break;
    case idBikeType:
        code = codeBikeTypeField;
        text = VStringTbl::ItemText(IDS_TBL_BIKE_TYPES, bike->GetBikeType(), "n/a");
        break;
    default:
        // Any other id is not a bike field, and FALSE leaves it unwritten here.
        return FALSE;
    }
    // The exception's id is the field index, while the code names which kind of bike field failed.
    if (!WriteField(field, text))
        throw VReportException(code, index);
    return TRUE;
}

CString VBikeReport::WheelName(CKiroDoc& document, WORD wheelId) const
{
    // A zero id is never looked up and reads "n/a", as does an id that is no longer in the wheel
    // list.
    const VWheel* wheel = wheelId ? document.GetWheelList().GetByID(wheelId) : nullptr;
    return wheel ? wheel->GetName() : brd::kNotAvailable;
}

CString VBikeReport::TireName(CKiroDoc& document, WORD wheelId) const
{
    const VWheel* wheel = wheelId ? document.GetWheelList().GetByID(wheelId) : nullptr;
    // Both links must hold: a missing wheel, a wheel with tire id zero, or a tire no longer in the
    // list each give "n/a".
    const VTire* tire = wheel && wheel->GetTireID() ? document.GetTireList().GetByID(wheel->GetTireID()) : nullptr;
    return tire ? tire->GetName() : brd::kNotAvailable;
}
