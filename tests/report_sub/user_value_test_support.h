// Definitions of user-defined values in a test's document, and the values entries give them.
#pragma once

#include "document/CKiroDoc.h"

namespace user_value_test {

inline VUserValue& AddDefinition(CKiroDoc& document, const CString& name, WORD type)
{
    auto* definition = new VUserValue;
    definition->SetName(name);
    definition->SetValueType(type);
    document.GetUserValueList().Insert(definition);
    return *definition;
}

inline void AddValue(VEntry& entry, const VUserValue& definition, VUserTypedValue value)
{
    VUserValRef reference;
    reference.SetId(definition.GetID());
    reference.SetValue(value);
    entry.GetUserValues().Add(reference);
}

// The number as a value of the definition's type.
inline void AddValue(VEntry& entry, const VUserValue& definition, double number)
{
    AddValue(entry, definition, definition.FromDouble(number));
}

} // namespace user_value_test
