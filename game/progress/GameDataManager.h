#pragma once

#include "game/base/Singleton.h"

namespace flankfist {

// Moves the progress between GameGlobalData and the preferences store. InitData runs once at
// start-up, after the configuration tables are loaded (the chapter table decides how many
// chapters' progress is read). SaveData runs when the application is paused or quits: it writes
// every value and then has the store put them on disk in one atomic write. Main thread only.
class GameDataManager : public Singleton<GameDataManager> {
public:
    void InitData();
    // False when the store could not be written (the error is logged; the values in memory stay).
    bool SaveData();
    // Back to a fresh install: every progress key leaves the store, which is written at once in
    // one atomic write (a kill leaves the old save or the fresh one, never a mix), and the live
    // values are loaded again from the defaults. Keys that are not progress (the settings) stay.
    // False, with nothing changed in memory, when the store could not be written.
    bool ResetProgress();

private:
    friend class Singleton<GameDataManager>;
    GameDataManager() = default;
};

}  // namespace flankfist
