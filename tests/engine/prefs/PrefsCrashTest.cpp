#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/prefs/PrefsStore.h"
#include "tests/support/TempDir.h"

using engine::PrefsStore;
using testing_support::TempDir;

namespace {

constexpr int kKeysPerFlush = 50;
constexpr int kRounds = 30;

// Every flush writes one generation number into many keys of every kind, so a torn commit would
// show up as keys of different generations.
void WriteGeneration(PrefsStore& store, int32_t g) {
    store.SetInt("generation", g);
    for (int k = 0; k < kKeysPerFlush; ++k) store.SetInt("k" + std::to_string(k), g);
    store.SetFloat("half", static_cast<float>(g) * 0.5f);
    store.SetString("label", "gen-" + std::to_string(g) + std::string(static_cast<size_t>(g % 700), '.'));
}

// Child process: flush generation after generation, telling the parent after each flush returns.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int ackFd) {
    PrefsStore store;
    if (!store.Open(file)) _exit(2);
    for (int32_t g = store.GetInt("generation") + 1;; ++g) {
        WriteGeneration(store, g);
        if (!store.Flush()) _exit(3);
        if (write(ackFd, &g, sizeof g) != sizeof g) _exit(4);
    }
}

// Waits for `count` acknowledgements (or the child's end) and returns the last one seen.
int32_t ReadAcks(int fd, int count, int32_t last) {
    for (int i = 0; i < count; ++i) {
        int32_t g = 0;
        if (read(fd, &g, sizeof g) != sizeof g) break;
        last = g;
    }
    return last;
}

void ExpectWholeGeneration(const PrefsStore& store, int32_t g) {
    if (g == 0) {  // killed before its first commit: nothing at all
        ASSERT_FALSE(store.HasKey("k0"));
        ASSERT_FALSE(store.HasKey("label"));
        return;
    }
    for (int k = 0; k < kKeysPerFlush; ++k) ASSERT_EQ(store.GetInt("k" + std::to_string(k)), g) << "key k" << k;
    ASSERT_EQ(store.GetFloat("half"), static_cast<float>(g) * 0.5f);
    ASSERT_EQ(store.GetString("label"), "gen-" + std::to_string(g) + std::string(static_cast<size_t>(g % 700), '.'));
}

TEST(PrefsCrashTest, KillingTheWriterAtAnyMomentKeepsTheLastFlushedState) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    std::mt19937 rng(20261223);
    int32_t acked = 0;  // the newest generation a writer saw flushed
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            RunWriter(file, fds[1]);
        }
        close(fds[1]);
        // Let it flush a few times (or not at all), then kill it somewhere inside its work.
        acked = ReadAcks(fds[0], std::uniform_int_distribution<int>(0, 4)(rng), acked);
        usleep(std::uniform_int_distribution<useconds_t>(0, 4000)(rng));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself with " << WEXITSTATUS(status);
        acked = ReadAcks(fds[0], std::numeric_limits<int>::max(), acked);
        close(fds[0]);

        PrefsStore store;
        ASSERT_TRUE(store.Open(file));
        int32_t g = store.GetInt("generation");
        // Every acknowledged flush survived; at most one more committed before its acknowledgement.
        ASSERT_GE(g, acked);
        ASSERT_LE(g, acked + 1);
        ExpectWholeGeneration(store, g);
        ASSERT_TRUE(dir.FilesContaining("corrupt").empty());
        acked = g;
    }
    EXPECT_GT(acked, 0);
}

}  // namespace
