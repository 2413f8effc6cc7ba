// Whole translations of generated flat assemblies, through the caller's log
// pipe: how the time grows with the number of components, and the peak
// memory per component.
//
// Usage: assembly_bench [RUNS] [COMPONENTS...]   (default 3 runs of 2000 and 10000)
// Each assembly holds that many components, each of its own part with a few
// features and parameters, translated with "-attribLevel All".
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

struct Measurement {
    double seconds = 0;
    long peakKilobytes = 0;
    int status = -1;
};

// One translation through the caller, run in `folder`.
Measurement Translate(const fs::path& folder, const fs::path& assembly)
{
    std::fflush(nullptr);  // the child must not print what the parent buffered
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0 || !freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) {
            _exit(127);
        }
        std::string input = assembly.string();
        std::string creo = std::string(EXAMPLES_DIR) + "/creo/parametric.exe";
        execl(CALLER_PATH, CALLER_PATH, TRANSLATOR_PATH, "-i", input.c_str(), "-o", "flat.stp", "-e", creo.c_str(),
              "-p", "/opt/creo", "-appVersion", "4.6.6.27031", "-attribLevel", "All", static_cast<char*>(nullptr));
        _exit(127);
    }
    Measurement measurement;
    rusage usage = {};
    wait4(child, &measurement.status, 0, &usage);
    measurement.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The caller waits for the translator, so this is the larger of the two.
    measurement.peakKilobytes = usage.ru_maxrss;
    return measurement;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) {
        sizes.push_back(std::max(1, std::atoi(argv[i])));
    }
    if (sizes.empty()) {
        sizes = {2000, 10000};
    }
    fs::path root = fs::temp_directory_path() / fmt::format("assembly-bench-{}", getpid());

    std::printf("%10s %10s %10s %10s %12s %14s %10s\n", "components", "min (s)", "median (s)", "max (s)",
                "peak (MB)", "per comp (KB)", "XML (MB)");
    std::vector<double> medians;
    for (int size : sizes) {
        fs::path folder = root / std::to_string(size);
        fs::path assembly = MakeAssembly(folder, size);
        std::vector<double> times;
        long peak = 0;
        for (int run = 0; run < runs; ++run) {
            Measurement m = Translate(folder, assembly);
            if (!WIFEXITED(m.status) || WEXITSTATUS(m.status) != 0) {
                std::fprintf(stderr, "assembly_bench: the translation of %d components failed\n", size);
                return 1;
            }
            times.push_back(m.seconds);
            peak = std::max(peak, m.peakKilobytes);
        }
        double xmlMegabytes = fs::file_size(folder / "flat.xml") / 1e6;
        std::printf("%10d %10.2f %10.2f %10.2f %12.1f %14.1f %10.1f\n", size,
                    *std::min_element(times.begin(), times.end()), Median(times),
                    *std::max_element(times.begin(), times.end()), peak / 1024.0,
                    static_cast<double>(peak) / size, xmlMegabytes);
        medians.push_back(Median(times));
    }
    for (size_t i = 1; i < sizes.size(); ++i) {
        std::printf("time ratio %d / %d: %.2f (median over median)\n", sizes[i], sizes[0], medians[i] / medians[0]);
    }
    fs::remove_all(root);
    return 0;
}
