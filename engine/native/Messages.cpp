#include "engine/native/Messages.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/dispatch/Dispatcher.h"

namespace engine::native {
namespace {

struct Registered {
    int token = 0;
    MessageReceiver receiver;
};

// Main thread only: touched by AddReceiver, RemoveReceiver and the delivery actions.
std::map<std::string, Registered, std::less<>>& Receivers() {
    static std::map<std::string, Registered, std::less<>> receivers;
    return receivers;
}
int g_lastToken = 0;

void Deliver(const std::string& name, const std::string& message, const std::string& argument) {
    const auto found = Receivers().find(name);
    if (found == Receivers().end()) {
        log::Warning("native message \"" + message + "\" for \"" + name + "\", which no receiver holds; dropped");
        return;
    }
    // A copy: the receiver may remove itself while it handles the message.
    const MessageReceiver receiver = found->second.receiver;
    receiver(message, argument);
}

}  // namespace

int AddReceiver(std::string name, MessageReceiver receiver) {
    auto& receivers = Receivers();
    if (receivers.count(name) > 0) {
        log::Warning("native messages for \"" + name + "\" now go to a newer receiver");
    }
    const int token = ++g_lastToken;
    receivers[std::move(name)] = Registered{token, std::move(receiver)};
    return token;
}

void RemoveReceiver(int token) {
    auto& receivers = Receivers();
    for (auto it = receivers.begin(); it != receivers.end(); ++it) {
        if (it->second.token == token) {
            receivers.erase(it);
            return;
        }
    }
}

void SendMessage(std::string receiver, std::string message, std::string argument) {
    // Off the main thread nothing may be logged; with no main loop there is nobody to tell.
    if (!Dispatcher::HasCurrent()) return;
    Dispatcher::Current().Post([receiver = std::move(receiver), message = std::move(message),
                                argument = std::move(argument)] { Deliver(receiver, message, argument); });
}

}  // namespace engine::native
