#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/timer/TimerScheduler.h"
#include "game/services/AdEventListen.h"

namespace flankfist::Quenbrook {

// Reacts to the network's events for the placements of one ad kind: reloads after a close or an
// error and reports the result of a show to the caller. A subclass binds the slots of its event
// bundle (Adevent) to its operations; a bound slot may be called on any thread and runs the
// operation on the main thread, so every operation below runs on the main thread.
class AdAction {
public:
    virtual ~AdAction();
    AdAction(const AdAction&) = delete;
    AdAction& operator=(const AdAction&) = delete;

    const std::shared_ptr<AdEventListen>& Adevent() const { return _event; }
    // The result of the show that is starting; replaces any earlier one's.
    void onComplete(std::function<void(bool)> callback) { _onComplete = std::move(callback); }
    bool hasCompletion() const { return static_cast<bool>(_onComplete); }

    virtual void OnLoad(const std::string& id);
    virtual void OnClick(const std::string& id);
    virtual void OnClose(const std::string& id);
    virtual void OnCloseVideo(const std::string& id, bool isReward);
    virtual void OnShow(const std::string& id);
    virtual void OnReward(const std::string& id, const std::string& type, float cost);
    virtual void OnError(const std::string& id, const std::string& msg);

protected:
    AdAction();

    // A slot that runs `operation` on the main thread while this action lives.
    template <class... A>
    std::function<void(const A&...)> OnMain(void (AdAction::*operation)(const A&...)) {
        return [this, alive = std::weak_ptr<int>(_alive), operation](const A&... args) { Post(alive, [=, this] { (this->*operation)(args...); }); };
    }
    std::function<void(const std::string&, bool)> OnMainCloseVideo();
    std::function<void(const std::string&, const std::string&, float)> OnMainReward();

    // Hands the result of the current show to its caller, once: a later event of the same show
    // finds no callback.
    void Complete(bool result);
    // The reload after an error: one timer per action, restarted by every error, `_reloadTime`
    // game seconds after the latest one. A run of MAX_RETRIES_IN_A_ROW failed reloads stops the
    // retrying (logged); the next load the game asks for starts it afresh.
    void RetryAfterError(const std::string& id, std::function<void(const std::string&)> load);
    // A load that answered: the run of failed reloads is over.
    void ResetRetries() { _retriesInARow = 0; }

    static constexpr int MAX_RETRIES_IN_A_ROW = 8;

    bool _isLoade = false;
    float _reloadTime = 15;
    std::shared_ptr<AdEventListen> _event = std::make_shared<AdEventListen>();
    std::function<void(bool)> _onComplete;
    engine::TimerHandle requestLoadTimer;

private:
    static void Post(std::weak_ptr<int> alive, std::function<void()> run);

    // Expires with the action, so events still queued for the main thread are dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    int _retriesInARow = 0;
};

}  // namespace flankfist::Quenbrook
