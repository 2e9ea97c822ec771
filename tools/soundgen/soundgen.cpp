// Synthesises the game's sound set: every named sound, the effect clips and the two music loops, as
// 16-bit mono WAV files. The output is a pure function of this file, so the shipped clips can be checked
// against a fresh run (`soundgen --check DIR`).
//
//   soundgen OUT_DIR          writes OUT_DIR/Sound/*.wav and OUT_DIR/Music/*.wav
//   soundgen --check OUT_DIR  exits 1 if any shipped clip differs from what this program makes
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/clip_format.h"

namespace {

// Samples per second. Render and Encode must use the same rate, or the clips would play at the
// wrong pitch and speed.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// Render gives the shapes different peaks: sine, triangle and noise span the full -1 to 1, square
// stays at 0.6 and saw at 0.7.
enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One voice: a waveform whose pitch glides from f0 to f1, under an attack/decay envelope.
struct Voice {
    // The recipes below fill these fields by position, so a change in their order would change the
    // sounds.
    Wave wave = Wave::Sine;
    double start = 0;     // seconds into the clip
    double length = 0.2;  // seconds
    // In Hz. Render divides by f0, so it must not be 0; noise voices have no use for a pitch and
    // pass 1, 1.
    double f0 = 440, f1 = 440;
    // Scales this voice before the sum. Overlapping voices may add up to more than 1, which the
    // soft limit in Render takes care of.
    double gain = 0.5;
    // Seconds of straight rise from silence to full level.
    double attack = 0.005;
    double decay = 6;    // exponential decay rate after the attack (1/s); 0 holds until the end
    double vibrato = 0;  // depth in semitones at 6 Hz
};

// A deterministic noise source (no global state, so every run is identical).
struct Lcg {
    std::uint32_t s = 0x2545F491u;
    // The state wraps modulo 2^32 by unsigned arithmetic. Its upper 24 bits are scaled to the
    // range from -1 up to, but not including, 1: a shifted value of 0 gives -1 and 2^23 gives 0.
    double Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<double>(s >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }
};

// A list of voices that is only turned into samples by Render, so a recipe can still be extended
// after a helper has returned it.
class Clip {
  public:
    // Returns the clip itself, which lets calls be chained, as in Boom().Add(...).
    Clip& Add(const Voice& v) {
        voices_.push_back(v);
        return *this;
    }
    // A plucked note (fast attack, quick decay) at a MIDI note number.
    Clip& Note(double start, int midi, double length, double gain = 0.4, Wave wave = Wave::Triangle) {
        // Note 69 is 440 Hz and twelve notes double the frequency, so 81 is 880 Hz and 60 about
        // 261.6 Hz.
        double f = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
        // Tying the decay to the length lets a note of any length fade to about exp(-5), under 1
        // percent, at its end. A note of 0.5 s decays at 10 per second. The length must be above
        // 0.
        return Add({wave, start, length, f, f, gain, 0.004, 5.0 / length});
    }

