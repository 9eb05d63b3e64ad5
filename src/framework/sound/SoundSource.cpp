/*
 * Hands out audio sources from a pool and takes them back once they fall silent. A source moves
 * from the idle list to the using list when a clip or a sound player asks for one, and OnUpdate()
 * resets it and moves it back. A sound player keeps its source through silence until it is
 * released. Init() has to come first, as it sets the root and the limit for new sources, and
 * without regular calls of OnUpdate() finished sources stay in use.
 */
#include "framework/sound/SoundSource.h"

#include "framework/sound/SoundManager.h"

#include <algorithm>

namespace Game {
namespace {

// Clips are compared by name, so two different clips of the same name count as one.
bool Holds(const Ref<AudioSource>& source, std::string_view clipName) {
    return source->clip && source->clip->name == clipName;
}

// PlayClip() sets no blend for a 2D clip and leaves `loop` alone, so whatever is not put back here
// would carry over to the next sound.
void Reset(AudioSource& source) {
    source.clip = nullptr;
    source.loop = false;
    source.spatialBlend = 0;
    source.SetVolume(1);
    source.sceneObject()->SetActive(false);
    source.transform()->SetLocalPosition(Vec3(0));
}

} // namespace

// A lasting hold on one source: while the player stands in m_SoundPlayerList, OnUpdate() leaves
// its source alone, even when nothing plays.
class SoundSource::SoundPlayer final : public ISoundPlayer {
public:
    SoundPlayer(Ref<AudioSource> source, SoundSource& pool, std::string name)
        : m_Source(std::move(source)), m_Pool(pool), m_Name(std::move(name)) {}

    const Ref<AudioSource>& Source() const { return m_Source; }

    const std::string& Name() const override { return m_Name; }
    bool IsPlaying() const override { return m_Source->IsPlaying(); }
    bool Is2D() const override { return m_Source->spatialBlend == 0; }
    void SetIs2D(bool is2D) override { m_Source->spatialBlend = is2D ? 0 : 1; }
    float Volume() const override { return m_Source->Volume(); }
    void SetVolume(float volume) override { m_Source->SetVolume(volume); }
    bool Loop() const override { return m_Source->loop; }
    void SetLoop(bool loop) override { m_Source->loop = loop; }
    void Play(std::string_view soundName) override {
        Play(SoundManager::Instance()->GetAudioClip(soundName));
    }
    void Stop() override { m_Source->Stop(); }
    void Release() override { m_Pool.RemoveSoundPlayer(*this); }

