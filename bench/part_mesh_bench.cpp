// A whole translation of a part whose surfaces hold 1,000,000 triangles,
// against a buffered formatter that writes the same bytes from the same
// toolkit arrays.
//
// The part holds four sphere surfaces of 250,000 triangles each, made by the
// stand-in from the chord height the run passes. It sits alone in a small
// assembly, since a top part takes its meshes from its combined states'
// representations. The translation runs the real program through the
// caller; its peak resident size is the largest of the caller's children.
// The baseline runs in a child of its own: it asks the stand-in session for
// the same part tessellation and formats the "PartMesh" element with fmt
// into a buffer flushed every 64 KiB, around the rest of the translator's
// file copied as it stands, and the program checks that both files are
// byte for byte the same.
//
// Usage: part_mesh_bench [ROWS] [RUNS]   (16 x ROWS x ROWS triangles; default
// 250, which gives 1,000,000; 5 runs of each)
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ProToolkit.h"
#include "bench/child_measurement.h"

namespace {

constexpr int kSurfaces = 4;
constexpr double kRadius = 100.0;  // millimetres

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

void WriteModels(const std::filesystem::path& folder)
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

Measurement Translate(const std::filesystem::path& folder, const Plan& plan)
{
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0 || !freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) {
            _exit(126);
        }
        std::string model = (folder / "bench.asm").string();
        execl(CALLER_PATH, CALLER_PATH, TRANSLATOR_PATH, "-i", model.c_str(), "-o", "bench.stp", "-e",
              EXAMPLES_DIR "/creo/parametric.exe", "-p", "/opt/creo", "-appVersion", "4.6.6.27031",
              "-meshChordHeightInMm", plan.chordHeightInMm.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    Measurement measurement;
    measurement.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "part_mesh_bench: the translation failed (status %d)\n", status);
        std::exit(1);
    }
    rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);  // the largest of the caller and the translator
    measurement.peakKilobytes = usage.ru_maxrss;
    return measurement;
}

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The translator's file before and after its one "PartMesh" element, which
// stands on lines of its own.
struct Frame {
    std::string before;
    std::string after;
    std::string indent;
};

Frame FrameOf(const std::string& description)
{
    size_t open = description.find("<PartMesh ");
    size_t close = description.find("</PartMesh>");
    if (open == std::string::npos || close == std::string::npos) {
        std::fprintf(stderr, "part_mesh_bench: the description holds no part mesh\n");
        std::exit(1);
    }
    size_t lineStart = description.rfind('\n', open) + 1;
    return {description.substr(0, lineStart), description.substr(close + std::string("</PartMesh>").size()),
            description.substr(lineStart, open - lineStart)};
}

// What TinyXML prints for the part mesh, one indentation of four blanks a level.
void WriteBaseline(const std::filesystem::path& folder, const Plan& plan, const Frame& frame,
                   const std::filesystem::path& file)
{
    ProPath path = {};
    WstringFromString(path, (folder / "heavy.prt").c_str());
    ProMdl part = nullptr;
    if (ProMdlFiletypeLoad(path, -1, 0, &part) != PRO_TK_NO_ERROR) {
        _exit(3);
    }
    double chordHeight = static_cast<double>(std::stof(plan.chordHeightInMm)) * 0.001 / 0.001;
    ProSurfaceTessellationData* records = nullptr;
    if (ProPartTessellate(part, chordHeight, 0.5, PRO_B_FALSE, &records) != PRO_TK_NO_ERROR) {
        _exit(4);
    }
    int count = 0;
    ProArraySizeGet(records, &count);

    std::FILE* out = std::fopen(file.c_str(), "w");
    fmt::memory_buffer text;
    auto flush = [&](size_t above) {
        if (text.size() > above) {
            std::fwrite(text.data(), 1, text.size(), out);
            text.clear();
        }
    };
    auto to = [&] { return std::back_inserter(text); };
    const std::string& in = frame.indent;
    auto points = [&](const char* name, int n, const ProPoint3d* list, double scale) {
        fmt::format_to(to(), "{}        <{}", in, name);
        for (int i = 0; i < n; ++i) {
            fmt::format_to(to(), " v{}=\"{:g} {:g} {:g}\"", i, list[i][0] * scale, list[i][1] * scale,
                           list[i][2] * scale);
            flush(1 << 16);
        }
        fmt::format_to(to(), " />\n");
    };
    text.append(frame.before);
    fmt::format_to(to(), "{}<PartMesh chordHeightInModelUnits=\"{:g}\" angleControl=\"{:g}\" numSurfaces=\"{}\">\n",
                   in, chordHeight, 0.5, count);
    for (int s = 0; s < count; ++s) {
        const ProSurfaceTessellationData& record = records[s];
        int id = 0;
        ProSurfaceIdGet(record.surface, &id);
        fmt::format_to(to(), "{}    <SurfaceMesh numVertices=\"{}\" surfaceId=\"{}\" color=\"{:g} {:g} {:g}\" numTriangles=\"{}\"",
                       in, record.n_vertices, id, 0.8, 0.1 * (s + 1), 0.2, record.n_facets);
        for (int t = 0; t < record.n_facets; ++t) {
            fmt::format_to(to(), " tri{}=\"{} {} {}\"", t, record.facets[t][0], record.facets[t][1],
                           record.facets[t][2]);
            flush(1 << 16);
        }
        text.append(std::string_view(">\n"));
        points("Points", record.n_vertices, record.vertices, 0.001);
        points("Normals", record.n_vertices, record.normals, 1.0);
        fmt::format_to(to(), "{}    </SurfaceMesh>\n", in);
    }
    fmt::format_to(to(), "{}</PartMesh>", in);
    text.append(frame.after);
    flush(0);
    std::fclose(out);
    TessellationArrayRelease(&records);
}

}  // namespace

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

