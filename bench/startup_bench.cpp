// Start-up of the real program against the bare Qt dialog, side by side in one run, on the X
// display in DISPLAY (an Xvfb of its own, see README.md): the time from exec to the first window
// that is mapped, to the first drawing into it (what the user first sees), and the resident memory
// two seconds later. Each start gets a folder of its own as its home, configuration and working
// folder, removed afterwards.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
  const char* name;
  std::string path;
  std::vector<double> milliseconds;       // to the map
  std::vector<double> drawnMilliseconds;  // to the first drawing into the mapped window
  std::vector<double> residentKib;
};

int damageEventBase = 0;

// VmRSS of a process, in KiB; 0 when it cannot be read.
double residentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6);
  return 0;
}

// The environment of one start: the caller's, with the folder as home, configuration, data and
// runtime folder, and no platform chosen (numora chooses its own).
std::vector<std::string> environmentFor(const std::string& folder) {
  const char* const replaced[] = {"HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_RUNTIME_DIR="};
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const auto named = [&entry](const char* name) { return entry.rfind(name, 0) == 0; };
    if (std::none_of(std::begin(replaced), std::end(replaced), named) && !named("QT_QPA_PLATFORM=")) env.push_back(entry);
  }
  for (const char* name : replaced) env.push_back(name + folder);
  return env;
}

// The window's contents are one colour throughout (or cannot be read).
bool uniform(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return true;
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return true;
  const unsigned long first = XGetPixel(image, 0, 0);
  bool same = true;
  for (int y = 0; same && y < image->height; ++y)
    for (int x = 0; same && x < image->width; ++x) same = XGetPixel(image, x, y) == first;
  XDestroyImage(image);
  return same;
}

// Starts the program and waits for the first top-level window to be mapped and drawn into.
// Returns false when none is within ten seconds.
bool measureOnce(Display* display, Program& program, int settleMilliseconds) {
  char made[] = "/tmp/numora-startup-XXXXXX";
  if (!mkdtemp(made)) return false;
  const std::string folder = made;
  std::vector<std::string> env = environmentFor(folder);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<char*> argv = {program.path.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

  XSync(display, True);  // drop what earlier starts left
  const Clock::time_point started = Clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  bool mapped = false, drawn = false;
  double mappedAt = 0;
  Window window = 0;
  Damage damage = 0;
  if (!failed) {
    pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    while (!drawn) {
      while (!drawn && XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (!mapped && event.type == MapNotify && !event.xmap.override_redirect) {
          mapped = true;
          mappedAt = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
          window = event.xmap.window;
          damage = XDamageCreate(display, window, XDamageReportNonEmpty);  // freed with the window
          XFlush(display);
        } else if (mapped && event.type == damageEventBase + XDamageNotify) {
          // The server fills a newly mapped window with its background, which is damage too: the
          // program has drawn once the window holds more than one colour.
          XDamageSubtract(display, damage, None, None);
          drawn = !uniform(display, window);
        }
      }
      if (drawn) break;
      const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
      if (waited > 10000 || poll(&connection, 1, static_cast<int>(10000 - waited)) <= 0) break;
    }
  }
  if (drawn) {
    program.milliseconds.push_back(mappedAt);
    program.drawnMilliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMilliseconds));
    program.residentKib.push_back(residentKib(pid));
  }
  if (!failed) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return drawn;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 10;
  int settleMilliseconds = 2000;
  std::string program = NUMORA_BINARY;  // another build of the calculator, to compare builds
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--settle-ms") == 0) settleMilliseconds = std::max(0, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--program") == 0) program = argv[i + 1];
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "numora_startup_bench: cannot open the display in DISPLAY (start an Xvfb first)\n");
    return 2;
  }
  int damageErrorBase = 0;
  if (!XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
    std::fprintf(stderr, "numora_startup_bench: the display has no DAMAGE extension\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  Program programs[] = {{"numora", program, {}, {}, {}}, {"bare Qt dialog", BARE_DIALOG, {}, {}, {}}};
  // Alternating, so that both meet the same state of the machine.
  for (int run = 0; run < runs; ++run) {
    for (Program& p : programs) {
      if (!measureOnce(display, p, settleMilliseconds)) {
        std::fprintf(stderr, "numora_startup_bench: %s mapped and drew no window within 10 s\n", p.name);
        return 1;
      }
    }
  }
  XCloseDisplay(display);
  std::printf("%d starts each, alternating; medians (min-max)\n", runs);
  std::printf("%-16s %26s %26s %30s\n", "", "exec to mapped window", "exec to first drawing", "resident memory after 2 s");
  for (const Program& p : programs) {
    const auto [tMin, tMax] = std::minmax_element(p.milliseconds.begin(), p.milliseconds.end());
    const auto [dMin, dMax] = std::minmax_element(p.drawnMilliseconds.begin(), p.drawnMilliseconds.end());
    const auto [rMin, rMax] = std::minmax_element(p.residentKib.begin(), p.residentKib.end());
    std::printf("%-16s %9.1f ms (%5.1f-%5.1f) %9.1f ms (%5.1f-%5.1f) %12.1f MiB (%5.1f-%5.1f)\n", p.name,
                median(p.milliseconds), *tMin, *tMax, median(p.drawnMilliseconds), *dMin, *dMax,
                median(p.residentKib) / 1024, *rMin / 1024, *rMax / 1024);
  }
  std::printf("%-16s %9.2fx %30.2fx %34.2fx\n", "numora / bare",
              median(programs[0].milliseconds) / median(programs[1].milliseconds),
              median(programs[0].drawnMilliseconds) / median(programs[1].drawnMilliseconds),
              median(programs[0].residentKib) / median(programs[1].residentKib));
  return 0;
}
