#include "app/flankfist/RunPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace flankfist::app {
namespace {

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::size_t index = 0;
    std::string output;
};

bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// In the child: play the run, send its record up the pipe, leave without running any exit
// handlers of the parent's state.
[[noreturn]] void PlayInChild(const RunSetup& setup, int fd) {
    engine::log::SetConsoleEnabled(false);
    const RunRecord record = PlaySimulatedRun(setup);
    const bool sent = WriteAll(fd, nlohmann::json(record).dump());
    ::close(fd);
    ::_exit(sent ? 0 : 3);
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
    return {};
}

RunRecord Collect(const RunSetup& setup, Worker& worker) {
    int status = 0;
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (std::string why = Ended(status); !why.empty()) return Failed(setup, why);
    try {
        return nlohmann::json::parse(worker.output).get<RunRecord>();
    } catch (const std::exception& e) {
        return Failed(setup, std::string("the run's record could not be read: ") + e.what());
    }
}

}  // namespace

std::vector<RunRecord> PlayRuns(const std::vector<RunSetup>& setups, int jobs,
                                const std::function<void(int finished, int total)>& progress) {
    std::vector<RunRecord> records(setups.size());
    std::vector<Worker> running;
    std::size_t next = 0;
    int finished = 0;
    const int total = static_cast<int>(setups.size());
    if (jobs < 1) jobs = 1;

    while (next < setups.size() || !running.empty()) {
        while (next < setups.size() && static_cast<int>(running.size()) < jobs) {
            int pipeFds[2];
            if (::pipe(pipeFds) != 0) {
                records[next] = Failed(setups[next], std::string("no pipe for the run: ") + std::strerror(errno));
                ++next;
                if (progress) progress(++finished, total);
                continue;
            }
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(pipeFds[0]);
                for (const Worker& other : running) ::close(other.fd);
                PlayInChild(setups[next], pipeFds[1]);
            }
            ::close(pipeFds[1]);
            if (pid < 0) {
                ::close(pipeFds[0]);
                records[next] = Failed(setups[next], std::string("no process for the run: ") + std::strerror(errno));
                ++next;
                if (progress) progress(++finished, total);
                continue;
            }
            running.push_back(Worker{pid, pipeFds[0], next, {}});
            ++next;
        }
        if (running.empty()) continue;

        std::vector<pollfd> watched;
        for (const Worker& worker : running) watched.push_back(pollfd{worker.fd, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) continue;
            const std::string why = std::string("waiting for the runs failed: ") + std::strerror(errno);
            for (Worker& worker : running) {
                ::kill(worker.pid, SIGKILL);
                ::close(worker.fd);
                ::waitpid(worker.pid, nullptr, 0);
                records[worker.index] = Failed(setups[worker.index], why);
            }
            for (; next < setups.size(); ++next) records[next] = Failed(setups[next], why);
            break;
        }
        for (std::size_t i = running.size(); i-- > 0;) {
            if (watched[i].revents == 0) continue;
            Worker& worker = running[i];
            char buffer[65536];
            const ssize_t n = ::read(worker.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                worker.output.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            ::close(worker.fd);
            records[worker.index] = Collect(setups[worker.index], worker);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            ++finished;
            if (progress) progress(finished, total);
        }
    }
    return records;
}

}  // namespace flankfist::app
