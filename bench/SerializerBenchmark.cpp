// Writes and reads the same trees in our text form and, as the reference, as JSON with nlohmann-json.

#include "foundation/serializer/DynamicNetTextSerializer.h"
#include "foundation/values/DynamicList.h"
#include "foundation/values/DynamicMap.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using libp::Dynamic;
using libp::DynamicList;
using Record = libp::DynamicMap<std::string>;

constexpr int Repetitions = 9;
constexpr double SecondsPerRepetition = 0.05;

/// A row of a league table, with the mix of kinds that server replies have.
Record makePlayer(int index)
{
    // Every value follows from the index, so each run measures the same data.
    DynamicList monsters;
    for (int slot = 0; slot < 6; ++slot)
        monsters.push_back((static_cast<long long>(slot + 1) << 32) + index % 16);

    Record player;
    // The suffix makes this a long long although it would fit an int; gold and trophy below stay
    // ints, so a row has both kinds.
    player.insert("user_index", 100'000LL + index);
    player.insert("nickname", libp::make_str("Star Runner %0", index));
    player.insert("gold", index * 37 % 90'000);
    player.insert("trophy", index * 11 % 4'000);
    player.insert("last_login", 1'700'000'000'000LL + index * 977LL);
    player.insert("shielded", index % 3 == 0);
    // Dividing by 100.0 keeps this a double even when it is whole: index 25 gives 0.25 and index
    // 100 gives 0.0.
    player.insert("win_rate", index % 100 / 100.0);
    player.insert("monsters", std::move(monsters));
    return player;
}

Dynamic makeTree(int playerCount)
{
    DynamicList players;
    for (int index = 0; index < playerCount; ++index)
        players.push_back(makePlayer(index));
    Record tree;
    tree.insert("players", std::move(players));
    return tree;
}

nlohmann::json toJson(const Dynamic& value)
{
    // Starts as null and turns into an object or an array with the first element added. An empty
    // map or list would therefore stay null, but the sample trees have none.
    nlohmann::json json;
    if (value.cast_check<Record>()) {
        for (const auto& [key, field] : value.cast<Record>())
            json[key] = toJson(field);
    } else if (value.cast_check<DynamicList>()) {
        for (const Dynamic& element : value.cast<DynamicList>())
            json.push_back(toJson(element));
    } else if (value.cast_check<std::string>()) {
        json = value.cast<std::string>();
    } else if (value.cast_check<bool>()) {
        json = value.cast<bool>();
    } else if (value.cast_check<double>()) {
        json = value.cast<double>();
    } else {
        // Of the kinds that makePlayer uses, only the two integers are left here. The conditional
        // widens an int, so JSON gets a long long either way.
        json = value.cast_check<int>() ? value.cast<int>() : value.cast<long long>();
    }
    return json;
}

libp::shared_buf write(const Dynamic& tree)
{
    libp::shared_buf out;
    DynamicNetTextSerializer::instance()->serialize(tree, out);
    return out;
}

/// One tree in all four of its forms.
struct Sample {
    Sample(const char* sampleName, int playerCount) : name(sampleName), tree(makeTree(playerCount)) {}

    std::string name;
    Dynamic tree;
    // Members are initialised in the order of declaration, and each form is made from an earlier
    // one: text and json need the tree, and jsonText needs json. Keep that order.
    std::string text = write(tree).make_str();
    nlohmann::json json = toJson(tree);
    std::string jsonText = json.dump();
};

/// Keeps each benchmark's fastest repetition, the one that other programs disturbed least.
class FastestRuns : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // With several repetitions the library also reports aggregates such as the mean, which
            // must not compete for the fastest time.
            if (run.run_type != Run::RT_Iteration)
                continue;
            // The time of one iteration in the unit of the benchmark, which measure sets to
            // microseconds.
            const double time = run.GetAdjustedCPUTime();
            // The first repetition stores its own time, and later ones find that entry: 12.0, 11.5
            // and 12.3 leave 11.5. The function name lacks the suffixes for repetitions and
            // minimum time, so it equals the registered name that printRow looks up.
            double& fastest = microseconds.try_emplace(run.run_name.function_name, time).first->second;
            fastest = std::min(fastest, time);
        }
    }

    void printRow(const std::string& name, std::size_t bytes)
    {
        // Both names must match those given to measureAll exactly, as a missing key would be added
        // with a time of zero.
        const double ours = microseconds[name];
        const double reference = microseconds[name + " json"];
        // Microseconds times 1000 over bytes gives nanoseconds per byte: 40 us for 4,000 bytes is
        // 10. The speed-up is the reference over ours, so 60 us against 40 us prints 1.50x.
        std::printf("%-20s %9zu %10.1f %8.2f %18.1f %8.2fx\n", name.c_str(), bytes, ours,
                    1000 * ours / static_cast<double>(bytes), reference, reference / ours);
    }

private:
    std::map<std::string, double> microseconds;
};

template <typename Work>
void measure(const std::string& name, Work work)
{
    // Holds its own copy of the work, because the benchmark runs long after this function has
    // returned.
    const auto loop = [work](benchmark::State& state) {
        for ([[maybe_unused]] auto iteration : state)
            benchmark::DoNotOptimize(work());
    };
    benchmark::RegisterBenchmark(name.c_str(), loop)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(SecondsPerRepetition)
        ->Repetitions(Repetitions);
}

void measureAll(const Sample& sample)
{
    // These lambdas refer to the sample instead of copying it, so it must stay alive and in place
    // until the benchmarks have run.
    measure("write " + sample.name, [&] { return write(sample.tree); });
    measure("write " + sample.name + " json", [&] { return sample.json.dump(); });
    measure("read " + sample.name,
            [&] { return DynamicNetTextSerializer::instance()->deserialize(sample.text.c_str()); });
    measure("read " + sample.name + " json", [&] { return nlohmann::json::parse(sample.jsonText); });
}

/// Mixes the repetitions of all benchmarks, so that a busy moment of the machine does not fall on one alone.
void initializeInterleaved(int argc, char** argv)
{
    std::string flag = "--benchmark_enable_random_interleaving=true";
    // Initialize removes the flags it knows from the array and lowers the count, so it gets a copy
    // and the caller's arguments stay as they were. The added flag comes last and so overrides an
    // earlier setting of the same one.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(flag.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
}

} // namespace

int main(int argc, char** argv)
{
    initializeInterleaved(argc, argv);
    // Must outlive the run below, as the registered work refers to these elements. The numbers are
    // players; each sample has about 16 times as many as the one before.
    const std::vector<Sample> samples{{"4 KB record", 14}, {"64 KB tree", 225}, {"1 MB tree", 3600}};
    for (const Sample& sample : samples)
        measureAll(sample);

    FastestRuns results;
    // Passing a reporter replaces the library's own console output, so the table below is what
    // gets printed for the results.
    benchmark::RunSpecifiedBenchmarks(&results);

    std::printf("%-20s %9s %10s %8s %18s %9s\n", "", "bytes", "ours, us", "ns/byte", "nlohmann-json, us",
                "speed-up");
    // The trailing space is part of the registered names, which are put together here again.
    for (const char* direction : {"write ", "read "}) {
        for (const Sample& sample : samples)
            results.printRow(direction + sample.name, sample.text.size());
    }
}
