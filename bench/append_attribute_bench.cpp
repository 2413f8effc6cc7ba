// Appending mesh-sized runs of attributes to one element: AppendAttribute
// against TinyXML's SetAttribute, which searches the element's attributes for
// the name first. The time per attribute should stay flat for AppendAttribute
// as the run grows from 10k to 1M, and grow with the run for SetAttribute.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "writer/append_attribute.h"

namespace {

// The names the mesh writers generate, "v0", "v1", ...
std::vector<std::string> VertexNames(size_t count)
{
    std::vector<std::string> names;
    names.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        names.push_back(fmt::format("v{}", i));
    }
    return names;
}

const std::string kValue = "0.0125 -0.5 3.25";

template <typename Add>
void Run(benchmark::State& state, Add add)
{
    auto names = VertexNames(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        auto* element = new TiXmlElement("SurfaceMesh");
        for (const auto& name : names) {
            add(element, name);
        }
        benchmark::DoNotOptimize(element->LastAttribute());
        state.PauseTiming();
        delete element;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

void BM_AppendAttribute(benchmark::State& state)
{
    Run(state, [](TiXmlElement* element, const std::string& name) { AppendAttribute(element, name, kValue); });
}

void BM_SetAttribute(benchmark::State& state)
{
    Run(state, [](TiXmlElement* element, const std::string& name) { element->SetAttribute(name, kValue); });
}

}  // namespace

BENCHMARK(BM_AppendAttribute)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
// 1,000,000 would take over an hour.
BENCHMARK(BM_SetAttribute)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Complexity(benchmark::oNSquared)
    ->Unit(benchmark::kMillisecond);

// Fresh memory costs a page fault per page on first touch, about 1 us per
// attribute on a virtual machine, and would hide the appending itself. So the
// heap is kept (never trimmed back to the system) and touched once up front
// by the largest run; every measured run then reuses warm memory.
int main(int argc, char** argv)
{
    mallopt(M_TRIM_THRESHOLD, -1);
    {
        auto* warm = new TiXmlElement("Warm");
        for (const auto& name : VertexNames(1000000)) {
            AppendAttribute(warm, name, kValue);
        }
        delete warm;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
