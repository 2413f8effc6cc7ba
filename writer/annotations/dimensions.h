// "Dimensions": one "Dimension" per dimension of the model, then one per
// reference dimension, for those the annotation visit filter lets through.
#pragma once

#include <string>

#include "ProDimension.h"

// Under currentParent; always gives PRO_TK_NO_ERROR.
ProError WriteDimensions(ProMdl model);

// The visit action: one "Dimension"; always goes on.
ProError WriteDimension(ProDimension* dimension, ProError status, ProAppData data);

// The decimals to format with: the count the session gave, kept between 0
// and 15, or 6 when it gave none.
int FormatDecimals(bool known, int decimals);

// The lines of a dimension's text, each followed by a newline unless the text
// so far already ends with one. `lines` (a toolkit array) may be null.
std::string DimensionText(ProWchar* const* lines);
