// Long random key streams through the whole program on the scripted host, run after run, each in
// a random world: every adapter, both hands, out-of-range and damaged configurations, missing or
// damaged data files. A failure names its seed; HANDORY_MONKEY_SEED=<seed> runs that seed again
// (the Replay test), and HANDORY_MONKEY_KEYS=<n> sets the keys of each seed for longer walks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "machine/machine.h"
#include "shell/handory.h"
#include "tests/monkey/monkey_host.h"
#include "tests/monkey/monkey_world.h"
#include "tests/monkey/program_ends.h"
#include "tests/support/run_program.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace hdy::monkey {

namespace {

constexpr uint64_t default_keys_per_seed = 12'000;

uint64_t keys_per_seed() {
  const char* keys = std::getenv("HANDORY_MONKEY_KEYS");
  return keys ? std::strtoull(keys, nullptr, 10) : default_keys_per_seed;
}

// What a sanitizer's report cannot say by itself: which walk it stopped.
std::string walk_in_progress;
void name_walks_in_sanitizer_reports() {
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(
      [] { std::fprintf(stderr, "\nmonkey: %s\n", walk_in_progress.c_str()); });
#endif
}

struct RunEnd {
  std::string fault;  // empty for an end the program defines
  std::string how;    // "Exit", "fatal", "out of keys"
  uint64_t keys = 0;
  std::map<std::string, uint64_t> screens;
};

// What the walks of a seed did, printed with the test's output.
struct Census {
  uint64_t keys = 0, runs = 0;
  std::map<std::string, uint64_t> ends, screens;
  void add(const RunEnd& end) {
    keys += std::max<uint64_t>(end.keys, 1);
    ++runs;
    ++ends[end.how];
    for (const auto& [screen, reads] : end.screens) screens[screen] += reads;
  }
  void print(uint64_t seed) const {
    std::printf("seed %llu: %llu keys in %llu runs;", ull(seed), ull(keys), ull(runs));
    for (const auto& [how, count] : ends) std::printf(" %s %llu;", how.c_str(), ull(count));
    std::printf("\n  key reads by screen:");
    for (const auto& [screen, reads] : screens)
      std::printf(" %s %llu;", screen.c_str(), ull(reads));
    std::printf("\n");
  }
  static unsigned long long ull(uint64_t n) { return n; }
};

// One run of the program in `world` until it ends or its keys run out.
RunEnd run_once(const World& world, Random& random, uint64_t keys) {
  place(world);
  ScriptedHost scripted(world.adapter);
  MonkeyHost host(scripted, random, keys);
  RunEnd end;
  try {
    handory_main(host);
  } catch (const ProcessEnded& ended) {
    end.how = ended.status == 0 ? "Exit" : "fatal";
    end.fault = wrong_end(ended.status, machine_display().text);
  } catch (const ScriptError& error) {
    end.how = "out of keys";
    if (!ran_out_of_keys(error)) end.fault = error.what();
  } catch (const InvariantBroken& broken) {
    end.fault = broken.what();
  }
  end.keys = host.keys_sent();
  end.screens = host.screens();
  if (end.fault.empty()) {
    try {
      host.check_now();
    } catch (const InvariantBroken& broken) {
      end.fault = broken.what();
    }
  }
  if (end.fault.empty()) end.fault = files_changed(world);
  if (!end.fault.empty()) end.fault += "; last keys: " + host.recent_keys();
  return end;
}

// Runs until the seed's keys are spent; each run a new world.
void walk(uint64_t seed) {
  Random random(seed);
  TempWorkDir dir;
  const uint64_t total = keys_per_seed();
  Census census;
  while (census.keys < total) {
    const World world = random_world(random);
    walk_in_progress = "seed " + std::to_string(seed) + ", run " + std::to_string(census.runs + 1) +
                       " after " + std::to_string(census.keys) +
                       " keys, world: " + world.description;
    const RunEnd end = run_once(world, random, std::min<uint64_t>(total - census.keys, 2000));
    ASSERT_TRUE(end.fault.empty()) << walk_in_progress << "\n"
                                   << end.fault << "\nreplay: HANDORY_MONKEY_SEED=" << seed
                                   << " test_monkey --gtest_filter='*Replay*'";
    census.add(end);
  }
  census.print(seed);
}

class Monkey : public ::testing::TestWithParam<uint64_t> {
 protected:
  static void SetUpTestSuite() { name_walks_in_sanitizer_reports(); }
};

TEST_P(Monkey, RandomWalkKeepsEveryInvariant) {
  walk(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1, 2, 3, 5, 8, 13, 21, 34),
                         [](const ::testing::TestParamInfo<uint64_t>& seed_info) {
                           return "seed_" + std::to_string(seed_info.param);
                         });

TEST(MonkeyReplay, SeedFromTheEnvironment) {
  const char* seed = std::getenv("HANDORY_MONKEY_SEED");
  if (!seed) GTEST_SKIP() << "HANDORY_MONKEY_SEED is not set";
  name_walks_in_sanitizer_reports();
  walk(std::strtoull(seed, nullptr, 10));
}

}  // namespace

}  // namespace hdy::monkey
