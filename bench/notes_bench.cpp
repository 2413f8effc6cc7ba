// Whole translations of generated parts with many notes, through the caller's
// log pipe: how the time grows with the number of annotations.
//
// Usage: notes_bench [RUNS] [NOTES...]   (default 3 runs of 10000 and 50000)
// Each part holds that many notes, each with an annotation element that
// refers to a surface, one line of text and a placement with a leader,
// translated with "-gdtLevel All". Linear growth gives a time ratio equal to
// the ratio of the note counts: 5 for 50,000 against 10,000.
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

// A part with `notes` notes; returns its file.
fs::path MakePart(const fs::path& folder, int notes)
{
    fs::create_directories(folder);
    fs::path part = folder / "notes.prt";
    std::ofstream out(part);
    out << R"({
  "units": {"length": "mm", "mass": "kg"},
  "features": [{"id": 10, "name": "BLOCK", "type": 917, "typeName": "PROTRUSION", "geomitems": [{"surface": 101}]}],
  "surfaces": [{"id": 101, "name": "TOP_FACE"}],
  "annotations": [
)";
    for (int i = 1; i <= notes; ++i) {
        out << fmt::format(
            R"(    {{"type": 68, "id": {0}, "name": "NOTE_{0}",)"
            R"( "element": {{"id": {1}, "name": "AE_{0}", "feature": 10,)"
            R"( "references": [{{"kind": 0, "selection": {{"type": 5, "id": 101}}}}]}},)"
            R"( "note": {{"lines": ["NOTE {0}"], "placement": {{"planeType": 0, "leaders": [{{"type": 5, "id": 101}}]}}}}}}{2})",
            i, 1000000 + i, i < notes ? ",\n" : "\n");
    }
    out << "  ]\n}\n";
    return part;
}

}  // namespace

int main(int argc, char** argv)
{
    SeriesPlan plan = ReadSeriesPlan(argc, argv, {10000, 50000});
    fs::path root = fs::temp_directory_path() / fmt::format("notes-bench-{}", getpid());

    std::printf("%10s %10s %10s %10s %12s %10s\n", "notes", "min (s)", "median (s)", "max (s)", "peak (MB)",
                "XML (MB)");
    std::vector<double> medians;
    for (int size : plan.sizes) {
        fs::path folder = root / std::to_string(size);
        fs::path part = MakePart(folder, size);
        RunSeries series = TranslateRepeatedly(plan.runs, folder, part, "notes.stp", {"-gdtLevel", "All"});
        double xmlMegabytes = fs::file_size(folder / "notes.xml") / 1e6;
        std::printf("%10d %10.2f %10.2f %10.2f %12.1f %10.1f\n", size, series.Min(), series.Median(), series.Max(),
                    series.peakKilobytes / 1024.0, xmlMegabytes);
        std::fflush(stdout);
        medians.push_back(series.Median());
    }
    PrintTimeRatios(plan, medians);
    fs::remove_all(root);
    return 0;
}
