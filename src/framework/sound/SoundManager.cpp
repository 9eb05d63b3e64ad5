/*
 * Plays short sounds through a pool of sources and music through one source of its own. A sound
 * request is checked against those already made this frame, then played at once or when the
 * frame's requests are finished, depending on `m_PlayMode`. Music fades are coroutines that move
 * the music source's volume; one handle tracks the current fade, and a cross-fade chains a
 * fade-out to a fade-in through the finish callback. The on and off switches act when something is
 * played, so requests and music settings are still accepted while off.
 */
#include "framework/sound/SoundManager.h"

#include "engine/core/Assets.h"
#include "engine/core/World.h"
#include "framework/resources/ResourceManager.h"

#include <algorithm>

namespace Game {
namespace {

constexpr int kPremadeSources = 3;
// Keeps the division in `Fade` from dividing by zero when a fade of 0 seconds is asked for.
constexpr float kShortestFade = 0.0001F;

} // namespace

void SoundManager::OnInit() {
    InitAudioSource();
    sceneObject()->KeepAcrossScenes();
    try {
        LoadSounds();
    } catch (const AssetError& error) {
        World::Fail(error.what());
    }
}

void SoundManager::InitAudioSource() {
    m_BGM = ClaimChild("[_BGM]")->FindOrAddComponent<AudioSource>();
    m_BGM->playOnCreate = false;
    m_BGM->spatialBlend = 0;
    m_SoundSource.Init(ClaimChild("[_SOUND]"), kPremadeSources, 0);
}

// Reuses a scene object that already has this name, and otherwise creates one.
Ref<SceneObject> SoundManager::ClaimChild(const std::string& name) const {
    const Ref<SceneObject> found = FindSceneObject(name);
    Ref<SceneObject> child = found ? found : SceneObject::Create(name);
    child->SetParent(sceneObject());
    return child;
}

void SoundManager::LoadSounds() {
    m_AudioClipsDic.clear();
    for (const std::string_view folder : SoundDefine::soundsPaths) {
        for (const Ref<AudioClip>& clip : AudioClip::LoadAll(folder)) {
            // `emplace` keeps the first clip of a name; later ones are only logged.
            if (!m_AudioClipsDic.emplace(clip->name, clip).second) {
                Log::Warning("SoundManager.LoadSounds() : clip is Exist in m_AudioClipsDic, clip.name = {0}",
                             clip->name);
            }
        }
    }
    Log::Info("SoundManager: LoadSounds() : Finished! AudioClips.Count = {0}", m_AudioClipsDic.size());
}

Ref<AudioClip> SoundManager::GetAudioClip(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    // An entry whose reference is null counts as missing and is loaded again.
    if (const auto cached = m_AudioClipsDic.find(name); cached != m_AudioClipsDic.end() && cached->second) {
        return cached->second;
    }
    // An unknown name plays nothing and says nothing.
    Ref<AudioClip> clip = ResourceManager::Instance()->Load<AudioClip>(name);
    if (clip) {
        // Assignment, unlike `emplace`, also replaces such a null entry.
        m_AudioClipsDic[std::string(name)] = clip;
    }
    return clip;
}

bool SoundManager::PlaySound2D(const Sound& sound, float volume) {
    return Request({sound.clip, std::nullopt, volume});
}

bool SoundManager::PlaySound3D(const Sound& sound, Vec3 position, float volume) {
    return Request({sound.clip, position, volume});
}

bool SoundManager::Request(const SoundPlayInfo& request) {
    if (!request.clip) {
        return false;
    }
    const auto isAsked = [&](const SoundPlayInfo& asked) {
        return asked.clip == request.clip || (asked.clip && asked.clip->name == request.clip->name);
    };
    // The first request of a frame wins: a second one for the same clip is dropped with its volume
    // and position, yet still returns true.
    if (std::ranges::none_of(m_SoundPlayList, isAsked)) {
        // Recorded in immediate mode too, since the list is what detects repeats.
        m_SoundPlayList.push_back(request);
        if (m_PlayMode == PlayMode::Immediate) {
            Play(request);
        }
    }
    return true;
}

void SoundManager::Play(const SoundPlayInfo& request) {
    if (!m_IsSoundOn) {
        return;
    }
    if (request.position) {
        m_SoundSource.PlayClip3D(request.clip, *request.position, request.volume);
    } else {
        m_SoundSource.PlayClip2D(request.clip, request.volume);
    }
}

void SoundManager::FinishRequests() {
    // Immediate requests have already been played, so for them the list is only cleared.
    if (m_PlayMode != PlayMode::Immediate) {
        std::ranges::for_each(m_SoundPlayList, [this](const SoundPlayInfo& request) { Play(request); });
    }
    m_SoundPlayList.clear();
}

void SoundManager::OnFrame() {
    m_SoundSource.OnUpdate();
    if (m_PlayMode == PlayMode::Frame) {
        FinishRequests();
    }
}

void SoundManager::OnLateFrame() {
    if (m_PlayMode != PlayMode::Frame) {
        FinishRequests();
    }
}

void SoundManager::DisableSound() {
    StopAllSound();
    m_IsSoundOn = false;
}

Ref<ISoundPlayer> SoundManager::CreateSoundPlayer(std::string name) {
    return m_SoundSource.CreateSoundPlayer(std::move(name));
}

bool SoundManager::PlayBGM(const Sound& music, float volume) {
    if (!music.clip) {
        return false;
    }
    // Clip, loop and volume are set even while music is off, so `EnableBGM` can start this piece
    // later.
    m_BGM->Stop();
    m_BGM->clip = music.clip;
    m_BGM->loop = true;
    m_BGM->SetVolume(volume);
    if (m_IsBGMOn) {
        m_BGM->Play();
    }
    return true;
}

bool SoundManager::PlayBGMFadeIn(const Sound& music, float fadeInSeconds, float volume, Action onFinish) {
    // Starts at volume 0, which the fade then reads as its starting point.
    if (!PlayBGM(music, 0)) {
        return false;
    }
    StartFade(volume, fadeInSeconds, std::move(onFinish));
    return true;
}

void SoundManager::StopBGMFadeOut(float fadeOutSeconds, Action onFinish) {
    const Action stop = [this, onFinish = std::move(onFinish)] {
        m_BGM->Stop();
        if (onFinish) {
            onFinish();
        }
    };
    if (IsBGMPlaying()) {
        StartFade(0, fadeOutSeconds, stop);
    } else {
        // With nothing to fade, the callback runs before this method returns, so a cross-fade goes
        // straight to the new music.
        stop();
    }
}

void SoundManager::CrossFadeBGM(const Sound& music, float fadeOutSeconds, float fadeInSeconds, float volume) {
    // Everything is captured by value, because the callback can run many frames after this call
    // has returned.
    StopBGMFadeOut(fadeOutSeconds, [=, this] { PlayBGMFadeIn(music, fadeInSeconds, volume); });
}

void SoundManager::StartFade(float toVolume, float seconds, Action onFinish) {
    // Two fades at once would both set the volume, so the old one is stopped first.
    CheckFadeCoroutineAndStop();
    m_CurrentBGMFadeCoroutine = StartRoutine(Fade(toVolume, seconds, std::move(onFinish)));
}

Routine SoundManager::Fade(float toVolume, float seconds, Action onFinish) {
    const float fromVolume = m_BGM->Volume();
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        progress += Time::Delta() / std::max(kShortestFade, seconds);
        // From 0 to 1 over 2 seconds, a frame of 0.5 seconds gives 0.25. The cap at 1 makes the
        // last step land on `toVolume`.
        m_BGM->SetVolume(std::lerp(fromVolume, toVolume, std::min(progress, 1.0F)));
    }
    // Cleared before the callback, which may start a new fade, as a cross-fade does; clearing
    // afterwards would lose the new handle.
    m_CurrentBGMFadeCoroutine = {};
    if (onFinish) {
        onFinish();
    }
}

// The clip stays unless `clearClip` is set, so that `EnableBGM` can play it again.
void SoundManager::StopBGM(bool clearClip) {
    m_BGM->Stop();
    if (clearClip) {
        m_BGM->clip = nullptr;
    }
}

void SoundManager::EnableBGM() {
    m_IsBGMOn = true;
    m_BGM->Play();
}

void SoundManager::DisableBGM() {
    StopBGM();
    m_IsBGMOn = false;
}

} // namespace Game
