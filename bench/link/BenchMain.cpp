#include <QCoreApplication>

#include <benchmark/benchmark.h>

// The links hand what they receive to the thread of a Qt event loop, so the benchmarks run under
// an application object.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
