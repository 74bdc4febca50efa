/*
 * Keeps the store in one function-local static; Open and OpenInMemory assign over it, so
 * references from Store() stay valid.
 */
#include "engine/prefs/Prefs.h"

namespace engine::prefs {
namespace {

PrefsStore& Current() {
    static PrefsStore store;
    return store;
}

}  // namespace

LoadResult Open(const std::filesystem::path& file) {
    Current() = PrefsStore(file);
    return Current().Load();
}

void OpenInMemory() { Current() = PrefsStore::InMemory(); }

PrefsStore& Store() { return Current(); }

}  // namespace engine::prefs
