#pragma once

#include <cstdint>

// A time in whole tenths of a second; every tick reading is a whole tenth, so sums stay exact.
using Tenths = std::int64_t;
