// How finely the session tessellates for the model being described, and the
// toolkit objects that carry a tessellation request and its result.
#pragma once

#include "ProTessellation.h"
#include "ProTypes.h"

// meshChordHeightInMm in the units of the model being described.
double ChordHeightInModelUnits();
// meshAngleControl as it stands.
double AngleControl();

// A surface tessellation input holding both, allocated when made and freed
// when the holder ends. Null when the session could not allocate one.
class TessellationInput {
public:
    TessellationInput();
    ~TessellationInput();
    TessellationInput(const TessellationInput&) = delete;
    TessellationInput& operator=(const TessellationInput&) = delete;

    ProError AllocStatus() const { return allocStatus_; }
    ProSurfaceTessellationInput get() const { return input_; }

private:
    ProSurfaceTessellationInput input_ = nullptr;
    ProError allocStatus_ = PRO_TK_GENERAL_ERROR;
};

// A tessellation the session handed out, freed when the holder ends. A
// failed call leaves none behind: Keep(Call(..., held.Out())).
class HeldTessellation {
public:
    HeldTessellation() = default;
    ~HeldTessellation();
    HeldTessellation(const HeldTessellation&) = delete;
    HeldTessellation& operator=(const HeldTessellation&) = delete;

    ProTessellation* Out() { return &tessellation_; }
    ProError Keep(ProError status);
    ProTessellation get() const { return tessellation_; }

private:
    ProTessellation tessellation_ = nullptr;
};
