// The run's stopwatch.
#pragma once

// Starts the stopwatch again from now.
void ResetStopwatch();

// Seconds since the stopwatch was last reset; without a reset, since the
// first call to either function.
double ElapsedSeconds();
