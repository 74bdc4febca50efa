#include "engine/ads/house/HouseAdNetwork.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace {

using engine::ads::HouseAdKind;
using engine::ads::HouseAdNetwork;
using engine::ads::HouseAdSettings;

// Records every callback with the thread it came on.
struct Recorder : engine::ads::InitListener, engine::ads::InterstitialListener, engine::ads::RewardedListener {
    // Guards both lists below: answers are added on the network's thread while the test's thread
    // copies them in Events().
    std::mutex mutex;
    std::vector<std::string> events;
    // Add fills this in step with `events`, so threads[i] delivered events[i]. The tests that
    // clear `events` between runs leave this list alone, and the indexes no longer match there.
    std::vector<std::thread::id> threads;

    void Add(std::string event) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(event));
        threads.push_back(std::this_thread::get_id());
    }
    void OnInitSuccess() override { Add("init ok"); }
    void OnInitFail(const std::string& message) override { Add("init fail: " + message); }
    void OnInterstitialLoaded(const std::string& u) override { Add("i loaded " + u); }
    // The code is recorded and the message dropped, so the expected lists don't depend on the
    // wording of a load failure.
    void OnInterstitialLoadFail(const std::string& u, const std::string& code, const std::string&) override {
        Add("i load fail " + u + " " + code);
    }
    void OnInterstitialShow(const std::string& u) override { Add("i show " + u); }
    void OnInterstitialFailedToShow(const std::string& u) override { Add("i failed to show " + u); }
    void OnInterstitialClose(const std::string& u) override { Add("i close " + u); }
    void OnInterstitialClick(const std::string& u) override { Add("i click " + u); }
    // Video start and end leave no entry, so the expected interstitial sequences go straight from
    // show to close.
    void OnInterstitialVideoStart(const std::string&) override {}
    void OnInterstitialVideoEnd(const std::string&) override {}
    void OnInterstitialVideoFail(const std::string& u, const std::string& code, const std::string&) override {
        Add("i video fail " + u + " " + code);
    }
    void OnRewardedLoaded(const std::string& u) override { Add("r loaded " + u); }
    void OnRewardedLoadFail(const std::string& u, const std::string& code, const std::string&) override {
        Add("r load fail " + u + " " + code);
    }
    void OnRewardedPlayStart(const std::string& u) override { Add("r start " + u); }
    void OnRewardedPlayEnd(const std::string& u) override { Add("r end " + u); }
    void OnRewardedPlayFail(const std::string& u, const std::string& code, const std::string&) override {
        Add("r play fail " + u + " " + code);
    }
    void OnRewardedClick(const std::string&) override {}
    void OnReward(const std::string& u) override { Add("r reward " + u); }
    // The flag becomes part of the text, which lets one comparison check both that the video
    // closed and whether it paid out.
    void OnRewardedClose(const std::string& u, bool rewarded) override {
        Add("r close " + u + (rewarded ? " rewarded" : " skipped"));
    }
};

// Shows a card and lets the test close it.
struct Presenter : engine::ads::HouseAdPresenter {
    std::vector<HouseAdKind> shown;
    // The callback of the latest Present, empty until something has been shown. Calling it with
    // true stands for a card watched to its end, with false for one skipped.
    std::function<void(bool)> close;
    // Returns without calling `closed`, so the ad stays open until the test closes it.
    void Present(HouseAdKind kind, const std::string&, std::function<void(bool)> closed) override {
        shown.push_back(kind);
        close = std::move(closed);
    }
};

const std::string APP_ID = "0123456789abcd";
const std::string APP_KEY = "0123456789abcdef0123456789abcdef";

