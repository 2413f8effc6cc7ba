// Whole translations of generated flat assemblies, through the caller's log
// pipe: how the time grows with the number of components, and the peak
// memory per component.
//
// Usage: assembly_bench [RUNS] [COMPONENTS...]   (default 3 runs of 2000 and 10000)
// Each assembly holds that many components, each of its own part with a few
// features and parameters, translated with "-attribLevel All".
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/caller_run.h"

namespace fs = std::filesystem;

namespace {

void WritePart(const fs::path& file, int index)
{
    std::ofstream out(file);
    out << fmt::format(R"({{
  "units": {{"length": "mm", "mass": "kg"}},
  "appearance": [0.6, 0.6, 0.65],
  "commonName": "Generated part {0}",
  "parameters": [
    {{"name": "MATERIAL", "type": 51, "value": "S235"}},
    {{"name": "LENGTH", "type": 50, "value": {1}, "unit": "mm"}}
  ],
  "features": [
    {{"id": 1, "name": "RIGHT", "type": 923, "typeName": "DATUM PLANE"}},
    {{"id": 2, "name": "BODY", "type": 917, "typeName": "PROTRUSION", "subtype": "Extrude"}},
    {{"id": 3, "name": "HOLE_1", "type": 916, "typeName": "CUT", "subtype": "Extrude"}}
  ]
}}
)",
                       index, 10 + index % 97);
}

// A flat assembly of `components` parts; returns the assembly's file.
fs::path MakeAssembly(const fs::path& folder, int components)
{
    fs::create_directories(folder);
    std::ofstream out(folder / "flat.asm");
    out << "{\n  \"units\": {\"length\": \"mm\", \"mass\": \"kg\"},\n  \"features\": [\n";
    for (int i = 0; i < components; ++i) {
        std::string part = fmt::format("part_{}.prt", i);
        WritePart(folder / part, i);
        out << fmt::format(
            R"(    {{"id": {0}, "name": "PART_{1}", "type": 1000, "typeName": "COMPONENT", "model": "{2}",)"
            R"( "placement": [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0], [{1}, 0, 0, 1]]}}{3})",
            i + 10, i, part, i + 1 < components ? ",\n" : "\n");
    }
    out << "  ]\n}\n";
    return folder / "flat.asm";
}

}  // namespace

int main(int argc, char** argv)
{
    SeriesPlan plan = ReadSeriesPlan(argc, argv, {2000, 10000});
    fs::path root = fs::temp_directory_path() / fmt::format("assembly-bench-{}", getpid());

    std::printf("%10s %10s %10s %10s %12s %14s %10s\n", "components", "min (s)", "median (s)", "max (s)",
                "peak (MB)", "per comp (KB)", "XML (MB)");
    std::vector<double> medians;
    for (int size : plan.sizes) {
        fs::path folder = root / std::to_string(size);
        fs::path assembly = MakeAssembly(folder, size);
        RunSeries series = TranslateRepeatedly(plan.runs, folder, assembly, "flat.stp", {"-attribLevel", "All"});
        double xmlMegabytes = fs::file_size(folder / "flat.xml") / 1e6;
        std::printf("%10d %10.2f %10.2f %10.2f %12.1f %14.1f %10.1f\n", size, series.Min(), series.Median(),
                    series.Max(), series.peakKilobytes / 1024.0, static_cast<double>(series.peakKilobytes) / size,
                    xmlMegabytes);
        medians.push_back(series.Median());
    }
    PrintTimeRatios(plan, medians);
    fs::remove_all(root);
    return 0;
}
