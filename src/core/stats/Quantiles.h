#pragma once

#include <vector>

// The middle value, or the mean of the two middle values of an even count; 0 for none. Any order.
double Median(std::vector<double> values);

// The value at the fraction (0 to 1) of sorted values, between neighbours; the sorted values must not be empty.
double Quantile(const std::vector<double>& sorted, double fraction);

// How many values, their median, quartiles and range: what a box of a box plot draws.
struct BoxFigure {
    int runs = 0;
    double median = 0;
    double lowerQuartile = 0;
    double upperQuartile = 0;
    double min = 0;
    double max = 0;
};
// Any order; none gives all zeros.
BoxFigure BoxOf(std::vector<double> values);
