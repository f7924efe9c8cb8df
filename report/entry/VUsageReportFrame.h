// The frame of the usage reports (cyclo-computers, equipment, tires, wheels and heart-rate
// monitors): for each object the template covers, a description block and then the table of the
// entries that used it, or a line saying that it has never been used. The template keeps the ids
// of the objects the user chose (none: every object); a deleted object leaves them.
//
// The cycling usage reports stand on the short biking report and the monitor report on the entry
// column report, so the frame is laid over either base.
#pragma once

#include <vector>

#include "afx/afx_coll.h"
#include "core/VBaseList.h"
#include "report/engine/VReport.h"
#include "report/engine/VReportException.h"

template <class Base>
class VUsageReportFrame : public Base {
public:
    // The objects the template reports; empty: all of them.
    CWordArray& GetChosenIds() { return m_chosenIds; }
    const CWordArray& GetChosenIds() const { return m_chosenIds; }

    // A deleted object of the report's record kind leaves the chosen ids.
    BOOL OnDeleteRecords(int kind, WORD id) override
    {
        if (kind != m_nRecordKind)
            return FALSE;
        for (INT_PTR i = 0; i < m_chosenIds.GetSize(); ++i) {
            if (m_chosenIds[i] == id) {
                m_chosenIds.RemoveAt(i);
                return TRUE;
            }
        }
        return FALSE;
    }
    // A template read from a template file names objects of another database.
    void ClearObjectRefs() override { m_chosenIds.RemoveAll(); }

protected:
    // The record kind of the template list's deletions.
    explicit VUsageReportFrame(int recordKind) : m_nRecordKind(recordKind) {}
    VUsageReportFrame(const VUsageReportFrame& other) : Base(other), m_nRecordKind(other.m_nRecordKind)
    {
        m_chosenIds.Copy(other.m_chosenIds);
    }

    void CopyChosenIds(const VReport& other)
    {
        if (const auto* report = dynamic_cast<const VUsageReportFrame*>(&other); report && report != this)
            m_chosenIds.Copy(report->m_chosenIds);
    }

    // Selects exactly the chosen objects; TRUE when the report covers every object (no ids
    // chosen, or none of them left).
    BOOL SelectChosenObjects(VBaseList& objects)
    {
        if (m_chosenIds.GetSize() == 0)
            return TRUE;
        return objects.SelectByIDs(m_chosenIds) == 0;
    }

    // Calls visit(object) for every object the run covers, in the template's order (flag 7);
    // each must be of the object class, else code 9 with the id.
    template <class Object, class Visit>
    void ForEachObject(VBaseList& objects, BOOL all, int wrongClassId, Visit visit)
    {
        const BOOL ascending = this->IsFlagSet(VReport::flagAscending);
        m_bFirstBlock = TRUE;
        for (POSITION pos = ascending ? objects.GetHeadPosition() : objects.GetTailPosition(); pos;) {
            CObject* element = ascending ? objects.GetNext(pos) : objects.GetPrev(pos);
            auto* object = dynamic_cast<Object*>(element);
            if (!object)
                throw VReportException(VReportException::codeMissingObject, wrongClassId);
            if (all || object->IsSelected())
                visit(*object);
        }
    }

    // ---- the description block: two columns of half the page in HTML, "label : value" lines
    // in text, kept on one page
    // The labels of text lines are padded to the width; the HTML label column takes its percent.
    void BeginBlock(int labelWidth, int labelPercent, int needLines)
    {
        m_nLabelWidth = labelWidth;
        m_nLabelPercent = labelPercent;
        m_nNeedLines = needLines;
        m_blockRows.clear();
    }
    void AddBlockRow(const CString& label, const CString& value)
    {
        CString textLabel = label;
        if (textLabel.CharCount() < m_nLabelWidth)
            textLabel += CString(' ', m_nLabelWidth - textLabel.CharCount());
        AddBlockRow(label, textLabel + ": ", value);
    }
    void AddBlockRow(const CString& htmlLabel, const CString& textLabel, const CString& value)
    {
        m_blockRows.push_back({htmlLabel, textLabel, value});
    }
    void WriteBlock()
    {
        if (this->IsHtmlOutput()) {
            this->BeginTable(0, 2, 50);
            this->SetTableColumnWidths(m_nLabelPercent, 100 - m_nLabelPercent);
            for (const XBlockRow& row : m_blockRows)
                this->AddTableRow(row.htmlLabel, row.value);
            this->WriteTable(TRUE);
        } else {
            if (!m_bFirstBlock)
                this->NewLine(3);
            this->NeedLines(m_nNeedLines);
            for (size_t i = 0; i < m_blockRows.size(); ++i) {
                this->Write(m_blockRows[i].textLabel + m_blockRows[i].value);
                this->NewLine(i + 1 < m_blockRows.size() ? 1 : 2);
            }
        }
        m_bFirstBlock = FALSE;
    }

    // The line of an object without entries.
    void WriteNeverUsed(const CString& text)
    {
        const BOOL html = this->IsHtmlOutput();
        this->Write((html ? "<STRONG>" : "") + this->HtmlEscape(text) + (html ? "</STRONG>" : ""));
        this->NewLine(1);
    }

    CWordArray m_chosenIds;   // stored

private:
    struct XBlockRow {
        CString htmlLabel;
        CString textLabel;
        CString value;
    };

    int m_nRecordKind;
    int m_nLabelWidth = 0;
    int m_nLabelPercent = 50;
    int m_nNeedLines = 0;
    std::vector<XBlockRow> m_blockRows;
    BOOL m_bFirstBlock = TRUE;
};