    // Adds all voices into one buffer of doubles, then limits the sum and converts it to 16 bits.
    // A clip without voices gives a single silent sample. Nothing is kept between calls, so the
    // same clip renders to the same samples.
    std::vector<std::int16_t> Render() const {
        double end = 0;
        for (const auto& v : voices_)
            end = std::max(end, v.start + v.length);
        // Long enough for the voice that ends last, plus one sample: 0.25 s gives 5512 + 1 = 5513.
        std::vector<double> mix(static_cast<std::size_t>(end * kRate) + 1, 0.0);
        // One source serves the whole clip, so two noise voices get different samples. Adding or
        // moving a noise voice also changes the noise of those after it.
        Lcg noise;
        for (const auto& v : voices_) {
            // Counted in cycles and added up sample by sample. Working it out from the time alone
            // would make the wave jump while the pitch glides.
            double phase = 0;
            std::size_t first = static_cast<std::size_t>(v.start * kRate);
            std::size_t count = static_cast<std::size_t>(v.length * kRate);
            // The second test guards the end of the buffer, because start and length are rounded
            // down separately.
            for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
                double t = static_cast<double>(i) / kRate;
                double u = t / v.length;
                // The glide covers equal musical intervals in equal times: halfway from 300 to
                // 1200 Hz it is at 600, not 750.
                double f = v.f0 * std::pow(v.f1 / v.f0, u);
                // A depth of 1.5 bends the pitch by up to 1.5 semitones each way, six times a
                // second.
                if (v.vibrato > 0) f *= std::pow(2.0, v.vibrato * std::sin(2 * kPi * 6 * t) / 12.0);
                // At 440 Hz each sample moves on by about 0.02 of a cycle; dropping the whole part
                // keeps the phase from 0 up to 1, as the shapes below expect.
                phase += f / kRate;
                phase -= std::floor(phase);
                double s = 0;
                switch (v.wave) {
                    case Wave::Sine:
                        s = std::sin(2 * kPi * phase);
                        break;
                    case Wave::Triangle:
                        // Runs from 1 at phase 0 down to -1 at 0.5 and back up.
                        s = 4 * std::fabs(phase - 0.5) - 1;
                        break;
                    case Wave::Square:
                        s = phase < 0.5 ? 0.6 : -0.6;
                        break;
                    case Wave::Saw:
                        s = (2 * phase - 1) * 0.7;
                        break;
                    case Wave::Noise:
                        s = noise.Next();
                        break;
                }
                // With an attack of 0 the first branch is never taken, so nothing is divided by 0.
                // At a decay of 60 the level is down to about 5 percent 0.05 s after the attack.
                double env = t < v.attack ? t / v.attack : std::exp(-(t - v.attack) * v.decay);
                // A short release so that no voice ends in a click.
                double tail = v.length - t;
                // The last 10 ms fall in a straight line to zero: with 5 ms left the level is
                // halved.
                if (tail < 0.01) env *= tail / 0.01;
                mix[first + i] += s * env * v.gain;
            }
        }
        std::vector<std::int16_t> out(mix.size());
        for (std::size_t i = 0; i < mix.size(); ++i) {
            // A sum of 1.0 comes out at about 0.75. However loud the mix gets, the result stays
            // within 0.9, or about 29490 after scaling, so the 16-bit sample cannot overflow.
            double s = std::tanh(mix[i] * 1.2) * 0.9;  // soft limit
            out[i] = static_cast<std::int16_t>(std::lround(s * 32767));
        }
        return out;
    }

  private:
    // Kept in the order added, which decides the share of noise each voice gets.
    std::vector<Voice> voices_;
};

// Building blocks shared by several sounds.
Clip Click(double f = 1400) {
    // A very short sine that drops to 60 percent of its pitch, from 1400 to 840 Hz by default.
    return Clip().Add({Wave::Sine, 0, 0.06, f, f * 0.6, 0.6, 0.001, 60});
}
// Noise under a gliding sine. Both attacks grow with the length: 0.25 s gives 0.1 s for the noise
// and 0.075 s for the tone. Swapping f0 and f1 turns an opening sound into its closing one, as for
// PanelEnter and PanelExit.
Clip Whoosh(double f0, double f1, double len = 0.25) {
    return Clip()
        .Add({Wave::Noise, 0, len, 1, 1, 0.18, len * 0.4, 8})
        .Add({Wave::Sine, 0, len, f0, f1, 0.35, len * 0.3, 6});
}
// Two square tones, the second about five semitones up (1.335 times the pitch, so 1568 leads to
// about 2093 Hz). It starts at 0.07 s, just before the first ends at 0.08.
Clip Coin(double base = 1568) {
    return Clip()
        .Add({Wave::Square, 0, 0.08, base, base, 0.25, 0.001, 20})
        .Add({Wave::Square, 0.07, 0.3, base * 1.335, base * 1.335, 0.25, 0.001, 9});
}
// Climbs a major chord over two octaves, one note each `step` seconds. Chime(72, 5, 0.06) plays
// 72, 76, 79, 84 and 88; the notes last 0.5 s and ring over each other. From the eighth note on,
// the pattern would start again at the root.
Clip Chime(int root, int count, double step = 0.07, Wave wave = Wave::Sine) {
    static const int kMajor[] = {0, 4, 7, 12, 16, 19, 24};
    Clip c;
    for (int i = 0; i < count; ++i)
        c.Note(i * step, root + kMajor[i % 7], 0.5, 0.35, wave);
    return c;
}
// A low sine falling one octave, with a short noise burst for the impact.
Clip Thud(double f = 120) {
    return Clip()
        .Add({Wave::Sine, 0, 0.25, f, f * 0.5, 0.8, 0.002, 14})
        .Add({Wave::Noise, 0, 0.08, 1, 1, 0.3, 0.001, 40});
}
// The noise outlasts the falling low tone by 0.3 s and forms the tail.
Clip Boom() {
    return Clip()
        .Add({Wave::Noise, 0, 0.9, 1, 1, 0.7, 0.003, 5})
        .Add({Wave::Sine, 0, 0.6, 90, 40, 0.6, 0.002, 6});
}
// The attack takes half the length, so the sound swells until the middle of the glide and then
// fades slowly, with a slight vibrato.
Clip Rise(double f0, double f1, double len) {
    return Clip().Add({Wave::Sine, 0, len, f0, f1, 0.4, len * 0.5, 1.5, 0.3});
}
// A 50 ms noise tick over a tone that falls to 70 percent of `f`. Callers set only the pitch,
// which keeps the card sounds alike but distinct.
Clip CardFlick(double f = 2200) {
    return Clip()
        .Add({Wave::Noise, 0, 0.05, 1, 1, 0.35, 0.001, 70})
        .Add({Wave::Sine, 0, 0.07, f, f * 0.7, 0.2, 0.001, 50});
}
// Two low square tones, the second lower, parted by 10 ms of silence.
Clip Buzz() {
    return Clip()
        .Add({Wave::Square, 0, 0.12, 180, 170, 0.3, 0.002, 10})
        .Add({Wave::Square, 0.13, 0.18, 150, 140, 0.3, 0.002, 10});
}
Clip Sad() {
    Clip c;
    int notes[] = {67, 63, 60, 55};
    for (int i = 0; i < 4; ++i)
        c.Note(i * 0.18, notes[i], 0.5, 0.35, Wave::Triangle);
    return c;
}
// Three quick rising notes of a C major chord, then 72 and 76 held together from 0.36 s on.
Clip Fanfare() {
    Clip c;
    int notes[] = {60, 64, 67, 72};
    for (int i = 0; i < 3; ++i)
        c.Note(i * 0.12, notes[i], 0.3, 0.35, Wave::Square);
    c.Note(0.36, notes[3], 0.8, 0.4, Wave::Square).Note(0.36, 76, 0.8, 0.25, Wave::Triangle);
    return c;
}
// Noise with a triangle tone that falls an octave under it; several breaking and opening sounds
// add a voice of their own to it.
Clip Crack() {
    return Clip()
        .Add({Wave::Noise, 0, 0.12, 1, 1, 0.5, 0.001, 30})
        .Add({Wave::Triangle, 0, 0.15, 600, 300, 0.3, 0.001, 20});
}

