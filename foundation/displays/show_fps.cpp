/*
 * Counts frames in Update and divides them by real elapsed time, while a separate repeating call
 * writes the latest rate to the text. The two meet only in m_FPS, so measuring and display keep
 * their own pace.
 */
#include "foundation/displays/show_fps.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"

void ShowFPS::Awake() {
    engine::Time::SetTargetFrameRate(100);
}

void ShowFPS::Start() {
    m_LastUpdateShowTime = engine::Time::realtimeSinceStartup();
    if (textMesh) textMesh->gameObject().SetActive(showFPS);
    if (!showFPS) return;
    if (refreshRate <= 0) {
        engine::log::Error("ShowFPS: refreshRate {} must be above 0; the readout is not refreshed",
                           refreshRate);
        return;
    }
    SHowFPSValue();
    InvokeRepeating("SHowFPSValue", refreshRate, refreshRate, [this] { SHowFPSValue(); });
}

void ShowFPS::Update() {
    if (!showFPS) return;
    ++m_FrameUpdate;
    const float elapsed = engine::Time::realtimeSinceStartup() - m_LastUpdateShowTime;
    // Frames gather until at least 0.01 seconds have passed: 2 frames in 0.02 seconds give 100.
    if (elapsed < m_UpdateShowDeltaTime) return;
    m_FPS = static_cast<float>(m_FrameUpdate) / elapsed;
    m_FrameUpdate = 0;
    m_LastUpdateShowTime = engine::Time::realtimeSinceStartup();
}

void ShowFPS::SHowFPSValue() {
    // The cast drops the fraction, so 59.9 reads as 59.
    if (textMesh) textMesh->SetText(fmt::format("FPS: {}", static_cast<int>(m_FPS)));
}
