/*
 * Tests a queue that takes actions from any thread and runs them later, on the thread that calls
 * Drain. Post only stores an action; Drain runs what was waiting when it began and returns how
 * many ran. Creating a Dispatcher makes it the current one for all threads, and destroying it
 * brings back the one before, so the tests keep each in a scope of its own.
 */
#include "engine/dispatch/Dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/LogCapture.h"

using testsupport::LogCapture;

namespace engine {
namespace {

TEST(Dispatcher, RunsPostedActionsOnDrainInPostOrder) {
    Dispatcher dispatcher;
    std::vector<int> ran;
    for (int i = 0; i < 5; ++i) {
        dispatcher.Post([&ran, i] { ran.push_back(i); });
    }
    EXPECT_TRUE(ran.empty()) << "nothing runs inside Post";
    EXPECT_EQ(dispatcher.pendingCount(), 5u);
    EXPECT_EQ(dispatcher.Drain(), 5u);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(dispatcher.Drain(), 0u);
}

TEST(Dispatcher, ActionsPostedDuringADrainRunOnTheNextDrain) {
    Dispatcher dispatcher;
    std::vector<std::string> ran;
    dispatcher.Post([&] {
        ran.push_back("first");
        dispatcher.Post([&] { ran.push_back("posted while draining"); });
    });
    dispatcher.Post([&] { ran.push_back("second"); });
    EXPECT_EQ(dispatcher.Drain(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // The nested post waited for this call. Were it run in the same drain, an action that posts
    // itself again would keep that drain from ending.
    EXPECT_EQ(dispatcher.Drain(), 1u);
    EXPECT_EQ(ran.back(), "posted while draining");
}

TEST(Dispatcher, ActionsFromManyThreadsAllRunOnTheDrainingThreadEachOnce) {
    Dispatcher dispatcher;
    constexpr int THREADS = 8;
    constexpr int PER_THREAD = 500;
    const std::thread::id mainThread = std::this_thread::get_id();
    // These plain variables need no lock because they are touched only by the posted actions,
    // which run inside Drain on this thread.
    std::vector<int> counts(THREADS * PER_THREAD, 0);  // main thread only
    std::vector<int> lastSeen(THREADS, -1);
    bool inOrderPerThread = true;
    bool allOnMain = true;
    std::atomic<int> finished{0};

    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < PER_THREAD; ++i) {
                // Current is asked on the worker thread and must give the dispatcher made on the
                // main thread.
                Dispatcher::Current().Post([&, t, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    ++counts[static_cast<std::size_t>(t * PER_THREAD + i)];
                    // Each thread posts 0, 1, 2 and so on, so the number seen before must be i -
                    // 1; starting at -1 makes the first action fit.
                    inOrderPerThread = inOrderPerThread && lastSeen[static_cast<std::size_t>(t)] == i - 1;
                    lastSeen[static_cast<std::size_t>(t)] = i;
                });
            }
            finished.fetch_add(1);
        });
    }
    // Drain like the frame loop while the workers are still posting.
    std::size_t total = 0;
    // A worker adds to the count after its last post, so the loop ends once all posts are made.
    while (finished.load() < THREADS) {
        total += dispatcher.Drain();
        std::this_thread::yield();
    }
    for (auto& w : workers) {
        w.join();
    }
    // Actions posted after the loop's last drain are still waiting; with the workers joined,
    // nothing can follow them.
    total += dispatcher.Drain();

    EXPECT_EQ(total, static_cast<std::size_t>(THREADS * PER_THREAD));
    EXPECT_TRUE(allOnMain);
    EXPECT_TRUE(inOrderPerThread) << "each thread's actions keep their order";
    for (int c : counts) {
        ASSERT_EQ(c, 1);
    }
}

TEST(Dispatcher, EmptyActionsAreSkippedAndANestedDrainIsRefused) {
    LogCapture log;
    Dispatcher dispatcher;
    int ran = 0;
    dispatcher.Post(nullptr);
    dispatcher.Post([&] {
        ++ran;
        // The refused inner call returns 0 and leaves the queue alone, so the outer drain still
        // reaches the third action.
        EXPECT_EQ(dispatcher.Drain(), 0u);
    });
    dispatcher.Post([&] { ++ran; });
    // Three were posted, but the empty one is not counted as run.
    EXPECT_EQ(dispatcher.Drain(), 2u);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(log.Has(log::Level::Warning, "1 empty posted action"));
    EXPECT_TRUE(log.Has(log::Level::Error, "inside a dispatched action"));
}

TEST(Dispatcher, ActionsLeftAtDestructionAreDroppedUnrun) {
    bool ran = false;
    {
        Dispatcher dispatcher;
        dispatcher.Post([&] { ran = true; });
    }
    // Read after the dispatcher is gone, so an action run by its destructor would show too.
    EXPECT_FALSE(ran);
}

TEST(Dispatcher, CurrentIsTheNewestLiveDispatcher) {
    EXPECT_FALSE(Dispatcher::HasCurrent());
    {
        Dispatcher outer;
        {
            Dispatcher inner;
            EXPECT_EQ(&Dispatcher::Current(), &inner);
        }
        EXPECT_EQ(&Dispatcher::Current(), &outer);
    }
    EXPECT_FALSE(Dispatcher::HasCurrent());
}

}  // namespace
}  // namespace engine
