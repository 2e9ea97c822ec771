/*
 * Passes each call to SilentBackend, which keeps the voices, and appends an event with the clip's
 * names, gain, loop flag and current time. Stop and SetGain look the voice up first and record
 * nothing when it is not found. The queries filter the list, which stays in call order and grows
 * until it is cleared.
 */
#include "engine/audio/recording_backend.h"

#include <memory>

#include "engine/audio/audio.h"
#include "engine/time/time.h"

namespace engine {

RecordingBackend& RecordingBackend::Install() {
    auto backend = std::make_unique<RecordingBackend>();
    // Taken before the move, which hands over ownership but leaves the object where it is.
    RecordingBackend& ref = *backend;
    Audio::Install(std::move(backend));
    return ref;
}

void RecordingBackend::Play(VoiceId voice, const AudioClipPtr& clip, float gain, bool loop) {
    SilentBackend::Play(voice, clip, gain, loop);
    Record(AudioEvent::Kind::Play, voice, *clip, loop, gain);
}

void RecordingBackend::Stop(VoiceId voice) {
    // Recorded before the base stops the voice, while its clip, loop flag and last gain can still
    // be read.
    if (const Voice* v = Find(voice)) Record(AudioEvent::Kind::Stop, voice, *v->clip, v->loop, v->gain);
    SilentBackend::Stop(voice);
}

void RecordingBackend::SetGain(VoiceId voice, float gain) {
    const Voice* v = Find(voice);
    if (!v || v->gain == gain) return;
    SilentBackend::SetGain(voice, gain);
    Record(AudioEvent::Kind::Gain, voice, *v->clip, v->loop, gain);
}

std::vector<AudioEvent> RecordingBackend::Plays() const {
    std::vector<AudioEvent> out;
    for (const auto& e : events_)
        if (e.kind == AudioEvent::Kind::Play) out.push_back(e);
    return out;
}

// Compares the clip's name, not its resource name: "Click" matches, "Sound/Click" does not.
std::vector<AudioEvent> RecordingBackend::PlaysOf(std::string_view clipName) const {
    std::vector<AudioEvent> out;
    for (const auto& e : events_)
        if (e.kind == AudioEvent::Kind::Play && e.clip == clipName) out.push_back(e);
    return out;
}

// The pointer goes into the event list, so use it before the next event is recorded or the list is
// cleared.
const AudioEvent* RecordingBackend::LastPlay() const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (it->kind == AudioEvent::Kind::Play) return &*it;
    return nullptr;
}

void RecordingBackend::Record(AudioEvent::Kind kind, VoiceId voice, const AudioClip& clip, bool loop,
                              float gain) {
    events_.push_back({kind, voice, clip.name(), clip.resourceName(), gain, loop, Time::time()});
}

}  // namespace engine
