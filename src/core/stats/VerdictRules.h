#pragma once

// A noise threshold of ±2 %: machines differ by this much from run to run under ordinary load.
inline constexpr double DefaultNoise = 0.02;
// Other programs using more than a quarter of a processor during a timed part slow it measurably.
inline constexpr double DefaultMaxBusy = 0.25;

// What every view that forms verdicts applies alike: the command line, the Results window and the pages.
struct VerdictRules {
    double noise = DefaultNoise;      // differences within ±noise (a fraction) are no difference
    double maxBusy = DefaultMaxBusy;  // CPUs other programs may use during a timed part before it counts as busy
    bool includeBusy = false;         // keep busy runs in the verdicts
};
