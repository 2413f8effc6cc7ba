// The run's stopwatch.
#pragma once

// Seconds since the start time, which the first call takes from the system
// clock and a call with reset true sets to now.
double ElapsedSeconds(bool reset);
