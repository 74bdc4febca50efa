/*
 * Compares the running blow count with the configured threshold, which is optional.
 */
#include "game/data/FoeCounterData.h"

namespace flankfist {

bool FoeCounterData::needCounter() const {
    return _config->HasOption(FoeCounterOption::Count) && _config->count.has_value() &&
           currentCount >= _config->count->count;
}

}  // namespace flankfist
