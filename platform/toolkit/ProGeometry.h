// Points, vectors, matrices and colours as the toolkit lays them out.
#pragma once

typedef double ProPoint2d[2];
typedef double ProPoint3d[3];
typedef double ProVector[3];

// Four rows of four in row order; the fourth row holds the translation.
typedef double ProMatrix[4][4];

// Red, green and blue, each from 0 to 1.
struct ProColorRgb {
    double red;
    double green;
    double blue;
};
