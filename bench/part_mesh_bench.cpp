// A whole translation of a part whose surfaces hold 1,000,000 triangles,
// against the fastest formatter of the same bytes we can write, given the
// same arrays.
//
// The part holds four sphere surfaces of 250,000 triangles each, made by the
// stand-in from the chord height the run passes. It sits alone in a small
// assembly, since a top part takes its meshes from its combined states'
// representations. The translation runs the real program through the
// caller; its time runs from the fork of the caller to its end, and its peak
// is the larger of the caller's and the translator's.
//
// The formatter runs in a process of its own too: this program, executed
// again with "--format". It reads the arrays of the part tessellation (as
// the session hands them to the translator) and the rest of the translator's
// description from a file prepared before ("--prepare"), and times only the
// formatting and writing. Its peak is its whole process: the input arrays
// (which the translator's session holds as well), a 1 MiB buffer and the
// program. The launcher compares both files byte for byte after every pair.
//
// Usage: part_mesh_bench [ROWS] [PAIRS]   (16 x ROWS x ROWS triangles; default
// 250, which gives 1,000,000; 11 pairs)
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "ProToolkit.h"
#include "bench/mesh_inputs_file.h"
#include "bench/process_measurement.h"
#include "bench/raw_mesh_formatter.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSurfaces = 4;
constexpr double kRadius = 100.0;  // millimetres
constexpr double kAngleControl = 0.5;
constexpr double kMetresPerMillimetre = 0.001;

struct Plan {
    int rows;
    int columns;
    std::string chordHeightInMm;
};

// Each surface is a whole sphere of `rows` latitude by 2 x `rows` longitude
// segments. The chord height makes a segment of 360 / (columns - 0.5)
// degrees, so that rounding up gives exactly that many segments each way.
Plan PlanFor(int rows)
{
    Plan plan{rows, 2 * rows, ""};
    double step = 2.0 * std::numbers::pi / (plan.columns - 0.5);
    plan.chordHeightInMm = fmt::format("{:.9g}", kRadius * (1.0 - std::cos(step / 2.0)));
    return plan;
}

void WriteModels(const fs::path& folder)
{
    std::string surfaces;
    for (int i = 0; i < kSurfaces; ++i) {
        surfaces += fmt::format(R"({}{{"id": {}, "appearance": [0.8, 0.{}, 0.2], "shape": {{"kind": "sphere", )"
                                R"("origin": [{}, 0, 0], "radius": {}}}}})",
                                i == 0 ? "" : ",\n    ", 101 + i, i + 1, 250 * i, kRadius);
    }
    std::ofstream(folder / "heavy.prt") << "{\n  \"surfaces\": [\n    " << surfaces << "\n  ]\n}\n";
    std::ofstream(folder / "bench.asm")
        << R"({"features": [{"id": 10, "name": "HEAVY", "type": 1000, "typeName": "COMPONENT", "model": "heavy.prt"}]})";
}

[[noreturn]] void Fail(const char* message)
{
    std::fprintf(stderr, "part_mesh_bench: %s\n", message);
    std::exit(1);
}

ProcessRun Translate(const fs::path& folder, const Plan& plan)
{
    ProcessRun run = RunProcess({CALLER_PATH, TRANSLATOR_PATH, "-i", (folder / "bench.asm").string(), "-o",
                                 "bench.stp", "-e", EXAMPLES_DIR "/creo/parametric.exe", "-p", "/opt/creo",
                                 "-appVersion", "4.6.6.27031", "-meshChordHeightInMm", plan.chordHeightInMm},
                                folder.string(), false);
    if (!Succeeded(run)) {
        Fail("the translation failed");
    }
    return run;
}

ProcessRun Format(const std::string& self, const fs::path& folder)
{
    ProcessRun run = RunProcess({self, "--format", folder.string()}, folder.string(), true);
    if (!Succeeded(run)) {
        Fail("the formatter failed");
    }
    run.seconds = std::strtod(run.output.c_str(), nullptr);  // its own timing, inputs read before
    return run;
}

bool SameFiles(const fs::path& first, const fs::path& second)
{
    std::ifstream a(first, std::ios::binary);
    std::ifstream b(second, std::ios::binary);
    std::vector<char> blockA(1 << 20), blockB(1 << 20);
    while (a && b) {
        a.read(blockA.data(), static_cast<std::streamsize>(blockA.size()));
        b.read(blockB.data(), static_cast<std::streamsize>(blockB.size()));
        if (a.gcount() != b.gcount() || std::memcmp(blockA.data(), blockB.data(), a.gcount()) != 0) {
            return false;
        }
    }
    return !a && !b;
}

