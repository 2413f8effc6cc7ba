// The pass that makes a finished description's texts fit for XML, over the
// two shapes a mesh takes: one attribute per vertex and triangle (1,000,000
// short values), and few attributes each holding a long run of formatted
// numbers (10 values of 6.8 MB). All texts are sound, as in every real
// description, so the pass only scans; the figure to watch is bytes per
// second, against the save of the same document.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <tinyxml.h>

#include <cstdio>
#include <string>

#include "writer/append_attribute.h"
#include "writer/xml_text_repair.h"

namespace {

const std::string kValue = "0.0125 -0.5 3.25";

// PMI > SurfaceMesh with `count` attributes of `repeats` copies of kValue.
TiXmlDocument* MeshDocument(size_t count, size_t repeats, size_t& bytes)
{
    std::string value;
    for (size_t i = 0; i < repeats; ++i) {
        value += kValue;
        value += ' ';
    }
    auto* document = new TiXmlDocument;
    auto* pmi = new TiXmlElement("PMI");
    document->LinkEndChild(pmi);
    auto* mesh = new TiXmlElement("SurfaceMesh");
    pmi->LinkEndChild(mesh);
    for (size_t i = 0; i < count; ++i) {
        AppendAttribute(mesh, fmt::format("v{}", i), value);
    }
    bytes = count * value.size();
    return document;
}

void Repair(benchmark::State& state, size_t count, size_t repeats)
{
    size_t bytes = 0;
    TiXmlDocument* document = MeshDocument(count, repeats, bytes);
    for (auto _ : state) {
        RepairDocumentTexts(*document);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    delete document;
}

void Save(benchmark::State& state, size_t count, size_t repeats)
{
    size_t bytes = 0;
    TiXmlDocument* document = MeshDocument(count, repeats, bytes);
    for (auto _ : state) {
        std::FILE* sink = std::fopen("/dev/null", "w");
        document->SaveFile(sink);
        std::fclose(sink);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    delete document;
}

void BM_RepairManyShortValues(benchmark::State& state) { Repair(state, 1000000, 1); }
void BM_SaveManyShortValues(benchmark::State& state) { Save(state, 1000000, 1); }
void BM_RepairFewLongValues(benchmark::State& state) { Repair(state, 10, 400000); }
void BM_SaveFewLongValues(benchmark::State& state) { Save(state, 10, 400000); }

}  // namespace

BENCHMARK(BM_RepairManyShortValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveManyShortValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepairFewLongValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFewLongValues)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
