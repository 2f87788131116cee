// A start of the calculator with a colour file, on the Qt backend (offscreen unless a display is
// given): from the command line to the main window shown and closed again, with no file, with
// the fullest scheme a file may hold, and with a file of 30,000 records.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "bench/program_run.h"

namespace {

// Records as the file stores them: number, kind, blue, green, red; every 0x0A as 0x0D 0x0A.
std::string colourFile(const std::vector<std::vector<int>>& records) {
  std::string bytes(36, '\0');
  for (const std::vector<int>& r : records) {
    const auto number = static_cast<std::uint32_t>(r[0]);
    const int fields[] = {static_cast<int>(number & 0xFF), static_cast<int>(number >> 8 & 0xFF),
                          static_cast<int>(number >> 16 & 0xFF), static_cast<int>(number >> 24), r[1], r[2], r[3], r[4]};
    for (int b : fields) {
      if (b == '\n') bytes += '\r';
      bytes += static_cast<char>(b);
    }
  }
  return bytes;
}

// The worst a scheme can be: the main window's own colours 200 times (each of them colours every
// control), then each tool window's hundred numbers in both kinds.
std::vector<std::vector<int>> fullestScheme() {
  std::vector<std::vector<int>> records;
  for (int i = 0; i < 200; ++i) records.push_back({100, i % 2, i, 2 * i % 256, 3 * i % 256});
  for (int group = 2; group <= 4; ++group)
    for (int i = 0; i < 200; ++i) records.push_back({group * 100 + i / 2 % 100, i % 2, 1, 2, i});
  return records;
}

// 30,000 records over the main window and its controls, as a long-grown file would hold them.
std::vector<std::vector<int>> thirtyThousand() {
  std::vector<std::vector<int>> records;
  for (int i = 0; i < 30000; ++i) records.push_back({100 + i % 100, i % 2, i % 256, i / 256 % 256, 7});
  return records;
}

void closeAtOnce(void*) {}

// One start and end, in a folder of its own.
void startAndEnd(benchmark::State& state, const std::string& bytes) {
  inFolderOfItsOwn(state, [&] {
    std::vector<std::string> arguments;
    if (!bytes.empty()) {
      std::ofstream("scheme.col", std::ios::binary) << bytes;
      arguments.push_back("color:scheme.col");
    }
    for (auto _ : state) runProgram(arguments, closeAtOnce);
  });
}

void BM_StartWithoutColourFile(benchmark::State& state) { startAndEnd(state, ""); }
void BM_StartWithFullestScheme(benchmark::State& state) { startAndEnd(state, colourFile(fullestScheme())); }
void BM_StartWith30000Records(benchmark::State& state) { startAndEnd(state, colourFile(thirtyThousand())); }

BENCHMARK(BM_StartWithoutColourFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartWithFullestScheme)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartWith30000Records)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksOnWindowSystem(argc, argv); }
