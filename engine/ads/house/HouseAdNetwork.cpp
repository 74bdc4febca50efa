/*
 * Simulates an ad network by turning each request into a closure with a due time, kept in a heap
 * and run on a worker thread. Outcomes are drawn on the calling thread, then handed to Queue; Pump
 * moves the clock, wakes WorkerLoop and blocks until the due closures have run. _mutex guards the
 * heap, the clock, the ready set and the listeners, and is released while a closure runs. A
 * listener must not wait for the main thread, because Pump is holding it until the listener
 * returns.
 */
#include "engine/ads/house/HouseAdNetwork.h"

#include <algorithm>

namespace engine::ads {
namespace {

// Heap order: the earliest answer first, ties by request order.
bool Later(const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }

// Exact length and lower case only: "AB" fails for a length of 2, "ab" passes.
bool IsLowerHex(std::string_view text, std::size_t length) {
    return text.size() == length &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Queued closures capture these texts as bare pointers, which stay valid because string literals
// live as long as the program.
constexpr const char* NO_FILL_CODE = "no_fill";
constexpr const char* NO_FILL_MESSAGE = "no house ad to fill this placement";
constexpr const char* FAILURE_CODE = "network_error";
constexpr const char* FAILURE_MESSAGE = "the house network failed (simulated)";
constexpr const char* NOT_READY_CODE = "not_ready";
constexpr const char* NOT_READY_MESSAGE = "no ad is loaded for this placement";
constexpr const char* NO_PRESENTER_MESSAGE = "nothing can draw a house ad";

}  // namespace

// _worker is the last member declared, so the mutex, the conditions and the queue exist before
// WorkerLoop starts using them.
HouseAdNetwork::HouseAdNetwork(HouseAdSettings settings)
    : _settings(settings), _random(settings.seed), _worker([this] { WorkerLoop(); }) {}

HouseAdNetwork::~HouseAdNetwork() {
    {
        // Set under the lock so the worker cannot miss it between testing its condition and going
        // to sleep. A callback already running finishes before join returns.
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _worker.join();
}

void HouseAdNetwork::Pump(double nowSeconds) {
    std::unique_lock lock(_mutex);
    _now = std::max(_now, nowSeconds);
    _wake.notify_all();
    // An empty queue is not enough: the worker removes an answer before running it, so _delivering
    // covers the callback still in progress.
    _settled.wait(lock, [this] { return !_delivering && (_queue.empty() || _queue.front().due > _now); });
}

int HouseAdNetwork::LoadRequests(const std::string& unit) const {
    const auto found = _loadRequests.find(unit);
    return found == _loadRequests.end() ? 0 : found->second;
}

int HouseAdNetwork::SettingsAdded(const std::string& unit) const {
    const auto found = _settingsAdded.find(unit);
    return found == _settingsAdded.end() ? 0 : found->second;
}

// The house network has no channels, accounts or logs of its own to configure.
void HouseAdNetwork::SetChannel(std::string_view) {}
void HouseAdNetwork::SetCustomMap(const StringPairs&) {}
void HouseAdNetwork::SetLogDebug(bool) {}

void HouseAdNetwork::InitSdk(std::string_view appId, std::string_view appKey, std::shared_ptr<InitListener> listener) {
    if (!listener) return;
    const bool known = IsLowerHex(appId, 14) && IsLowerHex(appKey, 32);
    const bool fails = _settings.initFails || !known;
    // When the setting and a malformed id both apply, the message names the setting.
    const std::string message = _settings.initFails ? "initialisation refused (ads setting init=fail)"
                                                    : "the house network does not know this app id and key";
    Queue(_settings.latency, [listener, fails, message] {
        if (fails) {
            listener->OnInitFail(message);
        } else {
            listener->OnInitSuccess();
        }
    });
}

void HouseAdNetwork::SetRewardedListener(std::shared_ptr<RewardedListener> listener) {
    std::lock_guard lock(_mutex);
    _rewarded = std::move(listener);
}

void HouseAdNetwork::SetInterstitialListener(std::shared_ptr<InterstitialListener> listener) {
    std::lock_guard lock(_mutex);
    _interstitial = std::move(listener);
}

void HouseAdNetwork::AddRewardedSettings(std::string_view unit, const StringPairs&) {
    ++_settingsAdded[std::string(unit)];
}

void HouseAdNetwork::LoadRewarded(std::string_view unit, const StringPairs&) {
    Load(HouseAdKind::Rewarded, std::string(unit));
}

void HouseAdNetwork::LoadInterstitial(std::string_view unit, const StringPairs&) {
    Load(HouseAdKind::Interstitial, std::string(unit));
}

bool HouseAdNetwork::HasRewardedReady(std::string_view unit) {
    std::lock_guard lock(_mutex);
    return _ready.count({static_cast<int>(HouseAdKind::Rewarded), std::string(unit)}) > 0;
}

bool HouseAdNetwork::HasInterstitialReady(std::string_view unit) {
    std::lock_guard lock(_mutex);
    return _ready.count({static_cast<int>(HouseAdKind::Interstitial), std::string(unit)}) > 0;
}

void HouseAdNetwork::ShowRewarded(std::string_view unit) { Present(HouseAdKind::Rewarded, std::string(unit)); }

void HouseAdNetwork::ShowInterstitial(std::string_view unit) { Present(HouseAdKind::Interstitial, std::string(unit)); }

HouseAdNetwork::Draw HouseAdNetwork::DrawLoad() {
    // Two draws every time, so changing one rate does not shift the other's sequence.
    const double fill = _random.NextFloat();
    const double failure = _random.NextFloat();
    // Failure is tested first and wins over a fill. With fillRate 0.8 and failureRate 0.1, draws
    // of 0.5 and 0.05 give Failed, 0.5 and 0.3 give Filled, 0.9 and 0.3 give NoFill.
    if (failure < _settings.failureRate) return Draw::Failed;
    return fill < _settings.fillRate ? Draw::Filled : Draw::NoFill;
}

void HouseAdNetwork::Load(HouseAdKind kind, const std::string& unit) {
    ++_loadRequests[unit];
    // Drawn at the request and not at delivery, so the worker never touches _random and the
    // sequence follows the order of calls.
    const Draw draw = DrawLoad();
    Queue(_settings.latency, [this, kind, unit, draw] {
        std::shared_ptr<InterstitialListener> interstitial;
        std::shared_ptr<RewardedListener> rewarded;
        {
            std::lock_guard lock(_mutex);
            // The ad becomes ready only when the answer is delivered, and before the listener
            // hears of it. The set holds one entry per kind and unit, so two filled loads still
            // allow one show.
            if (draw == Draw::Filled) _ready.insert({static_cast<int>(kind), unit});
            // The listeners are copied under the lock and called outside it, so a callback may use
            // methods that lock _mutex. A load answers whoever is listening at delivery, while
            // Present keeps the listeners from the moment of the show.
            interstitial = _interstitial;
            rewarded = _rewarded;
        }
        const char* code = draw == Draw::NoFill ? NO_FILL_CODE : FAILURE_CODE;
        const char* message = draw == Draw::NoFill ? NO_FILL_MESSAGE : FAILURE_MESSAGE;
        if (kind == HouseAdKind::Interstitial && interstitial) {
            if (draw == Draw::Filled) {
                interstitial->OnInterstitialLoaded(unit);
            } else {
                interstitial->OnInterstitialLoadFail(unit, code, message);
            }
        } else if (kind == HouseAdKind::Rewarded && rewarded) {
            if (draw == Draw::Filled) {
                rewarded->OnRewardedLoaded(unit);
            } else {
                rewarded->OnRewardedLoadFail(unit, code, message);
            }
        }
    });
}

void HouseAdNetwork::Present(HouseAdKind kind, const std::string& unit) {
    bool wasReady = false;
    std::shared_ptr<InterstitialListener> interstitial;
    std::shared_ptr<RewardedListener> rewarded;
    {
        std::lock_guard lock(_mutex);
        // Showing uses the ad up, even if the show then fails; the unit must be loaded again.
        wasReady = _ready.erase({static_cast<int>(kind), unit}) > 0;
        interstitial = _interstitial;
        rewarded = _rewarded;
    }
    // Drawn even when no ad is ready, so each show takes exactly one number from the sequence.
    const bool fails = _random.NextFloat() < _settings.failureRate;
    const auto failure = [&](bool notReady, const char* message) {
        const char* code = notReady ? NOT_READY_CODE : FAILURE_CODE;
        Queue(_settings.latency, [kind, unit, interstitial, rewarded, notReady, code, message] {
            // An interstitial that was not ready gets OnInterstitialFailedToShow, without a code;
            // its other failures go to OnInterstitialVideoFail. A rewarded ad reports both through
            // OnRewardedPlayFail, where the code tells them apart.
            if (kind == HouseAdKind::Interstitial && interstitial) {
                if (notReady) {
                    interstitial->OnInterstitialFailedToShow(unit);
                } else {
                    interstitial->OnInterstitialVideoFail(unit, code, message);
                }
            } else if (kind == HouseAdKind::Rewarded && rewarded) {
                rewarded->OnRewardedPlayFail(unit, code, message);
            }
        });
    };
    if (!wasReady) return failure(true, NOT_READY_MESSAGE);
    if (fails) return failure(false, FAILURE_MESSAGE);
    if (_presenter == nullptr) return failure(false, NO_PRESENTER_MESSAGE);

    // Queued before the presenter is called, so the show is heard before the close: if both are
    // due at 12.0, the lower order number goes first.
    Queue(0, [kind, unit, interstitial, rewarded] {
        if (kind == HouseAdKind::Interstitial && interstitial) interstitial->OnInterstitialShow(unit);
        if (kind == HouseAdKind::Rewarded && rewarded) rewarded->OnRewardedPlayStart(unit);
    });
    std::weak_ptr<int> alive = _alive;
    _presenter->Present(kind, unit, [this, alive, kind, unit, interstitial, rewarded](bool completed) {
        // Must come before any use of `this`, since the card may be closed after the network is
        // destroyed.
        if (alive.expired()) return;
        Queue(0, [kind, unit, interstitial, rewarded, completed] {
            if (kind == HouseAdKind::Interstitial && interstitial) {
                interstitial->OnInterstitialClose(unit);
            } else if (kind == HouseAdKind::Rewarded && rewarded) {
                // A completed ad reports end, reward, close, in that order; a skipped one reports
                // only the close, with false.
                if (completed) {
                    rewarded->OnRewardedPlayEnd(unit);
                    rewarded->OnReward(unit);
                }
                rewarded->OnRewardedClose(unit, completed);
            }
        });
    });
}

void HouseAdNetwork::Queue(double delay, std::function<void()> deliver) {
    std::lock_guard lock(_mutex);
    // Due times count from the last Pump. After Pump(10.0) a delay of 0.5 gives 10.5, so
    // Pump(10.4) leaves the answer and Pump(10.6) delivers it. The worker is not woken here, so
    // even a delay of 0 normally waits for the next Pump.
    _queue.push_back(Answer{_now + delay, _nextOrder++, std::move(deliver)});
    // The standard heap keeps its greatest element in front, so comparing with Later puts the
    // earliest answer there. WorkerLoop must pop with the same comparison.
    std::push_heap(_queue.begin(), _queue.end(), [](const Answer& a, const Answer& b) { return Later(a, b); });
}

void HouseAdNetwork::WorkerLoop() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stop || (!_queue.empty() && _queue.front().due <= _now); });
        if (_stop) return;
        std::pop_heap(_queue.begin(), _queue.end(), [](const Answer& a, const Answer& b) { return Later(a, b); });
        Answer answer = std::move(_queue.back());
        _queue.pop_back();
        _delivering = true;
        lock.unlock();
        answer.deliver();
        lock.lock();
        _delivering = false;
        // Pump is woken only when nothing more is due, so a zero-delay answer queued by a callback
        // is delivered within the same Pump.
        if (_queue.empty() || _queue.front().due > _now) _settled.notify_all();
    }
}

}  // namespace engine::ads
