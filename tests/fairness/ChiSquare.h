// Pearson's chi-square goodness-of-fit test for the wheel fairness test and the fairness
// study (bench/fairness_study.cpp): the statistic of observed counts against expected
// shares, its upper-tail p-value and critical values. Header-only, standard library only,
// so the benchmarks can include it without the test framework.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

namespace rzfair {

// Regularised upper incomplete gamma Q(a, x) = Gamma(a, x) / Gamma(a): a series below
// x = a + 1 and a continued fraction (modified Lentz) above it. Accurate to about 1e-12,
// which is far more than a p-value needs.
inline double upperGammaQ(double a, double x) {
    if (x <= 0) return 1.0;
    const double lnPrefix = -x + a * std::log(x) - std::lgamma(a);
    if (x < a + 1.0) {
        double term = 1.0 / a, sum = term, ap = a;
        for (int i = 0; i < 100000; ++i) {
            ap += 1.0;
            term *= x / ap;
            sum += term;
            if (std::fabs(term) < std::fabs(sum) * 1e-15) break;
        }
        return 1.0 - sum * std::exp(lnPrefix);
    }
    const double tiny = std::numeric_limits<double>::min() / std::numeric_limits<double>::epsilon();
    double b = x + 1.0 - a, c = 1.0 / tiny, d = 1.0 / b, h = d;
    for (int i = 1; i < 100000; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < tiny) d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) < 1e-15) break;
    }
    return std::exp(lnPrefix) * h;
}

// P(X >= x) for X chi-square distributed with df degrees of freedom.
inline double chiSquarePValue(double x, int df) { return upperGammaQ(df / 2.0, x / 2.0); }

// The value c with P(X >= c) = alpha, by bisection (the tail is monotone in c).
inline double chiSquareCritical(int df, double alpha) {
    double lo = 0, hi = df + 40.0 * std::sqrt(2.0 * df) + 100.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (chiSquarePValue(mid, df) > alpha ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

struct ChiSquareResult {
    double statistic = 0;
    int degreesOfFreedom = 0;
    double pValue = 1;
    long long total = 0;
};

// Observed counts against expected shares (any positive weights; they are normalised).
// Categories with a zero share must have no observations; they do not count as degrees of
// freedom.
inline ChiSquareResult chiSquare(const std::vector<long long>& observed, const std::vector<double>& shares) {
    ChiSquareResult r;
    r.total = std::accumulate(observed.begin(), observed.end(), 0LL);
    const double weight = std::accumulate(shares.begin(), shares.end(), 0.0);
    int categories = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        const double expected = r.total * shares[i] / weight;
        if (expected <= 0) {
            if (observed[i] > 0) r.statistic = std::numeric_limits<double>::infinity();
            continue;
        }
        ++categories;
        const double d = static_cast<double>(observed[i]) - expected;
        r.statistic += d * d / expected;
    }
    r.degreesOfFreedom = categories - 1;
    r.pValue = r.degreesOfFreedom > 0 ? chiSquarePValue(r.statistic, r.degreesOfFreedom) : 1.0;
    return r;
}

}  // namespace rzfair
