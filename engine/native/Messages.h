#pragma once

#include <functional>
#include <string>
#include <string_view>

// Messages from the host app's side to a named receiver in the game: the receiver's name (the
// scene object "CallbackHandler"), the message's name and one text argument. The host sends them
// from whatever thread it is on; they are delivered on the main thread by the current
// engine::Dispatcher, in the order they were sent.
namespace engine::native {

using MessageReceiver = std::function<void(const std::string& message, const std::string& argument)>;

// Main thread. Registers `receiver` under `name` and answers a token for RemoveReceiver. A second
// receiver under a name already held replaces the first for later deliveries (logged).
int AddReceiver(std::string name, MessageReceiver receiver);
// Main thread. An unknown token is ignored.
void RemoveReceiver(int token);

// Any thread. A message for a name no receiver holds when it is delivered is logged and dropped;
// with no dispatcher alive it is dropped at once.
void SendMessage(std::string receiver, std::string message, std::string argument);

}  // namespace engine::native
