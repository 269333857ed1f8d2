// Start-up of Velmora against the smallest Qt Widgets program: each probe is
// started 10 times (after one unmeasured warm-up run each, alternating), and
// the wall time from spawning it to its exit after its first idle moment, and
// its peak resident memory, are measured from outside.
// Targets: start-up time and peak memory each at most 1.5 times the baseline's.
// Usage: velmora_bench_startup [RUNS] (the probes are looked up beside it).
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double wall_ms = 0;   // spawn to exit, measured here
    double peak_mb = 0;   // the child's ru_maxrss
    double inside_ms = 0; // main() to idle, as the probe reports it
};

Run Run_once(const std::string& program)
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
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    const auto begun = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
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
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto ended = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);

    Run r;
    long rss_kb = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text.c_str(), "idle_ms=%lf maxrss_kb=%ld", &r.inside_ms, &rss_kb) != 2) {
        std::fprintf(stderr, "%s did not report its idle moment (status %d): %s\n", program.c_str(), status, text.c_str());
        std::exit(1);
    }
    r.wall_ms = std::chrono::duration<double, std::milli>(ended - begun).count();
    r.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return r;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Summary {
    double wall_ms, peak_mb, inside_ms, min_wall_ms, max_wall_ms;
};

Summary Summarise(const std::vector<Run>& runs)
{
    std::vector<double> wall, peak, inside;
    for (const Run& r : runs) {
        wall.push_back(r.wall_ms);
        peak.push_back(r.peak_mb);
        inside.push_back(r.inside_ms);
    }
    return {Median(wall), Median(peak), Median(inside), *std::min_element(wall.begin(), wall.end()),
            *std::max_element(wall.begin(), wall.end())};
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    std::string dir = argv[0];
    dir = dir.find('/') == std::string::npos ? std::string(".") : dir.substr(0, dir.rfind('/'));
    const std::string velmora = dir + "/velmora_startup_probe";
    const std::string baseline = dir + "/velmora_startup_baseline";
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    Run_once(velmora); // warm the page cache for both, unmeasured
    Run_once(baseline);
    std::vector<Run> v, b;
    for (int i = 0; i < runs; ++i) {
        v.push_back(Run_once(velmora));
        b.push_back(Run_once(baseline));
    }
    const Summary sv = Summarise(v);
    const Summary sb = Summarise(b);
    std::printf("Start-up to first idle moment, offscreen platform, 1920x1080 window, median of %d runs\n", runs);
    std::printf("%-26s %10s %10s %10s %12s\n", "", "wall ms", "(min-max)", "peak MB", "main->idle ms");
    std::printf("%-26s %10.1f %4.0f-%-5.0f %10.1f %12.1f\n", "Velmora", sv.wall_ms, sv.min_wall_ms, sv.max_wall_ms,
                sv.peak_mb, sv.inside_ms);
    std::printf("%-26s %10.1f %4.0f-%-5.0f %10.1f %12.1f\n", "minimal Qt Widgets program", sb.wall_ms, sb.min_wall_ms,
                sb.max_wall_ms, sb.peak_mb, sb.inside_ms);
    const double time_ratio = sv.wall_ms / sb.wall_ms;
    const double memory_ratio = sv.peak_mb / sb.peak_mb;
    std::printf("start-up ratio %.2f (target <= 1.5: %s)\n", time_ratio, time_ratio <= 1.5 ? "met" : "MISSED");
    std::printf("peak memory ratio %.2f (target <= 1.5: %s)\n", memory_ratio, memory_ratio <= 1.5 ? "met" : "MISSED");
    return time_ratio <= 1.5 && memory_ratio <= 1.5 ? 0 : 3;
}