// Maps each clip's name to its recipe. The key becomes the file name, so changing its spelling
// renames the WAV file, and a second entry under the same key would replace the first.
std::map<std::string, Clip> Sounds() {
    std::map<std::string, Clip> s;
    // Named sounds.
    s["UseCardBonus"] = Chime(79, 3);
    s["CardBonusFull"] = Chime(72, 5, 0.06);
    s["PiggyBankGold"] = Coin(1318);
    s["ShowBoxGold"] = Chime(76, 4, 0.05);
    s["OpenGiftPanel"] = Whoosh(400, 900);
    // The glide lasts 0.8 s and wavers by 1.5 semitones.
    s["UFOBonus"] = Clip().Add({Wave::Sine, 0, 0.8, 500, 1200, 0.35, 0.05, 1, 1.5});
    s["OpenGoldShop"] = Coin(1760);
    s["ShowManure"] = Thud(90);
    s["UseGold"] = Coin(1174);
    s["Water"] = Clip()
                     .Add({Wave::Noise, 0, 0.5, 1, 1, 0.25, 0.05, 4})
                     .Add({Wave::Sine, 0, 0.3, 900, 500, 0.2, 0.01, 8});
    s["Fertilizer"] = Clip().Add({Wave::Noise, 0, 0.3, 1, 1, 0.06, 0.02, 8});
    s["FireworkUp1"] = Rise(300, 1500, 0.7);
    s["FireworkUp2"] = Rise(350, 1700, 0.8);
    s["FireworkExplode1"] = Boom();
    s["FireworkExplode2"] = Boom().Add({Wave::Noise, 0.1, 0.5, 1, 1, 0.3, 0.01, 7});
    s["UnlockLevel"] = Chime(67, 4);
    s["PanelEnter"] = Whoosh(300, 700, 0.22);
    s["PanelExit"] = Whoosh(700, 300, 0.22);
    s["FlowerGrow"] = Rise(500, 900, 0.4);
    s["FlowerGrowEnd"] = Chime(84, 3, 0.05);
    s["ScoreEnd"] = Chime(72, 3, 0.09);
    s["CollectGoldCard"] = Chime(81, 4, 0.05);
    // The noise burst begins at 0.12 s, in the last 30 ms of the rising tone, and makes the pop.
    s["Balloon"] = Clip()
                       .Add({Wave::Sine, 0, 0.15, 300, 900, 0.5, 0.002, 10})
                       .Add({Wave::Noise, 0.12, 0.08, 1, 1, 0.4, 0.001, 50});
    s["CardAniDone"] = CardFlick(1800);
    s["Tool2Bomb"] = Boom();
    // The burst starts at 0.6 s, exactly when the rise ends, so a change to one time needs the
    // other changed too.
    s["Fireworks"] = Rise(400, 1800, 0.6).Add({Wave::Noise, 0.6, 0.6, 1, 1, 0.5, 0.003, 6});
    s["FireworksBomb"] = Boom();
    s["LevelOpen"] = Clip().Add({Wave::Sine, 0, 0.5, 660, 990, 0.08, 0.02, 4});
    s["button_taped"] = Click();
    s["PlayStar"] = Chime(84, 2, 0.08);
    // The three stars climb a C major chord (72, 76, 79) at a low gain of 0.15.
    s["PassStar1"] = Clip().Note(0, 72, 0.5, 0.15, Wave::Sine);
    s["PassStar2"] = Clip().Note(0, 76, 0.5, 0.15, Wave::Sine);
    s["PassStar3"] = Clip().Note(0, 79, 0.6, 0.15, Wave::Sine);
    s["PassScore"] = Chime(72, 6, 0.05);
    s["PickHandCard"] = CardFlick(2000);
    s["PickTableCard"] = CardFlick(2400);
    s["CantPickCard"] = Buzz();
    // Ten steps of a major scale from note 67, doubled an octave higher 20 ms later. Step 10 plays
    // 83 and 95. The table has one entry per step, so a longer loop needs more entries.
    for (int i = 1; i <= 10; ++i) {
        static const int kScale[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16};
        s["PickCombo" + std::to_string(i)] = Clip()
                                                 .Note(0, 67 + kScale[i - 1], 0.35, 0.4, Wave::Sine)
                                                 .Note(0.02, 79 + kScale[i - 1], 0.25, 0.15, Wave::Triangle);
    }
    s["UseTool"] = Whoosh(500, 1400, 0.3);
    s["BonusGet"] = Chime(76, 5, 0.05);
    s["Pass"] = Fanfare();
    s["Fail"] = Sad();
    s["PickKey"] = Clip()
                       .Add({Wave::Square, 0, 0.06, 2600, 2600, 0.2, 0.001, 40})
                       .Add({Wave::Square, 0.06, 0.08, 3100, 3100, 0.2, 0.001, 40});
    s["BreakLock"] = Crack().Add({Wave::Square, 0.05, 0.15, 900, 700, 0.2, 0.001, 25});
    s["BreakBandage"] = Clip().Add({Wave::Noise, 0, 0.25, 1, 1, 0.4, 0.01, 10});
    s["BreakMoss"] = Clip()
                         .Add({Wave::Noise, 0, 0.2, 1, 1, 0.35, 0.005, 14})
                         .Add({Wave::Sine, 0, 0.2, 300, 150, 0.3, 0.005, 12});
    s["BreakVine"] = Crack();
    s["gold_coin_collect"] = Coin(1568);
    s["LevelNext"] = Whoosh(400, 1000, 0.4);
    s["Knife"] = Clip().Add({Wave::Noise, 0, 0.15, 1, 1, 0.05, 0.002, 15});
    // Each one starts two semitones above the last, from root 69 for good1 to 83 for good8.
    for (int i = 1; i <= 8; ++i)
        s["good" + std::to_string(i)] = Chime(67 + 2 * i, 3, 0.06);
    s["BoxLand"] = Thud(110);
    s["BoxOpen"] = Crack().Add({Wave::Sine, 0.1, 0.6, 800, 1600, 0.25, 0.05, 3});
    s["LevelShowStar"] = Chime(79, 2, 0.1);
    s["LevelStarCollect1"] = Clip().Note(0, 76, 0.4, 0.35, Wave::Sine);
    s["LevelStarCollect2"] = Clip().Note(0, 79, 0.4, 0.35, Wave::Sine);
    s["LevelStarCollect3"] = Clip().Note(0, 84, 0.5, 0.35, Wave::Sine);
    s["FlipCard"] = CardFlick(1600);

    // Effect clips, played by name.
    s["dailog_enter"] = Whoosh(350, 800, 0.2);
    s["dailog_exit"] = Whoosh(800, 350, 0.2);
    s["combo_m"] = Chime(79, 3, 0.04);
    s["successful"] = Fanfare();
    s["gold_coin_show"] = Coin(1760);
    s["JackpotBottom"] = Thud(140);
    s["JackpotCollision"] = Clip().Add({Wave::Sine, 0, 0.08, 1900, 1700, 0.3, 0.001, 40});
    s["JackpotDrop"] = Whoosh(900, 300, 0.3);
    s["JackpotReward"] = Chime(72, 6, 0.06);
    s["PickCard"] = CardFlick();
    s["Setcard"] = CardFlick(1500);
    s["card_bonuscard"] = Chime(81, 3, 0.05);
    s["card_clear"] = Clip()
                          .Add({Wave::Sine, 0, 0.25, 900, 1800, 0.3, 0.005, 10})
                          .Add({Wave::Noise, 0, 0.1, 1, 1, 0.1, 0.002, 30});
    s["card_up"] = CardFlick(2600);
    s["chest_land"] = Thud(100);
    s["chest_open"] = Crack().Add({Wave::Sine, 0.1, 0.8, 600, 1500, 0.25, 0.05, 2.5});
    s["coin_appear"] = Coin(2093);
    s["coin_bonus"] = Coin(1760).Add({Wave::Square, 0.3, 0.3, 2349, 2349, 0.2, 0.001, 9});
    s["coins_shop_open"] = Coin(1568);
    s["firework_up"] = Rise(300, 1500, 0.7);
    s["flip_card"] = CardFlick(1600);
    s["focus"] = Clip().Note(0, 88, 0.3, 0.25, Wave::Sine);
    s["item_select"] = Click(1800);
    s["level_star_show"] = Chime(79, 2, 0.1);
    // Seven notes use the whole chord table, from 72 up to 96.
    s["lukcy"] = Chime(72, 7, 0.05);
    s["panda_boobser_ready"] = Chime(74, 4, 0.06, Wave::Triangle);
    s["panda_boobser_use"] = Whoosh(400, 1600, 0.35);
    s["pass_star"] = Clip().Note(0, 79, 0.5, 0.35, Wave::Sine);
    s["piggy_add_gems"] = Coin(1975);
    s["should_undo"] = Clip().Note(0, 64, 0.25, 0.3, Wave::Triangle).Note(0.15, 60, 0.3, 0.3, Wave::Triangle);
    s["spend_coins"] = Coin(1318);
    s["spin"] = Clip()
                    .Add({Wave::Noise, 0, 0.6, 1, 1, 0.1, 0.05, 2})
                    .Add({Wave::Square, 0, 0.6, 60, 90, 0.08, 0.05, 1});
    // Steps of three semitones, from 77 for the first to 89 for the fifth.
    for (int i = 1; i <= 5; ++i)
        s["star_chest_collect_" + std::to_string(i)] = Clip().Note(0, 74 + 3 * i, 0.4, 0.35, Wave::Sine);
    s["star_xp"] = Chime(86, 2, 0.05);
    s["strike_complete"] = Chime(72, 4, 0.05, Wave::Square);
    // A colour chain climbs a major scale, one step per pair (0 is a mixed pair); longer chains go on
    // with the plain "combo_m".
    for (int i = 0; i <= 12; ++i) {
        // Thirteen entries for 0 to 12, so the loop and the table must grow together. Step 12 has
        // root 93 and plays 93 and 97.
        static const int kScale[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21};
        s["combo_m" + std::to_string(i)] = Chime(72 + kScale[i], 2, 0.04);
    }
    s["perfect"] = Chime(76, 5, 0.06, Wave::Triangle);
    s["perfect_score"] = Fanfare();
    s["fireworks"] = Rise(400, 1800, 0.5);
    s["firework_bomb"] = Boom();
    s["firework_explode1"] = Boom().Add({Wave::Noise, 0.2, 0.8, 1, 1, 0.25, 0.1, 4});
    s["firework_explode2"] = Crack().Add({Wave::Noise, 0.1, 0.7, 1, 1, 0.3, 0.05, 5});
    s["UseToolEffect"] = Whoosh(500, 1400, 0.3);
    s.erase("UseToolEffect");
    return s;
}

