// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of Velmora against three floor programs, all measured in the same
// run: an empty window, a window with one line of text (the toolkit and the
// fonts) and a window with the main board's artwork painted once. Velmora is
// started cold (an empty cache folder of its own for every run) and warm (a
// cache folder filled by an earlier run), both as it ships (with the splash's
// bitmaps for the common screen sizes, 1920x1080 among them) and, for
// comparison, as at a size it ships none for. Each program is started RUNS times,
// in turn, after one unmeasured warm-up run each; the wall time from spawning
// it to its exit after its first idle moment, and its peak resident memory,
// are measured from outside. Then Velmora's first paint of each later screen.
// Targets: Velmora's start-up at most 2 times the one-line text window's
// cold, 1.5 times warm, its peak memory at most 1.5 times; every later
// screen's first paint under 50 ms.
// Usage: velmora_bench_startup [RUNS] (the probes are looked up beside it).
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double wall_ms = 0; // spawn to exit, measured here
    double peak_mb = 0; // the child's ru_maxrss
    double inside_ms = 0; // main() to idle, as the probe reports it
    double cpu_ms = 0; // the child's user and system time, all threads
};

// The environment of this program with XDG_CACHE_HOME set to `cache` (left as
// it is when `cache` is empty), and `extra` ("NAME=value") when given.
std::vector<std::string> Environment_with_cache(const std::string& cache, const char* extra)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (cache.empty() || std::strncmp(*e, "XDG_CACHE_HOME=", 15) != 0)
            env.emplace_back(*e);
    if (!cache.empty())
        env.push_back("XDG_CACHE_HOME=" + cache);
    if (extra)
        env.emplace_back(extra);
    return env;
}

std::string Run_for_output(const std::string& program, const std::string& cache, const char* argument, Run* measured,
    const char* extra_env = nullptr)
{
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char* argv[] = { const_cast<char*>(program.c_str()), const_cast<char*>(argument), nullptr };
    std::vector<std::string> env_text = Environment_with_cache(cache, extra_env);
    std::vector<char*> envp;
    for (std::string& e : env_text)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const auto begun = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        std::exit(1);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    const auto ended = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);

    Run& r = *measured;
    long rss_kb = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(text.c_str(), "idle_ms=%lf maxrss_kb=%ld", &r.inside_ms, &rss_kb) != 2) {
        std::fprintf(
            stderr, "%s did not report its idle moment (status %d): %s\n", program.c_str(), status, text.c_str());
        std::exit(1);
    }
    r.wall_ms = std::chrono::duration<double, std::milli>(ended - begun).count();
    r.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    const auto ms
        = [](timeval t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    r.cpu_ms = ms(usage.ru_utime) + ms(usage.ru_stime);
    return text;
}

Run Run_once(const std::string& program, const std::string& cache = {}, const char* extra_env = nullptr)
{
    Run r;
    Run_for_output(program, cache, nullptr, &r, extra_env);
    return r;
}

// A fresh, empty cache folder for one cold start.
struct Empty_cache {
    std::string path;
    Empty_cache()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-cold-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~Empty_cache() { std::filesystem::remove_all(path); }
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Summary {
    double wall_ms, peak_mb, inside_ms, min_wall_ms, max_wall_ms, cpu_ms;
};

Summary Summarise(const std::vector<Run>& runs)
{
    std::vector<double> wall, peak, inside, cpu;
    for (const Run& r : runs) {
        cpu.push_back(r.cpu_ms);
        wall.push_back(r.wall_ms);
        peak.push_back(r.peak_mb);
        inside.push_back(r.inside_ms);
    }
    return { Median(wall), Median(peak), Median(inside), *std::min_element(wall.begin(), wall.end()),
        *std::max_element(wall.begin(), wall.end()), Median(cpu) };
}

} // namespace

