/*
 * Keeps a table of goals by benchmark function name and shows each goal beside the measured time.
 * Static initialisers in the benchmark files fill it through cile before main; spust then runs the
 * benchmarks with SCili, which looks up each run and adds the counters.
 */
#include "cil.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <unistd.h>

namespace bench {

namespace {

// Built on first use, because cile is called while globals of other files are initialised, when a
// plain global map might not exist yet.
std::map<std::string, double> &tabulka()
{
    static std::map<std::string, double> c;
    return c;
}

// The console display with goal_ms and ratio_to_goal added to every run that has a goal.
class SCili : public benchmark::ConsoleReporter
{
public:
    SCili()
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run> &behy) override
    {
        std::vector<Run> s = behy;
        for (Run &b : s) {
            const auto c = tabulka().find(b.run_name.function_name);
            const bool mira = b.run_type == Run::RT_Iteration || b.aggregate_name == "mean" || b.aggregate_name == "median";
            if (c == tabulka().end() || !mira || b.counters.count("ratio_to_goal") > 0 || b.iterations == 0)
                continue;
            // The adjusted time is in the run's own unit: 20000 us gives 20000 * 1e3 / 1e6 = 20
            // ms.
            const double ms = b.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(b.time_unit);
            b.counters["goal_ms"] = c->second;
            b.counters["ratio_to_goal"] = ms / c->second;
        }
        ConsoleReporter::ReportRuns(s);
    }
};

} // namespace

bool cile(std::initializer_list<std::pair<const char *, double>> nazvyACile)
{
    for (const auto &[nazev, ms] : nazvyACile)
        tabulka()[nazev] = ms;
    return true;
}

int spust(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SCili zobrazeni;
    benchmark::RunSpecifiedBenchmarks(&zobrazeni);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