// A gentle looping tune: chords, a bass, an arpeggio and a melody over `bars` bars of 4 beats.
Clip Tune(const std::vector<int>& chords, const std::vector<int>& melody, double bpm, Wave lead) {
    // `chords` holds one root note per bar and `melody` one note per beat, both as MIDI numbers; 0
    // in the melody is a rest.
    Clip c;
    // Seconds per beat: at 104 beats a minute about 0.577, so a bar lasts about 2.3 s.
    double beat = 60.0 / bpm;
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        int root = chords[bar];
        // Chords on A, E and D are minor, the others major. Root 57 gives 57 % 12 = 9, an A, and
        // so a third of 3 semitones. A tune in a key where these chords are major would need
        // another test.
        bool minor = root % 12 == 9 || root % 12 == 4 || root % 12 == 2;
        int third = minor ? 3 : 4;
        double t0 = static_cast<double>(bar) * 4 * beat;
        // The bass holds one note an octave below the root for the whole bar.
        c.Note(t0, root - 12, 4 * beat, 0.22, Wave::Triangle);
        for (int k = 0; k < 8; ++k) {
            static const int kPattern[] = {0, 7, 12, 7, 0, 7, 12, 7};
            // Eight half-beat notes a bar. The third and seventh take the chord's third an octave
            // up in place of the pattern's 12, which is how major and minor become audible: root
            // 60 plays 72, 79, 88, 79 and repeats.
            int note = root + (k % 4 == 2 ? third + 12 : kPattern[k]);
            c.Note(t0 + k * beat / 2, note + 12, beat * 0.9, 0.08, Wave::Sine);
        }
    }
    // Notes last 1.6 beats and so ring into the next beat.
    for (std::size_t i = 0; i < melody.size(); ++i)
        if (melody[i] > 0) c.Note(static_cast<double>(i) * beat, melody[i], beat * 1.6, 0.16, lead);
    return c;
}

