#include "app/flankfist/RunPool.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "app/flankfist/FreshGameState.h"
#include "engine/core/Log.h"

namespace flankfist::app {
namespace {

// A process that plays the runs it is given, one after another: the parent sends a run's index
// (a 32-bit number), the worker answers with the run's record (a 64-bit length, then the JSON).
struct Worker {
    pid_t pid = -1;
    int fd = -1;                        // the parent's end of the worker's socket
    std::optional<std::size_t> playing;  // the run it was given and has not answered yet
    std::string input;                  // what it sent that is not a whole record yet
    int given = 0;                      // runs it was given so far
};

// Runs a worker plays before a fresh one takes over. Each game leaves its managers behind (they
// are never destroyed, some 16 KB a run), so a worker's memory stays bounded; and starting a
// process every so many runs costs next to nothing.
constexpr int RUNS_PER_WORKER = 64;

bool SendAll(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    std::size_t sent = 0;
    while (sent < size) {
        const ssize_t n = ::send(fd, bytes + sent, size - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, void* data, std::size_t size) {
    char* bytes = static_cast<char*>(data);
    std::size_t read = 0;
    while (read < size) {
        const ssize_t n = ::read(fd, bytes + read, size - read);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        read += static_cast<std::size_t>(n);
    }
    return true;
}

// In the worker: play each run asked for and send its record back, putting the game's state back
// as a fresh process has it between runs; leave, without running any exit handlers of the
// parent's state, when the parent has no more runs (or is gone).
[[noreturn]] void Serve(const std::vector<RunSetup>& setups, int fd) {
    engine::log::SetConsoleEnabled(false);
    for (;;) {
        std::uint32_t index = 0;
        if (!ReadAll(fd, &index, sizeof index)) ::_exit(0);
        if (index >= setups.size()) ::_exit(4);
        const std::string record = nlohmann::json(PlaySimulatedRun(setups[index])).dump();
        const std::uint64_t size = record.size();
        if (!SendAll(fd, &size, sizeof size) || !SendAll(fd, record.data(), record.size())) ::_exit(3);
        ResetGameState();
    }
}

RunRecord Failed(const RunSetup& setup, std::string why) {
    RunRecord record;
    record.chapter = setup.chapter;
    record.run = setup.run;
    record.seed = setup.seed;
    record.problem = std::move(why);
    return record;
}

std::string Ended(int status) {
    if (WIFSIGNALED(status)) return std::string("the run's process died of signal ") + strsignal(WTERMSIG(status));
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return "the run's process exited with code " + std::to_string(WEXITSTATUS(status));
    return "the run's process ended without sending its record";
}

RunRecord Parsed(const RunSetup& setup, const std::string& text) {
    try {
        return nlohmann::json::parse(text).get<RunRecord>();
    } catch (const std::exception& e) {
        return Failed(setup, std::string("the run's record could not be read: ") + e.what());
    }
}

class Pool {
public:
    Pool(const std::vector<RunSetup>& setups, int jobs, const std::function<void(int, int)>& progress)
        : _setups(setups), _records(setups.size()), _jobs(jobs < 1 ? 1 : jobs), _progress(progress) {}

    std::vector<RunRecord> Play() {
        while (_next < _setups.size() || !_workers.empty()) {
            while (_next < _setups.size() && static_cast<int>(_workers.size()) < _jobs) StartWorker();
            if (_workers.empty()) continue;
            std::vector<pollfd> watched;
            for (const Worker& worker : _workers) watched.push_back(pollfd{worker.fd, POLLIN, 0});
            if (::poll(watched.data(), watched.size(), -1) < 0) {
                if (errno == EINTR) continue;
                GiveUp(std::string("waiting for the runs failed: ") + std::strerror(errno));
                break;
            }
            for (std::size_t i = _workers.size(); i-- > 0;) {
                if (watched[i].revents != 0 && !Hear(_workers[i])) {
                    Reap(_workers[i]);
                    _workers.erase(_workers.begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
        }
        return std::move(_records);
    }

private:
    void Finish(std::size_t index, RunRecord record) {
        _records[index] = std::move(record);
        if (_progress) _progress(++_finished, static_cast<int>(_setups.size()));
    }

    void StartWorker() {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            const std::size_t index = _next++;
            Finish(index, Failed(_setups[index], std::string("no socket for the run: ") + std::strerror(errno)));
            return;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ends[0]);
            for (const Worker& other : _workers) ::close(other.fd);
            Serve(_setups, ends[1]);
        }
        ::close(ends[1]);
        if (pid < 0) {
            ::close(ends[0]);
            const std::size_t index = _next++;
            Finish(index, Failed(_setups[index], std::string("no process for the run: ") + std::strerror(errno)));
            return;
        }
        _workers.push_back(Worker{pid, ends[0], std::nullopt, {}});
        GiveNext(_workers.back());
    }

    // Hands the worker the next run, or tells it to leave.
    void GiveNext(Worker& worker) {
        if (_next < _setups.size() && worker.given < RUNS_PER_WORKER) {
            const auto index = static_cast<std::uint32_t>(_next);
            if (SendAll(worker.fd, &index, sizeof index)) {
                worker.playing = _next++;
                ++worker.given;
                return;
            }
        }
        // No more runs, its share played, or the worker is gone (its end of file follows).
        ::shutdown(worker.fd, SHUT_WR);
    }

    // Reads what the worker sent; false once it has closed its end.
    bool Hear(Worker& worker) {
        char buffer[65536];
        const ssize_t n = ::read(worker.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) return true;
        if (n <= 0) return false;
        worker.input.append(buffer, static_cast<std::size_t>(n));
        std::uint64_t size = 0;
        while (worker.input.size() >= sizeof size) {
            std::memcpy(&size, worker.input.data(), sizeof size);
            if (worker.input.size() - sizeof size < size) break;
            const std::string text = worker.input.substr(sizeof size, size);
            worker.input.erase(0, sizeof size + size);
            if (!worker.playing) return false;  // a record nobody asked for: the worker is confused
            const std::size_t index = *worker.playing;
            worker.playing.reset();
            Finish(index, Parsed(_setups[index], text));
            GiveNext(worker);
        }
        return true;
    }

    // The worker has left: its run, if it had one, failed with it. Workers that keep leaving before
    // they could be given a run would be replaced for ever: the runs still to play fail instead.
    void Reap(Worker& worker) {
        ::close(worker.fd);
        int status = 0;
        while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (worker.playing) Finish(*worker.playing, Failed(_setups[*worker.playing], Ended(status)));
        _unusedWorkers = worker.given == 0 && _next < _setups.size() ? _unusedWorkers + 1 : 0;
        if (_unusedWorkers == 3) {
            for (; _next < _setups.size(); ++_next)
                Finish(_next, Failed(_setups[_next], "the run's process ended before it could be given the run"));
        }
    }

    void GiveUp(const std::string& why) {
        for (Worker& worker : _workers) {
            ::kill(worker.pid, SIGKILL);
            ::close(worker.fd);
            ::waitpid(worker.pid, nullptr, 0);
            if (worker.playing) Finish(*worker.playing, Failed(_setups[*worker.playing], why));
        }
        _workers.clear();
        for (; _next < _setups.size(); ++_next) Finish(_next, Failed(_setups[_next], why));
    }

    const std::vector<RunSetup>& _setups;
    std::vector<RunRecord> _records;
    const int _jobs;
    const std::function<void(int, int)>& _progress;
    std::vector<Worker> _workers;
    std::size_t _next = 0;
    int _finished = 0;
    int _unusedWorkers = 0;  // workers in a row that left before taking a run
};

}  // namespace

std::vector<RunRecord> PlayRuns(const std::vector<RunSetup>& setups, int jobs,
                                const std::function<void(int finished, int total)>& progress) {
    return Pool(setups, jobs, progress).Play();
}

}  // namespace flankfist::app
