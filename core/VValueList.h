// The document's small typed key/value store, saved in the database: dialogs and views keep
// their state in it between uses, and the document counts the uses of menu commands. key1
// names the dialog or view, key2 the item within it.
#pragma once

#include <memory>

#include "afx/afx_coll.h"

class VValue : public CObject {
    DECLARE_SERIAL(VValue)
public:
    // What the four value bytes hold.
    enum Type : int {
        typeNone = 0,
        typeBool = 1,
        typeInt = 2,
        typeWord = 3,   // the first two bytes
        typeLong = 4,
        typeFloat = 5,
        typeDouble = 6,
        typeBlock = 7,   // the bytes give the length of the owned block
        typeUnsigned = 8,
    };
    static constexpr int kValueBytes = 4;

    VValue() = default;
    VValue(WORD key1, WORD key2, int type) : m_wKey1(key1), m_wKey2(key2), m_nType(type) {}
    VValue(const VValue&) = delete;
    VValue& operator=(const VValue&) = delete;
    ~VValue() override = default;

    WORD GetKey1() const { return m_wKey1; }
    WORD GetKey2() const { return m_wKey2; }
    void SetKey2(WORD key2) { m_wKey2 = key2; }
    int GetType() const { return m_nType; }
    BYTE* GetValueBytes() { return m_value; }
    const BYTE* GetValueBytes() const { return m_value; }

    void Serialize(CArchive& ar) override;

private:
    DWORD GetBlockLength() const;

    WORD m_wKey1 = 0;
    WORD m_wKey2 = 0;
    int m_nType = typeNone;
    BYTE m_value[kValueBytes] = {};
    std::unique_ptr<BYTE[]> m_block;
};

class VValueList : public CObList {
    DECLARE_SERIAL(VValueList)
public:
    VValueList() : CObList(10) {}
    VValueList(const VValueList&) = delete;
    VValueList& operator=(const VValueList&) = delete;
    ~VValueList() override { RemoveAll(); }

    // The first value with both keys (whatever its type). When none exists: null for type 0,
    // otherwise a new value of that type appended at the tail.
    VValue* Find(WORD key1, WORD key2, int type);

    // A setter keeps the type of an existing value and marks the store modified only when the
    // value is new or its bytes change.
    void SetBool(WORD key1, WORD key2, BOOL value);
    void SetInt(WORD key1, WORD key2, int value);
    void SetWord(WORD key1, WORD key2, WORD value);
    void SetLong(WORD key1, WORD key2, LONG value);
    void SetFloat(WORD key1, WORD key2, float value);
    // A getter reads the stored bytes as its own type; the default when the value is absent.
    // Reading never creates a value.
    BOOL GetBool(WORD key1, WORD key2, BOOL defaultValue);
    int GetInt(WORD key1, WORD key2, int defaultValue);
    WORD GetWord(WORD key1, WORD key2, WORD defaultValue);
    LONG GetLong(WORD key1, WORD key2, LONG defaultValue);
    float GetFloat(WORD key1, WORD key2, float defaultValue);

    // The counter plus one, wrapping after 65535.
    WORD IncrementCount(WORD key1, WORD key2);
    // With key2 not 0, the first value with both keys; with key2 0, every value of key1.
    // FALSE when nothing was deleted.
    BOOL Remove(WORD key1, WORD key2);
    // Deletes every value.
    void RemoveAll();

    BOOL IsModified() const { return m_bModified; }
    // Whether the last Find created the value.
    BOOL WasCreated() const { return m_bCreated; }

    // The object-list form; the modified flag is clear afterwards.
    void Serialize(CArchive& ar) override;

private:
    template <class T>
    void SetValue(WORD key1, WORD key2, int type, T value);
    template <class T>
    T GetValue(WORD key1, WORD key2, T defaultValue);
    static VValue* ValueAt(CObject* element) { return static_cast<VValue*>(element); }

    BOOL m_bModified = FALSE;
    BOOL m_bCreated = FALSE;   // never stored
};
