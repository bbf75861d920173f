#include "core/stats/FewUnitsWidening.h"

#include <array>
#include <cmath>

namespace {

constexpr double Normal975 = 1.959964;
// Student's t at 0.975 for 1 to 30 degrees of freedom.
constexpr std::array<double, 30> StudentT975{12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
                                             2.201,  2.179, 2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086,
                                             2.080,  2.074, 2.069, 2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042};

// Beyond the table, the Cornish-Fisher expansion, within 0.001 from 30 degrees of freedom on.
double StudentQuantile(int freedom) {
    if (freedom <= static_cast<int>(StudentT975.size())) return StudentT975[static_cast<std::size_t>(freedom - 1)];
    const double z = Normal975;
    const double df = freedom;
    return z + (z * z * z + z) / (4 * df) + (5 * std::pow(z, 5) + 16 * z * z * z + 3 * z) / (96 * df * df);
}

}  // namespace

double StudentQuantile975(int units) { return units < 2 ? Normal975 : StudentQuantile(units - 1); }

double FewUnitsWidening(int units) { return StudentQuantile975(units) / Normal975; }
