#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "framework/Prelude.h"

/// What the 3D widgets share.
namespace Game::Kit {

/// The preference key of a widget, made from where it stands. Two in one place share it.
std::string PositionKey(const SceneObject& widget);

/// True when there is a global controller and the game has run before, so that stored states apply.
bool RestoresState();

/// A new source for the clip on `object`; null without a clip.
Ref<AudioSource> AddSound(const Ref<SceneObject>& object, const Ref<AudioClip>& clip);

/// Starts the source if there is one and it is silent.
void PlaySound(const Ref<AudioSource>& source);

/// Sets how much of a texture a bar shows. It takes effect with the shader "Tiled".
void SetTextureScale(const Renderer& bar, std::string_view texture, Vec2 scale);

} // namespace Game::Kit