    // Without a clip, or with sound turned off, nothing changes: a clip that is already playing
    // goes on.
    void Play(const Ref<AudioClip>& clip) override {
        if (clip && SoundManager::Instance()->IsSoundOn()) {
            m_Source->clip = clip;
            m_Source->Play();
        }
    }

private:
    Ref<AudioSource> m_Source;
    SoundSource& m_Pool;
    std::string m_Name;
};

// Both are defined here because SoundPlayer is incomplete in the header, and destroying the list
// of unique_ptr needs the whole type.
SoundSource::SoundSource() = default;
SoundSource::~SoundSource() = default;

void SoundSource::Init(const Ref<SceneObject>& root, int premadeCount, int maxCount) {
    m_Root = root;
    m_MaxCount = maxCount;
    for (int made = 0; made < premadeCount; ++made) {
        // The limit holds here too: 5 premade sources with a `maxCount` of 3 give 3.
        if (const Ref<AudioSource> source = CreateAudioSource()) {
            m_AudioSourceIdleList.push_back(source);
        }
    }
}

int SoundSource::SourceCount() const {
    return static_cast<int>(m_AudioSourceIdleList.size() + m_AudioSourceUsingList.size());
}

Ref<AudioSource> SoundSource::CreateAudioSource() const {
    if (m_MaxCount > 0 && SourceCount() >= m_MaxCount) {
        return nullptr;
    }
    // The number is the count before this source joins a list, so the first is "sound_0".
    return SceneObject::Create(fmt::format("sound_{0}", SourceCount()), m_Root)->AddComponent<AudioSource>();
}

Ref<AudioSource> SoundSource::PopIdleSource() {
    Ref<AudioSource> source;
    if (m_AudioSourceIdleList.empty()) {
        source = CreateAudioSource();
    } else {
        source = m_AudioSourceIdleList.front();
        m_AudioSourceIdleList.erase(m_AudioSourceIdleList.begin());
    }
    if (source) {
        // OnUpdate() would take back a source that neither plays nor has a player, so the callers
        // start it or give it to a player at once.
        m_AudioSourceUsingList.push_back(source);
        source->sceneObject()->SetActive(true);
    }
    return source;
}

bool SoundSource::PlayClip2D(const Ref<AudioClip>& clip, float volume) {
    return PlayClip(clip, std::nullopt, volume);
}

bool SoundSource::PlayClip3D(const Ref<AudioClip>& clip, Vec3 position, float volume) {
    return PlayClip(clip, position, volume);
}

bool SoundSource::PlayClip(const Ref<AudioClip>& clip, std::optional<Vec3> position, float volume) {
    const Ref<AudioSource> source = PopIdleSource();
    if (!source) {
        return false;
    }
    if (position) {
        source->transform()->SetPosition(*position);
        source->spatialBlend = 1;
    }
    source->clip = clip;
    source->SetVolume(volume);
    source->Play();
    return true;
}

void SoundSource::StopClipAll(const Ref<AudioClip>& clip) {
    if (clip) {
        StopClipAll(clip->name);
    }
}

void SoundSource::StopClipAll(std::string_view clipName) {
    for (const Ref<AudioSource>& source : m_AudioSourceUsingList) {
        if (Holds(source, clipName)) {
            source->Stop();
        }
    }
    // This has to wait for the end of the loop, since it erases from the list the loop walks.
    OnUpdate();
}

void SoundSource::StopAll() {
    for (const Ref<AudioSource>& source : m_AudioSourceUsingList) {
        source->Stop();
    }
    OnUpdate();
}

bool SoundSource::IsSoundPlaying(std::string_view clipName) const {
    return std::ranges::any_of(m_AudioSourceUsingList, [clipName](const Ref<AudioSource>& source) {
        // The name alone is not enough: a player's source keeps its clip after it has stopped.
        return source->IsPlaying() && Holds(source, clipName);
    });
}

void SoundSource::OnUpdate() {
    std::erase_if(m_AudioSourceUsingList, [this](const Ref<AudioSource>& source) {
        if (source->IsPlaying() || IsHeld(source)) {
            return false;
        }
        Reset(*source);
        m_AudioSourceIdleList.push_back(source);
        return true;
    });
}

bool SoundSource::IsHeld(const Ref<AudioSource>& source) const {
    return std::ranges::count(m_SoundPlayerList, source, &SoundPlayer::Source) > 0;
}

Ref<ISoundPlayer> SoundSource::CreateSoundPlayer(std::string name) {
    const Ref<AudioSource> source = PopIdleSource();
    if (!source) {
        return nullptr;
    }
    return m_SoundPlayerList.emplace_back(std::make_unique<SoundPlayer>(source, *this, std::move(name)))
        .get();
}

// Of several players with the same name, the one created first goes. An empty name releases
// nothing, so unnamed players are not hit by accident.
void SoundSource::StopAndReleaseSoundPlayer(std::string_view name) {
    const auto player = std::ranges::find(m_SoundPlayerList, name, &SoundPlayer::Name);
    if (!name.empty() && player != m_SoundPlayerList.end()) {
        (*player)->Release();
    }
}

void SoundSource::RemoveSoundPlayer(const SoundPlayer& player) {
    const auto held =
        std::ranges::find_if(m_SoundPlayerList, [&](const auto& each) { return each.get() == &player; });
    if (held != m_SoundPlayerList.end()) {
        (*held)->Stop();
        Retire(std::move(*held));
        // The entry has to go before OnUpdate(), because IsHeld() looks into each entry and this
        // one has been moved from. With it gone the source counts as free and returns to the idle
        // list.
        m_SoundPlayerList.erase(held);
        OnUpdate();
    }
}

} // namespace Game
