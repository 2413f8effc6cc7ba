#include "writer/attribute_format.h"

#include <fmt/format.h>
#include <tinyxml.h>

#include <charconv>

#include "writer/element_scope.h"
#include "writer/stack_format.h"
#include "writer/writer_state.h"

namespace {

// Room for the longest "{}" double ("-2.2250738585072014e-308") and more.
constexpr size_t kShortestSize = 32;

// The shortest round-trip text is exactly what std::to_chars gives without
// a format: the shorter of plain and exponent notation, plain on a tie.
// fmt's "{}" switches to exponents only from 1e16, so it would write
// 100000 where the shorter 1e+05 reads back the same.
char* AppendShortest(char* out, double value)
{
    return std::to_chars(out, out + kShortestSize, value).ptr;
}

// "{} {} {}" of three doubles into a terminated stack buffer.
struct TripleText {
    char text[3 * kShortestSize + 3];
};

TripleText ShortestTriple(double x, double y, double z)
{
    TripleText result;
    char* out = AppendShortest(result.text, x);
    *out++ = ' ';
    out = AppendShortest(out, y);
    *out++ = ' ';
    out = AppendShortest(out, z);
    *out = '\0';
    return result;
}

}  // namespace

const char* BoolText(int flag) { return flag != 0 ? "true" : "false"; }

std::string FormatFixed(double value, int decimals)
{
    return fmt::format("{:1.{}f}", value, decimals);
}

std::string FormatFixed6(double value) { return FormatFixed(value, 6); }

std::string FormatGeneral(double value)
{
    char text[32];
    FormatInto(text, "{:g}", value);
    return text;
}

std::string FormatShortest(double value)
{
    char text[kShortestSize + 1];
    *AppendShortest(text, value) = '\0';
    return text;
}

std::string IntText(int value) { return fmt::format_int(value).str(); }

std::string ModelitemKeyText(const ProModelitem& item)
{
    return fmt::format("type {},id {},owner {:p}", item.type, item.id, static_cast<const void*>(item.owner));
}

std::array<double, 3> PointFrom2d(std::span<const double, 2> point) { return {point[0], point[1], 0.0}; }

void WriteFlagAsInt(const char* name, bool flag) { currentParent->SetAttribute(name, flag ? 1 : 0); }

void WriteColorAttribute(const char* name, const ProColorRgb& color)
{
    char text[64];
    FormatInto(text, "{:g} {:g} {:g}", color.red, color.green, color.blue);
    currentParent->SetAttribute(name, text);
}

void WriteColorElement(const char* elementName, const ProColorRgb& color)
{
    ElementScope element(elementName);
    element->SetAttribute("r", FormatFixed6(color.red));
    element->SetAttribute("g", FormatFixed6(color.green));
    element->SetAttribute("b", FormatFixed6(color.blue));
}

void WriteMatrixAttribute(const char* name, const ProMatrix& matrix)
{
    double scale = metresPerModelUnit;  // for the translation only
    const auto& m = matrix;
    // Sixteen "{:g}" numbers of at most 13 characters each, and their blanks.
    char text[16 * 14 + 1];
    FormatInto(text, "{:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g}", m[0][0],
               m[0][1], m[0][2], m[0][3], m[1][0], m[1][1], m[1][2], m[1][3], m[2][0], m[2][1], m[2][2], m[2][3],
               m[3][0] * scale, m[3][1] * scale, m[3][2] * scale, m[3][3]);
    currentParent->SetAttribute(name, text);
}

void WritePointAttribute(const char* name, std::span<const double, 3> point)
{
    double scale = metresPerModelUnit;
    currentParent->SetAttribute(name, ShortestTriple(point[0] * scale, point[1] * scale, point[2] * scale).text);
}

void WriteVectorAttribute(const char* name, std::span<const double, 3> vector)
{
    currentParent->SetAttribute(name, ShortestTriple(vector[0], vector[1], vector[2]).text);
}
