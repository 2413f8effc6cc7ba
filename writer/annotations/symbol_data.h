// What surface finishes and symbol instances share: their symbol's variable
// texts, the references of its leaders and the type of its annotation plane.
#pragma once

#include "ProDtlsyminst.h"

// On the item element that is currentParent: "VariableTexts", the leaders'
// "compPath" and references, and "planeType".
void WriteSymbolData(ProDtlsyminstdata data);

// The symbol data of an item, written and freed; nothing when it cannot be
// read.
void WriteSymbolDataOf(ProError (*get)(const ProModelitem*, int, ProDtlsyminstdata*), const ProModelitem& item);
