#pragma once

// The calendar time rules read when they count seconds between events a player sees (the pause
// between two interstitials). In a window it is the system clock. Headless runs and tests install
// a GameTimeWallClock, which starts at a fixed instant and advances with the unscaled game time,
// so a scripted run sees the same seconds every time and its trace stays byte-identical.
// Main thread only.
namespace engine {

class WallClock {
public:
    virtual ~WallClock();
    WallClock(const WallClock&) = delete;
    WallClock& operator=(const WallClock&) = delete;

    // Seconds since 1970-01-01 00:00 UTC, with a fraction, from the clock made most recently and
    // still alive; the system clock when there is none.
    static double NowSeconds();

protected:
    // The new clock becomes current; its destructor makes the one before it current again.
    WallClock();
    virtual double Seconds() const = 0;

private:
    WallClock* _previous = nullptr;
};

// Reads the system clock.
class SystemWallClock final : public WallClock {
protected:
    double Seconds() const override;
};

// `startSeconds` plus engine::Time::unscaledTime(): game seconds, paused with the game's frames.
class GameTimeWallClock final : public WallClock {
public:
    // 2026-01-01 00:00 UTC: any fixed instant does, as long as every run uses the same one.
    static constexpr double DEFAULT_START = 1767225600.0;

    explicit GameTimeWallClock(double startSeconds = DEFAULT_START) : _start(startSeconds) {}

protected:
    double Seconds() const override;

private:
    double _start;
};

}  // namespace engine
