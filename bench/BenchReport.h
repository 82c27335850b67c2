// Shared pieces of the benchmark programs: where a program writes its own section of
// bench/REPORT.md (report.sh sets RAZUVAD_BENCH_MARKDOWN to a file per program and puts the
// sections together), percentiles of measured samples, and a main() that runs the Google
// Benchmark cases and then the program's own report step.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace rzbench {

// A section of the report: collected as text and written when the program ends, to the file
// named by RAZUVAD_BENCH_MARKDOWN or else to standard output.
class Markdown {
public:
    std::ostringstream& out() { return out_; }
    void write() const {
        const char* path = std::getenv("RAZUVAD_BENCH_MARKDOWN");
        if (path && *path) {
            std::ofstream f(path, std::ios::app);
            f << out_.str();
        } else {
            std::cout << out_.str();
        }
    }

private:
    std::ostringstream out_;
};

inline Markdown& markdown() {
    static Markdown m;
    return m;
}

// The q-quantile (0..1) of samples by the nearest-rank method.
inline double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size())));
    return v[std::min(v.size() - 1, rank == 0 ? 0 : rank - 1)];
}

inline std::string fixed(double x, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, x);
    return buf;
}

// Runs the registered benchmarks, then `report` (which may add to markdown()), then writes
// the section. Unknown flags are left to Google Benchmark, which rejects them.
inline int runMain(int argc, char** argv, const std::function<void()>& report = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (report) report();
    markdown().write();
    return 0;
}

}  // namespace rzbench
