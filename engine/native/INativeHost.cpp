/*
 * Tracks the current host in one process-wide pointer and wraps the calls that go to it. The free
 * functions Call and GetStatic build a "target.member" label, fail when there is no host, and pass
 * the host's answer through Checked, which puts the label into errors.
 */
#include "engine/native/INativeHost.h"

#include <cassert>

namespace engine::native {
namespace {

INativeHost* g_current = nullptr;
std::uint64_t g_lastInstanceId = 0;

std::string TargetText(const Target& target) {
    return target.isClass() ? target.className : "object#" + std::to_string(target.object.id);
}

Answer Checked(Answer answer, Kind asked, const std::string& what) {
    if (!answer.ok()) {
        return Answer::Failed(what + ": " + answer.error);
    }
    // An ok answer of the wrong kind becomes a failure: a Long answer where Int was asked reads
    // "...: the host answered long where int was asked".
    if (KindOf(answer.value) != asked) {
        return Answer::Failed(what + ": the host answered " + std::string(KindName(KindOf(answer.value))) +
                              " where " + KindName(asked) + " was asked");
    }
    return answer;
}

}  // namespace

// _previous takes the old g_current before the body overwrites it. Ids start at 1, which leaves 0
// free for CurrentHostId() to mean no host.
INativeHost::INativeHost() : _previous(g_current), _instanceId(++g_lastInstanceId) { g_current = this; }

INativeHost::~INativeHost() {
    if (g_current == this) {
        g_current = _previous;
    }
}

INativeHost& INativeHost::Current() {
    assert(g_current && "no engine::native::INativeHost exists");
    return *g_current;
}

bool INativeHost::HasCurrent() { return g_current != nullptr; }

Answer Call(const Target& target, std::string_view method, const Args& args, Kind answer) {
    const std::string what = TargetText(target) + "." + std::string(method);
    if (!g_current) {
        return Answer::Failed(what + ": no native host is installed");
    }
    return Checked(g_current->Call(target, method, args, answer), answer, what);
}

Answer GetStatic(std::string_view className, std::string_view field, Kind answer) {
    const std::string what = std::string(className) + "." + std::string(field);
    if (!g_current) {
        return Answer::Failed(what + ": no native host is installed");
    }
    return Checked(g_current->GetStatic(className, field, answer), answer, what);
}

void Release(ObjectHandle object) {
    if (g_current && object.valid()) {
        g_current->Release(object);
    }
}

std::uint64_t CurrentHostId() { return g_current ? g_current->instanceId() : 0; }

}  // namespace engine::native
