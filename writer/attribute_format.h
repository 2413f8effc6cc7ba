// How values become attribute text: one number format per kind of value,
// and the writers that put points, vectors, matrices, colours and flags on
// currentParent. Points and matrix translations are converted to metres with
// metresPerModelUnit; vectors, colours and the other matrix entries are not.
#pragma once

#include <array>
#include <span>
#include <string>

#include "ProGeometry.h"
#include "ProTypes.h"

// "true" or "false"; any non-zero flag is true.
const char* BoolText(int flag);

// Fixed notation with `decimals` decimals ("{:1.{}f}"). A negative count is
// the caller's fault and throws fmt::format_error.
std::string FormatFixed(double value, int decimals);
std::string FormatFixed6(double value);

// General notation with six significant digits, as printf's %g ("{:g}").
std::string FormatGeneral(double value);

// The shortest text that reads back as the same double ("{}"): plain or
// exponent notation, whichever is shorter, plain on a tie.
std::string FormatShortest(double value);

// Plain decimal.
std::string IntText(int value);

// "type {},id {},owner {:p}": the lookup key of an item within the run.
std::string ModelitemKeyText(const ProModelitem& item);

// The point (x, y, 0.0).
std::array<double, 3> PointFrom2d(std::span<const double, 2> point);

// The attribute writers, all on currentParent.
void WriteFlagAsInt(const char* name, bool flag);
void WriteColorAttribute(const char* name, const ProColorRgb& color);
void WriteColorElement(const char* elementName, const ProColorRgb& color);
void WriteMatrixAttribute(const char* name, const ProMatrix& matrix);
void WritePointAttribute(const char* name, std::span<const double, 3> point);
void WriteVectorAttribute(const char* name, std::span<const double, 3> vector);
