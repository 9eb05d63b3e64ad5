#pragma once

#include "framework/Prelude.h"
#include "framework/messages/DataBag.h"

namespace Game {

/// The names of the messages.
namespace MessageType {

inline constexpr std::string_view SceneLoadingProgress = "SceneLoadingProgress"; ///< "progress": float
inline constexpr std::string_view OnSceneLoaderCompleted = "OnSceneLoaderCompleted";
inline constexpr std::string_view OnGameEnd = "OnGameEnd"; ///< An `EGameEndMsg`.
inline constexpr std::string_view EnableMoveCue = "EnableMoveCue";
inline constexpr std::string_view DisableMoveCue = "DisableMoveCue";
inline constexpr std::string_view ResetBallHitPoint = "ResetBallHitPoint";
inline constexpr std::string_view GuideNotify = "GuideNotify"; ///< An `EGuideMsg`.
inline constexpr std::string_view EnterUIData = "EnterUIData"; ///< "des" or "version": text
inline constexpr std::string_view OnGameReallyLose = "OnGameReallyLose";
inline constexpr std::string_view OnGameManualRetry = "OnGameManualRetry";
inline constexpr std::string_view OnGameManualQuit = "OnGameManualQuit";
inline constexpr std::string_view OnLanguageChanged = "OnLanguageChanged"; ///< "id": int
inline constexpr std::string_view OnBackFromInterstitialAD = "OnBackFromInterstitialAD";
inline constexpr std::string_view OnOpponentPlayerReady = "OnOpponentPlayerReady"; ///< "isReady": bool

} // namespace MessageType

using MessageReplyDelegate = std::function<void(const std::any&)>;

/// A message between components that do not know each other.
class MessageEvent : public DataBag {
public:
    /// Throws if `type` is empty.
    explicit MessageEvent(std::string_view type, Owner sender = nullptr, std::any content = {},
                          const Values& values = {});
    virtual ~MessageEvent() = default;

    /// Every listener has run when these return.
    void Send() const;
    static void SendMsg(std::string_view type);
    static void SendMsg(std::string_view type, std::any content);
    static void SendMsg(std::string_view type, MessageReplyDelegate reply);

    std::string type;
    Owner sender;
    std::any content;
    MessageReplyDelegate reply;
};

} // namespace Game
