// The session's colour map.
#include "ProColor.h"
#include "platform/standin/session/session.h"

namespace {

struct ColorEntry {
    int type;
    ProColorRgb color;
};

// A fixed map: the stand-in session has no way to change its colours.
constexpr ColorEntry kColormap[] = {
    {1, {0.0, 0.0, 0.0}},   {2, {1.0, 1.0, 1.0}}, {3, {1.0, 0.0, 0.0}},   {4, {0.0, 0.6, 0.0}},
    {5, {0.0, 0.0, 1.0}},   {6, {1.0, 1.0, 0.0}}, {7, {0.0, 1.0, 1.0}},   {8, {1.0, 0.0, 1.0}},
    {20, {0.6, 0.4, 0.2}},  {24, {0.75, 0.75, 0.75}},
};

// Axes are drawn in the brown of entry 20.
constexpr int kAxisColorType = 20;

}  // namespace

ProError ProColorByTypeGet(int entityKind, int* colorType)
{
    STANDIN_CALL("ProColorByTypeGet");
    if (colorType == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    if (entityKind != PRO_COLOR_AXIS_ENTITY) {
        return PRO_TK_E_NOT_FOUND;
    }
    *colorType = kAxisColorType;
    return PRO_TK_NO_ERROR;
}

ProError ProColormapGet(int colorType, ProColorRgb* color)
{
    STANDIN_CALL("ProColormapGet");
    if (color == nullptr) {
        return PRO_TK_BAD_INPUTS;
    }
    for (const ColorEntry& entry : kColormap) {
        if (entry.type == colorType) {
            *color = entry.color;
            return PRO_TK_NO_ERROR;
        }
    }
    return PRO_TK_E_NOT_FOUND;
}