class HouseAdNetworkTest : public ::testing::Test {
protected:
    // The presenter is lent as a plain pointer to a fixture member, which outlives the networks
    // the tests hold as locals. The init listener is not set here because InitSdk takes it as an
    // argument.
    std::unique_ptr<HouseAdNetwork> Make(HouseAdSettings settings) {
        auto network = std::make_unique<HouseAdNetwork>(settings);
        network->SetInterstitialListener(recorder);
        network->SetRewardedListener(recorder);
        network->SetPresenter(&presenter);
        return network;
    }
    // Copies under the lock, so the comparison in the test runs on a list no other thread can
    // change.
    std::vector<std::string> Events() {
        std::lock_guard lock(recorder->mutex);
        return recorder->events;
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    Presenter presenter;
};

TEST_F(HouseAdNetworkTest, AnswersComeOnItsOwnThreadOnlyOnceTheirLatencyHasPassed) {
    HouseAdSettings settings;
    settings.latency = 1.0;
    auto network = Make(settings);
    // Sets the clock before the requests are made: with a latency of 1.0 they fall due at 101.0,
    // so 100.9 must still be silent.
    network->Pump(100.0);
    network->InitSdk(APP_ID, APP_KEY, recorder);
    network->LoadInterstitial("inter", {});
    network->Pump(100.9);
    EXPECT_TRUE(Events().empty());
    network->Pump(101.0);
    // Both answers fall due at the same moment and come in the order of their requests.
    EXPECT_EQ(Events(), (std::vector<std::string>{"init ok", "i loaded inter"}));
    EXPECT_NE(recorder->threads[0], std::this_thread::get_id());
    EXPECT_TRUE(network->HasInterstitialReady("inter"));
    EXPECT_EQ(network->LoadRequests("inter"), 1);
}

TEST_F(HouseAdNetworkTest, AShownInterstitialIsUsedUpAndClosesWhenThePlayerClosesTheCard) {
    HouseAdSettings settings;
    settings.latency = 0;
    auto network = Make(settings);
    // No InitSdk comes before this: the network answers a load without it.
    network->LoadInterstitial("inter", {});
    network->Pump(1);
    network->ShowInterstitial("inter");
    ASSERT_EQ(presenter.shown, std::vector<HouseAdKind>{HouseAdKind::Interstitial});
    // The loaded ad is spent as soon as it is shown, before the card closes.
    EXPECT_FALSE(network->HasInterstitialReady("inter"));
    network->Pump(2);
    // An interstitial has no reward, so the true leaves no mark in the expected events.
    presenter.close(true);
    network->Pump(3);
    EXPECT_EQ(Events(), (std::vector<std::string>{"i loaded inter", "i show inter", "i close inter"}));
    network->ShowInterstitial("inter");  // nothing loaded any more
    network->Pump(4);
    EXPECT_EQ(Events().back(), "i failed to show inter");
}

// Both endings in one sequence. A skipped video goes from start to close with neither end nor
// reward; a watched one reports end, then reward, then close. A shown video is used up, so the
// second showing needs its own load.
TEST_F(HouseAdNetworkTest, ASkippedVideoClosesWithoutRewardAndAWatchedOneEarnsIt) {
    HouseAdSettings settings;
    settings.latency = 0;
    auto network = Make(settings);
    network->LoadRewarded("video", {});
    network->Pump(1);
    network->ShowRewarded("video");
    presenter.close(false);
    network->Pump(2);
    network->LoadRewarded("video", {});
    network->Pump(3);
    network->ShowRewarded("video");
    presenter.close(true);
    network->Pump(4);
    EXPECT_EQ(Events(), (std::vector<std::string>{"r loaded video", "r start video", "r close video skipped",
                                                  "r loaded video", "r start video", "r end video",
                                                  "r reward video", "r close video rewarded"}));
}

TEST_F(HouseAdNetworkTest, FillAndFailureRatesAndARefusedInitialisationAreSettings) {
    struct Case {
        const char* settings;
        std::vector<std::string> expected;
    };
    // Each row changes one setting from its default. In the last one the refused initialisation
    // doesn't stop the load from being answered.
    const Case cases[] = {
        {"fill=0", {"init ok", "i load fail u no_fill"}},
        {"fail=1", {"init ok", "i load fail u network_error"}},
        {"init=fail", {"init fail: initialisation refused (ads setting init=fail)", "i loaded u"}},
    };
    for (const Case& c : cases) {
        // The recorder is shared by the rows, so what the previous row left must go before this
        // network starts to answer.
        recorder->events.clear();
        HouseAdSettings settings;
        const std::string text = c.settings;
        // Splits at the equals sign: for "fill=0" it is at index 4, which gives the key "fill" and
        // the value "0".
        const auto eq = text.find('=');
        ASSERT_EQ(settings.Apply(text.substr(0, eq), text.substr(eq + 1)), "");
        auto network = Make(settings);
        network->InitSdk(APP_ID, APP_KEY, recorder);
        network->LoadInterstitial("u", {});
        network->Pump(10);
        EXPECT_EQ(Events(), c.expected) << c.settings;
    }
}

TEST_F(HouseAdNetworkTest, AnAppItDoesNotKnowFailsToInitialise) {
    auto network = Make({});
    // The key is the one the other tests use, so the id alone causes the refusal.
    network->InitSdk("not-an-id", APP_KEY, recorder);
    network->Pump(10);
    EXPECT_EQ(Events(), std::vector<std::string>{"init fail: the house network does not know this app id and key"});
}

TEST_F(HouseAdNetworkTest, TheSameSeedDrawsTheSameFills) {
    HouseAdSettings settings;
    settings.fillRate = 0.5;
    settings.seed = 9;
    std::vector<std::string> first;
    for (int run = 0; run < 2; ++run) {
        recorder->events.clear();
        auto network = Make(settings);
        // Twenty draws at a fill rate of one half: two unrelated runs would agree about once in a
        // million (2 to the power 20).
        for (int i = 0; i < 20; ++i) network->LoadRewarded("v" + std::to_string(i), {});
        network->Pump(10);
        if (run == 0) first = Events();
    }
    EXPECT_EQ(Events(), first);
    // A load is answered whether it fills or not, so 20 answers are due. This also keeps two empty
    // runs from passing as equal.
    EXPECT_EQ(first.size(), 20u);
}

TEST(HouseAdSettings, BadValuesAreRefusedWithTheirKey) {
    HouseAdSettings settings;
    EXPECT_NE(settings.Apply("fill", "2").find("fill must be a number from 0 to 1"), std::string::npos);
    EXPECT_NE(settings.Apply("latency", "soon").find("latency"), std::string::npos);
    EXPECT_NE(settings.Apply("init", "maybe").find("init must be ok or fail"), std::string::npos);
    EXPECT_NE(settings.Apply("colour", "red").find("unknown ads setting"), std::string::npos);
    // The refused "fill" of 2 has left the default rate in place.
    EXPECT_EQ(settings.fillRate, 1.0);
}

}  // namespace