struct Program {
    const char* label;
    std::string path;
    bool cold = false; // a fresh cache folder every run
    std::string cache = {}; // otherwise this one (empty: the user's own)
    const char* env = nullptr; // one more variable of its environment
    std::vector<Run> runs = {};
};

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    std::string dir = argv[0];
    dir = dir.find('/') == std::string::npos ? std::string(".") : dir.substr(0, dir.rfind('/'));
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    Empty_cache warm_cache; // filled by the warm-up run, then reused
    Empty_cache unshipped_warm_cache;
    // Velmora ships its splash's bitmaps for the common screen sizes, 1920x1080
    // among them; a start at any other size (a desktop's panel leaves a
    // smaller free area, a window of the student's own size) is measured
    // here at the same size without them.
    const char* unshipped = "VELMORA_PROBE_UNSHIPPED=1";
    std::vector<Program> programs = {
        { "empty window", dir + "/velmora_startup_empty" },
        { "one line of text (QLabel)", dir + "/velmora_startup_label" },
        { "one SVG picture (board)", dir + "/velmora_startup_svg" },
        { "Velmora, cold (empty cache)", dir + "/velmora_startup_probe", true },
        { "Velmora, warm (cache filled)", dir + "/velmora_startup_probe", false, warm_cache.path },
        { "Velmora, cold, size not shipped", dir + "/velmora_startup_probe", true, {}, unshipped },
        { "Velmora, warm, size not shipped", dir + "/velmora_startup_probe", false, unshipped_warm_cache.path,
            unshipped },
    };
    const auto run = [](const Program& p) {
        if (!p.cold)
            return Run_once(p.path, p.cache, p.env);
        const Empty_cache fresh;
        return Run_once(p.path, fresh.path, p.env);
    };
    for (const Program& p : programs) { // warm the page cache and the warm cache folder, unmeasured
        Run unmeasured;
        if (!p.cache.empty())
            Run_for_output(p.path, p.cache, "fill", &unmeasured, p.env);
        else
            run(p);
    }
    for (int i = 0; i < runs; ++i)
        for (Program& p : programs)
            p.runs.push_back(run(p));

    std::printf("Start-up to first idle moment, offscreen platform, 1920x1080 window, median of %d runs\n", runs);
    std::printf("%-32s %10s %10s %8s %10s %14s\n", "", "wall ms", "(min-max)", "CPU ms", "peak MB", "main->idle ms");
    std::vector<Summary> s;
    for (const Program& p : programs) {
        s.push_back(Summarise(p.runs));
        const Summary& m = s.back();
        std::printf("%-32s %10.1f %4.0f-%-5.0f %8.1f %10.1f %14.1f\n", p.label, m.wall_ms, m.min_wall_ms, m.max_wall_ms,
            m.cpu_ms, m.peak_mb, m.inside_ms);
    }
    const Summary& label = s[1];
    bool met = true;
    for (std::size_t v = 3; v < programs.size(); ++v) {
        const double time_target = programs[v].cold ? 2.0 : 1.5;
        const double time_ratio = s[v].wall_ms / label.wall_ms;
        const double memory_ratio = s[v].peak_mb / label.peak_mb;
        const bool ok = time_ratio <= time_target && memory_ratio <= 1.5;
        // The targets hold for the program as it ships, at a shipped size;
        // the other sizes are shown beside them.
        const bool counted = programs[v].env == nullptr;
        met = met && (ok || !counted);
        std::printf("%s / one line of text: start-up %.2fx (target <= %.1f; CPU time %.2fx), peak memory %.2fx "
                    "(target <= 1.5): %s%s\n",
            programs[v].label, time_ratio, time_target, s[v].cpu_ms / label.cpu_ms, memory_ratio,
            ok ? "met" : "MISSED", counted ? "" : " (for comparison)");
    }

    // The later screens' first paints, once the start has prepared them.
    const char* screens[]
        = { "menu after CONTINUE", "workbench after an exercise button", "certificate", "My results (built then)" };
    constexpr int screen_count = 4;
    std::vector<double> wall[screen_count], cpu[screen_count];
    for (int i = 0; i < runs; ++i) {
        Run r;
        const std::string text = Run_for_output(dir + "/velmora_startup_probe", warm_cache.path, "screens", &r);
        double w[screen_count] = {}, c[screen_count] = {};
        const char* line = std::strstr(text.c_str(), "menu_ms=");
        if (!line
            || std::sscanf(line, "menu_ms=%lf/%lf workbench_ms=%lf/%lf certificate_ms=%lf/%lf my_results_ms=%lf/%lf",
                   &w[0], &c[0], &w[1], &c[1], &w[2], &c[2], &w[3], &c[3])
                != 2 * screen_count) {
            std::fprintf(stderr, "the probe did not report its screens: %s\n", text.c_str());
            return 1;
        }
        for (int k = 0; k < screen_count; ++k) {
            wall[k].push_back(w[k]);
            cpu[k].push_back(c[k]);
        }
    }
    std::printf("First paint of a later screen, %d runs, target: median under 50 ms\n", runs);
    std::printf("  %-36s %10s %10s %14s\n", "", "median ms", "max ms", "GUI CPU ms");
    for (int k = 0; k < screen_count; ++k) {
        const double median = Median(wall[k]);
        met = met && median < 50;
        std::printf("  %-36s %10.1f %10.1f %14.1f: %s\n", screens[k], median,
            *std::max_element(wall[k].begin(), wall[k].end()), Median(cpu[k]), median < 50 ? "met" : "MISSED");
    }
    return met ? 0 : 3;
}
