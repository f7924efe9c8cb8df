// The object pages whose fields map one to one onto members of the object: ratings, road
// conditions, shoes, skis and weather types. Each shows its object's members when it is
// activated and writes them back, unchecked, whenever it is left (a tab switch too); it never
// refuses to be left. The ranges beside some fields are hints only.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "amsedit/AMSEdit.h"
#include "gui/afxsheet.h"
#include "manage/objects/ObjectPageFields.h"

class VRating;
class VRoadCondition;
class VShoe;
class VSki;
class VWeather;

template <class Object>
struct ObjectTextField {
    UINT id;
    const CString& (Object::*get)() const;
    void (Object::*set)(const CString&);
};

// A decimal member, shown with one decimal.
template <class Object>
struct ObjectNumberField {
    UINT id;
    float (Object::*get)() const;
    void (Object::*set)(float);
};

template <class Object>
class DlgPageObjectFields : public CPropertyPage {
public:
    // The object the page edits (borrowed); the sheet builder sets it before the sheet opens.
    Object* m_pObject = nullptr;

    BOOL OnInitDialog() override
    {
        CPropertyPage::OnInitDialog();
        for (auto& edit : m_edits)
            SetUpDecimalField(*edit);
        return TRUE;
    }

    BOOL OnSetActive() override
    {
        CPropertyPage::OnSetActive();
        if (!m_pObject)
            return TRUE;
        for (const ObjectTextField<Object>& field : m_texts)
            SetDlgItemText(field.id, (m_pObject->*field.get)());
        for (size_t i = 0; i < m_numbers.size(); ++i)
            m_edits[i]->SetDouble((m_pObject->*m_numbers[i].get)());
        return TRUE;
    }

    BOOL OnKillActive() override
    {
        CPropertyPage::OnKillActive();
        if (!m_pObject)
            return TRUE;
        for (const ObjectTextField<Object>& field : m_texts) {
            CString text;
            GetDlgItemText(field.id, text);
            (m_pObject->*field.set)(text);
        }
        for (size_t i = 0; i < m_numbers.size(); ++i)
            (m_pObject->*m_numbers[i].set)((float)m_edits[i]->GetDouble());
        return TRUE;
    }

protected:
    DlgPageObjectFields(UINT templateId, std::span<const ObjectTextField<Object>> texts,
                        std::span<const ObjectNumberField<Object>> numbers)
        : CPropertyPage(templateId), m_texts(texts), m_numbers(numbers)
    {
        for (size_t i = 0; i < numbers.size(); ++i)
            m_edits.push_back(std::make_unique<CAMSNumericEdit>(CAMSNumericEdit::kMaxWholeDigits, 1));
    }

    void DoDataExchange(CDataExchange* pDX) override
    {
        CPropertyPage::DoDataExchange(pDX);
        for (size_t i = 0; i < m_numbers.size(); ++i)
            DDX_Control(pDX, m_numbers[i].id, *m_edits[i]);
    }

private:
    std::span<const ObjectTextField<Object>> m_texts;
    std::span<const ObjectNumberField<Object>> m_numbers;
    std::vector<std::unique_ptr<CAMSNumericEdit>> m_edits;
};

class DlgPageObjectRating : public DlgPageObjectFields<VRating> {
    DECLARE_DYNCREATE(DlgPageObjectRating)
public:
    DlgPageObjectRating();
};

class DlgPageObjectRoad : public DlgPageObjectFields<VRoadCondition> {
    DECLARE_DYNCREATE(DlgPageObjectRoad)
public:
    DlgPageObjectRoad();
};

class DlgPageObjectShoe : public DlgPageObjectFields<VShoe> {
    DECLARE_DYNCREATE(DlgPageObjectShoe)
public:
    DlgPageObjectShoe();
};

class DlgPageObjectSki : public DlgPageObjectFields<VSki> {
    DECLARE_DYNCREATE(DlgPageObjectSki)
public:
    DlgPageObjectSki();
};

// The record's humidity has no field.
class DlgPageObjectWeather : public DlgPageObjectFields<VWeather> {
    DECLARE_DYNCREATE(DlgPageObjectWeather)
public:
    DlgPageObjectWeather();
};
