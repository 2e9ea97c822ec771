#pragma once
// The frame clock: what tweens, waits and timers read. The scene advances it once a frame.
namespace engine {

class Time {
  public:
    // Seconds of the present frame, as given to the scene (never clamped here).
    static float deltaTime() { return delta_; }
    // Game time since start-up: the sum of every frame's delta.
    static double time() { return time_; }
    // Real seconds since start-up (wall time in a window, the stepped time headless).
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static unsigned long long frameCount() { return frame_; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Waits, delayed calls and delayed destroys are asked in float seconds and the clock sums float deltas
    // in double, so "3 frames of 0.1f" is a hair short of 0.3f. A moment counts as reached within this
    // tolerance: far below any frame, far above the rounding.
    static constexpr double kTolerance = 1e-4;
    static bool Reached(double moment) { return Reached(moment, time_); }
    static bool Reached(double moment, double now) { return now + kTolerance >= moment; }

    static void BeginFrame(float delta, double realtime) {
        delta_ = delta;
        time_ += delta;
        realtime_ = realtime;
        ++frame_;
    }
    static void Reset() {
        delta_ = 0;
        time_ = 0;
        realtime_ = 0;
        frame_ = 0;
        targetFrameRate_ = 60;
    }

  private:
    static inline float delta_ = 0;
    static inline double time_ = 0;
    static inline double realtime_ = 0;
    static inline unsigned long long frame_ = 0;
    static inline int targetFrameRate_ = 60;
};

}  // namespace engine