// Each tune pairs 8 chords with 32 melody entries, four to a bar; a bar added to one list needs
// its share in the other.
std::map<std::string, Clip> Music() {
    std::map<std::string, Clip> m;
    // C G Am F, twice, in 8 bars.
    m["BGM"] =
        Tune({60, 55, 57, 53, 60, 55, 57, 53}, {72, 0, 76, 79, 74, 0, 71, 74, 72, 0,  69, 72, 69, 71, 72, 0,
                                                76, 0, 79, 81, 79, 0, 74, 71, 72, 74, 76, 72, 69, 71, 72, 0},
             104, Wave::Triangle);
    // F C Dm Bb for the second tune.
    m["BGM1"] =
        Tune({53, 60, 62, 58, 53, 60, 62, 58}, {77, 0,  81, 0, 79, 77, 76, 0, 74, 0, 77, 74, 70, 72, 74, 0,
                                                81, 79, 77, 0, 76, 77, 79, 0, 77, 0, 74, 72, 70, 72, 77, 0},
             96, Wave::Sine);
    return m;
}

// The 1 is the channel count, as Render makes mono samples.
std::vector<std::uint8_t> Encode(const Clip& clip) {
    auto samples = clip.Render();
    return engine::audio::EncodeWav16(samples, kRate, 1);
}