// "--prepare FOLDER CHORD_MM": the formatter's inputs, from the session and
// from the translator's description in FOLDER; prints the seconds the
// session took to tessellate the part.
int Prepare(const fs::path& folder, const std::string& chordHeightInMm)
{
    MeshInputs inputs;
    std::ostringstream text;
    text << std::ifstream(folder / "bench.xml", std::ios::binary).rdbuf();
    std::string description = text.str();
    size_t open = description.find("<PartMesh ");
    size_t close = description.find("</PartMesh>");
    if (open == std::string::npos || close == std::string::npos) {
        Fail("the description holds no part mesh");
    }
    size_t lineStart = description.rfind('\n', open) + 1;
    inputs.before = description.substr(0, lineStart);
    inputs.after = description.substr(close + std::strlen("</PartMesh>"));
    inputs.indent = description.substr(lineStart, open - lineStart);
    // As the translator reads the option (single precision) and turns it into model units.
    inputs.metresPerModelUnit = kMetresPerMillimetre;
    inputs.chordHeight = static_cast<double>(std::stof(chordHeightInMm)) * 0.001 / inputs.metresPerModelUnit;
    inputs.angleControl = kAngleControl;

    ProPath path = {};
    WstringFromString(path, (folder / "heavy.prt").c_str());
    ProMdl part = nullptr;
    ProSurfaceTessellationData* records = nullptr;
    if (ProMdlFiletypeLoad(path, -1, 0, &part) != PRO_TK_NO_ERROR) {
        Fail("the session did not load the part");
    }
    auto start = std::chrono::steady_clock::now();
    if (ProPartTessellate(part, inputs.chordHeight, kAngleControl, PRO_B_FALSE, &records) != PRO_TK_NO_ERROR) {
        Fail("the session did not tessellate the part");
    }
    // The part of a translation's time that is the session's, not the translator's.
    std::printf("%.6f\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    int count = 0;
    ProArraySizeGet(records, &count);
    for (int i = 0; i < count; ++i) {
        const ProSurfaceTessellationData& record = records[i];
        SurfaceArrays& surface = inputs.surfaces.emplace_back();
        ProSurfaceIdGet(record.surface, &surface.id);
        ProModelitem item = {};
        ProSurfaceAppearanceProps appearance = {};
        ProModelitemInit(part, surface.id, PRO_SURFACE, &item);
        ProSurfaceSideAppearancepropsGet(&item, 0, &appearance);
        surface.color[0] = appearance.color.red;
        surface.color[1] = appearance.color.green;
        surface.color[2] = appearance.color.blue;
        surface.vertexCount = record.n_vertices;
        surface.facetCount = record.n_facets;
        surface.vertices.assign(&record.vertices[0][0], &record.vertices[0][0] + 3 * record.n_vertices);
        surface.normals.assign(&record.normals[0][0], &record.normals[0][0] + 3 * record.n_vertices);
        surface.facets.assign(&record.facets[0][0], &record.facets[0][0] + 3 * record.n_facets);
    }
    TessellationArrayRelease(&records);
    return WriteMeshInputs((folder / "inputs.bin").string(), inputs) ? 0 : 1;
}

// "--format FOLDER": reads the inputs, then writes FOLDER/baseline.xml and
// prints the seconds that took.
int FormatAlone(const fs::path& folder)
{
    MeshInputs inputs;
    if (!ReadMeshInputs((folder / "inputs.bin").string(), inputs)) {
        Fail("cannot read the formatter's inputs");
    }
    auto start = std::chrono::steady_clock::now();
    std::FILE* file = std::fopen((folder / "baseline.xml").c_str(), "w");
    if (file == nullptr) {
        Fail("cannot write the formatter's file");
    }
    {
        FlushedBuffer out(file);
        FormatPartMesh(inputs, out);
    }
    bool closed = std::fclose(file) == 0;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.6f\n", seconds);
    return closed ? 0 : 1;
}

// The smallest, middle and largest of `values`.
struct Spread {
    double min;
    double median;
    double max;
};

Spread SpreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void PrintRow(const char* name, const std::vector<double>& seconds, const std::vector<double>& peaks,
              double xmlBytes)
{
    Spread time = SpreadOf(seconds);
    Spread peak = SpreadOf(peaks);
    std::printf("%-18s %8.3f %11.3f %8.3f %16.1f %11.1f %13.2f\n", name, time.min, time.median, time.max,
                peak.median / 1024.0, peak.max / 1024.0, peak.max * 1024.0 / xmlBytes);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string self = fs::canonical("/proc/self/exe").string();
    if (argc == 4 && std::strcmp(argv[1], "--prepare") == 0) {
        return Prepare(argv[2], argv[3]);
    }
    if (argc == 3 && std::strcmp(argv[1], "--format") == 0) {
        return FormatAlone(argv[2]);
    }
    int rows = argc > 1 ? std::atoi(argv[1]) : 250;
    int pairs = argc > 2 ? std::atoi(argv[2]) : 11;
    if (rows < 10 || pairs < 1) {
        Fail("at least 10 rows and 1 pair");
    }
    Plan plan = PlanFor(rows);
    fs::path folder = fs::temp_directory_path() / fmt::format("part-mesh-bench-{}", getpid());
    fs::create_directories(folder);
    WriteModels(folder);
    std::string loadBefore = LoadAverage();

    // An unmeasured first translation gives the formatter its frame and
    // warms the files both read.
    Translate(folder, plan);
    ProcessRun prepared = RunProcess({self, "--prepare", folder.string(), plan.chordHeightInMm}, folder.string(), true);
    if (!Succeeded(prepared)) {
        Fail("the formatter's inputs could not be prepared");
    }

    // Translation and formatter take turns, so that a slow spell of a shared
    // machine falls on both; each pair gives one ratio.
    std::vector<double> translationSeconds, formatterSeconds, ratios, translationPeaks, formatterPeaks;
    bool same = true;
    for (int pair = 0; pair < pairs; ++pair) {
        ProcessRun translation = Translate(folder, plan);
        ProcessRun formatter = Format(self, folder);
        same = same && SameFiles(folder / "bench.xml", folder / "baseline.xml");
        translationSeconds.push_back(translation.seconds);
        formatterSeconds.push_back(formatter.seconds);
        ratios.push_back(translation.seconds / formatter.seconds);
        translationPeaks.push_back(static_cast<double>(translation.peakKilobytes));
        formatterPeaks.push_back(static_cast<double>(formatter.peakKilobytes));
    }

    double xmlBytes = static_cast<double>(fs::file_size(folder / "bench.xml"));
    std::printf("part of %d x %d sphere triangles, %d triangles; chord height %s mm; XML %.1f MB; texts %s\n",
                kSurfaces, plan.rows * plan.columns * 2, kSurfaces * plan.rows * plan.columns * 2,
                plan.chordHeightInMm.c_str(), xmlBytes / 1e6, same ? "identical" : "DIFFERENT");
    std::printf("load average (1, 5, 15 min) before %s, after %s; launcher peak %.1f MB\n", loadBefore.c_str(),
                LoadAverage().c_str(), LauncherPeakKilobytes() / 1024.0);
    std::printf("the session's tessellation of the part alone: %.3f s\n", std::strtod(prepared.output.c_str(), nullptr));
    std::printf("%-18s %8s %11s %8s %16s %11s %13s\n", "", "min (s)", "median (s)", "max (s)",
                "peak median (MB)", "peak max (MB)", "peak per XML");
    PrintRow("whole translation", translationSeconds, translationPeaks, xmlBytes);
    PrintRow("raw formatter", formatterSeconds, formatterPeaks, xmlBytes);
    Spread ratio = SpreadOf(ratios);
    double memoryRatio = SpreadOf(translationPeaks).max / SpreadOf(formatterPeaks).max;
    std::printf("time ratio to the formatter: median %.2f of %d pairs (%.2f to %.2f); ratio of the median times "
                "%.2f; memory ratio %.2f\n",
                ratio.median, pairs, ratio.min, ratio.max,
                SpreadOf(translationSeconds).median / SpreadOf(formatterSeconds).median, memoryRatio);
    std::printf("pairs (s):");
    for (int pair = 0; pair < pairs; ++pair) {
        std::printf(" %.3f/%.3f", translationSeconds[pair], formatterSeconds[pair]);
    }
    std::printf("\n");
    fs::remove_all(folder);
    return same ? 0 : 1;
}
