// The session's colour map.
#include "ProColor.h"
#include "session.h"

namespace {

struct ColorMapEntry {
    int type;
    ProColorRgb color;
};

// The entries the translator reads; every other type is unknown.
constexpr ColorMapEntry kColorMap[] = {
    {24, {0.6, 0.6, 0.65}},
};

}  // namespace

ProError ProColormapGet(int colorType, ProColorRgb* color)
{
    STANDIN_CALL("ProColormapGet");
    if (color == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    for (const auto& entry : kColorMap) {
        if (entry.type == colorType) {
            *color = entry.color;
            return PRO_TK_NO_ERROR;
        }
    }
    return PRO_TK_E_NOT_FOUND;
}