// A file that cannot be opened reads as empty, so --check counts a missing clip as differing.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    // Checking needs exactly two arguments and writing exactly one; other counts, or another first
    // word, print the usage and exit with 2.
    bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: soundgen OUT_DIR | soundgen --check OUT_DIR\n");
        return 2;
    }
    // The folder is the last argument in both modes.
    std::filesystem::path out = argv[argc - 1];
    int differing = 0, written = 0;
    // Handles one folder of clips in name order, and either compares or writes, so both modes run
    // the same recipes.
    auto emit = [&](const std::string& folder, const std::map<std::string, Clip>& clips) {
        std::filesystem::create_directories(out / folder);
        for (const auto& [name, clip] : clips) {
            auto path = out / folder / (name + ".wav");
            auto bytes = Encode(clip);
            if (check) {
                // Compares the whole file, header included. A difference is reported and counted
                // and the loop goes on, so one run lists them all.
                if (ReadFile(path) != bytes) {
                    std::fprintf(stderr, "soundgen: %s differs from its recipe\n", path.c_str());
                    ++differing;
                }
                // Leaves before the write below, so checking does not touch the clips.
                continue;
            }
            std::ofstream f(path, std::ios::binary);
            f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            ++written;
        }
    };
    emit("Sound", Sounds());
    emit("Music", Music());
    if (check) return differing == 0 ? 0 : 1;
    std::printf("soundgen: wrote %d clips under %s\n", written, out.c_str());
    return 0;
}
