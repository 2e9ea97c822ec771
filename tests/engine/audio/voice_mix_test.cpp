// The audio thread's mixing: gains, clipping, loops and ends, sample by sample.
#include "engine/audio/voice_mix.h"

#include <gtest/gtest.h>

#include <vector>

using engine::audio::MixVoice;
using engine::audio::MixVoices;

namespace {

// The output starts filled with 1234 instead of zeros, so a mixer that merely added to the buffer,
// or left its tail unwritten after a clip ended, would fail the comparisons.
std::vector<std::int16_t> Mix(std::vector<MixVoice*> voices, std::size_t samples) {
    std::vector<std::int16_t> out(samples, 1234);  // whatever the device left there
    std::vector<std::int16_t> scratch;
    MixVoices(voices, out, scratch);
    return out;
}

}  // namespace

TEST(VoiceMix, VoicesAddWithTheirGainsAndClipAtFullScale) {
    const std::vector<std::int16_t> a{1000, -1000, 20000, -20000, 30000};
    const std::vector<std::int16_t> b{500, 500, 20000, -20000, 10};
    MixVoice first{&a, 0, 1.0f, false, true};
    MixVoice second{&b, 0, 0.5f, false, true};
    // Each sum is first plus half of second: 1000 + 250 = 1250, 20000 + 10000 = 30000, 30000 + 5 =
    // 30005. None reaches full scale, so no clipping takes part yet.
    EXPECT_EQ(Mix({&first, &second}, 5), (std::vector<std::int16_t>{1250, -750, 30000, -30000, 30005}));

    MixVoice loud{&a, 0, 2.0f, false, true};  // amplified and saturated on its own, then added
    MixVoice other{&b, 0, 1.0f, false, true};
    // Sample 0 is 2000 + 500. In sample 2 the doubled 20000 is held at 32767, and adding 20000
    // must clip again instead of wrapping to a negative value.
    EXPECT_EQ(Mix({&loud, &other}, 5), (std::vector<std::int16_t>{2500, -1500, 32767, -32768, 32767}));

    // A stopped voice, a voice at zero gain and a null entry in the list must all leave plain
    // silence.
    MixVoice stopped{&a, 0, 1.0f, false, false};
    MixVoice muted{&a, 0, 0.0f, false, true};
    EXPECT_EQ(Mix({&stopped, &muted, nullptr}, 3), (std::vector<std::int16_t>{0, 0, 0}));
}

TEST(VoiceMix, ALoopStartsAgainInTheSameBufferAndAnEndStopsTheVoice) {
    const std::vector<std::int16_t> clip{1, 2, 3};
    struct Case {
        const char* name;
        bool loop;
        std::size_t start;
        std::size_t buffer;
        std::vector<std::int16_t> out;
        bool playingAfter;
        std::size_t positionAfter;
    };
    // In the first case the voice plays 2, 3, then 1, 2, 3, then 1, 2, so the next index is 2. A
    // clip that fills the buffer exactly is already marked as stopped, without waiting for another
    // call.
    const Case cases[] = {
        {"looped, wraps twice", true, 1, 7, {2, 3, 1, 2, 3, 1, 2}, true, 2},
        {"once, ends inside the buffer", false, 1, 5, {2, 3, 0, 0, 0}, false, 3},
        {"once, ends exactly at the buffer's end", false, 0, 3, {1, 2, 3}, false, 3},
        {"once, longer than the buffer", false, 0, 2, {1, 2}, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MixVoice voice{&clip, c.start, 1.0f, c.loop, true};
        EXPECT_EQ(Mix({&voice}, c.buffer), c.out);
        EXPECT_EQ(voice.playing, c.playingAfter);
        EXPECT_EQ(voice.position, c.positionAfter);
    }
    const std::vector<std::int16_t> empty;
    MixVoice nothing{&empty, 0, 1.0f, true, true};  // a looped empty clip must not spin
    EXPECT_EQ(Mix({&nothing}, 2), (std::vector<std::int16_t>{0, 0}));
    EXPECT_FALSE(nothing.playing);
}
