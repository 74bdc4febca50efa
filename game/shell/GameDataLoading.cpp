/*
 * Turns the table reader's two callbacks, one for completion and one for issues, into a single
 * report to the caller.
 */
#include "game/shell/GameDataLoading.h"

#include <memory>

#include "engine/assets/AssetSystem.h"
#include "game/config/GameJson.h"

namespace flankfist {

void LoadGameTables(engine::AssetSystem& assets, std::function<void(const std::string& problem)> done) {
    // Shared between the callbacks so that only the first outcome is reported.
    auto report = std::make_shared<std::function<void(const std::string&)>>(std::move(done));
    auto once = [report](const std::string& problem) {
        if (*report) {
            // Moved out and cleared before the call, so an outcome that arrives while the callback
            // runs finds nothing left to report.
            auto callback = std::move(*report);
            *report = nullptr;
            callback(problem);
        }
    };
    GameJson::Instance().Init(
        assets, [once] { once({}); }, [once](const TableIssue& issue) { once(issue.Describe()); });
}

}  // namespace flankfist