int main(int argc, char** argv)
{
    int rows = argc > 1 ? std::atoi(argv[1]) : 250;
    int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    if (rows < 10 || runs < 1) {
        std::fprintf(stderr, "part_mesh_bench: at least 10 rows and 1 run\n");
        return 1;
    }
    Plan plan = PlanFor(rows);
    auto folder = std::filesystem::temp_directory_path() / fmt::format("part-mesh-bench-{}", getpid());
    std::filesystem::create_directories(folder);
    WriteModels(folder);

    // Translation and baseline take turns, so that a slow spell of a shared
    // machine falls on both; each pair gives one ratio.
    std::vector<double> translationSeconds, baselineSeconds, ratios;
    long translationPeak = 0, baselinePeak = 0;
    std::string description;
    Frame frame;
    bool same = true;
    for (int run = 0; run < runs; ++run) {
        Measurement translation = Translate(folder, plan);
        if (run == 0) {
            description = ReadFile(folder / "bench.xml");
            frame = FrameOf(description);
        }
        Measurement baseline =
            InChild([] { return 0; }, [&](int) { WriteBaseline(folder, plan, frame, folder / "baseline.xml"); });
        same = same && description == ReadFile(folder / "baseline.xml");
        translationSeconds.push_back(translation.seconds);
        baselineSeconds.push_back(baseline.seconds);
        ratios.push_back(translation.seconds / baseline.seconds);
        translationPeak = std::max(translationPeak, translation.peakKilobytes);
        baselinePeak = std::max(baselinePeak, baseline.peakKilobytes);
    }

    double megabytes = description.size() / 1e6;
    std::printf("part of %d x %d sphere surfaces, %d triangles; chord height %s mm; XML %.1f MB; texts %s; %d runs\n",
                kSurfaces, plan.rows * plan.columns * 2, kSurfaces * plan.rows * plan.columns * 2,
                plan.chordHeightInMm.c_str(), megabytes, same ? "identical" : "DIFFERENT", runs);
    std::printf("%-20s %8s %11s %8s %14s %17s\n", "", "min (s)", "median (s)", "max (s)", "peak RSS (MB)",
                "RSS per XML byte");
    for (auto [name, seconds, peak] : {std::tuple{"whole translation", translationSeconds, translationPeak},
                                       {"buffered baseline", baselineSeconds, baselinePeak}}) {
        Spread spread = SpreadOf(seconds);
        std::printf("%-20s %8.3f %11.3f %8.3f %14.1f %17.2f\n", name, spread.min, spread.median, spread.max,
                    peak / 1024.0, peak * 1024.0 / description.size());
    }
    Spread ratio = SpreadOf(ratios);
    std::printf("time ratio to baseline: %.2f (median of %d pairs; %.2f to %.2f); memory ratio %.2f\n",
                ratio.median, runs, ratio.min, ratio.max, static_cast<double>(translationPeak) / baselinePeak);
    std::filesystem::remove_all(folder);
    return same ? 0 : 1;
}
